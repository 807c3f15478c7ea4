// A fresh application on the headless backend (manual clock, 640 x 480 back buffer) for the
// picture, sound and activation tests, and a module type that does nothing by itself.
#pragma once

#include <SDL_surface.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/DXCore.h"
#include "platform/headless/Headless.h"

class TTestModule : public TGameModule {};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto platform = platform::CreateHeadlessPlatform(true);
        headless = platform.get();
        app = std::make_unique<TDXApplication>(std::move(platform), "/opt/kalvero/kalvero");
        app->ExitProcess = [](int) {};
        app->SetDisplayMode(640, 480);
        UseArchive = true;
    }
    void TearDown() override {
        CloseArchive();
        owned.clear();
        app.reset();
        UseArchive = true;
    }
    // Keeps an engine object alive until the application goes.
    template <class T, class... Args>
    T* Make(Args&&... args) {
        auto p = std::make_shared<T>(std::forward<Args>(args)...);
        owned.push_back(p);
        return p.get();
    }
    // The back buffer's pixel at (x, y) as 0xBBGGRR.
    uint32_t Pixel(int x, int y) const {
        SDL_Surface* s = app->BackBuffer();
        const uint32_t p = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
        return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
    }
    void Clear(uint32_t colour = 0) { SDL_FillRect(app->BackBuffer(), nullptr, ColourToPixel(colour)); }

    std::unique_ptr<TDXApplication> app;
    platform::HeadlessPlatform* headless = nullptr;
    std::vector<std::shared_ptr<void>> owned;
};

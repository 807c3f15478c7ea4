// The engine tests' fresh headless application, with a 640 x 480 back buffer and archive mode on,
// for the picture, sound and activation tests; and a module type that does nothing by itself.
#pragma once

#include <SDL_surface.h>

#include "../engine/EngineFixture.h"

class TTestModule : public TGameModule {};

class AppTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        app->SetDisplayMode(640, 480);
        UseArchive = true;
    }
    void TearDown() override {
        CloseArchive();
        EngineTest::TearDown();
    }
    // The back buffer's pixel at (x, y) as 0xBBGGRR.
    uint32_t Pixel(int x, int y) const {
        SDL_Surface* s = app->BackBuffer();
        const uint32_t p = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
        return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
    }
    void Clear(uint32_t colour = 0) { SDL_FillRect(app->BackBuffer(), nullptr, ColourToPixel(colour)); }
};

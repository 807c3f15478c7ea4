// A fresh application on the headless backend with a manual clock, for every engine test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/DXCore.h"
#include "platform/headless/Headless.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto platform = platform::CreateHeadlessPlatform(true);
        // Borrowed pointer, taken before the move below hands ownership to the application; it is
        // valid until the application is reset.
        headless = platform.get();
        app = std::make_unique<TDXApplication>(std::move(platform), "/opt/kalvero/kalvero");
        // Records the code and returns, so a fatal error does not end the test process.
        app->ExitProcess = [this](int code) { exit_code = code; };
        // A global switch: while it is off, modules activate without their archive file. TearDown
        // sets it back.
        UseArchive = false;
    }
    void TearDown() override {
        // Engine objects are destroyed first, while the application they were created under still
        // exists.
        objects.clear();
        app.reset();
        UseArchive = true;
    }
    // Keeps an engine object alive until the application goes.
    template <class T, class... Args>
    T* Make(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        objects.push_back(std::unique_ptr<void, void (*)(void*)>(owned.release(),
                                                                 [](void* p) { delete static_cast<T*>(p); }));
        return raw;
    }

    std::unique_ptr<TDXApplication> app;
    platform::HeadlessPlatform* headless = nullptr;
    std::optional<int> exit_code;
    // The function pointer deleter remembers the real type that the void pointer has lost.
    std::vector<std::unique_ptr<void, void (*)(void*)>> objects;
};

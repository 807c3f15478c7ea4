// Game 0 on the shared game fixture, its assets from an archive written for the test: every picture,
// animation strip and sound the module registers, each picture one flat colour of its own (so a
// frame's pixels tell which picture is where) and each strip of the registered frame count.
#pragma once

#include <SDL2/SDL_surface.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../archive/Fixtures.h"
#include "GameFixture.h"
#include "artgen/Headless.h"
#include "engine/DXCore.h"
#include "games/kolvat/Kolvat_GameApp.h"
#include "pack/ArchiveWriter.h"

namespace kolvat_test {

// The flat colour (0xBBGGRR) of a blank asset: never the key colour, never black.
inline uint32_t AssetColour(const std::string& path) {
    const uint32_t c = static_cast<uint32_t>(std::hash<std::string>{}(path)) & 0xFEFEFE;
    return (c == (clTransparentKey & 0xFEFEFE) ? 0x123456u : c) | 0x010101u;
}

// Size of a blank picture, and of each frame of a blank strip.
inline constexpr int kBlankSize = 8;

// Writes every asset module registered, as blank pictures and silent sounds, into an archive.
inline void WriteBlankArchive(const TGameModule& module, const std::string& path) {
    pack::ArchiveWriter writer;
    for (const artgen::Registered& r : artgen::WalkRegistrations(&module)) {
        if (writer.Contains(r.path)) continue;
        if (r.type == artgen::Registered::Type::Sound) {
            writer.Add(r.path, fixtures::Wav(16));
            continue;
        }
        const uint32_t colour = AssetColour(r.path);
        writer.Add(r.path,
                   fixtures::Bmp24(kBlankSize, kBlankSize * r.frames, [colour](int, int) { return colour; }));
    }
    writer.Write(path);
}

// An idle game with its resources loaded, on the shared game fixture; Start builds the module (the
// real game by default) on a blank archive written for it, or on the build's Kolvat.dat.
class KolvatTest : public GameTest {
  protected:
    using Factory = std::function<std::unique_ptr<slot::TSlotGame>(TIOManager*)>;

    void TearDown() override {
        // A fault in a tick or a paint ends the program through the critical-error box.
        EXPECT_EQ(LastMessageBox(), "");
        GameTest::TearDown();
        if (!stem.empty()) std::remove((stem + ".dat").c_str());
    }

    void Start(const Factory& make = {}, bool real_art = false) {
        const Factory build = make ? make : [](TIOManager* manager) -> std::unique_ptr<slot::TSlotGame> {
            return std::make_unique<Kolvat::TGameApplication>(manager);
        };
        if (real_art) {
            GameTest::Start({"Kolvat", build});
            return;
        }
        // The fixture opens "<name>.dat": the blank archive, written once the module has registered.
        stem = ::testing::TempDir() + "kalvero-kolvat-" + std::to_string(getpid());
        GameTest::Start({stem.c_str(), [this, build](TIOManager* manager) {
                             std::unique_ptr<slot::TSlotGame> g = build(manager);
                             WriteBlankArchive(*g, stem + ".dat");
                             return g;
                         }});
    }

    // The game's screen drawn afresh on a black back buffer (the blank pictures are small and
    // would leave earlier drawings standing around them).
    void FreshFrame() {
        if (SDL_Surface* screen = DXApplication->BackBuffer()) SDL_FillRect(screen, nullptr, 0);
        game->Redraw(true);
    }

    std::string stem;
};

}  // namespace kolvat_test

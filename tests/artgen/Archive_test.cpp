#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "FixtureArt.h"
#include "artgen/Generator.h"
#include "artgen/Modules.h"
#include "artgen/Output.h"
#include "engine/Archive.h"
#include "engine/Pictures.h"

namespace {

std::vector<uint8_t> ReadAsset(TArchiveHandle archive, const std::string& path) {
    const TResourceId id = AssetToResource(path);
    TCryptResourceStream stream(archive, id.ResName, id.ResType);
    return stream.ReadToEnd();
}

}  // namespace

// The build wrote every module's archive next to the programs, holding every asset the module
// registers, byte for byte as the generator makes it.
TEST(ArtgenArchives, BuildWroteEveryModulesArchive) {
    for (const artgen::ModuleArt& m : artgen::AllModules()) {
        SCOPED_TRACE(m.archive);
        const std::string file = std::string(KALVERO_BIN_DIR) + "/" + m.archive;
        ASSERT_TRUE(std::filesystem::exists(file));
        auto archive = TResourceArchive::Open(file);
        const auto assets = artgen::GenerateModule(m, m.registered());
        for (const artgen::GeneratedAsset& a : assets) EXPECT_EQ(ReadAsset(archive.get(), a.path), a.bytes) << a.path;
    }
}

// A transparent strip written into an archive, read back and cut into frames by the engine's own
// loader, draws with exactly its key colour left out.
TEST(ArtgenArchives, EngineDrawsTransparentStripWithoutItsKey) {
    const artgen::ModuleArt m = fixture::Module();
    const auto assets = artgen::GenerateModule(m, m.registered());
    const std::string file = (std::filesystem::temp_directory_path() / "kalvero-artgen-demo.dat").string();
    artgen::WriteArchive(file, assets);
    auto archive = TResourceArchive::Open(file);
    const std::string path = "Demo\\Graphics\\Bonus\\OpeninSf.bmp";  // 4 frames, key 0x500048
    TSurfacePtr strip = DecodeBmp(ReadAsset(archive.get(), path), path);
    ASSERT_EQ(strip->h % 4, 0);
    const int fh = strip->h / 4;
    TSurfacePtr frame = CopyRows(strip.get(), 2 * fh, fh);
    TSurfacePtr target = NewPicture(frame->w, fh);
    const uint32_t backdrop = 0x123456;
    SDL_FillRect(target.get(), nullptr, backdrop);
    const uint32_t key = ColourToPixel(artgen::kKeyColourBGR);
    DrawPicture(target.get(), 0, 0, frame.get(), true, key);
    int kept = 0, left_out = 0;
    for (int y = 0; y < fh; ++y)
        for (int x = 0; x < frame->w; ++x) {
            const uint32_t src = static_cast<uint32_t*>(frame->pixels)[y * frame->pitch / 4 + x] & 0xFFFFFF;
            const uint32_t dst = static_cast<uint32_t*>(target->pixels)[y * target->pitch / 4 + x] & 0xFFFFFF;
            if (src == key) {
                EXPECT_EQ(dst, backdrop);
                ++left_out;
            } else {
                EXPECT_EQ(dst, src);
                ++kept;
            }
        }
    EXPECT_GT(left_out, 100);
    EXPECT_GT(kept, 1000);
    archive.reset();
    std::filesystem::remove(file);
}

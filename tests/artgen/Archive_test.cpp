#include "engine/Archive.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "FixtureArt.h"
#include "artgen/Generator.h"
#include "artgen/Modules.h"
#include "artgen/Output.h"
#include "engine/Pictures.h"

namespace {

std::vector<uint8_t> ReadAsset(TArchiveHandle archive, const std::string& path) {
    const TResourceId id = AssetToResource(path);
    TCryptResourceStream stream(archive, id.ResName, id.ResType);
    return stream.ReadToEnd();
}

}  // namespace

// The build wrote every module's archive next to the programs. Each holds every asset its module
// registers: pictures that decode as BMP, strips whose height is a whole number of frames, the key
// colour present wherever the module draws a picture transparent, sounds that decode as WAV; and
// the bytes are those the generator makes.
TEST(ArtgenArchives, BuildWroteEveryModulesArchiveComplete) {
    for (const artgen::ModuleArt& m : artgen::AllModules()) {
        SCOPED_TRACE(m.archive);
        const std::string file = std::string(KALVERO_BIN_DIR) + "/" + m.archive;
        ASSERT_TRUE(std::filesystem::exists(file));
        auto archive = TResourceArchive::Open(file);
        const std::vector<artgen::Registered> registered = m.registered();
        ASSERT_FALSE(registered.empty());
        for (const artgen::Registered& r : registered) {
            SCOPED_TRACE(r.path);
            const std::vector<uint8_t> bytes = ReadAsset(archive.get(), r.path);
            if (r.type == artgen::Registered::Type::Sound) {
                SDL_AudioSpec wav_format;
                Uint8* buffer = nullptr;
                Uint32 length = 0;
                ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                                         &wav_format, &buffer, &length),
                          nullptr)
                    << SDL_GetError();
                EXPECT_GT(length, 0u);
                EXPECT_EQ(wav_format.format, AUDIO_S16LSB);
                SDL_FreeWAV(buffer);
                continue;
            }
            TSurfacePtr picture = DecodeBmp(bytes, r.path);
            const int frames = r.type == artgen::Registered::Type::Anim ? r.frames : 1;
            EXPECT_EQ(picture->h % frames, 0);
            if (r.transparent) {
                const uint32_t key = ColourToPixel(r.key);
                bool found = false;
                for (int y = 0; y < picture->h && !found; ++y)
                    for (int x = 0; x < picture->w && !found; ++x)
                        found = (static_cast<uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x] &
                                 0xFFFFFF) == key;
                EXPECT_TRUE(found) << "no key colour";
            }
        }
        for (const artgen::GeneratedAsset& a : artgen::GenerateModule(m, registered))
            EXPECT_EQ(ReadAsset(archive.get(), a.path), a.bytes) << a.path;
    }
}

// A transparent strip written into an archive, read back and cut into frames by the engine's own
// loader, draws with exactly its key colour left out.
TEST(ArtgenArchives, EngineDrawsTransparentStripWithoutItsKey) {
    const artgen::ModuleArt m = fixture::Module();
    const auto assets = artgen::GenerateModule(m, m.registered());
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("kalvero-artgen-demo-" + std::to_string(::getpid()) + ".dat"))
                                 .string();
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
    const uint32_t key = ColourToPixel(clTransparentKey);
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

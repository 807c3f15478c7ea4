// Pictures, animations and digit fonts: loading from archives and plain files, strip cutting,
// the stepping rules, drawing with and without the colour key, and number layout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "AppFixture.h"
#include "Fixtures.h"
#include "pack/ArchiveWriter.h"

namespace {

using fixtures::Bmp24;

// Returns a pixel in the game's colour order, red in the low byte, by swapping the red and blue of
// an XRGB8888 value: a stored 0x123456 comes back as 0x563412. The row stride is the pitch divided
// by 4, so this holds only for surfaces with 32-bit pixels.
uint32_t PicturePixel(SDL_Surface* s, int x, int y) {
    const uint32_t p = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
    return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

// Red carries the row, green the column: every pixel says where it came from.
uint32_t Where(int x, int y) { return static_cast<uint32_t>(0x110000 | ((x & 0xFF) << 8) | (y & 0xFF)); }

// Base for the tests that need picture files. Each test gets its own temporary directory, and
// Archive must run before the module is activated, because activation is what reads the assets.
class BitmapsTest : public AppTest {
  protected:
    // Writes an archive of the given assets and points module at it.
    void Archive(TGameModule* module, const std::vector<std::pair<std::string, std::vector<uint8_t>>>& assets,
                 const std::string& name = "Kolvat.dat") {
        // Storing the full path in the module keeps loading independent of the current directory.
        pack::ArchiveWriter w;
        for (const auto& [path, bytes] : assets) w.Add(path, bytes);
        w.Write((dir / name).string());
        module->FFileName = (dir / name).string();
    }
    fixtures::TempDir dir;
};

// 100 rows divided by 3 give 33 per frame, so the frames start at rows 0, 33 and 66 and row 99
// belongs to none of them.
TEST_F(BitmapsTest, StripOf100RowsAnd3FramesGives33RowFramesAndIgnoresTheRest) {
    auto* module = Make<TTestModule>();
    Archive(module, {{"Kolvat\\Graphics\\Strip.bmp", Bmp24(10, 100, Where)}});
    auto* anim = Make<TDXAnim>(module);
    anim->SetFileName("Kolvat\\Graphics\\Strip.bmp", 3);
    EXPECT_TRUE(anim->FHasFile);
    EXPECT_EQ(anim->FramesLoaded(), 0);  // nothing loads before activation
    module->Activate();
    ASSERT_EQ(anim->FramesLoaded(), 3);
    EXPECT_EQ(anim->FrameWidth(), 10);
    EXPECT_EQ(anim->FrameHeight(), 33);
    for (int f = 0; f < 3; ++f) {
        SDL_Surface* frame = anim->FImages[static_cast<size_t>(f)].FPicture.get();
        ASSERT_EQ(frame->format->format, SDL_PIXELFORMAT_XRGB8888);
        // First, middle and last row of each frame, at both side edges. For frame 2, row 32 must
        // be strip row 2 * 33 + 32 = 98, which shows that the cut does not drift from frame to
        // frame.
        for (int y : {0, 17, 32}) {
            for (int x : {0, 9}) EXPECT_EQ(PicturePixel(frame, x, y), Where(x, f * 33 + y)) << f << "," << y;
        }
    }
    module->Deactivate();
    EXPECT_EQ(anim->FramesLoaded(), 0);
    EXPECT_THROW(anim->Draw(), ERangeError);  // a released animation must not be drawn
}

TEST_F(BitmapsTest, StripsThatCannotBeCutAreErrors) {
    auto* module = Make<TTestModule>();
    Archive(module, {{"Kolvat\\Graphics\\Short.bmp", Bmp24(4, 2, Where)}});
    // LoadFromFile is called directly here, without activating the module, so the test has to open
    // the archive itself.
    ASSERT_TRUE(OpenArchive(module->FFileName));
    auto* anim = Make<TDXAnim>(module);
    // Two rows cut into three would give frames of 2 / 3 = 0 rows, and a frame count of 0 leaves
    // nothing to divide by. Both are refused, and the same object can still load a valid cut
    // afterwards.
    EXPECT_THROW(anim->LoadFromFile("Kolvat\\Graphics\\Short.bmp", 3), EGameError);
    EXPECT_THROW(anim->LoadFromFile("Kolvat\\Graphics\\Short.bmp", 0), EGameError);
    anim->LoadFromFile("Kolvat\\Graphics\\Short.bmp", 2);
    EXPECT_EQ(anim->FrameHeight(), 1);
}

// One playback scenario. A last of -1 leaves the end of the range open, so it runs to the final
// frame; start is the frame Rewind must choose for the given direction.
struct PlayCase {
    const char* what;
    bool forward, looped;
    int32_t first, last, count, start;
    std::vector<int32_t> frames;  // after each step
    int on_end_after;             // step after which OnEnd fires (0: never)
};

TEST_F(BitmapsTest, StepFollowsTheRangeDirectionAndLoopRules) {
    // The end where play starts is shown, but an explicit far end is not: forward over 2..5 shows
    // 2, 3, 4 and returns to 2, and backward over 1..6 shows 6 down to 2. With first 0 and last -1
    // every frame is shown. Without looping, the step that finds no next frame keeps the current
    // one and ends play.
    const std::vector<PlayCase> cases = {
        {"forward looped over 2..5 of 10", true, true, 2, 5, 10, 2, {3, 4, 2, 3, 4, 2, 3}, 0},
        {"forward once over 4 frames", true, false, 0, -1, 4, 0, {1, 2, 3, 3}, 4},
        {"backward looped over 4 frames", false, true, 0, -1, 4, 3, {2, 1, 0, 3, 2, 1, 0, 3}, 0},
        {"backward looped over 1..6 of 8", false, true, 1, 6, 8, 6, {5, 4, 3, 2, 6, 5}, 0},
        {"backward once from 5 to 2", false, false, 2, 5, 8, 5, {4, 3, 3}, 3},
    };
    auto* module = Make<TTestModule>();
    for (const PlayCase& c : cases) {
        auto* anim = Make<TDXAnim>(module);
        // Only the count is set and no pictures are loaded, as stepping works on frame numbers
        // alone.
        anim->FFrameCount = c.count;
        anim->FForward = c.forward;
        anim->FLooped = c.looped;
        anim->FFirstFrame = c.first;
        anim->FLastFrame = c.last;
        // Declared outside the step loop because the OnEnd callback reads step by reference to
        // record when it fired. An ended_at of 0 means it did not fire, matching the table.
        int frames_fired = 0, ended_at = 0, step = 0;
        anim->OnFrame = [&](TDXAnim*) { ++frames_fired; };
        anim->OnEnd = [&](TDXAnim* sender) {
            EXPECT_EQ(sender, anim);
            ended_at = step;
        };
        anim->Rewind();
        ASSERT_EQ(anim->FFrame, c.start) << c.what;
        anim->SetPlaying(true);
        // Drops whatever Rewind and SetPlaying reported, so that only calls made by Step are
        // counted.
        frames_fired = 0;
        std::vector<int32_t> seen;
        int rewinds = 0;
        for (step = 1; step <= static_cast<int>(c.frames.size()); ++step) {
            const int32_t before = anim->FFrame;
            anim->Step();
            seen.push_back(anim->FFrame);
            // A looped step that does not land on the neighbouring frame must have wrapped. In the
            // first case 4 goes to 2 instead of 5, twice in seven steps, so nine OnFrame calls are
            // expected.
            if (c.looped && anim->FFrame != before + (c.forward ? 1 : -1)) ++rewinds;
        }
        EXPECT_EQ(seen, c.frames) << c.what;
        EXPECT_EQ(ended_at, c.on_end_after) << c.what;
        if (c.on_end_after) {
            // Reaching the end sets FFinished and stops play. The ending step still fires OnFrame
            // although the frame number stays the same, which is why four frames played once give
            // four calls.
            EXPECT_TRUE(anim->FFinished) << c.what;
            EXPECT_FALSE(anim->IsPlaying()) << c.what;
            // One OnFrame per step until the end; steps after it do nothing.
            EXPECT_EQ(frames_fired, c.on_end_after) << c.what;
        } else {
            // OnFrame fires on every step, twice on a step that rewinds.
            EXPECT_EQ(frames_fired, static_cast<int>(c.frames.size()) + rewinds) << c.what;
        }
    }
}

TEST_F(BitmapsTest, RewindClampsTheRangeStartAndDoesNotStartPlaying) {
    auto* anim = Make<TDXAnim>(nullptr);
    anim->FFrameCount = 10;
    // A first frame beyond the last of 10 frames is pulled back to 9, and a negative one further
    // down is raised to 0.
    anim->FFirstFrame = 12;
    anim->FFinished = true;
    anim->Rewind();
    EXPECT_EQ(anim->FFrame, 9);
    EXPECT_FALSE(anim->FFinished);
    EXPECT_FALSE(anim->IsPlaying());
    anim->FFirstFrame = -1;
    anim->Rewind();
    EXPECT_EQ(anim->FFrame, 0);
    // Backward play starts from the end of the range: frame 9 while no last frame is set, then
    // frame 4 once the last frame is 4.
    anim->FForward = false;
    anim->Rewind();
    EXPECT_EQ(anim->FFrame, 9);
    anim->FLastFrame = 4;
    anim->Rewind();
    EXPECT_EQ(anim->FFrame, 4);
}

TEST_F(BitmapsTest, FrameTimerStepsEveryIntervalWhileTheModuleIsActive) {
    auto* module = Make<TTestModule>();
    Archive(module, {{"Kolvat\\Graphics\\Strip.bmp", Bmp24(2, 40, Where)}});
    auto* anim = Make<TDXAnim>(module);
    anim->SetFileName("Kolvat\\Graphics\\Strip.bmp", 4);
    // The animation's timer belongs to the same module as the animation, and this is what ties
    // stepping to the module being active.
    EXPECT_EQ(anim->FTimer->FModule, module);
    anim->SetInterval(3);
    anim->SetPlaying(true);
    app->RunTicks(9);
    EXPECT_EQ(anim->FFrame, 0);  // frozen while the module is inactive
    module->Activate();
    // Ticks spent inactive are not made up later: 9 ticks at interval 3 give three steps, not six.
    app->RunTicks(9);
    EXPECT_EQ(anim->FFrame, 3);
    // The fourth step wraps from frame 3 to 0, since the 40-row strip has four frames of 10 rows.
    app->RunTicks(3);
    EXPECT_EQ(anim->FFrame, 0);  // looped
}

TEST_F(BitmapsTest, DrawCopiesWithTheExactColourKeyAndClipsAtTheEdges) {
    auto* module = Make<TTestModule>();
    const uint32_t key = clTransparentKey;
    // Left half key colour, then colours one step away from it in each channel.
    auto sprite = Bmp24(8, 4, [&](int x, int y) -> uint32_t {
        if (x < 4) return key;
        // One entry for each of the 4 rows. The first three differ from the key by a single bit in
        // one channel, so a comparison with any tolerance would wrongly leave them out.
        const uint32_t near[] = {key ^ 0x000001, key ^ 0x000100, key ^ 0x010000, 0x123456};
        return near[y];
    });
    Archive(module, {{"Kolvat\\Graphics\\Sprite.bmp", sprite}});
    auto* bmp = Make<TDXBitmap>(module);
    bmp->SetFileName("Kolvat\\Graphics\\Sprite.bmp");
    // Colour key and transparency are set before activation, while no picture is loaded yet, so
    // they must still hold once loading has happened.
    bmp->SetTransparentColor(key);
    bmp->SetTransparent(true);
    module->Activate();
    ASSERT_TRUE(bmp->Loaded());
    // The background is neither the key nor a sprite colour, so an untouched pixel can be told
    // from a drawn one.
    Clear(0x777777);
    bmp->X = 100;
    bmp->Y = 50;
    bmp->Draw();
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(Pixel(100 + x, 50 + y), 0x777777u) << x << "," << y;
        EXPECT_EQ(Pixel(104, 50 + y), PicturePixel(bmp->Graphic(), 4, y)) << y;
    }
    EXPECT_EQ(Pixel(104, 50), key ^ 0x000001);
    // Plain copy draws every pixel.
    bmp->SetTransparent(false);
    bmp->Draw();
    EXPECT_EQ(Pixel(100, 50), key);
    // Partly and wholly off screen, at every edge.
    for (auto [x, y] : std::vector<std::pair<int, int>>{
             {-6, -2}, {636, 478}, {-8, 0}, {640, 0}, {0, 480}, {-2000000000, 5}, {2000000000, 2000000000}}) {
        // The sprite is 8 x 4 on a 640 x 480 screen. The first two positions leave a corner
        // visible, the next three lie exactly outside an edge, and the huge coordinates must be
        // clipped away without wrapping round.
        bmp->X = x;
        bmp->Y = y;
        bmp->Draw();
    }
    // At (-6, -2) the screen corner shows sprite pixel (6, 2). At (636, 478) the opposite corner
    // shows sprite pixel (3, 1), which lies in the key-coloured left half and is drawn because
    // transparency is off.
    EXPECT_EQ(Pixel(0, 0), PicturePixel(bmp->Graphic(), 6, 2));
    EXPECT_EQ(Pixel(639, 479), key);
}

TEST_F(BitmapsTest, ReleasedPicturesDrawNothingAndPersistentOnesStay) {
    auto* game = Make<TTestModule>();
    auto* selector = Make<TTestModule>();
    Archive(game, {{"Kolvat\\Graphics\\Back.bmp", Bmp24(3, 3, Where)},
                   {"Kolvat\\Graphics\\Icon.bmp", Bmp24(2, 2, [](int, int) { return 0x00FF00u; })}});
    Archive(selector, {{"Selector\\Graphics\\Back.bmp", Bmp24(3, 3, Where)}}, "Selector.dat");
    auto* back = Make<TDXBitmap>(game);
    back->SetFileName("Kolvat\\Graphics\\Back.bmp");
    auto* icon = Make<TDXBitmap>(game);
    icon->SetFileName("Kolvat\\Graphics\\Icon.bmp");
    icon->FPersistent = true;
    icon->SetTransparent(true);
    icon->SetTransparentColor(0x00FF00);

    // Activating the selector loads the game's persistent icon from the game's own archive.
    selector->Activate();
    EXPECT_TRUE(icon->Loaded());
    // A picture that is not persistent loads only with its own module, while the persistent one
    // survives the deactivation of both modules below.
    EXPECT_FALSE(back->Loaded());
    EXPECT_TRUE(icon->FImages.FTransparent);  // transparency reapplied after loading
    selector->Deactivate();
    game->Activate();
    EXPECT_TRUE(back->Loaded());
    game->Deactivate();
    EXPECT_FALSE(back->Loaded());
    EXPECT_EQ(back->FFileName, "Kolvat\\Graphics\\Back.bmp");  // the path stays
    EXPECT_TRUE(icon->Loaded());
    Clear(0x010203);
    // Drawing a released bitmap is allowed and leaves the screen alone, unlike a released
    // animation, whose Draw throws.
    back->Draw();
    EXPECT_EQ(Pixel(0, 0), 0x010203u);
}

TEST_F(BitmapsTest, GraphicIsThePictureDrawn) {
    auto* bmp = Make<TDXBitmap>(nullptr);
    EXPECT_EQ(bmp->Graphic(), nullptr);
    bmp->CreateBlank(5, 5);
    ASSERT_NE(bmp->Graphic(), nullptr);
    SDL_Rect r{1, 1, 2, 2};
    // Painting straight into the surface returned by Graphic must show up in the next Draw, and
    // the Restore call in between must not lose it.
    SDL_FillRect(bmp->Graphic(), &r, ColourToPixel(0xABCDEF));
    bmp->Restore();
    Clear();
    bmp->Draw();
    EXPECT_EQ(Pixel(1, 1), 0xABCDEFu);
    EXPECT_EQ(Pixel(0, 0), 0u);
    bmp->Release();
    Clear(0x111111);
    bmp->Draw();
    EXPECT_EQ(Pixel(1, 1), 0x111111u);
}

TEST_F(BitmapsTest, DrawingOntoATargetOfAnotherDepthConverts) {
    auto* bmp = Make<TDXBitmap>(nullptr);
    bmp->CreateBlank(4, 4);
    SDL_FillRect(bmp->Graphic(), nullptr, ColourToPixel(0x0000FF));
    // The left two columns get the key colour and the right two stay red. Drawn at (2, 2), the key
    // covers target columns 2 and 3, red covers 4 and 5, and column 6 lies outside the picture.
    SDL_Rect key{0, 0, 2, 4};
    SDL_FillRect(bmp->Graphic(), &key, ColourToPixel(clTransparentKey));
    TSurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(target.get(), nullptr, SDL_MapRGB(target->format, 0, 255, 0));
    // The key is passed as a pixel value of the picture's own format, not of the 24-bit target.
    DrawPicture(target.get(), 2, 2, bmp->Graphic(), true, ColourToPixel(clTransparentKey));
    auto at = [&](int x, int y) {
        // RGB24 stores three bytes per pixel in the order red, green, blue. Rows are found through
        // the pitch, which may include padding.
        const uint8_t* p = static_cast<uint8_t*>(target->pixels) + y * target->pitch + x * 3;
        return std::vector<int>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(at(2, 2), (std::vector<int>{0, 255, 0}));  // key colour left out
    EXPECT_EQ(at(4, 2), (std::vector<int>{255, 0, 0}));  // red drawn
    EXPECT_EQ(at(6, 2), (std::vector<int>{0, 255, 0}));
}

// Damaged picture files (header fields, sizes, truncation) decode or give the decoder's error.
TEST(PictureDecoder, DamagedFilesGiveTheDecodersError) {
    const std::vector<uint8_t> good = fixtures::PatternBmp(13, 7);
    // The fixed seed makes each run damage the files in the same way, so a failing round can be
    // repeated.
    std::mt19937 rng(1812);
    // Zero, small values and the signed and unsigned limits of 16 and 32 bits, where size
    // arithmetic tends to overflow.
    const uint32_t interesting[] = {0,  1,      2,      4,          8,           16,         24,
                                    32, 0x7FFF, 0xFFFF, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};
    const char* rounds_env = std::getenv("KALVERO_FUZZ_ROUNDS");
    // Text that is not a number gives 0 rounds, and then the check that something was decoded
    // fails.
    const int rounds = rounds_env ? std::atoi(rounds_env) : 2000;
    int decoded = 0;
    for (int round = 0; round < rounds; ++round) {
        std::vector<uint8_t> v = good;
        // One to four edits per round. The loop stops once a truncation has emptied the file,
        // because the remainder by its size would then divide by zero.
        for (int e = 1 + static_cast<int>(rng() % 4); e > 0 && !v.empty(); --e) {
            // Edits stay within the first 64 bytes, where the BMP headers are, as damage to pixel
            // data would seldom change how the file is decoded.
            const size_t at = rng() % std::min<size_t>(v.size(), 64);
            switch (rng() % 3) {
                case 0:
                    v[at] = static_cast<uint8_t>(rng());
                    break;
                case 1: {
                    const uint32_t x = interesting[rng() % std::size(interesting)];
                    // Writes the value in little-endian order, as BMP fields are stored, and stops
                    // at the end of a shortened file.
                    for (size_t k = 0; k < 4 && at + k < v.size(); ++k)
                        v[at + k] = static_cast<uint8_t>(x >> (8 * k));
                    break;
                }
                default:
                    v.resize(rng() % v.size());
                    break;
            }
        }
        try {
            // Only two outcomes pass: a surface in the picture format, or an EGameError whose text
            // begins with the name handed to the decoder. Another kind of exception fails the
            // test.
            TSurfacePtr s = DecodeBmp(v, "fuzz");
            ASSERT_EQ(s->format->format, SDL_PIXELFORMAT_XRGB8888);
            ++decoded;
        } catch (const EGameError& e) {
            ASSERT_EQ(std::string(e.what()).rfind("fuzz: ", 0), 0u) << e.what();
        }
    }
    // Guards against a decoder that passes by refusing everything.
    EXPECT_GT(decoded, 0);

    // A header that announces far more than the file holds is refused before anything is made.
    std::vector<uint8_t> huge = good;
    // Offset 22 holds the height. The low byte stays 7 and the top byte becomes 0x1F, so the
    // header claims 520,093,703 rows while the file still holds 7.
    for (int k = 0; k < 4; ++k)
        huge[22 + static_cast<size_t>(k)] = static_cast<uint8_t>(0x1F000007u >> (8 * k));
    try {
        DecodeBmp(huge, "Picture \"x.bmp\"");
        ADD_FAILURE() << "decoded";
    } catch (const EGameError& e) {
        EXPECT_NE(std::string(e.what()).find("more than the file's"), std::string::npos) << e.what();
    }
    // 40 bytes end inside the 54 bytes of file and info header.
    EXPECT_THROW(DecodeBmp(std::vector<uint8_t>(good.begin(), good.begin() + 40), "x"), EGameError);

    // Headers the file holds but whose decoded picture is out of all proportion, or meaningless.
    const auto header = [](uint32_t width, uint32_t height, uint16_t bpp) {
        // BMP rows are padded to whole 4-byte units: 8192 one-bit pixels take 1024 bytes, and 0
        // bits per pixel takes none. The 64-bit type keeps the product from overflowing. The 62
        // bytes in front are 14 of file header, 40 of info header and 8 for two palette entries.
        const uint64_t row = (uint64_t{width} * bpp + 31) / 32 * 4;
        std::vector<uint8_t> v(62 + row * height, 0);
        const auto put = [&v](size_t at, uint32_t x, int n) {
            for (int k = 0; k < n; ++k) v[at + static_cast<size_t>(k)] = static_cast<uint8_t>(x >> (8 * k));
        };
        v[0] = 'B';
        v[1] = 'M';
        // The fields are total size, offset of the pixels, info header size, width, height, planes
        // and bits per pixel. Those not written stay zero, which means no compression.
        put(2, static_cast<uint32_t>(v.size()), 4);
        put(10, 62, 4);
        put(14, 40, 4);
        put(18, width, 4);
        put(22, height, 4);
        put(26, 1, 2);
        put(28, bpp, 2);
        put(54 + 4, 0xFFFFFF, 4);  // a two-colour palette
        return v;
    };
    struct Case {
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // At four bytes per pixel, 8192 x 8192 would decode to exactly 256 MiB, and the extra row goes
    // just past that. The file really contains all its rows, so the refusal cannot come from
    // missing data.
    const Case cases[] = {
        {header(8192, 8193, 1), "bytes decoded, more than"},  // 8 MB of file, 268 MB decoded
        {header(16, 16, 0), "0 bits per pixel"},
    };
    for (const Case& c : cases) {
        try {
            DecodeBmp(c.bytes, "Picture \"x.bmp\"");
            ADD_FAILURE() << "decoded " << c.message;
        } catch (const EGameError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // This picture also grows 32-fold, from 38,400 to 1,228,800 bytes, so it is the absolute size
    // that gets refused, not the growth.
    EXPECT_NO_THROW(DecodeBmp(header(640, 480, 1), "x"));
}

// Pictures saved at other depths (8-bit palette, 32-bit) come out in the picture format with the
// same colours.
TEST(PictureDecoder, OtherDepthsConvertToThePictureFormat) {
    fixtures::TempDir dir;
    TSurfacePtr paletted(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 8, SDL_PIXELFORMAT_INDEX8));
    // Entry 0 is the transparent key written as red, green, blue, so the key must survive decoding
    // exactly. Entry 1 reads back as 0x563412 because red ends up in the low byte.
    SDL_Color colours[2] = {{0x48, 0x00, 0x50, 0xFF}, {0x12, 0x34, 0x56, 0xFF}};
    SDL_SetPaletteColors(paletted->format->palette, colours, 0, 2);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x)
            static_cast<uint8_t*>(paletted->pixels)[y * paletted->pitch + x] = (x + y) % 2;
    }
    TSurfacePtr deep(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_ARGB8888));
    // The blit looks up the palette, giving the 32-bit surface the same chequered colours.
    SDL_BlitSurface(paletted.get(), nullptr, deep.get(), nullptr);
    for (SDL_Surface* s : {paletted.get(), deep.get()}) {
        const auto file = dir / "p.bmp";
        ASSERT_EQ(SDL_SaveBMP(s, file.c_str()), 0) << SDL_GetError();
        TSurfacePtr got = DecodeBmp(fixtures::ReadFile(file), "p");
        ASSERT_EQ(got->format->format, SDL_PIXELFORMAT_XRGB8888);
        EXPECT_EQ(PicturePixel(got.get(), 0, 0), clTransparentKey)
            << SDL_GetPixelFormatName(s->format->format);
        EXPECT_EQ(PicturePixel(got.get(), 1, 0), 0x563412u) << SDL_GetPixelFormatName(s->format->format);
        EXPECT_EQ(PicturePixel(got.get(), 0, 1), 0x563412u) << SDL_GetPixelFormatName(s->format->format);
    }
}

// Adds a ready digit font to the picture fixture. The strip has ten frames of 8 rows, one per
// digit, each in a colour from which the digit can be read back off the screen.
class DigitFontTest : public BitmapsTest {
  protected:
    void SetUp() override {
        BitmapsTest::SetUp();
        module = Make<TTestModule>();
        // Digit d is 12 x 8 of colour 0x10 * (d + 1) in every channel.
        Archive(module, {{"Kolvat\\Graphics\\Digits.bmp", Bmp24(12, 80, [](int, int y) {
                              // Rows 8d to 8d + 7 belong to digit d. Adding 1 keeps digit 0 at
                              // 0x10 instead of black, so it stands out from the cleared screen.
                              return 0x101010u * static_cast<uint32_t>(y / 8 + 1);
                          })}});
        font = Make<TDigitFont>(module);
        font->SetFileName("Kolvat\\Graphics\\Digits.bmp");
        EXPECT_FALSE(font->FAnim->FLooped);
        module->Activate();
        Clear();
    }
    // The digits seen at the left edge of each 12-pixel cell in [from, from + 12 * n).
    std::string DigitsAt(int from, int n, int y = 100) {
        std::string s;
        for (int i = 0; i < n; ++i) {
            const uint32_t p = Pixel(from + 12 * i, y);
            // Undoes the strip's colouring: 0x50 / 0x10 - 1 gives digit 4. Black becomes a dot, so
            // a missing digit is visible in the failure text. The default row 100 falls inside
            // digits drawn at 96, which cover rows 96 to 103.
            s += p == 0 ? '.' : static_cast<char>('0' + (p & 0xFF) / 0x10 - 1);
        }
        return s;
    }
    TTestModule* module = nullptr;
    TDigitFont* font = nullptr;
};

// x is the left edge of a 12-pixel cell, not of the whole number. With n digits, left alignment
// starts at x, right alignment at x - 12 * (n - 1), so 500 gives 464 for four digits, and centring
// at x - 6 * (n - 1), so 300 gives 294 for two. FRight is the first cell plus 12 * n.
TEST_F(DigitFontTest, NumbersArePlacedByAlignment) {
    struct Case {
        uint8_t alignment;
        int32_t x;
        int64_t value;
        int first_cell;  // x of the first digit
        const char* digits;
        int32_t right;
    } cases[] = {
        {TDigitFont::faLeft, 100, 1234, 100, "1234", 148},
        {TDigitFont::faRight, 500, 1234, 464, "1234", 512},
        {TDigitFont::faCentre, 300, 75, 294, "75", 318},
        {TDigitFont::faCentre, 300, 123, 288, "123", 324},
        {TDigitFont::faLeft, 10, 0, 10, "0", 22},
        {TDigitFont::faRight, 10, 0, 10, "0", 22},
        {TDigitFont::faLeft, 0, 2147483647, 0, "2147483647", 120},
    };
    for (const Case& c : cases) {
        Clear();
        font->FAlignment = c.alignment;
        font->DrawNumber(c.x, 96, c.value);
        const int n = static_cast<int>(std::string(c.digits).size());
        EXPECT_EQ(DigitsAt(c.first_cell, n), c.digits) << c.value << " alignment " << int(c.alignment);
        // A number starting at 0 has no pixel to its left to look at.
        if (c.first_cell >= 12) {
            EXPECT_EQ(Pixel(c.first_cell - 1, 100), 0u) << c.value;
        }
        // The pixel just past the last digit must stay black, which catches an extra digit being
        // drawn.
        EXPECT_EQ(Pixel(c.first_cell + 12 * n, 100), 0u) << c.value;
        EXPECT_EQ(font->FRight, c.right) << c.value;
        // Drawing a number must not leave a narrowed frame range on the animation.
        EXPECT_EQ(font->FAnim->FLastFrame, -1);
    }
}

TEST_F(DigitFontTest, NegativeValuesAndUnknownAlignmentsAreRejected) {
    font->DrawNumber(0, 0, 5);
    const int32_t right = font->FRight;
    // The refusal has to come before FRight is changed, so the end of the last number drawn stays
    // valid.
    EXPECT_THROW(font->DrawNumber(100, 0, -1), EGameError);
    EXPECT_EQ(font->FRight, right);
    // 3 matches none of the alignments. The value drawn is a valid 1, so only the alignment can
    // cause the error.
    font->FAlignment = 3;
    EXPECT_THROW(font->DrawNumber(100, 0, 1), EGameError);
}

TEST_F(BitmapsTest, MissingAndUndecodableAssetsRaiseTheLoadersErrors) {
    auto* module = Make<TTestModule>();
    // The signature is right but the file ends after 6 bytes, so it is found in the archive and
    // fails only in the decoder.
    Archive(module, {{"Kolvat\\Graphics\\Bad.bmp", {'B', 'M', 0, 1, 2, 3}}});
    auto* missing = Make<TDXBitmap>(module);
    missing->SetFileName("Kolvat\\Graphics\\Gone.bmp");
    try {
        module->Activate();
        FAIL() << "activated";
    } catch (const EResNotFound& e) {
        // The message gives the resource name, in which the backslashes and the dot of the path
        // have become underscores.
        EXPECT_STREQ(e.what(), "Resource Kolvat_Graphics_Gone_bmp not found");
    }
    // A failed activation must leave the module inactive and the archive closed, so that the
    // second attempt below starts from a clean state.
    EXPECT_FALSE(module->FActive);
    EXPECT_EQ(ArchiveHandle, nullptr);  // closed on the way out
    missing->SetFileName("Kolvat\\Graphics\\Bad.bmp");
    try {
        module->Activate();
        FAIL() << "activated";
    } catch (const EGameError& e) {
        // The decoder's text is prefixed with the asset path, which tells the reader which picture
        // is damaged.
        EXPECT_NE(std::string(e.what()).find("Picture \"Kolvat\\Graphics\\Bad.bmp\": "), std::string::npos)
            << e.what();
    }
}

TEST_F(BitmapsTest, PlainFileModeReadsRelativePathsWithoutRegardToCase) {
    const auto strip = Bmp24(4, 20, Where);
    // The file on disk differs from the requested path in case and in its separators, so the
    // lookup has to bridge both even on a case-sensitive file system.
    fixtures::WriteFile(dir / "kolvat" / "graphics" / "STRIP.bmp", strip);
    const auto cwd = std::filesystem::current_path();
    // The asset paths are relative, so the files are found only from inside the temporary
    // directory.
    std::filesystem::current_path(dir.path());
    UseArchive = false;
    auto* module = Make<TTestModule>();
    module->FFileName = "Kolvat.dat";  // not there, and not needed
    auto* anim = Make<TDXAnim>(module);
    anim->SetFileName("Kolvat\\Graphics\\Strip.bmp", 2);
    auto* bmp = Make<TDXBitmap>(module);
    bmp->SetFileName("Kolvat\\Graphics\\Strip.bmp");
    EXPECT_NO_THROW(module->Activate());
    // Restored before the checks, because a failing ASSERT leaves the test at once and would
    // strand later tests in a temporary directory. EXPECT_NO_THROW catches a failed activation, so
    // this line is still reached.
    std::filesystem::current_path(cwd);
    EXPECT_EQ(anim->FramesLoaded(), 2);
    ASSERT_TRUE(bmp->Loaded());
    // The last pixel of the strip, which shows that the bitmap holds the whole file while the
    // animation cut the same file into two frames.
    EXPECT_EQ(PicturePixel(bmp->Graphic(), 3, 19), Where(3, 19));
}

}  // namespace

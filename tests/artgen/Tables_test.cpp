// The modules' art tables as a whole: every entry paints, including those no module registers yet
// (a game's double-up, bonus and character join later), and pictures that stand over others join
// their surroundings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "artgen/Canvas.h"
#include "artgen/Generator.h"
#include "artgen/Modules.h"

namespace {

const artgen::ModuleArt& Module(const std::string& name) {
    for (const artgen::ModuleArt& m : artgen::AllModules())
        if (m.name == name) return m;
    throw std::runtime_error("no module " + name);
}

// Paints path as the module would: each "{}" of a pattern stands for 1.
artgen::Image Paint(const artgen::ModuleArt& m, std::string path, int frames = 1, bool transparent = false,
                    uint32_t key_bgr = clTransparentKey) {
    for (size_t at = path.find("{}"); at != std::string::npos; at = path.find("{}")) path.replace(at, 2, "1");
    std::vector<int> numbers;
    const artgen::Art* art = artgen::FindArt(m, path, &numbers);
    if (!art) throw std::runtime_error("no art for " + path);
    artgen::Registered reg;
    reg.type = frames > 1 ? artgen::Registered::Type::Anim : artgen::Registered::Type::Picture;
    reg.path = path;
    reg.frames = frames;
    reg.transparent = transparent;
    reg.key = key_bgr;
    return artgen::PaintAsset(*art, reg, numbers, &m);
}

}  // namespace

// A table entry that cannot be painted (no size, a glyph the fonts lack, a picture it shows that
// has no art) would fail the build only once its module registers it; here it fails at once.
TEST(ArtgenTables, EveryEntryOfEveryModulePaints) {
    for (const artgen::ModuleArt& m : artgen::AllModules())
        for (const auto& table : m.tables)
            for (const artgen::Art& art : table) {
                if (art.kind == artgen::Kind::Sound) continue;
                SCOPED_TRACE(std::string(art.path));
                EXPECT_NO_THROW(Paint(m, std::string(art.path), 2));
            }
}

// An opaque picture standing over another shows that one's pixels where it draws nothing: the
// character's pictures at their places on the main screen, in every frame.
TEST(ArtgenTables, PicturesOverOthersShowWhatIsBehindThem) {
    const artgen::ModuleArt& kolvat = Module("Kolvat");
    struct Case {
        const char* path;
        int frames, frame;
        int x, y;  // the picture's place on the main screen
    };
    const Case cases[] = {
        {"Kolvat\\Graphics\\KolMan\\Steam.bmp", 18, 0, 0, 400},
        {"Kolvat\\Graphics\\KolMan\\MovePapr.bmp", 8, 3, 144, 384},
        {"Kolvat\\Graphics\\KolMan\\RightFlr.bmp", 1, 0, 272, 384},
    };
    const artgen::Image screen = Paint(kolvat, "Kolvat\\Graphics\\MainBack.bmp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const artgen::Image strip = Paint(kolvat, c.path, c.frames);
        const int h = strip.height / c.frames;
        // The top corners lie outside every figure's drawing.
        for (int x : {0, 1, strip.width - 2, strip.width - 1})
            EXPECT_EQ(strip.At(x, c.frame * h + 1), screen.At(c.x + x, c.y + 1)) << "x " << x;
    }
}

// A line with lamps leaves its picture at the height of its lamps' centres: game 0's line 1 runs
// along the middle row at y 224 (its picture stands at 220), and no line is cut by its picture's top.
TEST(ArtgenTables, LinesLeaveAtTheirLamps) {
    const artgen::ModuleArt& kolvat = Module("Kolvat");
    const uint32_t key = 0xFFFFFF;  // line pictures are registered transparent on white
    const artgen::Image line = Paint(kolvat, "Kolvat\\Graphics\\Lines\\Normal\\1.bmp", 1, true, key);
    EXPECT_NE(line.At(0, 224 - 220), key);
    EXPECT_NE(line.At(line.width - 1, 224 - 220), key);
    for (int n = 1; n <= 9; ++n)
        for (const char* set : {"Normal", "Stricted"}) {
            SCOPED_TRACE(std::string(set) + " " + std::to_string(n));
            const artgen::Image l = Paint(
                kolvat, std::string("Kolvat\\Graphics\\Lines\\") + set + "\\" + std::to_string(n) + ".bmp", 1,
                true, key);
            for (int x = 0; x < l.width; ++x) ASSERT_EQ(l.At(x, 0), key) << "x " << x;
        }
}

// Game 1's glass: its strips are the same pictures on the main screen and the double-up, so the
// part of both backgrounds behind them is the same; its first circle frame is the glass at rest,
// so the glass does not jump when the strip starts; and its upper part and its foot join with
// their walls in the same columns.
TEST(ArtgenTables, PelundaGlassIsOneGlassOnBothScreens) {
    const artgen::ModuleArt& pelunda = Module("Pelunda");
    const artgen::Image main = Paint(pelunda, "Pelunda\\Graphics\\Back.bmp");
    const artgen::Image table = Paint(pelunda, "Pelunda\\Graphics\\Double\\back.bmp");
    size_t differ = 0;
    for (int y = 400; y < 480; ++y)
        for (int x = 224; x < 288; ++x) differ += main.At(x, y) != table.At(x, y);
    EXPECT_EQ(differ, 0u);

    // Inside the glass (the walls' edges, drawn over themselves, come out a shade brighter).
    const artgen::Image round = Paint(pelunda, "Pelunda\\Graphics\\Berry\\Round.bmp", 8);
    differ = 0;
    for (int y = 6; y < 48; ++y)
        for (int x = 9; x < 55; ++x) {
            const artgen::Colour a = artgen::FromPixel(round.At(x, y));
            const artgen::Colour b = artgen::FromPixel(main.At(224 + x, 400 + y));
            differ += std::abs(a.r - b.r) > 8 || std::abs(a.g - b.g) > 8 || std::abs(a.b - b.b) > 8;
        }
    EXPECT_EQ(differ, 0u) << "the circle's first frame is not the glass at rest";

    // The brightest column of the left half (the left wall) on both sides of the seam.
    const artgen::Image foot = Paint(pelunda, "Pelunda\\Graphics\\Berry\\HandGlss.bmp", 9);
    auto wall = [](const artgen::Image& im, int y) {
        int best = 0, at = 0;
        for (int x = 0; x < 32; ++x) {
            const artgen::Colour c = artgen::FromPixel(im.At(x, y));
            const int light = c.r + c.g + c.b;
            if (light > best) best = light, at = x;
        }
        return at;
    };
    EXPECT_NEAR(wall(round, 47), wall(foot, 0), 1);
}

// Strips whose frames show different things even without a Motion: each of the bubble's phrases
// is its own frame (the game shows frame n - 1 for phrase n), the gull's wings beat and the waves
// roll. A strip painting one picture in every frame would leave the game's animation still.
TEST(ArtgenTables, PhrasesWingsAndWavesDifferFrameToFrame) {
    struct Case {
        const char* module;
        const char* path;
        int frames;
    };
    const Case cases[] = {
        {"Pomaro", "Pomaro\\Graphics\\Man\\Frases.bmp", 8},
        {"Pomaro", "Pomaro\\Graphics\\Man\\Gull\\Wing.bmp", 16},
        {"Pomaro", "Pomaro\\Graphics\\Bonus\\Waves.bmp", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const artgen::Image strip = Paint(Module(c.module), c.path, c.frames, true);
        const size_t frame_px = strip.pixels.size() / static_cast<size_t>(c.frames);
        auto frame = [&](int i) {
            const auto from =
                strip.pixels.begin() + static_cast<std::ptrdiff_t>(frame_px * static_cast<size_t>(i));
            return std::vector<uint32_t>(from, from + static_cast<std::ptrdiff_t>(frame_px));
        };
        for (int i = 1; i < c.frames; ++i) EXPECT_NE(frame(i), frame(i - 1)) << "frame " << i;
        if (std::string(c.path).ends_with("Frases.bmp")) {
            for (int i = 0; i < c.frames; ++i)
                for (int j = i + 1; j < c.frames; ++j)
                    EXPECT_NE(frame(i), frame(j)) << "phrases " << i << ", " << j;
        }
    }
}

// Moving parts painted as pictures of their own join what they stand on in every frame: game 2's
// eyes and mouth repaint his face only round themselves, on each of the four screens he stands on
// (one picture serves them all), its opened corks and the extra stage's
// dish fill niches alike at every place, and game 4's cave eyes look out of the dark every cave
// has there. Each picture's edges equal the picture behind it at each place it is shown.
TEST(ArtgenTables, MovingPartsJoinWhatTheyStandOn) {
    struct Place {
        int x, y;
    };
    struct Case {
        const char* module;
        const char* path;
        int frames;
        const char* behind;
        std::vector<Place> places;
    };
    const Case cases[] = {
        {"Drovan", "Drovan\\Graphics\\Drovan\\EyeRoll.bmp", 20, "Drovan\\Graphics\\MainBack.bmp", {{224, 384}}},
        {"Drovan", "Drovan\\Graphics\\Drovan\\EyeBlink.bmp", 4, "Drovan\\Graphics\\MainBack.bmp", {{224, 384}}},
        {"Drovan", "Drovan\\Graphics\\Drovan\\EyeRound.bmp", 7, "Drovan\\Graphics\\MainBack.bmp", {{224, 384}}},
        {"Drovan", "Drovan\\Graphics\\Drovan\\EyeRoll.bmp", 20, "Drovan\\Graphics\\Double\\back.bmp", {{224, 384}}},
        {"Drovan", "Drovan\\Graphics\\Drovan\\EyeBlink.bmp", 4, "Drovan\\Graphics\\Bonus\\Back.bmp", {{224, 384}}},
        {"Drovan", "Drovan\\Graphics\\Drovan\\EyeRound.bmp", 7, "Drovan\\Graphics\\Extra\\Back.bmp", {{224, 384}}},
        {"Drovan", "Drovan\\Graphics\\Drovan\\Mouse.bmp", 3, "Drovan\\Graphics\\MainBack.bmp", {{221, 414}}},
        {"Drovan", "Drovan\\Graphics\\Drovan\\Mouse.bmp", 3, "Drovan\\Graphics\\Double\\back.bmp", {{221, 414}}},
        {"Drovan", "Drovan\\Graphics\\Drovan\\Mouse.bmp", 3, "Drovan\\Graphics\\Bonus\\Back.bmp", {{221, 414}}},
        {"Drovan", "Drovan\\Graphics\\Bonus\\Corc.bmp", 1, "Drovan\\Graphics\\Bonus\\Back.bmp",
         {{42, 128}, {154, 128}, {266, 128}, {378, 128}, {490, 128}}},
        {"Drovan", "Drovan\\Graphics\\Bonus\\CorcAnm.bmp", 7, "Drovan\\Graphics\\Bonus\\Back.bmp",
         {{42, 128}, {490, 128}}},
        {"Drovan", "Drovan\\Graphics\\Extra\\Chicken.bmp", 1, "Drovan\\Graphics\\Extra\\Back.bmp",
         {{32, 144}, {400, 144}}},
        {"Drovan", "Drovan\\Graphics\\Bonus\\gramphn.bmp", 30, "Drovan\\Graphics\\Extra\\Back.bmp", {{319, 384}}},
        {"Ulmarek", "Ulmarek\\Graphics\\Bonus\\Eyes.bmp", 5, "Ulmarek\\Graphics\\Bonus\\Caves\\{}.bmp", {{16, 16}}},
        {"Ulmarek", "Ulmarek\\Graphics\\Bonus\\EyesN.bmp", 5, "Ulmarek\\Graphics\\Bonus\\RCaves\\{}.bmp", {{16, 16}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " over " + c.behind);
        const artgen::ModuleArt& m = Module(c.module);
        const artgen::Image strip = Paint(m, c.path, c.frames);
        const artgen::Image behind = Paint(m, c.behind);
        const int w = strip.width, h = strip.height / c.frames;
        for (const Place& p : c.places) {
            for (int f = 0; f < c.frames; ++f) {
                // Painting a part of a picture again may round a channel by a step or two.
                auto near = [](uint32_t a, uint32_t b) {
                    for (int shift = 0; shift < 24; shift += 8)
                        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 2)
                            return false;
                    return true;
                };
                int differ = 0;
                for (int x = 0; x < w; ++x)
                    for (int y : {0, h - 1}) differ += !near(strip.At(x, f * h + y), behind.At(p.x + x, p.y + y));
                for (int y = 0; y < h; ++y)
                    for (int x : {0, w - 1}) differ += !near(strip.At(x, f * h + y), behind.At(p.x + x, p.y + y));
                EXPECT_EQ(differ, 0) << "at (" << p.x << ", " << p.y << "), frame " << f;
            }
        }
    }
}

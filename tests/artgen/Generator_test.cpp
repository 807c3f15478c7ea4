/*
 * Checks the art generator from path matching up to the built program. Most tests take encoded
 * assets from GenerateModule, decode them with DecodeBmp and look at single pixels or whole
 * frames. The fixture module's output is made once and shared through FixtureAssets, while the
 * Selector and Drovan tests generate their own from AllModules. The last group runs the artgen
 * program through the shell and inspects the files it leaves in a temporary directory named after
 * the process id.
 */
#include "artgen/Generator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "../archive/Fixtures.h"
#include "FixtureArt.h"
#include "artgen/Canvas.h"
#include "artgen/Image.h"
#include "artgen/Modules.h"
#include "artgen/Paint.h"

using artgen::GeneratedAsset;
using artgen::Registered;

namespace {

// The module is generated on the first call and kept for the rest of the process, so tests that
// share it pay for it once. Callers get a const reference and must leave the assets as they are,
// since later tests read the same ones.
const std::vector<GeneratedAsset>& FixtureAssets() {
    static const std::vector<GeneratedAsset> assets = [] {
        const artgen::ModuleArt m = fixture::Module();
        return artgen::GenerateModule(m, m.registered());
    }();
    return assets;
}

// The path must match exactly, case included, and the first match wins. The reference points into
// the vector passed in, so that vector has to outlive it. A missing path throws with its name,
// which fails the calling test at once instead of handing it an empty asset.
const GeneratedAsset& Asset(const std::vector<GeneratedAsset>& assets, const std::string& path) {
    for (const GeneratedAsset& a : assets)
        if (a.path == path) return a;
    throw std::runtime_error("no asset " + path);
}

// The rows of frame i of a strip, as its own picture.
artgen::Image FrameOf(const artgen::Image& strip, int frames, int i) {
    // Frames are stacked from top to bottom, so in a 400-row strip of 4 frames each has 100 rows
    // and frame 2 starts at row 200. The division drops a remainder, so the height should be a
    // multiple of frames.
    const int h = strip.height / frames;
    artgen::Image f(strip.width, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < strip.width; ++x) f.At(x, y) = strip.At(x, y + i * h);
    return f;
}

}  // namespace

TEST(ArtgenMatch, PatternsMatchNumbersWithoutRegardToCase) {
    // Each {} stands for a run of digits and yields one number, in the order of the pattern. The
    // failing cases pin the limits: letters do not fill a {}, neither does nothing at all
    // (Tone.wav), and the pattern must reach the end of the path (Tone1.wav.bak).
    struct Case {
        const char* pattern;
        const char* path;
        bool match;
        std::vector<int> numbers;
    } cases[] = {
        {"K\\Lines\\Normal\\{}.bmp", "K\\Lines\\Normal\\7.bmp", true, {7}},
        {"K\\Lines\\Normal\\{}.bmp", "k\\lines\\NORMAL\\12.BMP", true, {12}},
        {"K\\Cards\\{}\\{}.bmp", "K\\Cards\\3\\12.bmp", true, {3, 12}},
        {"K\\Cards\\{}\\{}.bmp", "K\\Cards\\3\\Joker.bmp", false, {}},
        {"K\\Tone{}.wav", "K\\Tone.wav", false, {}},
        {"K\\Tone{}.wav", "K\\Tone1.wav.bak", false, {}},
        {"K\\Back.bmp", "K\\Back.bmp", true, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> numbers;
        EXPECT_EQ(artgen::MatchPath(c.pattern, c.path, &numbers), c.match) << c.pattern << " ~ " << c.path;
        // What a failed match leaves in numbers is not part of the contract, so it is compared
        // only after a match.
        if (c.match) {
            EXPECT_EQ(numbers, c.numbers);
        }
    }
}

TEST(ArtgenMatch, ExactEntryWinsOverPattern) {
    const artgen::ModuleArt m = fixture::Module();
    // The leftover 99 shows that FindArt empties the vector even when the entry it finds has no {}
    // to fill.
    std::vector<int> numbers{99};
    const artgen::Art* joker = artgen::FindArt(m, "Demo\\Graphics\\Double\\Cards\\Joker.bmp", &numbers);
    ASSERT_NE(joker, nullptr);
    // The joker's path lies among the numbered cards, and its param is what tells that its own
    // entry was chosen.
    EXPECT_EQ(joker->param, 15);
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(artgen::FindArt(m, "Demo\\Graphics\\Nothing.bmp"), nullptr);
}

// Every problem is named in one error: the author of a table sees the whole list at once.
TEST(ArtgenGenerate, ReportsEveryProblemByPath) {
    using T = Registered::Type;
    const artgen::ModuleArt m = fixture::Module();
    // Six registrations make five problems. Steam.bmp with 6 frames is fine alone and clashes only
    // with the second registration, which says 5, so the pair is reported once.
    const std::vector<Registered> bad = {
        {.type = T::Picture, .path = "Demo\\Graphics\\Missing.bmp"},
        {.type = T::Sound, .path = "Demo\\Graphics\\MainBack.bmp"},
        {.type = T::Picture, .path = "Demo\\Sounds\\Chime.wav"},
        {.type = T::Anim, .path = "Demo\\Fonts\\BackFont.bmp", .frames = 9},
        {.type = T::Anim, .path = "Demo\\Graphics\\Steam.bmp", .frames = 6, .transparent = true},
        {.type = T::Anim, .path = "Demo\\Graphics\\Steam.bmp", .frames = 5, .transparent = true},
    };
    try {
        artgen::GenerateModule(m, bad);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        const std::string msg = e.what();
        // The count in the message pins that nothing beyond the five problems below is reported.
        EXPECT_THAT(msg, testing::HasSubstr("Demo: 5 asset problem(s)"));
        EXPECT_THAT(msg, testing::HasSubstr(
                             "Demo\\Graphics\\Missing.bmp: registered as a picture but has no art entry"));
        EXPECT_THAT(
            msg, testing::HasSubstr(
                     "Demo\\Graphics\\MainBack.bmp: registered as a sound but its art entry is a picture"));
        EXPECT_THAT(msg,
                    testing::HasSubstr(
                        "Demo\\Sounds\\Chime.wav: registered as a picture but its art entry is a sound"));
        EXPECT_THAT(
            msg, testing::HasSubstr("Demo\\Fonts\\BackFont.bmp: a digit font must be a strip of 10 frames"));
        EXPECT_THAT(msg, testing::HasSubstr("Demo\\Graphics\\Steam.bmp: registered twice in different ways"));
    }
}

TEST(ArtgenGenerate, MissingGlyphIsAnErrorNotABox) {
    static constexpr artgen::Art art[] = {{.path = "X\\Sym.bmp",
                                           .kind = artgen::Kind::Symbol,
                                           .width = 96,
                                           .height = 112,
                                           .label = "BELL",
                                           .glyph = "\u237E"}};
    // The module brings no registrations of its own; GenerateModule works from the list passed to
    // it.
    const artgen::ModuleArt m{
        .name = "X", .archive = "X.dat", .tables = {art}, .previews = {}, .registered = {}};
    // This rests on the font lacking U+237E. With a font that has the sign the picture would be
    // drawn and nothing thrown.
    EXPECT_THROW(artgen::GenerateModule(m, {{.path = "X\\Sym.bmp"}}), std::runtime_error);
}

// Every registered asset is in the output as BMP or WAV; strips are whole frames; transparent
// pictures leave their outside in exactly the registered key colour.
TEST(ArtgenGenerate, FixtureGameIsComplete) {
    const auto registered = fixture::Registrations();
    const auto& assets = FixtureAssets();
    // Assets and registrations are walked side by side by index, so the sizes must agree first.
    // The path check in the loop then proves that the output keeps the order of registration.
    ASSERT_EQ(assets.size(), registered.size());
    for (size_t i = 0; i < assets.size(); ++i) {
        const GeneratedAsset& a = assets[i];
        const Registered& r = registered[i];
        SCOPED_TRACE(a.path);
        EXPECT_EQ(a.path, r.path);
        if (r.type == Registered::Type::Sound) {
            EXPECT_EQ(std::string(a.bytes.begin(), a.bytes.begin() + 4), "RIFF");
            continue;
        }
        const artgen::Image image = artgen::DecodeBmp(a.bytes);
        // A plain picture counts as a strip of one frame, so the same height checks serve both.
        const int frames = r.type == Registered::Type::Anim ? r.frames : 1;
        EXPECT_EQ(image.height % frames, 0);
        // The height in an art entry is that of one frame: 100 with 4 frames makes a 400-row
        // picture. An entry with height 0 gives nothing to compare with, so only its width is
        // checked.
        if (a.art->height > 0) {
            EXPECT_EQ(image.height, a.art->height * frames);
        }
        EXPECT_EQ(image.width, a.art->width);
        // Registered keys are written blue-green-red and decoded pixels are red-green-blue, so key
        // 0x500048 has to become 0x480050 before it is counted.
        const uint32_t key = artgen::ToPixel(artgen::FromBGR(r.key));
        const size_t keyed = std::count(image.pixels.begin(), image.pixels.end(), key);
        if (r.transparent) {
            // Both bounds matter: no key pixel would draw the picture as a full box, and nothing
            // but key pixels would draw nothing.
            EXPECT_GT(keyed, 0u);
            EXPECT_LT(keyed, image.pixels.size());
        }
        if (a.art->kind == artgen::Kind::Digits) {
            // Nine pairs are compared, 0 with 1 up to 8 with 9. Digits further apart are not
            // compared.
            for (int f = 0; f + 1 < 10; ++f)
                EXPECT_NE(FrameOf(image, 10, f).pixels, FrameOf(image, 10, f + 1).pixels);
        }
    }
}

// Frames of an animation visibly differ: some frame differs from the first in a good share of
// pixels, and no two neighbouring frames are the same.
TEST(ArtgenGenerate, AnimationFramesMove) {
    for (const GeneratedAsset& a : FixtureAssets()) {
        // Only figures are held to this; other kinds of strip, such as digit fonts, are passed
        // over.
        if (a.registered.type != Registered::Type::Anim || a.art->kind != artgen::Kind::Figure) continue;
        SCOPED_TRACE(a.path);
        const int frames = a.registered.frames;
        const artgen::Image strip = artgen::DecodeBmp(a.bytes);
        const artgen::Image first = FrameOf(strip, frames, 0);
        size_t most = 0;
        for (int f = 1; f < frames; ++f) {
            const artgen::Image frame = FrameOf(strip, frames, f);
            size_t differ = 0;
            for (size_t i = 0; i < first.pixels.size(); ++i) differ += first.pixels[i] != frame.pixels[i];
            // The largest difference from frame 0 is kept, because a cycle may come back close to
            // its start and a single frame may then differ little.
            most = std::max(most, differ);
            EXPECT_NE(frame.pixels, FrameOf(strip, frames, f - 1).pixels) << "frame " << f;
        }
        // More than one pixel in a hundred must change: over 100 in a frame of 100 by 100.
        EXPECT_GT(most, first.pixels.size() / 100);
    }
}

// A line picture passes through the centre of each of its cells and leaves the other rows clear.
TEST(ArtgenGenerate, LinePicturesTraceTheirCells) {
    // Cell positions are worked out from the default Reels, so the fixture's lines must be painted
    // for that same geometry.
    const artgen::Reels reels;
    for (int line = 1; line <= 9; ++line) {
        SCOPED_TRACE(line);
        const auto& a =
            Asset(FixtureAssets(), "Demo\\Graphics\\Lines\\Normal\\" + std::to_string(line) + ".bmp");
        const artgen::Image image = artgen::DecodeBmp(a.bytes);
        const int top = fixture::kLineY[line - 1];
        for (int j = 0; j < 5; ++j) {
            const int row = fixture::kLines[line - 1][static_cast<size_t>(j)];
            // Taking off 40 here, and top below, turns the cell's centre into a position inside
            // the line picture.
            const int x = reels.x + j * reels.pitch_x + reels.cell_w / 2 - 40;
            // A line picture may be cropped close to its line, which can put a cell's centre just
            // outside it. Clamping takes the nearest row instead: a centre at -3 is read at row 0.
            const int y =
                std::clamp(reels.y + row * reels.pitch_y + reels.cell_h / 2 - top, 0, image.height - 1);
            EXPECT_NE(image.At(x, y), 0xFFFFFFu) << "reel " << j;
            for (int other = 0; other < 3; ++other) {
                const int oy = reels.y + other * reels.pitch_y + reels.cell_h / 2 - top;
                // Only a cell two rows from the line's own is tested, so row 2 for a line in row 0
                // and the reverse. A line in the middle row has no such cell. The range check on
                // oy keeps At inside pictures that do not reach that far.
                if (std::abs(other - row) == 2 && oy >= 0 && oy < image.height) {
                    EXPECT_EQ(image.At(x, oy), 0xFFFFFFu);
                }
            }
        }
    }
}

TEST(ArtgenGenerate, CardsShowRankAndSuitJokerIsDistinct) {
    const auto& joker =
        artgen::DecodeBmp(Asset(FixtureAssets(), "Demo\\Graphics\\Double\\Cards\\Joker.bmp").bytes);
    std::set<std::vector<uint32_t>> faces;
    for (int suit = 0; suit < 4; ++suit)
        for (int v = 0; v < 13; ++v) {
            const auto& card = artgen::DecodeBmp(Asset(FixtureAssets(), "Demo\\Graphics\\Double\\Cards\\" +
                                                                            std::to_string(suit) + "\\" +
                                                                            std::to_string(v) + ".bmp")
                                                     .bytes);
            EXPECT_NE(card.pixels, joker.pixels);
            // Red suits (hearts, diamonds) carry red ink, black suits do not.
            size_t red = 0;
            // A pixel is red ink when red is strong and both others are weak: 0xC81E1E (200, 30,
            // 30) counts, while white fails on its green and blue.
            for (uint32_t p : card.pixels)
                red += ((p >> 16) & 0xFF) > 180 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80;
            // The comparison works both ways: suits 1 and 2 need more than 20 red pixels, and
            // suits 0 and 3 must not have that many.
            EXPECT_EQ(red > 20, suit == 1 || suit == 2) << suit << "/" << v;
            faces.insert(card.pixels);
        }
    // The set holds whole pictures, so it reaches 4 x 13 = 52 only when no two faces are alike.
    EXPECT_EQ(faces.size(), 52u);
}

// Both runs happen in one process, so state that one generation leaves behind and the next picks
// up would show here.
TEST(ArtgenGenerate, TwoRunsAreByteIdentical) {
    const artgen::ModuleArt m = fixture::Module();
    const auto again = artgen::GenerateModule(m, m.registered());
    ASSERT_EQ(again.size(), FixtureAssets().size());
    for (size_t i = 0; i < again.size(); ++i)
        EXPECT_EQ(again[i].bytes, FixtureAssets()[i].bytes) << again[i].path;
}

// The selector's art is complete: every asset the selector registers is generated, the credit font
// sits on a panel of exactly its own background colour, and the bar's middle is transparent.
TEST(ArtgenSelector, ArtIsCompleteAndFits) {
    const artgen::ModuleArt* selector = nullptr;
    for (const auto& m : artgen::AllModules())
        if (m.name == "Selector") selector = &m;
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->archive, "Selector.dat");
    const auto assets = artgen::GenerateModule(*selector, selector->registered());
    const artgen::Image back = artgen::DecodeBmp(Asset(assets, "Selector\\Graphics\\Back.bmp").bytes);
    EXPECT_EQ(back.width, 640);
    EXPECT_EQ(back.height, 480);
    const artgen::Image font = artgen::DecodeBmp(Asset(assets, "Selector\\Graphics\\CreditFnt.bmp").bytes);
    EXPECT_EQ(font.height % 10, 0);
    const int digit_w = font.width, digit_h = font.height / 10;
    // The panel behind a number of up to 4 digits centred at 55 + W/2 is flat and equals the
    // digits' paper colour (the corner pixel of a digit frame).
    const uint32_t paper = font.At(0, 0);
    // For digits 20 wide the centre is 65 and the columns run from 25 to 104, which is four
    // digits. The first wrong pixel ends the test, so a misplaced panel does not flood the log.
    for (int x = 55 + digit_w / 2 - 2 * digit_w; x < 55 + digit_w / 2 + 2 * digit_w; ++x)
        for (int y = 26; y < 26 + digit_h; ++y) ASSERT_EQ(back.At(x, y), paper) << x << "," << y;
    const GeneratedAsset& bar = Asset(assets, "Selector\\Graphics\\Bar.bmp");
    EXPECT_TRUE(bar.registered.transparent);
    const artgen::Image bar_image = artgen::DecodeBmp(bar.bytes);
    // The two points share a row. The second, near the left edge, must be painted, so a picture
    // filled with the key colour does not pass.
    EXPECT_EQ(bar_image.At(69, 69), artgen::ToPixel(artgen::kKeyColour));
    EXPECT_NE(bar_image.At(3, 69), artgen::ToPixel(artgen::kKeyColour));
}

// The program writes the same bytes on every run.
TEST(ArtgenProgram, WritesIdenticalFilesTwice) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("kalvero-artgen-" + std::to_string(::getpid()));
    // A directory left by an earlier process with the same id would mix old files into the
    // comparison.
    fs::remove_all(root);
    for (const char* run : {"a", "b"}) {
        const std::string cmd = std::string(KALVERO_BIN_DIR) + "/artgen --files " + (root / run).string();
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(root / "a")) {
        if (!e.is_regular_file()) continue;
        // Each file of the first run is looked up under the same relative path in the second.
        const fs::path other = root / "b" / fs::relative(e.path(), root / "a");
        ASSERT_TRUE(fs::is_regular_file(other)) << other;
        // Comparing inside EXPECT_TRUE makes a failure print the path and not the contents of both
        // files.
        EXPECT_TRUE(fixtures::ReadFile(e.path()) == fixtures::ReadFile(other)) << e.path();
        ++files;
    }
    // The loop passes on an empty directory, so the count makes sure that something was compared.
    EXPECT_GE(files, 5u);
    fs::remove_all(root);
}

// The contact sheets: one PNG per module, holding every one of its assets.
TEST(ArtgenProgram, WritesOneSheetPerModule) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kalvero-artgen-sheets-" + std::to_string(::getpid()));
    const std::string cmd = std::string(KALVERO_BIN_DIR) + "/artgen --sheet " + dir.string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    for (const artgen::ModuleArt& m : artgen::AllModules()) {
        const fs::path png = dir / (m.name + ".png");
        ASSERT_TRUE(fs::exists(png)) << png;
        std::ifstream file(png, std::ios::binary);
        // A PNG starts with an eight-byte signature whose bytes 1 to 3 spell PNG. The zeroed
        // buffer makes a file that is too short fail the comparison.
        char magic[8] = {};
        file.read(magic, 8);
        EXPECT_EQ(std::string(magic + 1, 3), "PNG");
        EXPECT_GT(fs::file_size(png), 100000u);  // the full-size preview alone is larger
    }
    fs::remove_all(dir);
}

// Game 2's double-up: an opened can joins what lies around it. Its corners are the niche the
// closed can shows in the background at the same place, and the rank picture laid over its label
// band (48 rows down) has the band's own colour at its edges, so neither shows as a box. The
// phrases strip holds a different phrase in each frame.
TEST(ArtgenDrovan, OpenedCansJoinTheirRankAndNicheAndEachPhraseDiffers) {
    const artgen::ModuleArt* drovan = nullptr;
    for (const auto& m : artgen::AllModules())
        if (m.name == "Drovan") drovan = &m;
    ASSERT_NE(drovan, nullptr);
    const auto assets = artgen::GenerateModule(*drovan, drovan->registered());
    const artgen::Image back = artgen::DecodeBmp(Asset(assets, "Drovan\\Graphics\\Double\\back.bmp").bytes);
    for (int suit = 0; suit < 4; ++suit) {
        SCOPED_TRACE(suit);
        const std::string n = std::to_string(suit);
        const artgen::Image can =
            artgen::DecodeBmp(Asset(assets, "Drovan\\Graphics\\Double\\Cans\\" + n + ".bmp").bytes);
        const artgen::Image rank =
            artgen::DecodeBmp(Asset(assets, "Drovan\\Graphics\\Double\\Digits\\" + n + ".bmp").bytes);
        // The can's top left corner lies at (43, 112) in the background. A can 100 wide has its
        // last column at 142 there, hence the -1 in the opposite corner.
        EXPECT_EQ(can.At(0, 0), back.At(43, 112));
        EXPECT_EQ(can.At(can.width - 1, can.height - 1), back.At(43 + can.width - 1, 112 + can.height - 1));
        // The right edges are compared column for column, which makes sense only when both
        // pictures are equally wide.
        ASSERT_EQ(rank.width, can.width);
        // The rank picture is a strip of 13 frames and only its first is compared. The two rows at
        // its top and bottom are left out: a frame 30 high is checked from row 2 to 27.
        for (int y = 2; y < rank.height / 13 - 2; ++y) {
            EXPECT_EQ(can.At(0, 48 + y), rank.At(0, y)) << y;
            EXPECT_EQ(can.At(can.width - 1, 48 + y), rank.At(rank.width - 1, y)) << y;
        }
    }
    const GeneratedAsset& phrases = Asset(assets, "Drovan\\Graphics\\Frases.bmp");
    const artgen::Image strip = artgen::DecodeBmp(phrases.bytes);
    std::set<std::vector<uint32_t>> frames;
    for (int f = 0; f < phrases.registered.frames; ++f)
        frames.insert(FrameOf(strip, phrases.registered.frames, f).pixels);
    // Too few frames and repeated frames both make the set smaller than 8.
    EXPECT_EQ(frames.size(), 8u);
}

// A small game's art table that uses every kind of the vocabulary, for the generator's tests.
#pragma once

#include "artgen/ArtTable.h"
#include "artgen/Generator.h"
#include "artgen/GameIcons.h"

namespace fixture {

using namespace artgen;

// Every field keeps its default, which gives the same grid that LinePicturesTraceTheirCells builds
// from its own artgen::Reels. A value set here alone would part the painted lines from the cell
// centres which that test computes. The tiles in kMainScreen are placed by hand, 112 pixels apart
// both ways from 48, 64.
inline constexpr Reels kReels = {};

// Two boxes of 96 by 34 that lie under the numbers of kMainScreen. Their middles are x 128 + 48 =
// 176 and 536 + 48 = 592, the x of the two number placements. The number 1250 in BackFont takes 4
// * 18 = 72 of the 96 pixels. The paper equals BackFont's base, 0x101010, so the two colours must
// change together.
inline constexpr ScenePanel kPanels[] = {
    {.rect = {128, 2, 96, 34}, .label = "", .paper = Rgb(0x101010)},
    {.rect = {536, 2, 96, 34}, .label = "", .paper = Rgb(0x101010)},
};
// The title box begins at y 400, where the bottom row of tiles ends in kMainScreen (288 + 112),
// and reaches down to 470. The scene holds only pointers and views, so the panels and reels it
// names must live as long as it does; here all of them are static.
inline constexpr Scene kScene = {.title = "DEMO", .subtitle = "", .panels = kPanels, .reels = &kReels,
                                 .title_box = {0, 400, 640, 70}};

// One row per win line, one value per reel from left to right: 0 is the top row of the window, 1
// the middle, 2 the bottom. Lines are numbered from 1 in paths, so Lines\Normal\4.bmp is
// kLines[3], {0, 1, 2, 1, 0}, a V from the top left down to the middle reel and up again.
inline constexpr LineShape kLines[] = {
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {0, 0, 1, 0, 0}, {2, 2, 1, 2, 2}, {1, 2, 2, 2, 1}, {1, 0, 0, 0, 1},
};
inline constexpr int kLineY[] = {220, 83, 356, 130, 104, 104, 238, 292, 130};
inline constexpr LineArt kLineArt = {.reels = &kReels, .x = 40, .y = kLineY, .shapes = kLines};

// Each entry reads as symbol, how many in a row, and pay: {1, 5, 5000} is five sevens for 5000.
// The symbol number indexes kNames and also fills the {} of kHelp1's symbol_pictures. Symbol 0,
// the safe, has no entry because kRules describes it as starting the bonus game.
inline constexpr PayEntry kPays[] = {{1, 5, 5000}, {1, 4, 1000}, {1, 3, 200}, {2, 5, 2000}, {2, 4, 500},
                                     {2, 3, 100},  {3, 5, 500},  {3, 4, 100}, {3, 3, 30}};
// Indexed by symbol number, so the order must follow the Tile pictures: Tile\1.bmp is labelled
// SEVEN and kNames[1] is "Seven". The names stop at 3, the highest symbol that kPays mentions.
inline constexpr std::string_view kNames[] = {"Safe", "Seven", "Bell", "Cherry"};
inline constexpr std::string_view kRules[] = {
    "Wins pay left to right on played lines; only the highest win per line is paid.",
    "Three or more safes anywhere start the bonus game."};
// The {} in symbol_pictures takes a symbol number, so the seven's pay rows point to Tile\1.bmp,
// which has its own entry in kArt. The line list is empty here; kHelp2 is the reverse, with lines
// and no pays, so the two pages exercise both halves of HelpPage.
inline constexpr HelpPage kHelp1 = {.title = "PAYTABLE", .pays = kPays, .symbol_names = kNames, .lines = {},
                                    .first_line = 1, .rules = kRules, .page = 1, .pages = 2,
                                    .symbol_pictures = "Demo\\Graphics\\Tile\\{}.bmp"};
// With first_line at 1 the nine shapes are numbered 1 to 9, the same numbers as in the
// Lines\Normal paths.
inline constexpr HelpPage kHelp2 = {.title = "LINES", .pays = {}, .symbol_names = {}, .lines = kLines,
                                    .first_line = 1, .rules = {}, .page = 2, .pages = 2};

// What to paint for each path. Height is that of a single frame; the frame count comes from the
// registration, so OpeninSf.bmp at 130 with 4 frames becomes a strip 520 high. A height of 0, as
// for the line pictures, leaves the size to the painter. A {} stands for a number, letting one
// entry serve many files. Fields left out take their defaults. An entry whose kind is Sound may
// only be registered as a sound, and the others only as pictures or strips.
inline constexpr Art kArt[] = {
    {.path = "Demo\\Graphics\\MainBack.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = Rgb(0x183050), .accent = Rgb(0xE0B040), .scene = &kScene},
    {.path = "Demo\\Graphics\\Tile\\0.bmp", .kind = Kind::Symbol, .width = 96, .height = 112,
     .base = Rgb(0x506070), .accent = Rgb(0xE0C060), .label = "SAFE", .shape = Shape::Safe},
    {.path = "Demo\\Graphics\\Tile\\1.bmp", .kind = Kind::Symbol, .width = 96, .height = 112,
     .base = Rgb(0xC02020), .accent = Rgb(0xFFD040), .label = "SEVEN", .glyph = "7"},
    {.path = "Demo\\Graphics\\Tile\\2.bmp", .kind = Kind::Symbol, .width = 96, .height = 112,
     .base = Rgb(0x2050A0), .accent = Rgb(0xFFE080), .label = "BELL", .shape = Shape::Bell},
    {.path = "Demo\\Graphics\\Tile\\3.bmp", .kind = Kind::Symbol, .width = 96, .height = 112,
     .base = Rgb(0x30A040), .accent = Rgb(0xFFE080), .label = "CHERRY", .shape = Shape::Cherry},
    {.path = "Demo\\Graphics\\Tile\\4.bmp", .kind = Kind::Symbol, .width = 96, .height = 112,
     .base = Rgb(0x2080C0), .accent = Rgb(0xFFE080), .label = "LEMON", .shape = Shape::Lemon},
    {.path = "Demo\\Graphics\\Tile\\5.bmp", .kind = Kind::Symbol, .width = 96, .height = 112,
     .base = Rgb(0xC08020), .accent = Rgb(0xFFE080), .label = "GRAPES", .shape = Shape::Grapes},
    {.path = "Demo\\Graphics\\Tile\\6.bmp", .kind = Kind::Symbol, .width = 96, .height = 112,
     .base = Rgb(0x902020), .accent = Rgb(0xE0E0E0), .label = "BAR", .shape = Shape::Bar},
    {.path = "Demo\\Graphics\\Tile\\7.bmp", .kind = Kind::Symbol, .width = 96, .height = 112,
     .base = Rgb(0x403080), .accent = Rgb(0x80E0FF), .label = "DIAMOND", .shape = Shape::Gem},
    {.path = "Demo\\Graphics\\Tile\\8.bmp", .kind = Kind::Symbol, .width = 96, .height = 112,
     .base = Rgb(0x801840), .accent = Rgb(0xFFD060), .label = "CROWN", .shape = Shape::Crown},
    {.path = "Demo\\Graphics\\Clover.bmp", .kind = Kind::Figure, .width = 80, .height = 80,
     .base = Rgb(0x204020), .shape = Shape::Clover, .motion = Motion::Bounce},
    {.path = "Demo\\Graphics\\Tile\\BonusAnm.bmp", .kind = Kind::Symbol, .width = 96, .height = 112,
     .base = Rgb(0x506070), .accent = Rgb(0xE0C060), .label = "SAFE", .shape = Shape::Safe, .motion = Motion::Pulse},
    {.path = "Demo\\Fonts\\BackFont.bmp", .kind = Kind::Digits, .width = 18, .height = 28,
     .base = Rgb(0x101010), .accent = Rgb(0x300000), .ink = Rgb(0xFF4030)},
    {.path = "Demo\\Fonts\\SafeFnt.bmp", .kind = Kind::Digits, .width = 16, .height = 24,
     .accent = Rgb(0x000000), .ink = Rgb(0xFFFFFF)},
    {.path = "Demo\\Graphics\\Double\\Cards\\{}\\{}.bmp", .kind = Kind::Card, .width = 96, .height = 136,
     .base = Rgb(0x0E5020), .accent = Rgb(0xE0B040)},
    {.path = "Demo\\Graphics\\Double\\Cards\\Joker.bmp", .kind = Kind::Card, .width = 96, .height = 136,
     .base = Rgb(0x0E5020), .param = 15},
    {.path = "Demo\\Graphics\\Double\\Shirt.bmp", .kind = Kind::CardBack, .width = 96, .height = 136,
     .base = Rgb(0x902030), .accent = Rgb(0xF0C050)},
    {.path = "Demo\\Graphics\\Lines\\Normal\\{}.bmp", .kind = Kind::Line, .width = 560, .height = 0,
     .line = &kLineArt},
    {.path = "Demo\\Graphics\\Lines\\Light.bmp", .kind = Kind::Lamps, .width = 32, .height = 24, .param = 9},
    {.path = "Demo\\Graphics\\Help\\Page1.bmp", .kind = Kind::Help, .width = 640, .height = 480,
     .base = Rgb(0x182848), .accent = Rgb(0xF0C040), .help = &kHelp1},
    {.path = "Demo\\Graphics\\Help\\Page2.bmp", .kind = Kind::Help, .width = 640, .height = 480,
     .base = Rgb(0x182848), .accent = Rgb(0xF0C040), .help = &kHelp2},
    {.path = "Demo\\Graphics\\BotMess\\Info.bmp", .kind = Kind::Panel, .width = 192, .height = 48,
     .base = Rgb(0x203880), .accent = Rgb(0xF0C040), .label = "PLACE YOUR BET"},
    {.path = "Demo\\Graphics\\Man\\Blink.bmp", .kind = Kind::Figure, .width = 120, .height = 120,
     .base = Rgb(0x402010), .accent = Rgb(0x3050A0), .ink = Rgb(0xF0C8A0), .shape = Shape::Man,
     .motion = Motion::Blink},
    {.path = "Demo\\Graphics\\Bonus\\OpeninSf.bmp", .kind = Kind::Figure, .width = 110, .height = 130,
     .base = Rgb(0x7080A0), .accent = Rgb(0xFFD040), .shape = Shape::Safe, .motion = Motion::Open},
    {.path = "Demo\\Graphics\\Bonus\\Door.bmp", .kind = Kind::Figure, .width = 90, .height = 140,
     .base = Rgb(0x8A5028), .accent = Rgb(0xF0C040), .ink = Rgb(0xFFF0B0), .shape = Shape::Door,
     .motion = Motion::Open},
    {.path = "Demo\\Graphics\\Bonus\\FlareSf.bmp", .kind = Kind::Figure, .width = 80, .height = 80,
     .accent = Rgb(0xFFD040), .shape = Shape::Star, .motion = Motion::Grow},
    {.path = "Demo\\Graphics\\Bonus\\Explode.bmp", .kind = Kind::Figure, .width = 120, .height = 120,
     .base = Rgb(0xC03010), .accent = Rgb(0xFFD040), .motion = Motion::Explode},
    {.path = "Demo\\Graphics\\Bonus\\Gold.bmp", .kind = Kind::Figure, .width = 64, .height = 64,
     .accent = Rgb(0xF0C040), .shape = Shape::Coin, .motion = Motion::Spin},
    {.path = "Demo\\Graphics\\Bonus\\Dinamite.bmp", .kind = Kind::Figure, .width = 64, .height = 64,
     .base = Rgb(0x302020), .accent = Rgb(0xFF9020), .shape = Shape::Bomb, .motion = Motion::Flash},
    {.path = "Demo\\Graphics\\Steam.bmp", .kind = Kind::Figure, .width = 64, .height = 96,
     .ink = Rgb(0xE0E0E8), .shape = Shape::Cloud, .motion = Motion::Rise},
    {.path = "Demo\\Graphics\\Bonus\\Chest.bmp", .kind = Kind::Figure, .width = 100, .height = 90,
     .base = Rgb(0x8A4A20), .accent = Rgb(0xF0C040), .shape = Shape::Chest, .motion = Motion::Open},
    {.path = "Demo\\Graphics\\Bonus\\Heart.bmp", .kind = Kind::Figure, .width = 60, .height = 60,
     .base = Rgb(0xE02040), .shape = Shape::Heart, .motion = Motion::Pulse},
    {.path = "Demo\\Graphics\\Bonus\\Lock.bmp", .kind = Kind::Figure, .width = 70, .height = 90,
     .accent = Rgb(0xD0A030), .shape = Shape::Lock, .motion = Motion::Open},
    {.path = "Demo\\Graphics\\Bonus\\Key.bmp", .kind = Kind::Figure, .width = 90, .height = 40,
     .accent = Rgb(0xE0B040), .shape = Shape::Key, .motion = Motion::Shake},
    {.path = "Demo\\Graphics\\Bubble.bmp", .kind = Kind::Figure, .width = 140, .height = 80,
     .base = Rgb(0x203060), .label = "I WIN!", .shape = Shape::Bubble, .motion = Motion::Grow},
    {.path = "Demo\\Graphics\\Double\\Cans\\{}.bmp", .kind = Kind::Figure, .width = 80, .height = 110,
     .base = Rgb(0x102040), .accent = Rgb(0xC02020), .ink = Rgb(0xFFFFFF), .label = "BEANS", .shape = Shape::Can},
    {.path = "Demo\\Sounds\\Tone{}.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Tone, .pitch = 523, .ms = 300}},
    {.path = "Demo\\Sounds\\Chime.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Chime, .pitch = 660, .ms = 900}},
    {.path = "Demo\\Sounds\\Rotate.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Loop, .pitch = 55, .ms = 800, .notes = 4}},
    {.path = "Demo\\Sounds\\Whoosh.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 500, .ms = 500}},
    {.path = "Demo\\Sounds\\Fanfare.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Fanfare, .pitch = 392, .ms = 1200, .notes = 5}},
    {.path = "Demo\\Sounds\\Boom.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Boom, .pitch = 60, .ms = 1200}},
    {.path = "Demo\\Sounds\\Buzz.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Buzz, .pitch = 110, .ms = 400}},
    {.path = "Demo\\Sounds\\SafeBeat.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Beat, .pitch = 80, .ms = 900, .notes = 3}},
    {.path = "Demo\\Sounds\\Type.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Type, .pitch = 2400, .ms = 1000, .notes = 8}},
    {.path = "Demo\\Sounds\\Click.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1500, .ms = 80}},
    {.path = "Demo\\Sounds\\Credit.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Coin, .pitch = 1320, .ms = 600}},
};

// The main screen with a win on line 4, as a game would compose it.
inline constexpr Placement kMainScreen[] = {
    {.path = "Demo\\Graphics\\MainBack.bmp"},
    {.path = "Demo\\Graphics\\Tile\\3.bmp", .x = 48, .y = 64},   {.path = "Demo\\Graphics\\Tile\\5.bmp", .x = 160, .y = 64},
    {.path = "Demo\\Graphics\\Tile\\2.bmp", .x = 272, .y = 64},  {.path = "Demo\\Graphics\\Tile\\7.bmp", .x = 384, .y = 64},
    {.path = "Demo\\Graphics\\Tile\\1.bmp", .x = 496, .y = 64},  {.path = "Demo\\Graphics\\Tile\\6.bmp", .x = 48, .y = 176},
    {.path = "Demo\\Graphics\\Tile\\1.bmp", .x = 160, .y = 176}, {.path = "Demo\\Graphics\\Tile\\4.bmp", .x = 272, .y = 176},
    {.path = "Demo\\Graphics\\Tile\\1.bmp", .x = 384, .y = 176}, {.path = "Demo\\Graphics\\Tile\\8.bmp", .x = 496, .y = 176},
    {.path = "Demo\\Graphics\\Tile\\0.bmp", .x = 48, .y = 288},  {.path = "Demo\\Graphics\\Tile\\3.bmp", .x = 160, .y = 288},
    {.path = "Demo\\Graphics\\Tile\\1.bmp", .x = 272, .y = 288}, {.path = "Demo\\Graphics\\Tile\\5.bmp", .x = 384, .y = 288},
    {.path = "Demo\\Graphics\\Tile\\2.bmp", .x = 496, .y = 288},
    {.path = "Demo\\Graphics\\Lines\\Normal\\4.bmp", .x = 40, .y = 130},
    {.path = "Demo\\Graphics\\Lines\\Light.bmp", .x = 0, .y = 128, .frame = 3},
    {.path = "Demo\\Graphics\\Lines\\Light.bmp", .x = 608, .y = 128, .frame = 12},
    {.path = "Demo\\Fonts\\BackFont.bmp", .x = 176, .y = 5, .number = 45, .align = 1},
    {.path = "Demo\\Fonts\\BackFont.bmp", .x = 592, .y = 5, .number = 1250, .align = 1},
    {.path = "Demo\\Graphics\\BotMess\\Info.bmp", .x = 440, .y = 420},
};
// The items begin with the 640 by 480 background, since it would hide whatever lay beneath it. The
// Light.bmp frames 3 and 12 are 9 apart, matching the param of 9 and the 18 registered frames, and
// sit flush with the left and right edges (608 + 32 = 640). Each path placed is also registered
// below.
inline constexpr Preview kPreviews[] = {{.title = "Main screen, a win on line 4", .items = kMainScreen}};

// What the fixture game registers (as a module's registration walk would report it).
inline std::vector<Registered> Registrations() {
    using T = Registered::Type;
    // These 25 entries are the ones with paths that follow no numbering. Both digit fonts must
    // have exactly 10 frames or the generator refuses them. A path may not be listed again with
    // other settings, as that is reported as a problem too.
    std::vector<Registered> r = {
        {.type = T::Picture, .path = "Demo\\Graphics\\MainBack.bmp"},
        {.type = T::Anim, .path = "Demo\\Graphics\\Tile\\BonusAnm.bmp", .frames = 6},
        {.type = T::Anim, .path = "Demo\\Fonts\\BackFont.bmp", .frames = 10},
        {.type = T::Anim, .path = "Demo\\Fonts\\SafeFnt.bmp", .frames = 10, .transparent = true},
        {.type = T::Picture, .path = "Demo\\Graphics\\Double\\Cards\\Joker.bmp"},
        {.type = T::Picture, .path = "Demo\\Graphics\\Double\\Shirt.bmp", .transparent = true},
        {.type = T::Anim, .path = "Demo\\Graphics\\Lines\\Light.bmp", .frames = 18},
        {.type = T::Picture, .path = "Demo\\Graphics\\Help\\Page1.bmp"},
        {.type = T::Picture, .path = "Demo\\Graphics\\Help\\Page2.bmp"},
        {.type = T::Picture, .path = "Demo\\Graphics\\BotMess\\Info.bmp"},
        {.type = T::Anim, .path = "Demo\\Graphics\\Man\\Blink.bmp", .frames = 5, .transparent = true},
        {.type = T::Anim, .path = "Demo\\Graphics\\Bonus\\OpeninSf.bmp", .frames = 4, .transparent = true},
        {.type = T::Anim, .path = "Demo\\Graphics\\Bonus\\Door.bmp", .frames = 5},
        {.type = T::Anim, .path = "Demo\\Graphics\\Bonus\\FlareSf.bmp", .frames = 5, .transparent = true},
        {.type = T::Anim, .path = "Demo\\Graphics\\Bonus\\Explode.bmp", .frames = 10, .transparent = true},
        {.type = T::Anim, .path = "Demo\\Graphics\\Bonus\\Gold.bmp", .frames = 3},
        {.type = T::Anim, .path = "Demo\\Graphics\\Bonus\\Dinamite.bmp", .frames = 9},
        {.type = T::Anim, .path = "Demo\\Graphics\\Steam.bmp", .frames = 6, .transparent = true},
        {.type = T::Anim, .path = "Demo\\Graphics\\Bonus\\Chest.bmp", .frames = 4, .transparent = true},
        {.type = T::Anim, .path = "Demo\\Graphics\\Bonus\\Heart.bmp", .frames = 6, .transparent = true},
        {.type = T::Anim, .path = "Demo\\Graphics\\Clover.bmp", .frames = 4, .transparent = true},
        {.type = T::Anim, .path = "Demo\\Graphics\\Bonus\\Lock.bmp", .frames = 4, .transparent = true},
        {.type = T::Anim, .path = "Demo\\Graphics\\Bonus\\Key.bmp", .frames = 4, .transparent = true},
        {.type = T::Anim, .path = "Demo\\Graphics\\Bubble.bmp", .frames = 3, .transparent = true},
        {.type = T::Picture, .path = "Demo\\Graphics\\Double\\Cans\\0.bmp"},
    };
    // Tiles 0 to 8 have an entry each in kArt rather than a {} pattern, so raising the limit
    // without adding art makes generation fail for the new path.
    for (int s = 0; s < 9; ++s) r.push_back({.type = T::Picture, .path = "Demo\\Graphics\\Tile\\" + std::to_string(s) + ".bmp"});
    // All 52 cards are served by the single entry Cards\{}\{}.bmp, which yields the numbers suit
    // and value: Cards\3\12.bmp gives 3 and 12. CardsShowRankAndSuitJokerIsDistinct expects suits
    // 1 and 2 to be the red ones.
    for (int suit = 0; suit < 4; ++suit)
        for (int v = 0; v < 13; ++v)
            r.push_back({.type = T::Picture,
                         .path = "Demo\\Graphics\\Double\\Cards\\" + std::to_string(suit) + "\\" + std::to_string(v) + ".bmp"});
    // Counted from 1, so that line l uses kLines[l - 1]. The key here is white instead of the
    // default, and LinePicturesTraceTheirCells relies on it by reading 0xFFFFFF as a clear pixel.
    // White is the same number in BGR and RGB order.
    for (int l = 1; l <= 9; ++l)
        r.push_back({.type = T::Picture, .path = "Demo\\Graphics\\Lines\\Normal\\" + std::to_string(l) + ".bmp",
                     .transparent = true, .key = 0xFFFFFF});
    // Four files from the one Tone{}.wav entry. The number is required: a plain Tone.wav would not
    // match the pattern.
    for (int t = 1; t <= 4; ++t) r.push_back({.type = T::Sound, .path = "Demo\\Sounds\\Tone" + std::to_string(t) + ".wav"});
    // The std::string is needed to start the joining, since a literal and a const char* cannot be
    // added to each other.
    for (const char* s : {"Chime", "Rotate", "Whoosh", "Fanfare", "Boom", "Buzz", "SafeBeat", "Type", "Click", "Credit"})
        r.push_back({.type = T::Sound, .path = std::string("Demo\\Sounds\\") + s + ".wav"});
    // There are 109 entries: the 25 listed first, 9 tiles, 52 cards, 9 lines and 14 sounds. The
    // generator returns one asset for each in this same order, and FixtureGameIsComplete compares
    // the two lists index by index.
    return r;
}

// Builds a new ModuleArt on each call, yet the art it refers to has static storage. Pointers to
// entries of kArt therefore stay good after the returned object is gone, which FixtureAssets
// depends on.
inline ModuleArt Module() {
    // The name is what error messages begin with, as in "Demo: 5 asset problem(s)". Registrations
    // is passed without being called; it runs when a test calls m.registered().
    return ModuleArt{.name = "Demo", .archive = "Demo.dat", .tables = {kArt}, .previews = kPreviews, .registered = Registrations};
}

}  // namespace fixture

// Game 6's pictures and sounds: size and looks of every asset the game registers on its four
// screens (main screen with the multiplier pick, animal bonus, extra game, double-up). Read by the
// art generator (tools/artgen), which paints them into "Lurra.dat"; the game's own code does not
// include this file. Places follow the game's configuration (kSlot, kDouble) and its screens' code.
#pragma once

#include "art/ArtTable.h"
#include "art/SlotLayout.h"
#include "games/lurra/Lurra_GameApp.h"
#include "games/lurra/Lurra_GameConfig.h"

namespace Lurra::art {

using namespace artgen;

// Lies behind the value captions of all four scenes and is the base of the main background and the
// help pages, so a change here recolours every screen.
inline constexpr Colour kJungle = Rgb(0x12402A);
// Used once below, as the accent of the bonus foreground, Bottom.bmp.
inline constexpr Colour kLeaf = Rgb(0x7CC850);
// The common accent. It is also the ink of three digit fonts (PrizFnt, ExtraFnt, DblFont) and the
// base of the two frames, Reel.bmp and Ramka.bmp.
inline constexpr Colour kSun = Rgb(0xF4C030);
// Base of the line lamps and of the bonus foreground.
inline constexpr Colour kBark = Rgb(0x3A2414);
// Base of the main and double-up message bars and of the start hint; on the bonus win cloud it
// turns into the accent, and into the ink of the digits written there.
inline constexpr Colour kSky = Rgb(0x1E5AA0);
// Fills the unlabelled boxes that numbers and messages are drawn into. Digits takes it as its
// default base, so most fonts have the same ground as the boxes; change both together.
inline constexpr Colour kPaper = Rgb(0x08200F);

// Derived from the slot configuration instead of being typed in again. The main scene and the line
// art both point to this one object, so reels and lines cannot drift apart when the configuration
// moves.
inline constexpr Reels kReels = artgen::slot::ReelsOf(kSlot.reels);

// The panel's numbers are centred at y 506 (credit 100, lines 257, bet 390, total 533); the win
// is left-aligned at 570, 472 beside the message bar at 93, 472.
inline constexpr ScenePanel kPanels[] = {
    {.rect = {40, 500, 120, 40}, .label = "", .paper = kPaper},
    {.rect = {40, 542, 120, 20}, .label = "CREDIT", .paper = kJungle},
    {.rect = {207, 500, 100, 40}, .label = "", .paper = kPaper},
    {.rect = {207, 542, 100, 20}, .label = "LINES", .paper = kJungle},
    {.rect = {340, 500, 100, 40}, .label = "", .paper = kPaper},
    {.rect = {340, 542, 100, 20}, .label = "BET", .paper = kJungle},
    {.rect = {473, 500, 120, 40}, .label = "", .paper = kPaper},
    {.rect = {473, 542, 120, 20}, .label = "TOTAL BET", .paper = kJungle},
    {.rect = {566, 466, 170, 32}, .label = "", .paper = kPaper},
    {.rect = {610, 502, 126, 20}, .label = "WIN", .paper = kJungle},
    {.rect = {88, 466, 472, 32}, .label = "", .paper = kPaper},
};
// A number box is placed so that x + width / 2 is the centre its number is drawn at: the credit
// box gives 40 + 120 / 2 = 100, the total bet box 473 + 120 / 2 = 533. The WIN caption instead
// shares its box's right edge, 610 + 126 = 566 + 170 = 736. The title box is centred on the 800
// wide screen (180 + 440 / 2 = 400) and ends at y 84, just above the top row of tiles, which the
// preview below puts at y 91.
inline constexpr Scene kScene = {.title = "LURRA",
                                 .subtitle = "THE ANIMAL KINGDOM",
                                 .panels = kPanels,
                                 .reels = &kReels,
                                 .title_box = {180, 4, 440, 80},
                                 .ornament = "",
                                 .glows = {}};

// The six places the light runs along (under the highlight at 4 + 131 x place, 3), the title
// between the prizes' row and the covers, the panel's digits centred at y 575 (total bet 160,
// attempts 400, win 645).
inline constexpr ScenePanel kBonusPanels[] = {
    {.rect = {12, 12, 115, 130}, .label = "LION", .paper = Rgb(0x2A5A30)},
    {.rect = {143, 12, 115, 130}, .label = "ELEPHANT", .paper = Rgb(0x2A5A30)},
    {.rect = {274, 12, 115, 130}, .label = "GIRAFFE", .paper = Rgb(0x2A5A30)},
    {.rect = {405, 12, 115, 130}, .label = "ZEBRA", .paper = Rgb(0x2A5A30)},
    {.rect = {536, 12, 115, 130}, .label = "MONKEY", .paper = Rgb(0x2A5A30)},
    {.rect = {667, 12, 115, 130}, .label = "PARROT", .paper = Rgb(0x2A5A30)},
    {.rect = {100, 566, 120, 30}, .label = "", .paper = kPaper},
    {.rect = {100, 549, 120, 16}, .label = "TOTAL BET", .paper = kJungle},
    {.rect = {340, 566, 120, 30}, .label = "", .paper = kPaper},
    {.rect = {340, 549, 120, 16}, .label = "ATTEMPTS", .paper = kJungle},
    {.rect = {570, 566, 150, 30}, .label = "", .paper = kPaper},
    {.rect = {570, 549, 150, 16}, .label = "WIN", .paper = kJungle},
};
// The animal boxes advance by 131, the same step as the highlight and the width of Reel.bmp. For
// place 2 the highlight is at 4 + 131 x 2 = 266 and the box at 274, which leaves a margin of 8 on
// the left and, with widths 131 and 115, 8 on the right. Changing the step means changing these
// boxes, the picture and the bonus's Redraw together. The animals stand in the order of symbols 3
// to 8.
inline constexpr Scene kBonusScene = {.title = "ANIMAL BONUS",
                                      .subtitle = "STOP THE LIGHT, THEN FIND THE ANIMAL WITH 1 - 6",
                                      .panels = kBonusPanels,
                                      .title_box = {150, 328, 500, 86},
                                      .ornament = "",
                                      .glows = {}};

// The two upper captions stand above their boxes, ending at y 50 where the boxes begin at 54. The
// win's caption stands to the left of its box, ending at x 500 where the box begins at 510.
inline constexpr ScenePanel kExtraPanels[] = {
    {.rect = {40, 54, 144, 44}, .label = "", .paper = kPaper},
    {.rect = {40, 30, 144, 20}, .label = "TOTAL BET", .paper = kJungle},
    {.rect = {588, 54, 144, 44}, .label = "", .paper = kPaper},
    {.rect = {588, 30, 144, 20}, .label = "PRIZE", .paper = kJungle},
    {.rect = {510, 548, 220, 44}, .label = "", .paper = kPaper},
    {.rect = {390, 556, 110, 26}, .label = "WIN", .paper = kJungle},
};
// The title sits at the lower left, x 20 to 290 and y 420 to 530, and so ends above the win row,
// which starts at y 548.
inline constexpr Scene kExtraScene = {.title = "SUPER REEL",
                                      .subtitle = "PRESS START TO SPIN",
                                      .panels = kExtraPanels,
                                      .title_box = {20, 420, 270, 110},
                                      .ornament = "",
                                      .glows = {}};

// The double-up: credit centred at 100, total bet at 400, the current win at 697 (y 50); the win
// brought in left-aligned at 432, 493; the cards from 32 and 242 in steps of 140 at y 260.
inline constexpr ScenePanel kDoublePanels[] = {
    {.rect = {30, 40, 140, 40}, .label = "", .paper = kPaper},
    {.rect = {30, 84, 140, 20}, .label = "CREDIT", .paper = kJungle},
    {.rect = {330, 40, 140, 40}, .label = "", .paper = kPaper},
    {.rect = {330, 84, 140, 20}, .label = "TOTAL BET", .paper = kJungle},
    {.rect = {627, 40, 140, 40}, .label = "", .paper = kPaper},
    {.rect = {627, 84, 140, 20}, .label = "WIN", .paper = kJungle},
    {.rect = {426, 486, 200, 40}, .label = "", .paper = kPaper},
    {.rect = {250, 492, 170, 28}, .label = "BROUGHT IN", .paper = kJungle},
    {.rect = {32, 436, 120, 20}, .label = "DEALER", .paper = kJungle},
};
// The title fills the band between the captions, which end at 84 + 20 = 104, and the cards, which
// start at y 260: it runs from 120 to 230. A card is 120 wide, so a step of 140 leaves gaps of 20,
// and the fourth card from 242 ends at 242 + 3 x 140 + 120 = 782, still on the screen. The DEALER
// caption has the x and width of the first card and lies 6 below its bottom edge, 260 + 170 = 430.
inline constexpr Scene kDoubleScene = {.title = "DOUBLE UP",
                                       .subtitle = "2 - 5 PICK A CARD HIGHER THAN THE DEALER'S",
                                       .panels = kDoublePanels,
                                       .title_box = {180, 120, 440, 110},
                                       .ornament = "",
                                       .glows = {}};

// Position and shapes come from the game's configuration, so the painted lines follow the lines
// the game plays. The single Line entry of kArt points here for all of them.
inline constexpr LineArt kLines = {.reels = &kReels, .x = kSlot.lines.picture_x, .y = kLinePictureY,
                                   .shapes = Lines, .thickness = 5};

inline constexpr std::string_view kNames[] = {"Wild",   "Bonus",  "Multiplier", "Lion", "Elephant", "Giraffe", "Zebra",
                                              "Monkey", "Parrot", "Snake",      "Frog", "Turtle",   "Fish",    "Bird"};
// Each element is one rule. The commas matter: without one, C++ would join two neighbouring
// literals into a single rule.
inline constexpr std::string_view kRules1[] = {
    "Wins pay left to right on played lines, times the bet per line; the highest win per line is paid.",
    "The wild stands in for every animal."};
// These figures are plain text and do not follow the tables when those change. The 2 to 12 must
// agree with the labels of B_0 to B_5, the 1 to 10 with MultValues.bmp, and the 77 with the
// highest extra tile.
inline constexpr std::string_view kRules4[] = {
    "Three or more bonus symbols open the animal bonus: stop the light, then open up to three places.",
    "Find the hidden animal to win 2 to 12 times the total bet.",
    "Three or more multiplier symbols start the pick: choose three columns with 1 - 5 for 1 to 10 total bets.",
    "The extra sign sends you to the super reel: one spin for up to 77 times the total bet."};
// The keys and line counts are typed in by hand too, so a change to the game's buttons or line
// choices has to be repeated here.
inline constexpr std::string_view kRules6[] = {
    "After a win press UP to gamble it: pick a card higher than the dealer's to double the win.",
    "DOWN takes the win. LEFT chooses lines, RIGHT the bet per line, 1 - 5 play 1, 5, 10, 15 or 20 lines."};
// A view of the configuration's table, not a copy. The help pages cut it into rows 0 to 15, 16 to
// 31 and the rest, so the table must have at least 32 rows, and whatever exceeds 48 makes the
// third page longer instead of opening a new one.
inline constexpr auto kPays = std::span(GameConfig.Math.PayTable);
// The index is zero-based and .page is one-based: kHelp[2] is page 3. The total in .pages is
// repeated in each entry, so adding a page means changing all of them and adding a Help line to
// kArt. The braces in .symbol_pictures stand where the symbol number goes, which ties these pages
// to the numbered tile files.
inline constexpr HelpPage kHelp[] = {
    {.title = "PAYTABLE", .pays = kPays.subspan(0, 16), .symbol_names = kNames, .rules = kRules1, .page = 1,
     .pages = 6, .symbol_pictures = "Lurra\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAYTABLE", .pays = kPays.subspan(16, 16), .symbol_names = kNames, .page = 2, .pages = 6,
     .symbol_pictures = "Lurra\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAYTABLE", .pays = kPays.subspan(32), .symbol_names = kNames, .page = 3, .pages = 6,
     .symbol_pictures = "Lurra\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAY LINES", .lines = GameConfig.Math.Lines, .first_line = 1, .page = 4, .pages = 6},
    {.title = "BONUS AND MULTIPLIER", .rules = kRules4, .page = 5, .pages = 6},
    {.title = "GAMBLE AND BUTTONS", .rules = kRules6, .page = 6, .pages = 6},
};

// The default size, 107 x 120, is that of a main screen tile; the extra game passes 167 x 150.
// Since the size comes last, those calls must also write out Motion::None to reach it, and the
// animated symbols pass an empty glyph to reach the motion. A glyph is given just where the shape
// is Shape::Glyph.
constexpr Art Symbol(std::string_view path, Colour base, Colour accent, std::string_view label, Shape shape,
                     std::string_view glyph = {}, Motion motion = Motion::None, int w = 107, int h = 120) {
    // Designated initialisers must keep the order in which Art declares its members; members not
    // named keep their defaults.
    return {.path = path, .kind = Kind::Symbol, .width = w, .height = h, .base = base, .accent = accent,
            .label = label, .glyph = glyph, .shape = shape, .motion = motion};
}

// The base is the ground behind the digits and should match what they are drawn on. SkyFont is the
// one that overrides it, with 0xF0F4FF, the base of the cloud Sky.bmp that carries its number.
constexpr Art Digits(std::string_view path, int w, int h, Colour ink, Colour base = kPaper) {
    // The accent is fixed here, so all digit fonts share it and differ only in size, ink and base.
    return {.path = path, .kind = Kind::Digits, .width = w, .height = h, .base = base, .accent = Rgb(0x102008),
            .ink = ink};
}

// Only the sounds built from several notes need the last two arguments: a Chime passes both, such
// as 3 notes with step 4, a Beat passes the notes alone, and the others leave both at 0.
constexpr Art Snd(std::string_view path, Sound sound, int pitch, int ms, int notes = 0, int step = 0) {
    // Sets no size or colours, as a sound is described by its tone alone.
    return {.path = path, .kind = Kind::Sound, .tone = {.sound = sound, .pitch = pitch, .ms = ms, .notes = notes,
                                                        .step = step}};
}

// A prize that rises out of an opened place: the bonus table's multiple of the total bet.
constexpr Art Prize(std::string_view path, Colour base, std::string_view label, Shape shape) {
    // The file number is the prize index by which the bonus picks its picture, and the label is
    // that prize's multiple: B_0 is x2, B_3 is x8, B_5 is x12. The label is plain text, so it has
    // to be kept equal to the bonus table.
    return {.path = path, .kind = Kind::Figure, .width = 150, .height = 150, .base = base, .accent = kSun,
            .label = label, .shape = shape, .motion = Motion::None};
}

// Takes the zero-based index into kHelp, while the file names count from 1: Page4.bmp passes 3.
constexpr Art Help(std::string_view path, int i) {
    // A pointer into kHelp is enough, since that array has static storage and outlives every entry
    // that refers to it.
    return {.path = path, .kind = Kind::Help, .width = 800, .height = 600, .base = kJungle, .accent = kSun,
            .help = &kHelp[i]};
}

inline constexpr Art kArt[] = {
    {.path = "Lurra\\Graphics\\Back.bmp", .kind = Kind::Background, .width = 800, .height = 600, .base = kJungle,
     .accent = kSun, .ink = Rgb(0xFFF4D0), .scene = &kScene},
    Symbol("Lurra\\Graphics\\Tile\\0.bmp", Rgb(0x6A1A7A), kSun, "WILD", Shape::Crown),
    Symbol("Lurra\\Graphics\\Tile\\1.bmp", Rgb(0x1E6A3A), kSun, "BONUS", Shape::Star),
    Symbol("Lurra\\Graphics\\Tile\\2.bmp", Rgb(0x8A4A10), Rgb(0xFFE080), "MULTI", Shape::Coin),
    Symbol("Lurra\\Graphics\\Tile\\3.bmp", Rgb(0xB06010), Rgb(0xFFD040), "LION", Shape::Glyph, "\u265B"),
    Symbol("Lurra\\Graphics\\Tile\\4.bmp", Rgb(0x505A68), Rgb(0xD0D8E0), "ELEPHANT", Shape::Glyph, "\u265C"),
    Symbol("Lurra\\Graphics\\Tile\\5.bmp", Rgb(0xA08020), Rgb(0xFFF0A0), "GIRAFFE", Shape::Glyph, "\u265D"),
    Symbol("Lurra\\Graphics\\Tile\\6.bmp", Rgb(0x303030), Rgb(0xF0F0F0), "ZEBRA", Shape::Glyph, "\u265E"),
    Symbol("Lurra\\Graphics\\Tile\\7.bmp", Rgb(0x7A4A20), Rgb(0xF0C080), "MONKEY", Shape::Heart),
    Symbol("Lurra\\Graphics\\Tile\\8.bmp", Rgb(0xB01830), Rgb(0x40D0FF), "PARROT", Shape::Gem),
    Symbol("Lurra\\Graphics\\Tile\\9.bmp", Rgb(0x2A7A20), Rgb(0xE0F040), "SNAKE", Shape::Lemon),
    Symbol("Lurra\\Graphics\\Tile\\10.bmp", Rgb(0x20A040), Rgb(0xC0FF80), "FROG", Shape::Clover),
    Symbol("Lurra\\Graphics\\Tile\\11.bmp", Rgb(0x1E6A6A), Rgb(0xA0E0A0), "TURTLE", Shape::Bell),
    Symbol("Lurra\\Graphics\\Tile\\12.bmp", Rgb(0x1E4E9E), Rgb(0xFF9040), "FISH", Shape::Grapes),
    Symbol("Lurra\\Graphics\\Tile\\13.bmp", Rgb(0x4A2A8A), Rgb(0xFFB0E0), "BIRD", Shape::Cherry),
    Symbol("Lurra\\Graphics\\Tile\\BonusAnm.bmp", Rgb(0x1E6A3A), Rgb(0xFFF080), "BONUS", Shape::Star, {},
           Motion::Pulse),
    {.path = "Lurra\\Graphics\\Tile\\Null.bmp", .kind = Kind::Panel, .width = 107, .height = 360,
     .base = Rgb(0x808080), .accent = Rgb(0x808080)},
    {.path = "Lurra\\Graphics\\Lines\\{}.bmp", .kind = Kind::Line, .width = 688, .height = 0, .line = &kLines},
    {.path = "Lurra\\Graphics\\Lines\\Light.bmp", .kind = Kind::Lamps, .width = 52, .height = 36, .base = kBark,
     .accent = kSun, .param = 20},
    Digits("Lurra\\Fonts\\PrizFnt.bmp", 16, 26, kSun),
    Digits("Lurra\\Fonts\\BackFont.bmp", 18, 30, Rgb(0xFFF4D0)),
    {.path = "Lurra\\Graphics\\Messages.bmp", .kind = Kind::Panel, .width = 460, .height = 30, .base = kSky,
     .accent = kSun,
     .label = "PLACE YOUR BET|PLEASE CALL THE ATTENDANT|WIN                                 ON LINE|"
              "TAKE (DOWN) OR RISK (UP)|GOOD LUCK|GAME OVER"},
    {.path = "Lurra\\Graphics\\Init.bmp", .kind = Kind::Panel, .width = 680, .height = 200, .base = Rgb(0x401010),
     .accent = kSun, .label = "OUT OF ORDER - PLEASE CALL THE ATTENDANT"},
    {.path = "Lurra\\Graphics\\Credit.bmp", .kind = Kind::Panel, .width = 520, .height = 60, .base = Rgb(0x401010),
     .accent = kSun, .label = "CREDIT TOO HIGH"},
    // The multiplier pick on the main screen.
    Symbol("Lurra\\Graphics\\Multiply\\MultAnm.bmp", Rgb(0x8A4A10), Rgb(0xFFF0A0), "PICK ME", Shape::Coin, {},
           Motion::Spin),
    {.path = "Lurra\\Graphics\\Multiply\\MultValues.bmp", .kind = Kind::Panel, .width = 107, .height = 120,
     .base = Rgb(0x8A4A10), .accent = kSun, .label = "x1|x2|x3|x4|x5|x6|x7|x8|x9|x10|EXTRA"},
    {.path = "Lurra\\Graphics\\Multiply\\OtherValues.bmp", .kind = Kind::Panel, .width = 107, .height = 120,
     .base = Rgb(0x505050), .accent = Rgb(0x909090), .ink = Rgb(0xC0C0C0),
     .label = "x1|x2|x3|x4|x5|x6|x7|x8|x9|x10|EXTRA"},
    {.path = "Lurra\\Graphics\\Multiply\\Messages.bmp", .kind = Kind::Panel, .width = 470, .height = 30,
     .base = Rgb(0x8A4A10), .accent = kSun, .label = "PICK 3 COLUMNS WITH 1 - 5|PICK 2 MORE|PICK 1 MORE"},
    Help("Lurra\\Graphics\\Help\\Page1.bmp", 0),
    Help("Lurra\\Graphics\\Help\\Page2.bmp", 1),
    Help("Lurra\\Graphics\\Help\\Page3.bmp", 2),
    Help("Lurra\\Graphics\\Help\\Page4.bmp", 3),
    Help("Lurra\\Graphics\\Help\\Page5.bmp", 4),
    Help("Lurra\\Graphics\\Help\\Page6.bmp", 5),
    // The animal bonus.
    {.path = "Lurra\\Graphics\\Bonus\\Back.bmp", .kind = Kind::Background, .width = 800, .height = 600,
     .base = Rgb(0x1A5A30), .accent = kSun, .ink = Rgb(0xFFF4D0), .scene = &kBonusScene},
    {.path = "Lurra\\Graphics\\Bonus\\Reel.bmp", .kind = Kind::Frame, .width = 131, .height = 150, .base = kSun,
     .accent = Rgb(0xFFFFFF), .param = 6},
    {.path = "Lurra\\Graphics\\Bonus\\Start.bmp", .kind = Kind::Panel, .width = 124, .height = 40, .base = kSky,
     .accent = kSun, .label = "PRESS START"},
    {.path = "Lurra\\Graphics\\Bonus\\Bottom.bmp", .kind = Kind::Frame, .width = 800, .height = 276, .base = kBark,
     .accent = kLeaf, .param = 14},
    Prize("Lurra\\Graphics\\Bonus\\B_0.bmp", Rgb(0xB06010), "x2", Shape::Star),
    Prize("Lurra\\Graphics\\Bonus\\B_1.bmp", Rgb(0x808890), "x4", Shape::Coin),
    Prize("Lurra\\Graphics\\Bonus\\B_2.bmp", Rgb(0xC09020), "x6", Shape::Heart),
    Prize("Lurra\\Graphics\\Bonus\\B_3.bmp", Rgb(0x404040), "x8", Shape::Gem),
    Prize("Lurra\\Graphics\\Bonus\\B_4.bmp", Rgb(0x8A5A2A), "x10", Shape::Crown),
    Prize("Lurra\\Graphics\\Bonus\\B_5.bmp", Rgb(0xC02040), "x12", Shape::Star),
    {.path = "Lurra\\Graphics\\Bonus\\L0.bmp", .kind = Kind::Figure, .width = 100, .height = 96, .base = Rgb(0x2A8A3A),
     .accent = kSun, .label = "1", .shape = Shape::Box},
    {.path = "Lurra\\Graphics\\Bonus\\L1.bmp", .kind = Kind::Figure, .width = 100, .height = 96, .base = Rgb(0x8A2A2A),
     .accent = kSun, .label = "2", .shape = Shape::Box},
    {.path = "Lurra\\Graphics\\Bonus\\L2.bmp", .kind = Kind::Figure, .width = 100, .height = 96, .base = Rgb(0x2A4A8A),
     .accent = kSun, .label = "3", .shape = Shape::Box},
    {.path = "Lurra\\Graphics\\Bonus\\L3.bmp", .kind = Kind::Figure, .width = 100, .height = 96, .base = Rgb(0x8A6A2A),
     .accent = kSun, .label = "4", .shape = Shape::Box},
    {.path = "Lurra\\Graphics\\Bonus\\L4.bmp", .kind = Kind::Figure, .width = 100, .height = 96, .base = Rgb(0x6A2A8A),
     .accent = kSun, .label = "5", .shape = Shape::Box},
    {.path = "Lurra\\Graphics\\Bonus\\L5.bmp", .kind = Kind::Figure, .width = 40, .height = 96, .base = Rgb(0x2A8A7A),
     .accent = kSun, .label = "6", .shape = Shape::Box},
    {.path = "Lurra\\Graphics\\Bonus\\Sky.bmp", .kind = Kind::Figure, .width = 180, .height = 100,
     .base = Rgb(0xF0F4FF), .accent = kSky, .label = "WIN", .shape = Shape::Cloud},
    Digits("Lurra\\Fonts\\BnsFont.bmp", 18, 28, Rgb(0xFFF4D0)),
    Digits("Lurra\\Fonts\\SkyFont.bmp", 16, 26, kSky, Rgb(0xF0F4FF)),
    // The extra game.
    {.path = "Lurra\\Graphics\\Extra\\back.bmp", .kind = Kind::Background, .width = 800, .height = 600,
     .base = Rgb(0x2A1A50), .accent = kSun, .ink = Rgb(0xFFF4D0), .scene = &kExtraScene},
    {.path = "Lurra\\Graphics\\Extra\\Ramka.bmp", .kind = Kind::Frame, .width = 173, .height = 226, .base = kSun,
     .accent = Rgb(0xFFFFFF), .param = 8},
    Symbol("Lurra\\Graphics\\Extra\\Tile\\0.bmp", Rgb(0x404040), Rgb(0xA0A0A0), "x0", Shape::Glyph, "0",
           Motion::None, 167, 150),
    Symbol("Lurra\\Graphics\\Extra\\Tile\\1.bmp", Rgb(0x1E4E9E), kSun, "x1", Shape::Glyph, "1", Motion::None, 167,
           150),
    Symbol("Lurra\\Graphics\\Extra\\Tile\\2.bmp", Rgb(0x1E6A3A), kSun, "x2", Shape::Glyph, "2", Motion::None, 167,
           150),
    Symbol("Lurra\\Graphics\\Extra\\Tile\\3.bmp", Rgb(0x6A1A7A), kSun, "x3", Shape::Glyph, "3", Motion::None, 167,
           150),
    Symbol("Lurra\\Graphics\\Extra\\Tile\\4.bmp", Rgb(0x8A4A10), kSun, "x5", Shape::Glyph, "5", Motion::None, 167,
           150),
    Symbol("Lurra\\Graphics\\Extra\\Tile\\5.bmp", Rgb(0xB01830), kSun, "x10", Shape::Glyph, "10", Motion::None, 167,
           150),
    Symbol("Lurra\\Graphics\\Extra\\Tile\\6.bmp", Rgb(0x2A7A7A), kSun, "x20", Shape::Glyph, "20", Motion::None, 167,
           150),
    Symbol("Lurra\\Graphics\\Extra\\Tile\\7.bmp", Rgb(0x7A2A20), kSun, "x28", Shape::Glyph, "28", Motion::None, 167,
           150),
    Symbol("Lurra\\Graphics\\Extra\\Tile\\8.bmp", Rgb(0xC08010), Rgb(0xFFFFFF), "x77", Shape::Glyph, "77",
           Motion::None, 167, 150),
    {.path = "Lurra\\Graphics\\Extra\\Tile\\Null.bmp", .kind = Kind::Panel, .width = 167, .height = 450,
     .base = Rgb(0x808080), .accent = Rgb(0x808080)},
    Digits("Lurra\\Fonts\\ExtraFnt.bmp", 20, 32, kSun),
    // The double-up.
    {.path = "Lurra\\Graphics\\Double\\back.bmp", .kind = Kind::Background, .width = 800, .height = 600,
     .base = Rgb(0x0E4A2C), .accent = kSun, .ink = Rgb(0xFFF4D0), .scene = &kDoubleScene},
    {.path = "Lurra\\Graphics\\Double\\Cards\\{}\\{}.bmp", .kind = Kind::Card, .width = 120, .height = 170,
     .base = Rgb(0x0E4A2C), .accent = kSun},
    {.path = "Lurra\\Graphics\\Double\\Cards\\Joker.bmp", .kind = Kind::Card, .width = 120, .height = 170,
     .base = Rgb(0x0E4A2C), .accent = kSun, .param = 15},
    {.path = "Lurra\\Graphics\\Double\\Shirt.bmp", .kind = Kind::CardBack, .width = 120, .height = 170,
     .base = Rgb(0x1A5A30), .accent = kSun},
    Digits("Lurra\\Fonts\\DblFont.bmp", 18, 30, kSun),
    {.path = "Lurra\\Graphics\\Double\\Messages.bmp", .kind = Kind::Panel, .width = 300, .height = 40,
     .base = kSky, .accent = kSun, .label = "YOU WIN - DOUBLED|YOU LOSE|A TIE - AGAIN|PICK A CARD|TAKE OR RISK"},
    // Sounds, in the order the game registers them.
    Snd("Lurra\\Sounds\\Rotate.wav", Sound::Loop, 140, 1200),
    Snd("Lurra\\Sounds\\Stop.wav", Sound::Click, 300, 120),
    Snd("Lurra\\Sounds\\MultiplyIntro.wav", Sound::Beat, 220, 1200, 6),
    Snd("Lurra\\Sounds\\MultOpen.wav", Sound::Chime, 880, 400, 3, 4),
    Snd("Lurra\\Sounds\\Yes.wav", Sound::Fanfare, 659, 1200),
    Snd("Lurra\\Sounds\\ExtraIntro.wav", Sound::Fanfare, 523, 1600),
    Snd("Lurra\\Sounds\\ExtraRotate.wav", Sound::Loop, 180, 1000),
    Snd("Lurra\\Sounds\\ExtraStop.wav", Sound::Click, 240, 160),
    Snd("Lurra\\Sounds\\WinExBonus.wav", Sound::Chime, 1047, 900, 5, 3),
    Snd("Lurra\\Sounds\\ZeroExBonus.wav", Sound::Buzz, 110, 600),
    Snd("Lurra\\Sounds\\Credit.wav", Sound::Coin, 1320, 600),
    Snd("Lurra\\Sounds\\Bet.wav", Sound::Click, 1400, 90),
    Snd("Lurra\\Sounds\\Line1.wav", Sound::Tone, 440, 240),
    Snd("Lurra\\Sounds\\Line2.wav", Sound::Tone, 466, 240),
    Snd("Lurra\\Sounds\\Line3.wav", Sound::Tone, 494, 240),
    Snd("Lurra\\Sounds\\Line4.wav", Sound::Tone, 523, 240),
    Snd("Lurra\\Sounds\\Line5.wav", Sound::Tone, 554, 240),
    Snd("Lurra\\Sounds\\Line6.wav", Sound::Tone, 587, 240),
    Snd("Lurra\\Sounds\\Line7.wav", Sound::Tone, 622, 240),
    Snd("Lurra\\Sounds\\Line8.wav", Sound::Tone, 659, 240),
    Snd("Lurra\\Sounds\\Line9.wav", Sound::Tone, 698, 240),
    Snd("Lurra\\Sounds\\Line10.wav", Sound::Tone, 740, 240),
    Snd("Lurra\\Sounds\\Line11.wav", Sound::Tone, 784, 240),
    Snd("Lurra\\Sounds\\Line12.wav", Sound::Tone, 831, 240),
    Snd("Lurra\\Sounds\\Line13.wav", Sound::Tone, 880, 240),
    Snd("Lurra\\Sounds\\Line14.wav", Sound::Tone, 932, 240),
    Snd("Lurra\\Sounds\\Line15.wav", Sound::Chime, 988, 420, 3, 4),
    Snd("Lurra\\Sounds\\Money.wav", Sound::Coin, 1760, 120),
    Snd("Lurra\\Sounds\\OpenCard.wav", Sound::Whoosh, 1200, 200),
    Snd("Lurra\\Sounds\\DblLose.wav", Sound::Buzz, 130, 700),
    Snd("Lurra\\Sounds\\BonusMove.wav", Sound::Beat, 330, 600, 4),
    Snd("Lurra\\Sounds\\UpAnimal.wav", Sound::Whoosh, 600, 500),
    Snd("Lurra\\Sounds\\LoseBonus.wav", Sound::Buzz, 150, 500),
    Snd("Lurra\\Sounds\\JackPot.wav", Sound::Fanfare, 784, 2000),
};

// A sample of the main screen, with the background first so that the rest lies on top of it. The
// tiles step by 141 across (68, 209, 350, 491), a tile's 107 plus a gap of 34, and by 120 down
// (91, 211, 331), so rows touch. The paths must repeat those of kArt, and the number 1250 stands
// at the credit's place.
inline constexpr Placement kScreen[] = {
    {.path = "Lurra\\Graphics\\Back.bmp"},
    {.path = "Lurra\\Graphics\\Tile\\3.bmp", .x = 68, .y = 91},
    {.path = "Lurra\\Graphics\\Tile\\0.bmp", .x = 209, .y = 211},
    {.path = "Lurra\\Graphics\\Tile\\2.bmp", .x = 350, .y = 331},
    {.path = "Lurra\\Graphics\\Tile\\1.bmp", .x = 491, .y = 91},
    {.path = "Lurra\\Graphics\\Messages.bmp", .x = 93, .y = 472},
    {.path = "Lurra\\Fonts\\BackFont.bmp", .x = 100, .y = 506, .number = 1250, .align = 2},
};
// The preview has the size of the background picture, so positions in kScreen are plain screen
// coordinates.
inline constexpr Preview kPreviews[] = {{.title = "Lurra main screen", .width = 800, .height = 600, .items = kScreen}};

}  // namespace Lurra::art

// Game 7's pictures and sounds: size and looks of every asset the game registers on its screens
// (main screen, the fishing bonus and its second stage, the double-up). Read by the art generator
// (tools/artgen), which paints them into "Yaskul.dat"; the game's own code does not include this
// file. Places follow the game's configuration (kSlot) and its screens' code.
#pragma once

#include <array>

#include "art/ArtTable.h"
#include "art/SlotLayout.h"
#include "games/yaskul/Yaskul_Bonus.h"
#include "games/yaskul/Yaskul_DblGame.h"
#include "games/yaskul/Yaskul_GameApp.h"
#include "games/yaskul/Yaskul_GameConfig.h"

namespace Yaskul::art {

using namespace artgen;

inline constexpr Colour kNight = Rgb(0x0A1A3A);
inline constexpr Colour kIce = Rgb(0xBFE4F4);
inline constexpr Colour kFrost = Rgb(0xE8F8FF);
inline constexpr Colour kAurora = Rgb(0x40E0A0);
inline constexpr Colour kGold = Rgb(0xF4C040);
// Number boards have an empty label and this paper, and Digits takes the same colour as its
// default base, so the figures blend into their board. Changed apart, the two would no longer
// match.
inline constexpr Colour kPaper = Rgb(0x06142C);
inline constexpr Colour kFur = Rgb(0x8A5A30);
// Parka, fur and the ink 0xE8B890 go together on the main screen's fisher and on the bonus's
// standing and throwing strips, so he stays the same man. The ink is written out in each place and
// has to be changed by hand.
inline constexpr Colour kParka = Rgb(0xB03A2A);

// Computed from the game's own reel configuration, so the reels painted into the backdrop follow
// kSlot when it moves them once the art is painted again.
inline constexpr Reels kReels = artgen::slot::ReelsOf(kSlot.reels);

// The panel's digits centred at y 40 (credit 100, win 295, total bet 490, lines 685), the bet per
// line at 737, 81, the shields at 705, 509, the message bar at 200, 420.
inline constexpr ScenePanel kPanels[] = {
    {.rect = {40, 36, 120, 32}, .label = "", .paper = kPaper},
    {.rect = {225, 36, 140, 32}, .label = "", .paper = kPaper},
    {.rect = {430, 36, 120, 32}, .label = "", .paper = kPaper},
    {.rect = {640, 36, 90, 32}, .label = "", .paper = kPaper},
    {.rect = {40, 10, 120, 22}, .label = "CREDIT", .paper = kNight},
    {.rect = {225, 10, 140, 22}, .label = "WIN", .paper = kNight},
    {.rect = {430, 10, 120, 22}, .label = "TOTAL BET", .paper = kNight},
    {.rect = {640, 10, 90, 22}, .label = "LINES", .paper = kNight},
    {.rect = {707, 76, 60, 24}, .label = "", .paper = kPaper},
    {.rect = {655, 76, 50, 24}, .label = "BET", .paper = kNight},
    {.rect = {700, 504, 70, 30}, .label = "", .paper = kPaper},
    {.rect = {690, 474, 90, 24}, .label = "SHIELDS", .paper = kNight},
};
// Rectangles are x, y, width, height. Both figures have to end within the backdrop's 600 rows: the
// fisher at 462 + 134 = 596, the drum at 500 + 90 = 590.
inline constexpr SceneFigure kMainFigures[] = {
    {.shape = Shape::Fisher,
     .rect = {30, 462, 110, 134},
     .base = kParka,
     .accent = kFur,
     .ink = Rgb(0xE8B890)},
    {.shape = Shape::Tambourine,
     .rect = {150, 500, 90, 90},
     .base = Rgb(0xD8B880),
     .accent = Rgb(0x8A2A1A),
     .ink = Rgb(0x2A1A10)},
};
// The title box is fitted between its neighbours: it starts at y 464, below the message bar that
// ends at 420 + 30 = 450, and ends at x 440 + 250 = 690, where the SHIELDS caption begins. Widened
// to the right, it would run into that caption.
inline constexpr Scene kScene = {.title = "YASKUL",
                                 .subtitle = "FISHING UNDER THE NORTHERN LIGHTS",
                                 .panels = kPanels,
                                 .reels = &kReels,
                                 .title_box = {440, 464, 250, 110},
                                 .ornament = "",
                                 .glows = {},
                                 .figures = kMainFigures};

// The first stage: prizes on boards at the edges, the ice hole in the middle, the fisher on the ice.
inline constexpr ScenePanel kBonusPanels[] = {
    {.rect = {74, 30, 86, 34}, .label = "", .paper = kPaper},
    {.rect = {74, 4, 86, 22}, .label = "CREDIT", .paper = kNight},
    {.rect = {225, 30, 140, 34}, .label = "", .paper = kPaper},
    {.rect = {430, 30, 120, 34}, .label = "", .paper = kPaper},
    {.rect = {640, 30, 90, 34}, .label = "", .paper = kPaper},
    {.rect = {225, 4, 140, 22}, .label = "WIN", .paper = kNight},
    {.rect = {430, 4, 120, 22}, .label = "TOTAL BET", .paper = kNight},
    {.rect = {640, 4, 90, 22}, .label = "LINES", .paper = kNight},
};
// No figures are listed, because the ice hole, the fisher and the catches are strips of their own
// in kArt. The title box ends at y 80 + 96 = 176 and so stays clear of the ice hole, whose top is
// at 192 in kOverBonus.
inline constexpr Scene kBonusScene = {.title = "ICE FISHING",
                                      .subtitle = "1 - 5 THROW THE HARPOON",
                                      .panels = kBonusPanels,
                                      .title_box = {190, 80, 420, 96},
                                      .ornament = "",
                                      .glows = {}};

// The second stage: two drums on either side of the spirit.
inline constexpr SceneFigure kExtraFigures[] = {
    {.shape = Shape::Tambourine,
     .rect = {84, 330, 240, 160},
     .base = Rgb(0xD8B880),
     .accent = Rgb(0x8A2A1A),
     .ink = Rgb(0x2A1A10)},
    {.shape = Shape::Tambourine,
     .rect = {477, 330, 240, 160},
     .base = Rgb(0xD8B880),
     .accent = Rgb(0x1A4A8A),
     .ink = Rgb(0x2A1A10)},
};
// WIN, TOTAL BET and LINES keep the rectangles of the first stage, so their boards do not jump
// when the second one opens; the credit board is 120 wide from x 40 here, against 86 from x 74
// there.
inline constexpr ScenePanel kExtraPanels[] = {
    {.rect = {40, 30, 120, 34}, .label = "", .paper = kPaper},
    {.rect = {225, 30, 140, 34}, .label = "", .paper = kPaper},
    {.rect = {430, 30, 120, 34}, .label = "", .paper = kPaper},
    {.rect = {640, 30, 90, 34}, .label = "", .paper = kPaper},
    {.rect = {40, 4, 120, 22}, .label = "CREDIT", .paper = kNight},
    {.rect = {225, 4, 140, 22}, .label = "WIN", .paper = kNight},
    {.rect = {430, 4, 120, 22}, .label = "TOTAL BET", .paper = kNight},
    {.rect = {640, 4, 90, 22}, .label = "LINES", .paper = kNight},
};
// The painted drums lie under the strips of kOverExtra: the left one spans x 84 to 324 and y 330
// to 490, inside the 300 x 180 strip at 64, 320; the right one ends at 477 + 240 = 717, the very
// edge of the strip at 417. Move a drum and its strip together, or the still drum shows beside the
// beating one.
inline constexpr Scene kExtraScene = {.title = "THE SPIRIT DRUMS",
                                      .subtitle = "BEAT THE LEFT DRUM (1) OR THE RIGHT ONE (5)",
                                      .panels = kExtraPanels,
                                      .title_box = {160, 76, 480, 100},
                                      .ornament = "",
                                      .glows = {},
                                      .figures = kExtraFigures};

// The double-up: the main panel's numbers at their places, the cards at y 148.
inline constexpr ScenePanel kDoublePanels[] = {
    {.rect = {92, 36, 110, 32}, .label = "", .paper = kPaper},
    {.rect = {287, 36, 120, 32}, .label = "", .paper = kPaper},
    {.rect = {482, 36, 100, 32}, .label = "", .paper = kPaper},
    {.rect = {677, 36, 76, 32}, .label = "", .paper = kPaper},
    {.rect = {92, 10, 110, 22}, .label = "CREDIT", .paper = kNight},
    {.rect = {287, 10, 120, 22}, .label = "WIN", .paper = kNight},
    {.rect = {482, 10, 100, 22}, .label = "TOTAL BET", .paper = kNight},
    {.rect = {677, 10, 76, 22}, .label = "LINES", .paper = kNight},
    {.rect = {731, 78, 56, 24}, .label = "", .paper = kPaper},
    {.rect = {680, 78, 48, 24}, .label = "BET", .paper = kNight},
    {.rect = {699, 505, 64, 28}, .label = "", .paper = kPaper},
    {.rect = {695, 476, 72, 24}, .label = "RISK", .paper = kNight},
    {.rect = {80, 340, 116, 20}, .label = "DEALER", .paper = kNight},
};
// The title box starts at y 372, twelve pixels below the DEALER caption, which ends at 340 + 20 =
// 360. The ornament is the four suits, spade, heart, diamond and club, written as universal
// character names.
inline constexpr Scene kDoubleScene = {.title = "DOUBLE UP",
                                       .subtitle = "2 - 5 PICK A HIGHER CARD   J NEW DEAL   DOWN TAKES",
                                       .panels = kDoublePanels,
                                       .title_box = {120, 372, 560, 110},
                                       .ornament = "\u2660 \u2665 \u2666 \u2663",
                                       .glows = {}};

// Indexed by symbol number, in step with the Tile pictures: entry 6, Drum, names the tile whose
// own lettering says BONUS. An entry inserted or moved would put wrong names beside the pay
// table's pictures, and the compiler would not notice.
inline constexpr std::string_view kNames[] = {"Star", "Bear",    "Fish",    "Walrus", "Gull",   "Squid",
                                              "Drum", "Dolphin", "Mermaid", "Chest",  "Goblet", "Seal"};
// Neighbouring literals without a comma join, so the five literals make four rules; a comma after
// the third would break its sentence in two. The text is fixed: a change in the math to what the
// star replaces or to the chest count has to be repeated here.
inline constexpr std::string_view kRules3[] = {
    "Wins pay left to right on played lines, times the bet per line; the highest win per line is paid.",
    "The star stands in for the fish, the gull, the squid, the dolphin, the mermaid and the goblet.",
    "After a win press 1 - 5 once to spin that reel again: it brings back its own symbols and the win "
    "is shown again.",
    "Three or more chests open the pick: choose a column with 1 - 5."};
// Six literals, four rules. The range of 2 to 15 times matches the labels x2, x5, x10 and x15 on
// the prize pictures in kArt, so change them together. In the last rule the keys and line counts
// pair up in order: key 4 plays 10 lines.
inline constexpr std::string_view kRules4[] = {
    "Three or more drums start the ice fishing: throw the harpoon with 1 - 5.",
    "One catch pays 2 to 15 times the total bet; the drum leads to the spirit drums, where a side "
    "may give 50 times the total bet.",
    "After a win press RIGHT to gamble it: pick a card (2 - 5) higher than the dealer's to double it; "
    "J asks once for a new deal.",
    "DOWN takes the win. LEFT chooses lines, RIGHT the bet per line, 1 - 5 play 1, 3, 5, 10 or 15 lines."};
// A view of the configuration's pay table, not a copy, so a changed pay reaches the help pages
// without an edit here.
inline constexpr auto kPays = std::span(GameConfig.Math.PayTable);
// Help picks a page by its position in this list, so the order has to follow Back1 to Back4. The
// pay table is cut at 13: entries 0 to 12 go on the first page and the rest on the second. An
// entry appended lands on page 2 by itself, while one inserted earlier pushes entry 12 over. The
// braces in symbol_pictures stand where the symbol's number goes. The total in pages is written by
// hand and has to grow with the list.
inline constexpr HelpPage kHelp[] = {
    {.title = "PAYTABLE",
     .pays = kPays.subspan(0, 13),
     .symbol_names = kNames,
     .page = 1,
     .pages = 4,
     .symbol_pictures = "Yaskul\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAYTABLE",
     .pays = kPays.subspan(13),
     .symbol_names = kNames,
     .page = 2,
     .pages = 4,
     .symbol_pictures = "Yaskul\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAY LINES AND RE-SPIN",
     .lines = GameConfig.Math.Lines,
     .first_line = 1,
     .rules = kRules3,
     .page = 3,
     .pages = 4},
    {.title = "BONUS AND GAMBLE", .rules = kRules4, .page = 4, .pages = 4},
};

// A symbol that comes alive is described twice, as a tile and as an Anim strip, with equal
// colours, label and shape; only the strip names a motion. Keep both alike when recolouring, or
// the symbol changes its looks as it starts to move. Three tiles of 105 rows stacked give the 315
// of Null.bmp.
constexpr Art Symbol(std::string_view path, Colour base, Colour accent, std::string_view label, Shape shape,
                     Motion motion = Motion::None, Colour ink = Rgb(0xFFFFFF)) {
    return {.path = path,
            .kind = Kind::Symbol,
            .width = 130,
            .height = 105,
            .base = base,
            .accent = accent,
            .ink = ink,
            .label = label,
            .shape = shape,
            .motion = motion};
}

// The base is the ground behind the figures and should match what lies under the number. The
// default suits the boards; WinFont passes 0x123060 instead, the colour of the message bar.
constexpr Art Digits(std::string_view path, int w, int h, Colour ink, Colour base = kPaper) {
    return {.path = path,
            .kind = Kind::Digits,
            .width = w,
            .height = h,
            .base = base,
            .accent = Rgb(0x102040),
            .ink = ink};
}

// The pitch is in hertz, the length in milliseconds. The line sounds climb by semitones, a factor
// of about 1.0595: Line1 is 440, Line2 466, and twelve steps up Line13 is 880, an octave higher.
// Chimes set both notes and step, beats only notes, and the other sounds leave both at 0.
constexpr Art Snd(std::string_view path, Sound sound, int pitch, int ms, int notes = 0, int step = 0) {
    return {.path = path,
            .kind = Kind::Sound,
            .tone = {.sound = sound, .pitch = pitch, .ms = ms, .notes = notes, .step = step}};
}

// The index counts from 0 while the file names count from 1: Back1.bmp takes kHelp[0]. It has to
// stay within 0 to 3. The entry keeps the page's address, so kHelp must be a lasting object, as a
// namespace constant is.
constexpr Art Help(std::string_view path, int i) {
    return {.path = path,
            .kind = Kind::Help,
            .width = 800,
            .height = 600,
            .base = kNight,
            .accent = kAurora,
            .help = &kHelp[i]};
}

// A figure strip of the bonus screens (transparent ones leave the bonus key).
constexpr Art Figure(std::string_view path, int w, int h, Shape shape, Motion motion, Colour base,
                     Colour accent, Colour ink = Rgb(0xFFFFFF), int param = 0,
                     const Underlay* over = nullptr) {
    // A strip with no picture beneath it leaves over null; otherwise over must point to an object
    // with static storage, since the table is a constant. param picks a variant within one shape:
    // the catches share Shape::Catch and pass 0 to 6. Default arguments are positional, so a call
    // that needs over has to spell out ink and param first, which is why Smoke passes white and 0.
    return {.path = path,
            .kind = Kind::Figure,
            .width = w,
            .height = h,
            .base = base,
            .accent = accent,
            .ink = ink,
            .shape = shape,
            .motion = motion,
            .param = param,
            .over = over};
}

// An entry names a backdrop and the point in it where a strip's top left corner lies, so that the
// strip gets the right piece of ground. kArt refers to entries by index, flame 0 and smoke 1, so
// their order matters. These places come from the game's own constants and move with them.
inline constexpr Underlay kOverMain[] = {{"Yaskul\\Graphics\\MainBack.bmp", place::flame.x, place::flame.y},
                                         {"Yaskul\\Graphics\\MainBack.bmp", place::smoke.x, place::smoke.y}};
inline constexpr Underlay kOverBonus[] = {{"Yaskul\\Graphics\\Bonus\\back.bmp", 210, 192}};
// Entries 0 and 1 are the drums, 2 is the spot shared by both opening backdrops and 5 the shaman;
// kArt uses these positions, so add new entries at the end. The backdrop strips start at 0, 70,
// and kOverBackdrop counts from their corner, not the screen's: the left eyes at 120, 202 on the
// screen become 120, 202 - 70 = 132 there, and the right ones at 473, 200 become 473, 130.
inline constexpr Underlay kOverExtra[] = {
    {"Yaskul\\Graphics\\Extra\\back.bmp", 64, 320},  {"Yaskul\\Graphics\\Extra\\back.bmp", 417, 320},
    {"Yaskul\\Graphics\\Extra\\back.bmp", 0, 70},    {"Yaskul\\Graphics\\Extra\\back.bmp", 120, 202},
    {"Yaskul\\Graphics\\Extra\\back.bmp", 473, 200}, {"Yaskul\\Graphics\\Extra\\back.bmp", 280, 360},
    {"Yaskul\\Graphics\\Extra\\back.bmp", 205, 540}};
// What stands over the opened backdrop (its last frame) or over the flash, at their places.
inline constexpr Underlay kOverBackdrop[] = {{"Yaskul\\Graphics\\Extra\\Anim\\BackDkL.bmp", 120, 132},
                                             {"Yaskul\\Graphics\\Extra\\Anim\\BackDkR.bmp", 473, 130},
                                             {"Yaskul\\Graphics\\Extra\\Anim\\BackDkL.bmp", 86, 0},
                                             {"Yaskul\\Graphics\\Extra\\Anim\\BackDkR.bmp", 466, 0},
                                             {"Yaskul\\Graphics\\Extra\\Anim\\BackDkL.bmp", 90, 240},
                                             {"Yaskul\\Graphics\\Extra\\Anim\\BackDkR.bmp", 445, 240},
                                             {"Yaskul\\Graphics\\Extra\\Anim\\FlashL.bmp", 90, 200},
                                             {"Yaskul\\Graphics\\Extra\\Anim\\FlashR.bmp", 445, 200}};
// Entry 0 is the fire, entry 1 the ground for cards. Faces, backs, the joker and the turning
// strips share entry 1, so a card carries the same piece of backdrop wherever it is shown. Its y
// follows card_y, but x 386 is a literal to be changed by hand.
inline constexpr Underlay kOverDouble[] = {
    {"Yaskul\\Graphics\\Double\\back.bmp", dbl_place::fire_x, dbl_place::fire_y},
    {"Yaskul\\Graphics\\Double\\back.bmp", 386, dbl_place::card_y}};

// A line number marker: lit in the line's own colour, or dark.
constexpr Art Marker(std::string_view label, bool lit) {
    // No path is set, because a marker is not a file of its own but one look within Colored.bmp or
    // Black.bmp, whose entries hold the paths. The 33 x 30 has to equal the size given there.
    return {.kind = Kind::Panel,
            .width = 33,
            .height = 30,
            .base = lit ? Rgb(0x2060C0) : Rgb(0x1A2030),
            .accent = lit ? kGold : Rgb(0x404858),
            .ink = lit ? Rgb(0xFFFFFF) : Rgb(0x6A7080),
            .label = label};
}
// Number k stands at index k - 1. Corner takes its rank text from here as well as Markers, so an
// index of 1 reads 2 and an index of 9 reads 10.
inline constexpr std::string_view kNumbers[] = {"1", "2",  "3",  "4",  "5",  "6",  "7", "8",
                                                "9", "10", "11", "12", "13", "14", "15"};
// The 15 is also the length of kNumbers and is written again as looks_count in kArt; all of them
// have to change together.
template <bool lit>
constexpr std::array<Art, 15> Markers() {
    std::array<Art, 15> a{};
    // The results initialise constexpr objects, so an array longer than kNumbers would read past
    // it during compilation and be refused there, not at run time.
    for (size_t i = 0; i < a.size(); ++i) a[i] = Marker(kNumbers[i], lit);
    return a;
}
// A named constant, not a temporary, because kArt keeps the address from data() and the looks have
// to live as long as the table.
inline constexpr auto kLitMarkers = Markers<true>();
inline constexpr auto kDarkMarkers = Markers<false>();

// The game's suits 0, 1 are red and 2, 3 black; the card painter's red suits are 1 and 2.
inline constexpr int kCardSuit[] = {1, 2, 0, 3};
// The card faces: a pip card for ranks 2..10 (the corners are pictures of their own), the court
// cards and the ace; the corners' rank numbers upright and turned.
constexpr Art Face(std::string_view path, int suit, int k) {
    // k 0 is the pip card, which gets the game's own suit number. k 1 to 4 are the court cards and
    // the ace: param packs the card painter's suit, taken from kCardSuit, in hundreds and adds 8 +
    // k. Suit 0 with k 1 gives 1 * 100 + 9 = 109; suit 2 with k 4 gives 0 * 100 + 12 = 12. The
    // joker's 15 lies between 12 and 100, so it meets none of these.
    return {.path = path,
            .kind = k == 0 ? Kind::Figure : Kind::Card,
            .width = dbl_place::card_w,
            .height = dbl_place::card_h,
            .base = Rgb(0x0A2A4A),
            .accent = kGold,
            .shape = k == 0 ? Shape::PipCard : Shape::None,
            .param = k == 0 ? suit : kCardSuit[suit] * 100 + 8 + k,
            .over = &kOverDouble[1]};
}
// n is an index into kNumbers, not the rank: 1 shows 2, and 9 shows 10. A corner has no underlay,
// as it brings its own white ground. A param of 1 asks for the turned number.
constexpr Art Corner(std::string_view path, bool red, bool down, int n) {
    return {.path = path,
            .kind = Kind::Figure,
            .width = 12,
            .height = 24,
            .base = Rgb(0xFFFFFF),
            .accent = red ? Rgb(0xD01818) : Rgb(0x141414),
            .label = kNumbers[n],
            .shape = Shape::CardCorner,
            .param = down ? 1 : 0};
}

// The # turns the argument into text, and the neighbouring literals join it to the path: for suit
// 2 the files are 0.bmp to 4.bmp in folder 2. Pass a bare digit, since # does not expand its
// argument and a named constant would put its name into the path. No comma follows the last entry;
// the caller writes it.
#define YASKUL_FACES(s)                                               \
    Face("Yaskul\\Graphics\\Double\\Cards\\" #s "\\0.bmp", s, 0),     \
        Face("Yaskul\\Graphics\\Double\\Cards\\" #s "\\1.bmp", s, 1), \
        Face("Yaskul\\Graphics\\Double\\Cards\\" #s "\\2.bmp", s, 2), \
        Face("Yaskul\\Graphics\\Double\\Cards\\" #s "\\3.bmp", s, 3), \
        Face("Yaskul\\Graphics\\Double\\Cards\\" #s "\\4.bmp", s, 4)
// Here dir joins the path without #, so it has to be passed as a quoted literal. File k passes k +
// 1 and shows rank k + 2: file 0 is the 2 and file 8 the 10, which covers the ranks of the pip
// card.
#define YASKUL_CORNERS(dir, red, down)                                           \
    Corner("Yaskul\\Graphics\\Double\\Cards\\" dir "\\0.bmp", red, down, 1),     \
        Corner("Yaskul\\Graphics\\Double\\Cards\\" dir "\\1.bmp", red, down, 2), \
        Corner("Yaskul\\Graphics\\Double\\Cards\\" dir "\\2.bmp", red, down, 3), \
        Corner("Yaskul\\Graphics\\Double\\Cards\\" dir "\\3.bmp", red, down, 4), \
        Corner("Yaskul\\Graphics\\Double\\Cards\\" dir "\\4.bmp", red, down, 5), \
        Corner("Yaskul\\Graphics\\Double\\Cards\\" dir "\\5.bmp", red, down, 6), \
        Corner("Yaskul\\Graphics\\Double\\Cards\\" dir "\\6.bmp", red, down, 7), \
        Corner("Yaskul\\Graphics\\Double\\Cards\\" dir "\\7.bmp", red, down, 8), \
        Corner("Yaskul\\Graphics\\Double\\Cards\\" dir "\\8.bmp", red, down, 9)

// Four suits of five faces and four sets of nine corners make 20 + 36 = 56 pictures, in a table
// apart from kArt. The flags have to agree with the folder: RedDown is red and turned, BlckUp is
// neither.
inline constexpr Art kCardArt[] = {
    YASKUL_FACES(0),
    YASKUL_FACES(1),
    YASKUL_FACES(2),
    YASKUL_FACES(3),
    YASKUL_CORNERS("RedUp", true, false),
    YASKUL_CORNERS("RedDown", true, true),
    YASKUL_CORNERS("BlckUp", false, false),
    YASKUL_CORNERS("BlckDown", false, true),
};
#undef YASKUL_FACES
#undef YASKUL_CORNERS

// The backs differ in their two colours alone. ShirtAnm and ShrtAnmM repeat the colours of back 0,
// so recolour these three together.
constexpr Art Back(std::string_view path, Colour base, Colour accent) {
    return {.path = path,
            .kind = Kind::CardBack,
            .width = dbl_place::card_w,
            .height = dbl_place::card_h,
            .base = base,
            .accent = accent,
            .over = &kOverDouble[1]};
}

// The paths are repeated as text in kScreen, the underlays and the help pages, so a renamed file
// has to be changed there too. An entry holds the size, the underlay the place. Bars cut a panel's
// label into frames: YOU WIN|YOU LOSE gives two. In the LINE message the no-break spaces belong to
// the text and hold the words LINE and PAYS apart. Strips ending in L and R are pairs of equal
// size, so resize both.
inline constexpr Art kArt[] = {
    {.path = "Yaskul\\Graphics\\MainBack.bmp",
     .kind = Kind::Background,
     .width = 800,
     .height = 600,
     .base = kNight,
     .accent = kIce,
     .ink = kFrost,
     .scene = &kScene},
    Symbol("Yaskul\\Graphics\\Tile\\0.bmp", Rgb(0x3A2A8A), kGold, "WILD", Shape::Star),
    Symbol("Yaskul\\Graphics\\Tile\\1.bmp", Rgb(0x2A5A8A), kFrost, "BEAR", Shape::Bear, Motion::None,
           Rgb(0xF4F4F0)),
    Symbol("Yaskul\\Graphics\\Tile\\2.bmp", Rgb(0x1A6A8A), Rgb(0xFF9040), "FISH", Shape::Fish),
    Symbol("Yaskul\\Graphics\\Tile\\3.bmp", Rgb(0x3A4A5A), Rgb(0xF0E0C0), "WALRUS", Shape::Walrus,
           Motion::None, Rgb(0x8A5A3A)),
    Symbol("Yaskul\\Graphics\\Tile\\4.bmp", Rgb(0x3A7AAA), Rgb(0xF4A030), "GULL", Shape::Gull, Motion::None,
           Rgb(0x303030)),
    Symbol("Yaskul\\Graphics\\Tile\\5.bmp", Rgb(0x5A1A4A), Rgb(0xFF80B0), "SQUID", Shape::Squid, Motion::None,
           Rgb(0xE05080)),
    Symbol("Yaskul\\Graphics\\Tile\\6.bmp", Rgb(0x8A2A1A), kGold, "BONUS", Shape::Tambourine, Motion::None,
           Rgb(0x2A1A10)),
    Symbol("Yaskul\\Graphics\\Tile\\7.bmp", Rgb(0x1A4A7A), Rgb(0xE0F0FF), "DOLPHIN", Shape::Dolphin),
    Symbol("Yaskul\\Graphics\\Tile\\8.bmp", Rgb(0x1A6A6A), Rgb(0xF0C0A0), "MERMAID", Shape::Mermaid,
           Motion::None, Rgb(0x40C0A0)),
    Symbol("Yaskul\\Graphics\\Tile\\9.bmp", Rgb(0x5A3A1A), kGold, "PICK", Shape::Chest, Motion::None,
           Rgb(0x8A5A2A)),
    Symbol("Yaskul\\Graphics\\Tile\\10.bmp", Rgb(0x6A4A1A), kGold, "GOBLET", Shape::Goblet),
    Symbol("Yaskul\\Graphics\\Tile\\11.bmp", Rgb(0x4A5A6A), Rgb(0xD0D8E0), "SEAL", Shape::Walrus,
           Motion::None, Rgb(0x707880)),
    // The symbols come alive.
    Symbol("Yaskul\\Graphics\\Tile\\Anim0.bmp", Rgb(0x3A2A8A), kGold, "WILD", Shape::Star, Motion::Spin),
    Symbol("Yaskul\\Graphics\\Tile\\Anim1.bmp", Rgb(0x2A5A8A), kFrost, "BEAR", Shape::Bear, Motion::Shake,
           Rgb(0xF4F4F0)),
    Symbol("Yaskul\\Graphics\\Tile\\Anim3.bmp", Rgb(0x3A4A5A), Rgb(0xF0E0C0), "WALRUS", Shape::Walrus,
           Motion::Blink, Rgb(0x8A5A3A)),
    Symbol("Yaskul\\Graphics\\Tile\\Anim4.bmp", Rgb(0x3A7AAA), Rgb(0xF4A030), "GULL", Shape::Gull,
           Motion::Bounce, Rgb(0x303030)),
    Symbol("Yaskul\\Graphics\\Tile\\Anim5.bmp", Rgb(0x5A1A4A), Rgb(0xFF80B0), "SQUID", Shape::Squid,
           Motion::Shake, Rgb(0xE05080)),
    Symbol("Yaskul\\Graphics\\Tile\\Anim6.bmp", Rgb(0x8A2A1A), kGold, "BONUS", Shape::Tambourine,
           Motion::Pulse, Rgb(0x2A1A10)),
    Symbol("Yaskul\\Graphics\\Tile\\Anim7.bmp", Rgb(0x1A4A7A), Rgb(0xE0F0FF), "DOLPHIN", Shape::Dolphin,
           Motion::Bounce),
    Symbol("Yaskul\\Graphics\\Tile\\Anim8.bmp", Rgb(0x1A6A6A), Rgb(0xF0C0A0), "MERMAID", Shape::Mermaid,
           Motion::Blink, Rgb(0x40C0A0)),
    Symbol("Yaskul\\Graphics\\Tile\\Anim9.bmp", Rgb(0x5A3A1A), kGold, "PICK", Shape::Chest, Motion::Open,
           Rgb(0x8A5A2A)),
    Symbol("Yaskul\\Graphics\\Tile\\Anim10.bmp", Rgb(0x6A4A1A), kGold, "GOBLET", Shape::Goblet,
           Motion::Pulse),
    {.path = "Yaskul\\Graphics\\Tile\\Null.bmp",
     .kind = Kind::Panel,
     .width = 130,
     .height = 315,
     .base = Rgb(0x808080),
     .accent = Rgb(0x808080)},
    {.path = "Yaskul\\Graphics\\Digits\\Colored.bmp",
     .kind = Kind::Panel,
     .width = 33,
     .height = 30,
     .looks = kLitMarkers.data(),
     .looks_count = 15},
    {.path = "Yaskul\\Graphics\\Digits\\Black.bmp",
     .kind = Kind::Panel,
     .width = 33,
     .height = 30,
     .looks = kDarkMarkers.data(),
     .looks_count = 15},
    {.path = "Yaskul\\Graphics\\Messages\\Messages.bmp",
     .kind = Kind::Panel,
     .width = 400,
     .height = 30,
     .base = Rgb(0x123060),
     .accent = kIce,
     .ink = kFrost,
     .label = "PLEASE CALL THE ATTENDANT|INSERT "
              "CREDIT|"
              "\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0"
              "\u00A0\u00A0\u00A0\u00A0\u00A0LINE\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0PAYS\u00A0"
              "\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0||||PICK A COLUMN "
              "WITH 1 - 5|DOWN TAKES - RIGHT RISKS - 1-5 SPIN A REEL|BONUS!|GOOD LUCK|PLACE YOUR BET"},
    Digits("Yaskul\\Fonts\\BackFont.bmp", 16, 26, kFrost),
    Digits("Yaskul\\Fonts\\BetFont.bmp", 13, 20, kGold),
    Digits("Yaskul\\Fonts\\WinFont.bmp", 14, 22, kGold, Rgb(0x123060)),
    Digits("Yaskul\\Fonts\\AddSFont.bmp", 14, 22, kAurora),
    Figure("Yaskul\\Graphics\\Anim\\Flame.bmp", 54, 64, Shape::Flame, Motion::Shake, Rgb(0xE04010), kGold,
           Rgb(0xFFF0A0), 0, &kOverMain[0]),
    Figure("Yaskul\\Graphics\\Anim\\Smoke.bmp", 110, 52, Shape::Cloud, Motion::Rise, Rgb(0x9098A8),
           Rgb(0xC8D0E0), Rgb(0xFFFFFF), 0, &kOverMain[1]),
    {.path = "Yaskul\\Graphics\\Init.bmp",
     .kind = Kind::Panel,
     .width = 650,
     .height = 180,
     .base = Rgb(0x401010),
     .accent = kGold,
     .label = "OUT OF ORDER - PLEASE CALL THE ATTENDANT"},
    {.path = "Yaskul\\Graphics\\Credit.bmp",
     .kind = Kind::Panel,
     .width = 450,
     .height = 60,
     .base = Rgb(0x401010),
     .accent = kGold,
     .label = "CREDIT TOO HIGH"},
    Help("Yaskul\\Graphics\\Help\\Back1.bmp", 0),
    Help("Yaskul\\Graphics\\Help\\Back2.bmp", 1),
    Help("Yaskul\\Graphics\\Help\\Back3.bmp", 2),
    Help("Yaskul\\Graphics\\Help\\Back4.bmp", 3),
    // The first stage of the bonus.
    {.path = "Yaskul\\Graphics\\Bonus\\back.bmp",
     .kind = Kind::Background,
     .width = 800,
     .height = 600,
     .base = Rgb(0x1A4A7A),
     .accent = kIce,
     .ink = kFrost,
     .scene = &kBonusScene},
    Figure("Yaskul\\Graphics\\Bonus\\Anim\\BackAnim.bmp", 380, 110, Shape::IceHole, Motion::None,
           Rgb(0x0A3A6A), kFrost, kIce, 0, &kOverBonus[0]),
    Figure("Yaskul\\Graphics\\Bonus\\Yaskul\\Yaskul.bmp", 150, 200, Shape::Fisher, Motion::None, kParka, kFur,
           Rgb(0xE8B890)),
    Figure("Yaskul\\Graphics\\Bonus\\Anim\\Garpun.bmp", 240, 200, Shape::FisherThrow, Motion::None, kParka,
           kFur, Rgb(0xE8B890)),
    Figure("Yaskul\\Graphics\\Bonus\\Anim\\Fish.bmp", 200, 200, Shape::Catch, Motion::None, Rgb(0x2A8AAA),
           Rgb(0xFF9040), kFrost, 0),
    Figure("Yaskul\\Graphics\\Bonus\\Anim\\BigFish.bmp", 200, 200, Shape::Catch, Motion::None, Rgb(0x5A6A3A),
           Rgb(0xD0C080), kFrost, 1),
    Figure("Yaskul\\Graphics\\Bonus\\Anim\\Kalmar.bmp", 200, 200, Shape::Catch, Motion::None, Rgb(0xB03060),
           Rgb(0xFF80B0), kFrost, 2),
    Figure("Yaskul\\Graphics\\Bonus\\Anim\\Rusalka.bmp", 200, 200, Shape::Catch, Motion::None, Rgb(0x1A8A7A),
           Rgb(0xF0C0A0), kFrost, 3),
    Figure("Yaskul\\Graphics\\Bonus\\Anim\\Buben.bmp", 200, 200, Shape::Catch, Motion::None, Rgb(0xD8B880),
           Rgb(0x8A2A1A), kFrost, 4),
    Figure("Yaskul\\Graphics\\Bonus\\Anim\\Morg.bmp", 200, 200, Shape::Catch, Motion::None, Rgb(0x6A4A3A),
           Rgb(0xF0E0C0), kFrost, 5),
    Figure("Yaskul\\Graphics\\Bonus\\Anim\\Bear.bmp", 200, 200, Shape::Catch, Motion::None, Rgb(0xF0F0E8),
           Rgb(0x303030), kFrost, 6),
    {.path = "Yaskul\\Graphics\\Bonus\\FishPrz.bmp",
     .kind = Kind::Figure,
     .width = 150,
     .height = 100,
     .base = Rgb(0x2A8AAA),
     .accent = Rgb(0xFF9040),
     .ink = kGold,
     .label = "x2",
     .shape = Shape::Fish},
    {.path = "Yaskul\\Graphics\\Bonus\\BFishPrz.bmp",
     .kind = Kind::Figure,
     .width = 70,
     .height = 52,
     .base = Rgb(0x5A6A3A),
     .accent = Rgb(0xD0C080),
     .ink = kGold,
     .label = "x5",
     .shape = Shape::Catfish},
    {.path = "Yaskul\\Graphics\\Bonus\\KlmrPrz.bmp",
     .kind = Kind::Figure,
     .width = 150,
     .height = 100,
     .base = Rgb(0xB03060),
     .accent = Rgb(0xFF80B0),
     .ink = kGold,
     .label = "x10",
     .shape = Shape::Squid},
    {.path = "Yaskul\\Graphics\\Bonus\\RuslkPrz.bmp",
     .kind = Kind::Figure,
     .width = 150,
     .height = 100,
     .base = Rgb(0x1A8A7A),
     .accent = Rgb(0xF0C0A0),
     .ink = kGold,
     .label = "x15",
     .shape = Shape::Mermaid},
    Digits("Yaskul\\Fonts\\BnsFont.bmp", 14, 26, kFrost),
    Digits("Yaskul\\Fonts\\SmlFont.bmp", 10, 16, kFrost),
    Digits("Yaskul\\Fonts\\VFont.bmp", 12, 20, kGold),
    Digits("Yaskul\\Fonts\\VExFont.bmp", 12, 20, kAurora),
    // The second stage.
    {.path = "Yaskul\\Graphics\\Extra\\back.bmp",
     .kind = Kind::Background,
     .width = 800,
     .height = 600,
     .base = Rgb(0x0A0A2A),
     .accent = kAurora,
     .ink = kFrost,
     .scene = &kExtraScene},
    Figure("Yaskul\\Graphics\\Extra\\Anim\\BubenL.bmp", 300, 180, Shape::Tambourine, Motion::Shake,
           Rgb(0xD8B880), Rgb(0x8A2A1A), Rgb(0x2A1A10), 0, &kOverExtra[0]),
    Figure("Yaskul\\Graphics\\Extra\\Anim\\BubenR.bmp", 300, 180, Shape::Tambourine, Motion::Shake,
           Rgb(0xD8B880), Rgb(0x1A4A8A), Rgb(0x2A1A10), 0, &kOverExtra[1]),
    Figure("Yaskul\\Graphics\\Extra\\Anim\\BackDkL.bmp", 800, 420, Shape::Aurora, Motion::Open, Rgb(0x0A0A2A),
           kAurora, kFrost, 0, &kOverExtra[2]),
    Figure("Yaskul\\Graphics\\Extra\\Anim\\BackDkR.bmp", 800, 420, Shape::Aurora, Motion::Open, Rgb(0x0A0A2A),
           Rgb(0xC060F0), kFrost, 1, &kOverExtra[2]),
    Figure("Yaskul\\Graphics\\Extra\\Anim\\EyeL.bmp", 200, 80, Shape::SpiritEyes, Motion::Blink,
           Rgb(0x0A0A2A), kAurora, kFrost, 0, &kOverBackdrop[0]),
    Figure("Yaskul\\Graphics\\Extra\\Anim\\EyeR.bmp", 200, 80, Shape::SpiritEyes, Motion::Blink,
           Rgb(0x0A0A2A), Rgb(0xC060F0), kFrost, 0, &kOverBackdrop[1]),
    Figure("Yaskul\\Graphics\\Extra\\Anim\\PrizeL.bmp", 250, 230, Shape::Chest, Motion::Open, Rgb(0x8A5A2A),
           kGold, Rgb(0xFFE080), 0, &kOverBackdrop[2]),
    Figure("Yaskul\\Graphics\\Extra\\Anim\\PrizeR.bmp", 250, 230, Shape::Chest, Motion::Open, Rgb(0x8A5A2A),
           kGold, Rgb(0xFFE080), 0, &kOverBackdrop[3]),
    Figure("Yaskul\\Graphics\\Extra\\Anim\\PrzEndL.bmp", 260, 150, Shape::Gold, Motion::Bounce, Rgb(0xC89020),
           kGold, Rgb(0xFFFFFF), 0, &kOverBackdrop[4]),
    Figure("Yaskul\\Graphics\\Extra\\Anim\\PrzEndR.bmp", 260, 150, Shape::Gold, Motion::Bounce, Rgb(0xC89020),
           kGold, Rgb(0xFFFFFF), 0, &kOverBackdrop[5]),
    Figure("Yaskul\\Graphics\\Extra\\Anim\\FlashL.bmp", 800, 420, Shape::Lightning, Motion::Flash,
           Rgb(0x0A0A2A), Rgb(0xE0E8FF), kFrost, 0),
    Figure("Yaskul\\Graphics\\Extra\\Anim\\FlashR.bmp", 800, 420, Shape::Lightning, Motion::Flash,
           Rgb(0x0A0A2A), Rgb(0xE0E8FF), kFrost, 1),
    Figure("Yaskul\\Graphics\\Extra\\Anim\\TuphL.bmp", 260, 200, Shape::Cloud, Motion::Shake, Rgb(0x303848),
           Rgb(0x707888), Rgb(0x4A5468), 0, &kOverBackdrop[6]),
    Figure("Yaskul\\Graphics\\Extra\\Anim\\TuphR.bmp", 260, 200, Shape::Cloud, Motion::Shake, Rgb(0x303848),
           Rgb(0x707888), Rgb(0x4A5468), 0, &kOverBackdrop[7]),
    Figure("Yaskul\\Graphics\\Extra\\Yaskul.bmp", 240, 180, Shape::Shaman, Motion::None, Rgb(0x5A3A2A),
           kAurora, Rgb(0xE8B890), 0, &kOverExtra[5]),
    {.path = "Yaskul\\Graphics\\Extra\\Anim\\HelpAnim.bmp",
     .kind = Kind::Panel,
     .width = 390,
     .height = 40,
     .base = Rgb(0x1A1A4A),
     .accent = kAurora,
     .ink = kFrost,
     .label = "1 BEATS THE LEFT DRUM|5 BEATS THE RIGHT DRUM|WHICH SPIRIT WILL ANSWER?"},
    // The double-up.
    {.path = "Yaskul\\Graphics\\Double\\back.bmp",
     .kind = Kind::Background,
     .width = 800,
     .height = 600,
     .base = Rgb(0x0A3A5A),
     .accent = kGold,
     .ink = kFrost,
     .scene = &kDoubleScene},
    Back("Yaskul\\Graphics\\Double\\Shirts\\0.bmp", Rgb(0x1A4A8A), kIce),
    Back("Yaskul\\Graphics\\Double\\Shirts\\1.bmp", Rgb(0x8A1A2A), kGold),
    Back("Yaskul\\Graphics\\Double\\Shirts\\2.bmp", Rgb(0x1A6A3A), kFrost),
    Back("Yaskul\\Graphics\\Double\\Shirts\\3.bmp", Rgb(0x4A1A6A), kAurora),
    {.path = "Yaskul\\Graphics\\Double\\Cards\\Joker.bmp",
     .kind = Kind::Card,
     .width = dbl_place::card_w,
     .height = dbl_place::card_h,
     .base = Rgb(0x0A2A4A),
     .accent = kGold,
     .param = 15,
     .over = &kOverDouble[1]},
    Figure("Yaskul\\Graphics\\Double\\CardAnm.bmp", dbl_place::card_w, dbl_place::card_h, Shape::CardTurn,
           Motion::None, Rgb(0x0A3A5A), kGold, kFrost, 0, &kOverDouble[1]),
    Figure("Yaskul\\Graphics\\Double\\ShirtAnm.bmp", dbl_place::card_w, dbl_place::card_h, Shape::CardTurn,
           Motion::None, Rgb(0x1A4A8A), kIce, kFrost, 1, &kOverDouble[1]),
    Figure("Yaskul\\Graphics\\Double\\CardAnmM.bmp", dbl_place::card_w, dbl_place::card_h, Shape::CardTurn,
           Motion::None, Rgb(0x0A3A5A), kGold, kFrost, 0, &kOverDouble[1]),
    Figure("Yaskul\\Graphics\\Double\\ShrtAnmM.bmp", dbl_place::card_w, dbl_place::card_h, Shape::CardTurn,
           Motion::None, Rgb(0x1A4A8A), kIce, kFrost, 1, &kOverDouble[1]),
    Digits("Yaskul\\Fonts\\DblFont.bmp", 16, 26, kFrost),
    Digits("Yaskul\\Fonts\\BetDFont.bmp", 13, 20, kGold),
    Digits("Yaskul\\Fonts\\AdSDFont.bmp", 14, 22, kAurora),
    Figure("Yaskul\\Graphics\\Double\\FireAnim.bmp", 56, 64, Shape::Flame, Motion::Shake, Rgb(0xE04010),
           kGold, Rgb(0xFFF0A0), 0, &kOverDouble[0]),
    {.path = "Yaskul\\Graphics\\Double\\Messages\\Left.bmp",
     .kind = Kind::Panel,
     .width = 150,
     .height = 36,
     .base = Rgb(0x123060),
     .accent = kGold,
     .label = "YOU WIN|YOU LOSE"},
    {.path = "Yaskul\\Graphics\\Double\\Messages\\Right.bmp",
     .kind = Kind::Panel,
     .width = 300,
     .height = 36,
     .base = Rgb(0x123060),
     .accent = kGold,
     .label = "PICK A CARD"},
    // Sounds, in the order the game registers them.
    Snd("Yaskul\\Sounds\\Line1.wav", Sound::Tone, 440, 240),
    Snd("Yaskul\\Sounds\\Line2.wav", Sound::Tone, 466, 240),
    Snd("Yaskul\\Sounds\\Line3.wav", Sound::Tone, 494, 240),
    Snd("Yaskul\\Sounds\\Line4.wav", Sound::Tone, 523, 240),
    Snd("Yaskul\\Sounds\\Line5.wav", Sound::Tone, 554, 240),
    Snd("Yaskul\\Sounds\\Line6.wav", Sound::Tone, 587, 240),
    Snd("Yaskul\\Sounds\\Line7.wav", Sound::Tone, 622, 240),
    Snd("Yaskul\\Sounds\\Line8.wav", Sound::Tone, 659, 240),
    Snd("Yaskul\\Sounds\\Line9.wav", Sound::Tone, 698, 240),
    Snd("Yaskul\\Sounds\\Line10.wav", Sound::Tone, 740, 240),
    Snd("Yaskul\\Sounds\\Line11.wav", Sound::Tone, 784, 240),
    Snd("Yaskul\\Sounds\\Line12.wav", Sound::Tone, 831, 240),
    Snd("Yaskul\\Sounds\\Line13.wav", Sound::Tone, 880, 240),
    Snd("Yaskul\\Sounds\\Line14.wav", Sound::Tone, 932, 240),
    Snd("Yaskul\\Sounds\\Line15.wav", Sound::Chime, 988, 420, 3, 4),
    Snd("Yaskul\\Sounds\\Bet.wav", Sound::Click, 1400, 90),
    Snd("Yaskul\\Sounds\\Credit.wav", Sound::Coin, 1320, 600),
    Snd("Yaskul\\Sounds\\Start.wav", Sound::Loop, 150, 1400),
    Snd("Yaskul\\Sounds\\Stop.wav", Sound::Click, 300, 120),
    Snd("Yaskul\\Sounds\\DblBack.wav", Sound::Loop, 220, 1600),
    Snd("Yaskul\\Sounds\\OpenCard.wav", Sound::Whoosh, 1200, 200),
    Snd("Yaskul\\Sounds\\DblWin.wav", Sound::Fanfare, 659, 900),
    Snd("Yaskul\\Sounds\\DblLose.wav", Sound::Buzz, 130, 700),
    Snd("Yaskul\\Sounds\\Start1.wav", Sound::Loop, 180, 900),
    Snd("Yaskul\\Sounds\\FreeGame.wav", Sound::Fanfare, 523, 1000),
    Snd("Yaskul\\Sounds\\Bonusfn.wav", Sound::Beat, 110, 2400, 8),
    Snd("Yaskul\\Sounds\\BonusWin.wav", Sound::Fanfare, 784, 1200),
    Snd("Yaskul\\Sounds\\Bonus.wav", Sound::Beat, 196, 1400, 6),
    Snd("Yaskul\\Sounds\\Money.wav", Sound::Coin, 1760, 120),
    Snd("Yaskul\\Sounds\\bbuben.wav", Sound::Beat, 150, 900, 5),
    Snd("Yaskul\\Sounds\\bkalmar.wav", Sound::Chime, 700, 700, 4, 3),
    Snd("Yaskul\\Sounds\\bkidaet.wav", Sound::Whoosh, 900, 500),
    Snd("Yaskul\\Sounds\\bmdvdv.wav", Sound::Buzz, 90, 700),
    Snd("Yaskul\\Sounds\\bmedved.wav", Sound::Buzz, 80, 900),
    Snd("Yaskul\\Sounds\\bmorjv.wav", Sound::Buzz, 120, 600),
    Snd("Yaskul\\Sounds\\bmorj.wav", Sound::Buzz, 110, 800),
    Snd("Yaskul\\Sounds\\bruslk.wav", Sound::Chime, 880, 1000, 5, 4),
    Snd("Yaskul\\Sounds\\bryba.wav", Sound::Chime, 660, 600, 3, 4),
    Snd("Yaskul\\Sounds\\bsom.wav", Sound::Chime, 520, 700, 3, 5),
    Snd("Yaskul\\Sounds\\Exbfn.wav", Sound::Beat, 98, 2400, 8),
    Snd("Yaskul\\Sounds\\Exwin.wav", Sound::Fanfare, 784, 1400),
    Snd("Yaskul\\Sounds\\Exlose.wav", Sound::Boom, 80, 900),
    Snd("Yaskul\\Sounds\\MultBns.wav", Sound::Fanfare, 587, 1000),
    Snd("Yaskul\\Sounds\\MultBack.wav", Sound::Loop, 260, 1600),
    Snd("Yaskul\\Sounds\\MulKarta.wav", Sound::Whoosh, 1000, 300),
    Snd("Yaskul\\Sounds\\MultOpen.wav", Sound::Chime, 880, 400, 3, 4),
};

// Tiles step 150 across from x 35 and 105, their own height, down from y 102. The frame counts
// from 0 through the message label, empty pieces included: 0 to 2 are the first three texts, 3 to
// 5 are empty, 6 is PICK A COLUMN, and so 10 is PLACE YOUR BET. A message inserted earlier shifts
// it. The number stands at x 100, the middle of the credit board: 40 + 120 / 2.
inline constexpr Placement kScreen[] = {
    {.path = "Yaskul\\Graphics\\MainBack.bmp"},
    {.path = "Yaskul\\Graphics\\Tile\\1.bmp", .x = 35, .y = 102},
    {.path = "Yaskul\\Graphics\\Tile\\0.bmp", .x = 185, .y = 207},
    {.path = "Yaskul\\Graphics\\Tile\\6.bmp", .x = 335, .y = 312},
    {.path = "Yaskul\\Graphics\\Tile\\9.bmp", .x = 485, .y = 102},
    {.path = "Yaskul\\Graphics\\Tile\\8.bmp", .x = 635, .y = 207},
    {.path = "Yaskul\\Graphics\\Messages\\Messages.bmp", .x = 200, .y = 420, .frame = 10},
    {.path = "Yaskul\\Fonts\\BackFont.bmp", .x = 100, .y = 40, .number = 1250, .align = 2},
};
// The size repeats that of MainBack.bmp, which fills the preview. A further screen takes one more
// entry and its own list of placements, defined above as kScreen is.
inline constexpr Preview kPreviews[] = {
    {.title = "Yaskul main screen", .width = 800, .height = 600, .items = kScreen}};

}  // namespace Yaskul::art

// Game 0's pictures and sounds: sizes and looks of every asset of "Kolvat.dat": the main game's
// here, the double-up's in Kolvat_DblArt.h, the bonus's and the character's in Kolvat_BonusArt.h,
// the pictures only other pictures show in Kolvat_ArtFeatures.h. Read by the art generator
// (tools/artgen) through the game's registry entry, which lists the tables; the game's module code
// does not include this file.
#pragma once

#include <span>

#include "games/kolvat/Kolvat_ArtFeatures.h"
#include "games/kolvat/Kolvat_BonusArt.h"
#include "games/kolvat/Kolvat_DblArt.h"

namespace Kolvat::art {
// ---- Main screen ------------------------------------------------------------------------------

inline constexpr ScenePanel kMainPanels[] = {
    // Bet per line, over each lamp column.
    {.rect = {4, 41, 24, 20}, .label = "", .paper = kPaper},
    {.rect = {612, 41, 24, 20}, .label = "", .paper = kPaper},
    // Total bet: up to three digits ending at 176 + 20.
    {.rect = {40, 7, 88, 22}, .label = "TOTAL BET", .paper = kNight},
    {.rect = {132, 0, 68, kPanelDigitH}, .label = "", .paper = kPaper},
    // Lines, and the win in the same place; the win caption covers the label when a win shows.
    {.rect = {243, 7, kWinCaptionW, kWinCaptionH}, .label = "LINES", .paper = kNight},
    {.rect = {288, 0, 120, kPanelDigitH}, .label = "", .paper = kPaper},
    // Credit: up to seven digits ending at 592 + 20.
    {.rect = {420, 7, 46, 22}, .label = "CREDIT", .paper = kNight},
    {.rect = {470, 0, 146, kPanelDigitH}, .label = "", .paper = kPaper},
    // The desk band under the reels and the steam pipe on its left.
    {.rect = {-12, 404, 664, 90}, .label = "", .paper = kWood},
    {.rect = {22, 436, 14, 48}, .label = "", .paper = Rgb(0x56606C)},
};

// The still parts of the background: the panels above and the game's title. The title box runs
// from x 340 to 444, so it clears the right flash picture, which ends at 272 + 64 = 336, and the
// message bar, which starts at 448; its rows from 408 to 466 lie within the desk band. The
// changing numbers are not part of this scene: their panels have empty labels, and the digit fonts
// are placed over them.
inline constexpr Scene kMainScene = {
    .title = "KOLVAT",
    .subtitle = "SAFE CRACKER",
    .panels = kMainPanels,
    .reels = &kReels,
    .title_box = {340, 408, 104, 58},
};

// The symbols: 0 the safe (bonus), 1 the diamond, 2 the wild safe-cracker, then gold, goblet, key,
// padlock, bomb and coin. Drawings keep to the top 94 rows, which the window shows on every row
// (the bottom row is cut at 384 and its lip stands over the last rows).
inline constexpr int kShownRows = 18;
// The place in this list is the symbol number, as in kSymbols and in the file names 0.bmp to
// 8.bmp. Both pay pages take their names from here, so moving one name without its picture would
// print pays beside the wrong word.
inline constexpr std::string_view kSymbolNames[] = {"SAFE", "DIAMOND", "WILD", "GOLD", "GOBLET",
                                                    "KEY",  "PADLOCK", "BOMB", "COIN"};
// Catches a missing or extra name when the reels' symbol count changes. It compares counts only:
// two names that changed places would still compile.
static_assert(std::size(kSymbolNames) == static_cast<size_t>(kConfig.reels.symbols));

// Symbol 0, standing first in kSymbols. It has the size, shape, label and param of BonusAnm.bmp in
// kArt, so the moving picture can take the place of the still one without a jump; change both
// together. The param of 18 leaves 112 - 18 = 94 rows for the drawing: in the bottom row, which
// starts at y 288, that reaches 382, just inside the cut at 384.
inline constexpr Art kSafeSymbol = {.path = "Kolvat\\Graphics\\Tile\\0.bmp",
                                    .kind = Kind::Symbol,
                                    .width = 96,
                                    .height = 112,
                                    .base = Rgb(0x8A1424),
                                    .accent = kGoldTrim,
                                    .ink = kSteel,
                                    .label = "BONUS",
                                    .shape = Shape::Safe,
                                    .motion = Motion::Flash,  // a still frame: lit, a glow behind the safe
                                    .param = kShownRows};

// One entry for each symbol, in number order, matching kSymbolNames. Each picture is 96 x 112.
// With columns at 48, 160, 272, 384 and 496 and rows at 64, 176 and 288, as in kIdleScreen, that
// leaves 16 pixels between columns and none between rows, so a taller picture would run into the
// next row. Only the safe and the wild carry a label; fields left out keep their defaults.
inline constexpr Art kSymbols[] = {
    kSafeSymbol,
    {.path = "Kolvat\\Graphics\\Tile\\1.bmp",
     .kind = Kind::Symbol,
     .width = 96,
     .height = 112,
     .base = Rgb(0x1A4C8C),
     .accent = Rgb(0xB8E8FF),
     .ink = Rgb(0x48C8FF),
     .shape = Shape::Gem,
     .param = kShownRows},
    {.path = "Kolvat\\Graphics\\Tile\\2.bmp",
     .kind = Kind::Symbol,
     .width = 96,
     .height = 112,
     .base = Rgb(0x6A2A8A),
     .accent = Rgb(0xFFD040),
     .ink = kSkin,
     .label = "WILD",
     .shape = Shape::Man,
     .param = kShownRows},
    {.path = "Kolvat\\Graphics\\Tile\\3.bmp",
     .kind = Kind::Symbol,
     .width = 96,
     .height = 112,
     .base = Rgb(0x5A3A10),
     .accent = Rgb(0xF4C430),
     .shape = Shape::Gold,
     .param = kShownRows},
    {.path = "Kolvat\\Graphics\\Tile\\4.bmp",
     .kind = Kind::Symbol,
     .width = 96,
     .height = 112,
     .base = Rgb(0x7A1A4A),
     .accent = Rgb(0xF0C040),
     .shape = Shape::Goblet,
     .param = kShownRows},
    {.path = "Kolvat\\Graphics\\Tile\\5.bmp",
     .kind = Kind::Symbol,
     .width = 96,
     .height = 112,
     .base = Rgb(0x1E6A4A),
     .accent = Rgb(0xE8C860),
     .shape = Shape::Key,
     .param = kShownRows},
    {.path = "Kolvat\\Graphics\\Tile\\6.bmp",
     .kind = Kind::Symbol,
     .width = 96,
     .height = 112,
     .base = Rgb(0x2A5A7A),
     .accent = Rgb(0xD8A040),
     .shape = Shape::Lock,
     .param = kShownRows},
    {.path = "Kolvat\\Graphics\\Tile\\7.bmp",
     .kind = Kind::Symbol,
     .width = 96,
     .height = 112,
     .base = Rgb(0x8A4A14),
     .accent = Rgb(0xFF9020),
     .shape = Shape::Bomb,
     .param = kShownRows},
    {.path = "Kolvat\\Graphics\\Tile\\8.bmp",
     .kind = Kind::Symbol,
     .width = 96,
     .height = 112,
     .base = Rgb(0x3A4A5A),
     .accent = Rgb(0xF2C850),
     .glyph = "$",
     .shape = Shape::Coin,
     .param = kShownRows},
};

// ---- The bottom message bar --------------------------------------------------------------------

// Within the 192 x 64 plates at (448, 416): the doubled amount centred at (513, 438) with the
// question mark after it; a prize line's win at (533, 424) and its line at (533, 445).
inline constexpr ScenePanel kDoubleToPlaces[] = {
    {.rect = {8, 21, 176, 24}, .label = "", .paper = kPaper},
    {.rect = {8, 48, 176, 14}, .label = "\u25B2 DOUBLE     \u25BC TAKE", .paper = kMessage},
};
// Panel places count from the plate's own corner, so screen places need (448, 416) added: the
// number place at (8, 21) shows at (456, 437). The amount, drawn at y 438 in digits 20 high, takes
// plate rows 22 to 41 and stays inside the place's rows 21 to 44. The title box ends at row 20,
// directly above it.
inline constexpr Scene kDoubleToScene = {.panels = kDoubleToPlaces, .title_box = {8, 1, 176, 20}};
// The question mark stands on the flat number place, whatever the amount's length.
inline constexpr Underlay kOverNumberPlace = {
    .path = "Kolvat\\Graphics\\BotMess\\Double.bmp", .x = 150, .y = 21};
// Two rows of label and number. The win at screen (533, 424) is (85, 8) on the plate; with digits
// 14 x 18 it fills rows 8 to 25 of a place with rows 6 to 26, and the 101 pixels up to the right
// edge at 186 hold seven digits. The line number at (85, 29) has a place only 40 wide, enough for
// two digits.
inline constexpr ScenePanel kPrizeLinePlaces[] = {
    {.rect = {6, 7, 74, 20}, .label = "WIN", .paper = kMessage},
    {.rect = {83, 6, 103, 21}, .label = "", .paper = kPaper},
    {.rect = {6, 28, 74, 20}, .label = "LINE", .paper = kMessage},
    {.rect = {83, 27, 40, 21}, .label = "", .paper = kPaper},
};
// The title box is empty because the words WIN and LINE already stand in the panels; the
// PrzLine.bmp entry in kArt carries no label of its own either. kDoubleToScene differs here: its
// plate has both a label and a title box.
inline constexpr Scene kPrizeLineScene = {.panels = kPrizeLinePlaces, .title_box = {0, 0, 0, 0}};

// ---- Help pages ---------------------------------------------------------------------------------

inline constexpr std::span<const PayEntry> kPays = GameConfig.Math.PayTable;
// Symbols 1 and 3..8 with their pays; the wild's pays stand on the page of the special symbols.
inline constexpr PayEntry kLinePays[] = {
    kPays[0],  kPays[1],  kPays[2],  kPays[6],  kPays[7],  kPays[8],  kPays[9],
    kPays[10], kPays[11], kPays[12], kPays[13], kPays[14], kPays[15], kPays[16],
    kPays[17], kPays[18], kPays[19], kPays[20], kPays[21], kPays[22], kPays[23],
};
// kLinePays and kWildPays pick pays by position, so the table's layout is checked here. Of 24
// entries, 0 to 2 belong to symbol 1, 3 to 5 to the wild, and 6 to 23 to symbols 3 to 8 at three
// each: 3 + 18 = 21 line pays and 3 wild pays. A table of another length, or one whose wild pays
// have moved, stops the build instead of putting pays on the wrong page.
static_assert(kPays.size() == 24 && kPays[3].Symbol == 2 && kPays[5].Symbol == 2 && kPays[6].Symbol == 3);
// The three wild pays lie side by side, so a view of entries 3, 4 and 5 is enough and the numbers
// stay those of the pay table. kLinePays needs an array of its own, since leaving out the wild
// splits its entries into two runs.
inline constexpr std::span<const PayEntry> kWildPays = kPays.subspan(3, 3);

inline constexpr std::string_view kRulesPays[] = {
    "Wins pay the bet per line times the amount shown, for symbols in a row from the left reel on a "
    "played line. Only the highest win of each line is paid.",
};
// Three separate rules for page 2. The six symbols named in the first are 3 to 8; the safe and the
// diamond, 0 and 1, are left out. The words are plain text that no assertion here ties to the
// tables, so a change to the wild's role or to the bonus needs an edit here as well.
inline constexpr std::string_view kRulesSpecial[] = {
    "WILD stands in for the gold, the goblet, the key, the padlock, the bomb and the coin.",
    "Three or more SAFES anywhere on the reels open the safe-cracker's bonus game.",
    "A total bet at the high-bet level gives a fire extinguisher for the bonus, shown under the reels.",
};
// The escapes are the left and right triangles. The Info.bmp plate in kArt uses the same signs for
// LINES and BET, so both have to change together. In UTF-8 each sign takes three bytes, and the
// size of a string_view counts bytes, not characters, which matters to code that measures or wraps
// the text.
inline constexpr std::string_view kRulesLines[] = {
    "1 3 5 7 9 choose the lines to play;  \u25C0 LINES adds a line,  \u25B6 BET raises the bet per line.",
};
// Three rules made of five literals. Losing the comma after a rule would merge it with the next
// one without any error, and an extra comma would cut a sentence in two. The extinguisher
// mentioned here is the one that the last rule of kRulesSpecial promises at a high bet.
inline constexpr std::string_view kRulesBonus[] = {
    "Open the four safes with 2 3 4 5. A safe holds a book, gold or a goblet worth 1 to 50 times the "
    "total bet, or dynamite.",
    "Dynamite ends the bonus, unless the fire extinguisher puts out its fuse once.",
    "Open all four safes and choose a console with 2 or 4: the radio operator pays 50 to 500 times the "
    "total bet; the adversary pays nothing.",
};
// The second rule in numbers: a win of 50 becomes 100 on a higher card, is lost on a lower one and
// stays 50 on an equal one. The third rule is about the help pages rather than the double-up, and
// only page 5 carries it.
inline constexpr std::string_view kRulesDouble[] = {
    "After a win, \u25B2 DOUBLE risks it, \u25BC START takes it.",
    "Pick one of four cards with 2 3 4 5: higher than the dealer's card doubles the win, lower loses "
    "it, the same keeps it. Risk again or take the win at any time.",
    "Press 1 and 5 to turn these pages, \u25BC START to return to the game.",
};

// What the special symbols, the bonus and the double-up show, on their pages.
inline constexpr Placement kHelpSpecial[] = {
    {.path = "Kolvat\\Graphics\\Tile\\0.bmp", .x = 60, .y = 150},
    {.path = "Kolvat\\Graphics\\Tile\\BonusAnm.bmp", .x = 170, .y = 150},
    {.path = "Kolvat\\Graphics\\Tile\\2.bmp", .x = 280, .y = 150},
    {.path = "Kolvat\\Graphics\\FireBlwr.bmp", .x = 420, .y = 170},
};
// The pictures follow the order of the rules text: the safe, then book, gold, goblet and dynamite
// in steps of 92 from x 176 (176, 268, 360, 452), then the extinguisher. That last one is the
// picture from the Bonus folder, not the FireBlwr.bmp that page 2 shows, so a change to one does
// not reach the other.
inline constexpr Placement kHelpBonus[] = {
    {.path = "Kolvat\\Parts\\Safe", .x = 40, .y = 76},
    {.path = "Kolvat\\Graphics\\Bonus\\Prizes\\Book.bmp", .x = 176, .y = 120},
    {.path = "Kolvat\\Graphics\\Bonus\\Prizes\\Gold.bmp", .x = 268, .y = 120},
    {.path = "Kolvat\\Graphics\\Bonus\\Prizes\\Goblet.bmp", .x = 360, .y = 120},
    {.path = "Kolvat\\Graphics\\Bonus\\Dinamite.bmp", .x = 452, .y = 120},
    {.path = "Kolvat\\Graphics\\Bonus\\FireBlwr.bmp", .x = 556, .y = 124},
};
// Five cards in one row at y 76. The first stands 140 pixels before the second and the others
// follow at 110, which sets the dealer's card apart from the four the player picks from. Two of
// those four show their backs and two are open, the joker last.
inline constexpr Placement kHelpDouble[] = {
    {.path = "Kolvat\\Graphics\\Double\\Cards\\2\\11.bmp", .x = 60, .y = 76},
    {.path = "Kolvat\\Parts\\CardBack", .x = 200, .y = 76},
    {.path = "Kolvat\\Graphics\\Double\\Cards\\3\\12.bmp", .x = 310, .y = 76},
    {.path = "Kolvat\\Parts\\CardBack", .x = 420, .y = 76},
    {.path = "Kolvat\\Graphics\\Double\\Cards\\Joker.bmp", .x = 530, .y = 76},
};

// Entry n holds page n + 1, and the help entries in kArt point here by index: Page1.bmp takes
// kHelp[0], Page5.bmp takes kHelp[4]. A page put in between would move the later contents to other
// files unless those indices follow. Pages 1 and 2 list pays with symbol names and a {} path for
// the tiles. Page 3 takes its lines from the game's configuration, though the word NINE in its
// title is fixed text.
inline constexpr HelpPage kHelp[] = {
    {.title = "PAY TABLE",
     .pays = kLinePays,
     .symbol_names = kSymbolNames,
     .rules = kRulesPays,
     .page = 1,
     .symbol_pictures = "Kolvat\\Graphics\\Tile\\{}.bmp"},
    {.title = "WILD AND BONUS",
     .pays = kWildPays,
     .symbol_names = kSymbolNames,
     .rules = kRulesSpecial,
     .page = 2,
     .symbol_pictures = "Kolvat\\Graphics\\Tile\\{}.bmp",
     .pictures = kHelpSpecial},
    {.title = "NINE LINES", .lines = GameConfig.Math.Lines, .rules = kRulesLines, .page = 3},
    {.title = "THE SAFE BONUS", .rules = kRulesBonus, .page = 4, .pictures = kHelpBonus},
    {.title = "DOUBLE UP", .rules = kRulesDouble, .page = 5, .pictures = kHelpDouble},
};

// The overlays along the reel window's bottom edge (y 368, 16 rows): a gold rail on the last rows.
inline constexpr int kLipRows = 7;
constexpr Art Lip(std::string_view path, int width) {
    return Art{.path = path,
               .kind = Kind::Panel,
               .width = width,
               .height = 16,
               .base = Rgb(0x9A7A30),
               .accent = kGoldTrim,
               .param = kLipRows};
}

// ---- The main screen's character ----------------------------------------------------------------

inline constexpr Underlay kOverDesk = {.path = "Kolvat\\Graphics\\MainBack.bmp", .x = 144, .y = 384};
// The place in MainBack.bmp that lies under the left flash. It has to equal the place where the
// flash is shown, or a rectangle of wrong background would stand around it. At 64 wide the flash
// ends at 80 + 64 = 144, where the desk picture begins.
inline constexpr Underlay kOverLeftFlash = {.path = "Kolvat\\Graphics\\MainBack.bmp", .x = 80, .y = 384};
// Starts where the desk picture ends, 144 + 128 = 272, and reaches 336. With the left flash the
// three pictures form one band from x 80 to 336, 96 rows high from y 384 to the background's last
// row, 479.
inline constexpr Underlay kOverRightFlash = {.path = "Kolvat\\Graphics\\MainBack.bmp", .x = 272, .y = 384};
// The steam picture is 80 x 80, so from (0, 400) it ends at x 80, where the left flash begins, and
// at the background's bottom edge, y 480. The pipe panel of kMainPanels, x 22 to 36 from y 436,
// lies inside this area and is therefore part of the ground behind the steam.
inline constexpr Underlay kOverPipe = {.path = "Kolvat\\Graphics\\MainBack.bmp", .x = 0, .y = 400};

// The character at his desk under the reels: his opaque pictures show the background around him.
inline constexpr Art kCharacterArt[] = {
    // The main screen's character: papers, photograph, flashes, steam.
    {.path = "Kolvat\\Graphics\\KolMan\\MovePapr.bmp",
     .kind = Kind::Figure,
     .width = 128,
     .height = 96,
     .base = Rgb(0x6A4428),
     .accent = kJacket,
     .ink = kSkin,
     .shape = Shape::Desk,
     .over = &kOverDesk},
    {.path = "Kolvat\\Graphics\\KolMan\\MakePhto.bmp",
     .kind = Kind::Figure,
     .width = 128,
     .height = 96,
     .base = Rgb(0x6A4428),
     .accent = kJacket,
     .ink = kSkin,
     .shape = Shape::Desk,
     .motion = Motion::Open,
     .over = &kOverDesk},
    {.path = "Kolvat\\Graphics\\KolMan\\LeftFlar.bmp",
     .kind = Kind::Figure,
     .width = 64,
     .height = 96,
     .base = kWood,
     .accent = Rgb(0xFFF8D0),
     .shape = Shape::Star,
     .over = &kOverLeftFlash},
    {.path = "Kolvat\\Graphics\\KolMan\\RightFlr.bmp",
     .kind = Kind::Figure,
     .width = 64,
     .height = 96,
     .base = kWood,
     .accent = Rgb(0xFFF8D0),
     .shape = Shape::Star,
     .over = &kOverRightFlash},
    {.path = "Kolvat\\Graphics\\KolMan\\MoveHead.bmp",
     .kind = Kind::Figure,
     .width = 64,
     .height = 64,
     .base = kHair,
     .accent = kJacket,
     .ink = kSkin,
     .shape = Shape::Man,
     .motion = Motion::Shake},
    {.path = "Kolvat\\Graphics\\KolMan\\MakeHead.bmp",
     .kind = Kind::Figure,
     .width = 64,
     .height = 64,
     .base = kHair,
     .accent = kJacket,
     .ink = kSkin,
     .shape = Shape::Camera,
     .motion = Motion::Open},
    {.path = "Kolvat\\Graphics\\KolMan\\Steam.bmp",
     .kind = Kind::Figure,
     .width = 80,
     .height = 80,
     .base = kWood,
     .ink = Rgb(0xE8EEF4),
     .shape = Shape::Cloud,
     .motion = Motion::Rise,
     .over = &kOverPipe},

};

// ---- Sounds -------------------------------------------------------------------------------------

constexpr Art SoundArt(std::string_view path, Tone tone) {
    // Fills in the three fields a sound needs and leaves the picture fields, such as width and
    // height, at their defaults. Being constexpr, it can build kSoundArt at compile time. A
    // string_view does not own its characters, so the path should be a literal, as in the calls
    // below.
    return Art{.path = path, .kind = Kind::Sound, .tone = tone};
}

// ---- The tables ---------------------------------------------------------------------------------

inline constexpr Art kArt[] = {
    // Main screen.
    {.path = "Kolvat\\Graphics\\MainBack.bmp",
     .kind = Kind::Background,
     .width = 640,
     .height = 480,
     .base = kNight,
     .accent = kGoldTrim,
     .ink = kInk,
     .scene = &kMainScene},
    {.path = "Kolvat\\Graphics\\Tile\\Null.bmp",
     .kind = Kind::Panel,
     .width = 96,
     .height = 320,
     .base = Rgb(0x808080),
     .accent = Rgb(0x606060)},
    {.path = "Kolvat\\Graphics\\Tile\\BonusAnm.bmp",
     .kind = Kind::Symbol,
     .width = 96,
     .height = 112,
     .base = Rgb(0xC0182C),
     .accent = Rgb(0xFFE070),
     .ink = kSteel,
     .label = "BONUS",
     .shape = Shape::Safe,
     .motion = Motion::Open,
     .param = kShownRows},
    {.path = "Kolvat\\Graphics\\Lines\\Normal\\{}.bmp",
     .kind = Kind::Line,
     .width = kLineWidth,
     .line = &kWinLines},
    {.path = "Kolvat\\Graphics\\Lines\\Stricted\\{}.bmp",
     .kind = Kind::Line,
     .width = kLineWidth,
     .line = &kSelectionLines},
    {.path = "Kolvat\\Graphics\\Lines\\Light.bmp",
     .kind = Kind::Lamps,
     .width = kLampSize,
     .height = kLampSize,
     .base = kNight,
     .param = kConfig.lines.count},
    {.path = "Kolvat\\Fonts\\BetFont.bmp",
     .kind = Kind::Digits,
     .width = kBetDigitW,
     .height = kBetDigitH,
     .base = kPaper,
     .accent = Rgb(0x401000),
     .ink = Rgb(0xFF9A40)},
    {.path = "Kolvat\\Fonts\\BackFont.bmp",
     .kind = Kind::Digits,
     .width = kPanelDigitW,
     .height = kPanelDigitH,
     .base = kPaper,
     .accent = Rgb(0x402000),
     .ink = Rgb(0xFFD040)},
    {.path = "Kolvat\\Graphics\\WinCapt.bmp",
     .kind = Kind::Panel,
     .width = kWinCaptionW,
     .height = kWinCaptionH,
     .base = Rgb(0xC01828),
     .accent = kGoldTrim,
     .ink = Rgb(0xFFF4C0),
     .label = "WIN"},
    {.path = "Kolvat\\Graphics\\Init.bmp",
     .kind = Kind::Panel,
     .width = 520,
     .height = 136,
     .base = Rgb(0x7A1020),
     .accent = kGoldTrim,
     .ink = Rgb(0xFFF0D0),
     .label = "MACHINE LOCKED\nPLEASE CALL THE ATTENDANT"},
    {.path = "Kolvat\\Graphics\\Credit.bmp",
     .kind = Kind::Panel,
     .width = 360,
     .height = 64,
     .base = Rgb(0x8A5A00),
     .accent = Rgb(0xFFE080),
     .ink = Rgb(0xFFFFFF),
     .label = "CREDIT LIMIT EXCEEDED"},
    {.path = "Kolvat\\Graphics\\FireBlwr.bmp",
     .kind = Kind::Figure,
     .width = 40,
     .height = 72,
     .base = Rgb(0xD02020),
     .accent = kGoldTrim,
     .ink = kInk,
     .shape = Shape::Extinguisher},
    // Overlays: the window's bottom lip in pieces from 48 to 592, and three clamps along its top.
    Lip("Kolvat\\Graphics\\Butts\\0.bmp", 160),
    Lip("Kolvat\\Graphics\\Butts\\1.bmp", 128),
    Lip("Kolvat\\Graphics\\Butts\\3.bmp", 224),
    Lip("Kolvat\\Graphics\\Butts\\5.bmp", 32),
    {.path = "Kolvat\\Graphics\\Butts\\{}.bmp",
     .kind = Kind::Panel,
     .width = 40,
     .height = 12,
     .base = Rgb(0x9A7A30),
     .accent = kGoldTrim,
     .label = "\u2726"},
    // The bottom message bar at (448, 416).
    {.path = "Kolvat\\Graphics\\BotMess\\Info.bmp",
     .kind = Kind::Panel,
     .width = 192,
     .height = 64,
     .base = kMessage,
     .accent = kGoldTrim,
     .ink = kInk,
     .label = "PLACE YOUR BET\n\u25BC START  \u25C0 LINES  \u25B6 BET"},
    {.path = "Kolvat\\Graphics\\BotMess\\TakeRisk.bmp",
     .kind = Kind::Panel,
     .width = 192,
     .height = 64,
     .base = kMessage,
     .accent = kGoldTrim,
     .ink = kInk,
     .label = "\u25BC TAKE THE WIN\n\u25B2 DOUBLE UP"},
    {.path = "Kolvat\\Graphics\\BotMess\\Double.bmp",
     .kind = Kind::Panel,
     .width = 192,
     .height = 64,
     .base = kMessage,
     .accent = kGoldTrim,
     .ink = kInk,
     .label = "DOUBLE TO",
     .scene = &kDoubleToScene},
    {.path = "Kolvat\\Graphics\\BotMess\\CllAtndt.bmp",
     .kind = Kind::Panel,
     .width = 192,
     .height = 64,
     .base = Rgb(0x8A1424),
     .accent = kGoldTrim,
     .ink = Rgb(0xFFF0D0),
     .label = "PLEASE CALL\nTHE ATTENDANT"},
    {.path = "Kolvat\\Graphics\\BotMess\\PrzLine.bmp",
     .kind = Kind::Panel,
     .width = 192,
     .height = 64,
     .base = kMessage,
     .accent = kGoldTrim,
     .ink = kInk,
     .scene = &kPrizeLineScene},
    {.path = "Kolvat\\Graphics\\BotMess\\Quote.bmp",
     .kind = Kind::Figure,
     .width = 22,
     .height = 22,
     .base = Rgb(0xC01828),
     .accent = kGoldTrim,
     .ink = Rgb(0xFFF4C0),
     .glyph = "?",
     .shape = Shape::Glyph,
     .over = &kOverNumberPlace},
    {.path = "Kolvat\\Fonts\\BotMes.bmp",
     .kind = Kind::Digits,
     .width = 14,
     .height = 18,
     .base = kPaper,
     .accent = Rgb(0x402000),
     .ink = Rgb(0xFFE070)},
    {.path = "Kolvat\\Fonts\\DoubleTo.bmp",
     .kind = Kind::Digits,
     .width = 14,
     .height = 20,
     .base = kPaper,
     .accent = Rgb(0x401000),
     .ink = Rgb(0xFF9A40)},
    {.path = "Kolvat\\Graphics\\Help\\Page1.bmp",
     .kind = Kind::Help,
     .width = 640,
     .height = 480,
     .base = kNight,
     .accent = kGoldTrim,
     .ink = kInk,
     .help = &kHelp[0]},
    {.path = "Kolvat\\Graphics\\Help\\Page2.bmp",
     .kind = Kind::Help,
     .width = 640,
     .height = 480,
     .base = kNight,
     .accent = kGoldTrim,
     .ink = kInk,
     .help = &kHelp[1]},
    {.path = "Kolvat\\Graphics\\Help\\Page3.bmp",
     .kind = Kind::Help,
     .width = 640,
     .height = 480,
     .base = kNight,
     .accent = kGoldTrim,
     .ink = kInk,
     .help = &kHelp[2]},
    {.path = "Kolvat\\Graphics\\Help\\Page4.bmp",
     .kind = Kind::Help,
     .width = 640,
     .height = 480,
     .base = kNight,
     .accent = kGoldTrim,
     .ink = kInk,
     .help = &kHelp[3]},
    {.path = "Kolvat\\Graphics\\Help\\Page5.bmp",
     .kind = Kind::Help,
     .width = 640,
     .height = 480,
     .base = kNight,
     .accent = kGoldTrim,
     .ink = kInk,
     .help = &kHelp[4]},

};

// A new sound goes in at the place it has in the bank, not at the end by habit. Related sounds
// differ by pitch: Hold1 to Hold5 are the same 90 ms click rising by 100 from 1100 to 1500, Bet is
// that click again at 1700, and Tone1 to Tone4 are chimes from 660 up to 988, the last one longer
// and with a fourth note. Fields not named, such as notes for a click, keep their defaults.
inline constexpr Art kSoundArt[] = {
    // Sounds, in the order the bank holds them.
    SoundArt("Kolvat\\Sounds\\Tone1.wav",
             {.sound = Sound::Chime, .pitch = 660, .ms = 420, .notes = 3, .step = 4}),
    SoundArt("Kolvat\\Sounds\\Tone2.wav",
             {.sound = Sound::Chime, .pitch = 740, .ms = 420, .notes = 3, .step = 4}),
    SoundArt("Kolvat\\Sounds\\Tone3.wav",
             {.sound = Sound::Chime, .pitch = 830, .ms = 420, .notes = 3, .step = 4}),
    SoundArt("Kolvat\\Sounds\\Tone4.wav",
             {.sound = Sound::Chime, .pitch = 988, .ms = 480, .notes = 4, .step = 4}),
    SoundArt("Kolvat\\Sounds\\Hold1.wav", {.sound = Sound::Click, .pitch = 1100, .ms = 90}),
    SoundArt("Kolvat\\Sounds\\Hold2.wav", {.sound = Sound::Click, .pitch = 1200, .ms = 90}),
    SoundArt("Kolvat\\Sounds\\Hold3.wav", {.sound = Sound::Click, .pitch = 1300, .ms = 90}),
    SoundArt("Kolvat\\Sounds\\Hold4.wav", {.sound = Sound::Click, .pitch = 1400, .ms = 90}),
    SoundArt("Kolvat\\Sounds\\Hold5.wav", {.sound = Sound::Click, .pitch = 1500, .ms = 90}),
    SoundArt("Kolvat\\Sounds\\Credit.wav", {.sound = Sound::Coin, .pitch = 1320, .ms = 600}),
    SoundArt("Kolvat\\Sounds\\Forward.wav", {.sound = Sound::Whoosh, .pitch = 900, .ms = 300}),
    SoundArt("Kolvat\\Sounds\\OpenUser.wav",
             {.sound = Sound::Chime, .pitch = 520, .ms = 360, .notes = 2, .step = 7}),
    SoundArt("Kolvat\\Sounds\\OpenCard.wav", {.sound = Sound::Whoosh, .pitch = 2400, .ms = 160}),
    SoundArt("Kolvat\\Sounds\\Bet.wav", {.sound = Sound::Click, .pitch = 1700, .ms = 90}),
    SoundArt("Kolvat\\Sounds\\Rotate.wav", {.sound = Sound::Loop, .pitch = 110, .ms = 800, .notes = 6}),
    SoundArt("Kolvat\\Sounds\\Stop.wav", {.sound = Sound::Beat, .pitch = 160, .ms = 120, .notes = 1}),
    SoundArt("Kolvat\\Sounds\\Money.wav", {.sound = Sound::Coin, .pitch = 1760, .ms = 120}),
    SoundArt("Kolvat\\Sounds\\BnsIntro.wav", {.sound = Sound::Fanfare, .pitch = 392, .ms = 1400, .notes = 6}),
    SoundArt("Kolvat\\Sounds\\ExtraWin.wav", {.sound = Sound::Fanfare, .pitch = 523, .ms = 1200, .notes = 5}),
    SoundArt("Kolvat\\Sounds\\Blow.wav", {.sound = Sound::Whoosh, .pitch = 500, .ms = 700}),
    SoundArt("Kolvat\\Sounds\\BonusWin.wav",
             {.sound = Sound::Chime, .pitch = 880, .ms = 600, .notes = 4, .step = 5}),
    SoundArt("Kolvat\\Sounds\\Boom.wav", {.sound = Sound::Boom, .pitch = 60, .ms = 1200}),
    SoundArt("Kolvat\\Sounds\\SafeBeat.wav", {.sound = Sound::Beat, .pitch = 120, .ms = 500, .notes = 3}),
    SoundArt("Kolvat\\Sounds\\Type.wav", {.sound = Sound::Type, .pitch = 2200, .ms = 1400, .notes = 12}),
    SoundArt("Kolvat\\Sounds\\ExtrOpen.wav",
             {.sound = Sound::Chime, .pitch = 440, .ms = 500, .notes = 3, .step = 3}),
    SoundArt("Kolvat\\Sounds\\OpenDoor.wav", {.sound = Sound::Whoosh, .pitch = 300, .ms = 600}),
};

// The main screen as the program composes it in idle: five lines chosen, a bet of 2, credit 1250.
inline constexpr Placement kIdleScreen[] = {
    {.path = "Kolvat\\Graphics\\MainBack.bmp"},
    {.path = "Kolvat\\Graphics\\Tile\\3.bmp", .x = 48, .y = 64},
    {.path = "Kolvat\\Graphics\\Tile\\1.bmp", .x = 160, .y = 64},
    {.path = "Kolvat\\Graphics\\Tile\\5.bmp", .x = 272, .y = 64},
    {.path = "Kolvat\\Graphics\\Tile\\8.bmp", .x = 384, .y = 64},
    {.path = "Kolvat\\Graphics\\Tile\\4.bmp", .x = 496, .y = 64},
    {.path = "Kolvat\\Graphics\\Tile\\7.bmp", .x = 48, .y = 176},
    {.path = "Kolvat\\Graphics\\Tile\\2.bmp", .x = 160, .y = 176},
    {.path = "Kolvat\\Graphics\\Tile\\0.bmp", .x = 272, .y = 176},
    {.path = "Kolvat\\Graphics\\Tile\\6.bmp", .x = 384, .y = 176},
    {.path = "Kolvat\\Graphics\\Tile\\3.bmp", .x = 496, .y = 176},
    {.path = "Kolvat\\Graphics\\Tile\\0.bmp", .x = 48, .y = 288},
    {.path = "Kolvat\\Graphics\\Tile\\6.bmp", .x = 160, .y = 288},
    {.path = "Kolvat\\Graphics\\Tile\\4.bmp", .x = 272, .y = 288},
    {.path = "Kolvat\\Graphics\\Tile\\2.bmp", .x = 384, .y = 288},
    {.path = "Kolvat\\Graphics\\Tile\\8.bmp", .x = 496, .y = 288},
    {.path = "Kolvat\\Graphics\\Butts\\0.bmp", .x = 176, .y = 368},
    {.path = "Kolvat\\Graphics\\Butts\\1.bmp", .x = 48, .y = 368},
    {.path = "Kolvat\\Graphics\\Butts\\2.bmp", .x = 176, .y = 64},
    {.path = "Kolvat\\Graphics\\Butts\\3.bmp", .x = 336, .y = 368},
    {.path = "Kolvat\\Graphics\\Butts\\4.bmp", .x = 416, .y = 64},
    {.path = "Kolvat\\Graphics\\Butts\\5.bmp", .x = 560, .y = 368},
    {.path = "Kolvat\\Graphics\\Butts\\6.bmp", .x = 560, .y = 64},
    {.path = "Kolvat\\Fonts\\BetFont.bmp", .x = 11, .y = 42, .number = 2, .align = 2},
    {.path = "Kolvat\\Fonts\\BetFont.bmp", .x = 619, .y = 42, .number = 2, .align = 2},
    {.path = "Kolvat\\Fonts\\BackFont.bmp", .x = 176, .y = 0, .number = 10, .align = 1},
    {.path = "Kolvat\\Fonts\\BackFont.bmp", .x = 352, .y = 0, .number = 5, .align = 1},
    {.path = "Kolvat\\Fonts\\BackFont.bmp", .x = 592, .y = 0, .number = 1250, .align = 1},
    {.path = "Kolvat\\Graphics\\Lines\\Stricted\\1.bmp", .x = 40, .y = 220},
    {.path = "Kolvat\\Graphics\\Lines\\Stricted\\2.bmp", .x = 40, .y = 83},
    {.path = "Kolvat\\Graphics\\Lines\\Stricted\\3.bmp", .x = 40, .y = 356},
    {.path = "Kolvat\\Graphics\\Lines\\Stricted\\4.bmp", .x = 40, .y = 130},
    {.path = "Kolvat\\Graphics\\Lines\\Stricted\\5.bmp", .x = 40, .y = 104},
    {.path = "Kolvat\\Graphics\\Lines\\Light.bmp", .x = 0, .y = 208, .frame = 0},
    {.path = "Kolvat\\Graphics\\Lines\\Light.bmp", .x = 0, .y = 64, .frame = 1},
    {.path = "Kolvat\\Graphics\\Lines\\Light.bmp", .x = 0, .y = 352, .frame = 2},
    {.path = "Kolvat\\Graphics\\Lines\\Light.bmp", .x = 0, .y = 128, .frame = 3},
    {.path = "Kolvat\\Graphics\\Lines\\Light.bmp", .x = 0, .y = 288, .frame = 4},
    {.path = "Kolvat\\Graphics\\Lines\\Light.bmp", .x = 608, .y = 208, .frame = 9},
    {.path = "Kolvat\\Graphics\\Lines\\Light.bmp", .x = 608, .y = 64, .frame = 10},
    {.path = "Kolvat\\Graphics\\Lines\\Light.bmp", .x = 608, .y = 352, .frame = 11},
    {.path = "Kolvat\\Graphics\\Lines\\Light.bmp", .x = 608, .y = 128, .frame = 12},
    {.path = "Kolvat\\Graphics\\Lines\\Light.bmp", .x = 608, .y = 288, .frame = 13},
    {.path = "Kolvat\\Graphics\\BotMess\\Info.bmp", .x = 448, .y = 416},
};

// The same screen showing its second prize line: lines 1 and 4 won, the bottom bar names line 4.
inline constexpr Placement kPrizeLineScreen[] = {
    {.path = "Kolvat\\Graphics\\MainBack.bmp"},
    {.path = "Kolvat\\Graphics\\Tile\\4.bmp", .x = 48, .y = 64},
    {.path = "Kolvat\\Graphics\\Tile\\1.bmp", .x = 160, .y = 64},
    {.path = "Kolvat\\Graphics\\Tile\\5.bmp", .x = 272, .y = 64},
    {.path = "Kolvat\\Graphics\\Tile\\8.bmp", .x = 384, .y = 64},
    {.path = "Kolvat\\Graphics\\Tile\\4.bmp", .x = 496, .y = 64},
    {.path = "Kolvat\\Graphics\\Tile\\3.bmp", .x = 48, .y = 176},
    {.path = "Kolvat\\Graphics\\Tile\\2.bmp", .x = 160, .y = 176},
    {.path = "Kolvat\\Graphics\\Tile\\3.bmp", .x = 272, .y = 176},
    {.path = "Kolvat\\Graphics\\Tile\\2.bmp", .x = 384, .y = 176},
    {.path = "Kolvat\\Graphics\\Tile\\6.bmp", .x = 496, .y = 176},
    {.path = "Kolvat\\Graphics\\Tile\\0.bmp", .x = 48, .y = 288},
    {.path = "Kolvat\\Graphics\\Tile\\6.bmp", .x = 160, .y = 288},
    {.path = "Kolvat\\Graphics\\Tile\\4.bmp", .x = 272, .y = 288},
    {.path = "Kolvat\\Graphics\\Tile\\7.bmp", .x = 384, .y = 288},
    {.path = "Kolvat\\Graphics\\Tile\\8.bmp", .x = 496, .y = 288},
    {.path = "Kolvat\\Graphics\\Butts\\0.bmp", .x = 176, .y = 368},
    {.path = "Kolvat\\Graphics\\Butts\\1.bmp", .x = 48, .y = 368},
    {.path = "Kolvat\\Graphics\\Butts\\2.bmp", .x = 176, .y = 64},
    {.path = "Kolvat\\Graphics\\Butts\\3.bmp", .x = 336, .y = 368},
    {.path = "Kolvat\\Graphics\\Butts\\4.bmp", .x = 416, .y = 64},
    {.path = "Kolvat\\Graphics\\Butts\\5.bmp", .x = 560, .y = 368},
    {.path = "Kolvat\\Graphics\\Butts\\6.bmp", .x = 560, .y = 64},
    {.path = "Kolvat\\Fonts\\BetFont.bmp", .x = 11, .y = 42, .number = 2, .align = 2},
    {.path = "Kolvat\\Fonts\\BetFont.bmp", .x = 619, .y = 42, .number = 2, .align = 2},
    {.path = "Kolvat\\Fonts\\BackFont.bmp", .x = 176, .y = 0, .number = 18, .align = 1},
    {.path = "Kolvat\\Fonts\\BackFont.bmp", .x = 384, .y = 0, .number = 260, .align = 1},
    {.path = "Kolvat\\Fonts\\BackFont.bmp", .x = 592, .y = 0, .number = 1232, .align = 1},
    {.path = "Kolvat\\Graphics\\WinCapt.bmp", .x = 243, .y = 7},
    {.path = "Kolvat\\Graphics\\Lines\\Normal\\1.bmp", .x = 40, .y = 220},
    {.path = "Kolvat\\Graphics\\Lines\\Normal\\4.bmp", .x = 40, .y = 130},
    {.path = "Kolvat\\Graphics\\BotMess\\PrzLine.bmp", .x = 448, .y = 416},
    {.path = "Kolvat\\Fonts\\BotMes.bmp", .x = 533, .y = 424, .number = 60, .align = 0},
    {.path = "Kolvat\\Fonts\\BotMes.bmp", .x = 533, .y = 445, .number = 4, .align = 0},
};

inline constexpr Preview kPreviews[] = {
    {.title = "Main screen in idle: five lines chosen", .items = kIdleScreen},
    {.title = "Main screen showing prize lines: lines 1 and 4 won", .items = kPrizeLineScreen},
    {.title = "Double-up: the player's card won, the dealer's and the joker open", .items = kDoubleScreen},
    {.title = "The character taking a photograph", .items = kCharacterPhotoScreen},
    {.title = "The character leafing through papers, a win to take or risk", .items = kCharacterPapersScreen},
};

}  // namespace Kolvat::art

// Game 1's pictures and sounds: size and looks of every asset the game registers, its double-up,
// its glass character and its wheel bonus included. Read by the art generator (tools/artgen), which
// paints them into "Pelunda.dat"; the game's own code does not include this file. Places follow the
// game's configurations: the main screen's numbers at 158, 352, 384 and 592 (y 7), the character
// below the reels from (0, 352), the double-up's five cards from 48 in steps of 112, and the
// bonus's ring of 80 x 64 places round the screen's edge.
#pragma once

#include "art/ArtTable.h"
#include "art/SlotLayout.h"
#include "games/pelunda/Pelunda_GameConfig.h"

namespace Pelunda::art {

using namespace artgen;

// Base colour of the main background, and the paper behind the double-up's cards, so both screens
// share one tone.
inline constexpr Colour kGlass = Rgb(0x5A1030);
// The common accent of the backgrounds and message panels, and the ink of several digit fonts.
inline constexpr Colour kGold = Rgb(0xFFD060);
// Paper of the number boxes and also the base of most digit fonts. The two have to agree, or each
// digit would stand in a visible block of another colour inside its box.
inline constexpr Colour kPaper = Rgb(0x1A0610);
// Base colour of the two ice strips, one for each screen.
inline constexpr Colour kIce = Rgb(0xB8E8FF);
// Used for the glass at rest as well as for its moving strips, so the drink keeps its colour when
// a strip starts or ends.
inline constexpr Colour kBerry = Rgb(0xD81830);
// Accent of the strawberry symbol, taken from here through entry 0 of kFruit.
inline constexpr Colour kLeaf = Rgb(0x2A9A3A);

// The niche the glass stands in, alike on the main screen and the double-up's table: the glass's
// strips are the same pictures on both screens, drawn over the main screen's part behind them.
inline constexpr ScenePanel kGlassNiche = {.rect = {220, 396, 72, 84}, .label = "", .paper = Rgb(0x16202E)};

// The top panel's numbers (BackFont 18 x 30, right-aligned at 158, 352, 384 and 592, y 7) and the
// bet per line at both sides; the shelf under the reels where the glass stands.
inline constexpr ScenePanel kPanels[] = {
    {.rect = {76, 4, 102, 36}, .label = "", .paper = kPaper},
    {.rect = {300, 4, 72, 36}, .label = "", .paper = kPaper},
    {.rect = {376, 4, 28, 36}, .label = "", .paper = kPaper},
    {.rect = {500, 4, 112, 36}, .label = "", .paper = kPaper},
    {.rect = {0, 36, 34, 26}, .label = "", .paper = kPaper},
    {.rect = {606, 36, 34, 26}, .label = "", .paper = kPaper},
    kGlassNiche,
};
// The light behind the character: 352 + 128 reaches the screen's lower edge at 480, and the width
// of 300 takes in the ice, the jumping strawberry and the glass niche, which ends at 292. The
// double-up's scene uses the same rectangle.
inline constexpr Rect kGlows[] = {{0, 352, 300, 128}};
// The glass's upper part at rest, where its circle, blink and win-blink strips play.
inline constexpr SceneFigure kGlassAtRest[] = {
    {.shape = Shape::Glass, .rect = {224, 400, 64, 48}, .base = kBerry, .accent = kBerry}};
// The title box starts at x 300, where the glow ends, and stops at 430, just left of the message
// panel that the preview places at 432. Widening either one makes them overlap.
inline constexpr Scene kScene = {.title = "PELUNDA", .subtitle = "FRUIT ON ICE", .panels = kPanels,
                                 .reels = &artgen::slot::kReels, .title_box = {300, 404, 130, 76}, .ornament = "",
                                 .glows = kGlows, .figures = kGlassAtRest};

// Coordinates in this small scene count from the corner of the 192 x 56 line-win panel, not from
// the screen. The title ends at x 82, two pixels before the number boxes.
inline constexpr Rect kPrizeTitle = {6, 4, 76, 42};
// Two boxes of equal size, one above the other: y 6 to 26 and y 28 to 48, which leaves room inside
// the panel's height of 56.
inline constexpr ScenePanel kPrizePanels[] = {
    {.rect = {84, 6, 100, 20}, .label = "", .paper = kPaper},
    {.rect = {84, 28, 100, 20}, .label = "", .paper = kPaper},
};
// Attached to the PrzLine.bmp entry alone; the wording comes from that entry's label, since the
// scene sets no title.
inline constexpr Scene kPrizeScene = {.panels = kPrizePanels, .title_box = kPrizeTitle};

// The position is the symbol's number, in the same order as kFruit. Swapping two names here would
// put the wrong name beside a symbol's pays without any compile error.
inline constexpr std::string_view kNames[] = {"Strawberry", "Seven", "Wild", "Bell", "Bar",
                                              "Plum", "Orange", "Lemon", "Cherry"};
// Rules for help page 1. The list of fruits is plain text and covers symbols 3 to 8 of kNames; it
// does not follow the configuration, so a change to what the wild replaces must be written here
// too.
inline constexpr std::string_view kRules1[] = {
    "Wins pay left to right on played lines, times the bet per line; the highest win per line is paid.",
    "The wild stands in for bell, bar, plum, orange, lemon and cherry."};
// Rules for help page 4; the arrays are numbered by page, and pages 2 and 3 have no rules. The
// count that starts the bonus is fixed in the words and has to be kept in step with the game by
// hand.
inline constexpr std::string_view kRules4[] = {
    "Three or more strawberries anywhere on the reels start the wheel bonus: the light runs round the ring of fruit.",
    "Every bonus reel showing the fruit the light stops on wins its prize; a corner exit costs a life."};
// Rules for help page 5. Button n stands for 2n - 1 lines, so button 3 plays 5 and button 5 plays
// 9.
inline constexpr std::string_view kRules5[] = {
    "After a win press UP to gamble it: pick a card higher than the dealer's to double the win.",
    "DOWN takes the win. LEFT chooses lines, RIGHT the bet per line, 1-5 play 1, 3, 5, 7 or 9 lines."};
// A view of the game's own pay table, not a copy, so the help pages show the figures of the
// configuration. It is cut at entry 12 for the two pay pages: entries 0 to 11 go on the first and
// all the rest on the second. The table must hold at least 12 entries for the cut to be valid, and
// added entries lengthen the second page.
inline constexpr auto kPays = std::span(GameConfig.Math.PayTable);
// The kArt entries for Page1.bmp to Page5.bmp point at these elements by index, so the order here
// decides which picture gets which page. The page number and the total of 5 are written out in
// each element; adding a page means changing all of them and adding an entry to kArt. The {} in
// the picture path is the place for the symbol's number, as in Tile\0.bmp to Tile\8.bmp.
inline constexpr HelpPage kHelp[] = {
    {.title = "PAYTABLE", .pays = kPays.subspan(0, 12), .symbol_names = kNames, .rules = kRules1, .page = 1, .pages = 5,
     .symbol_pictures = "Pelunda\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAYTABLE", .pays = kPays.subspan(12), .symbol_names = kNames, .page = 2, .pages = 5,
     .symbol_pictures = "Pelunda\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAY LINES", .lines = GameConfig.Math.Lines, .first_line = 1, .page = 3, .pages = 5},
    {.title = "WHEEL BONUS", .rules = kRules4, .page = 4, .pages = 5},
    {.title = "GAMBLE AND BUTTONS", .rules = kRules5, .page = 5, .pages = 5},
};

// A fruit symbol: its cell colour, ink and drawing.
struct Fruit {
    // The base fills the cell; Lit brightens it for the ring and replaces the accent with gold.
    Colour base, accent;
    // The label is the fruit's name in words, while the glyph is a character drawn as the picture
    // itself. Only the seven has a glyph, since it has no shape.
    std::string_view label, glyph;
    Shape shape;
};
// Indexed by symbol number, 0 to 8, by Tile, RingFruit and Lit, so a row's place is its meaning
// and rows must not be reordered. An index outside the table stops the build, because the arrays
// filled by those helpers are constexpr and such an access is not a constant expression.
inline constexpr Fruit kFruit[] = {
    {Rgb(0x8A1028), kLeaf, "STRAWBERRY", "", Shape::Strawberry},
    {Rgb(0xB01818), Rgb(0xFFD040), "SEVEN", "7", Shape::None},
    {Rgb(0x6A1A7A), Rgb(0xFFD060), "WILD", "", Shape::Crown},
    {Rgb(0x1E4E9E), Rgb(0xFFE080), "BELL", "", Shape::Bell},
    {Rgb(0x8A1E1E), Rgb(0xE8E8E8), "BAR", "", Shape::Bar},
    {Rgb(0xA8742A), Rgb(0xC080FF), "PLUM", "", Shape::Plum},
    {Rgb(0x146A62), Rgb(0xFFB040), "ORANGE", "", Shape::Orange},
    {Rgb(0x1E7AB0), Rgb(0xFFE080), "LEMON", "", Shape::Lemon},
    {Rgb(0x2A8A3A), Rgb(0xFFE080), "CHERRY", "", Shape::Cherry},
};
// Builds a reel symbol's entry from its kFruit row, so the main reels, the bonus reels and the
// animated strawberry look alike. The motion is left out for still pictures; BonusAnm.bmp passes
// Pulse with symbol 0.
constexpr Art Tile(std::string_view path, int s, Motion motion = Motion::None) {
    const Fruit& f = kFruit[s];
    // The preview sets reel cells 112 apart both ways. A picture of 96 x 112 therefore leaves 16
    // pixels between reels and none between the rows of one reel.
    return {.path = path, .kind = Kind::Symbol, .width = 96, .height = 112, .base = f.base, .accent = f.accent,
            .label = f.label, .glyph = f.glyph, .shape = f.shape, .motion = motion};
}

// Where the character's pieces stand, on the main screen and on the double-up's table: each is
// drawn over the part of the background behind it.
inline constexpr Underlay kOverIce = {.path = "Pelunda\\Graphics\\Back.bmp", .x = 0, .y = 384};
// Starts at x 144, where the 144-pixel ice strip ends, and its 80 pixels end at 224, where the
// glass begins. The three pieces stand side by side without covering one another.
inline constexpr Underlay kOverWin = {.path = "Pelunda\\Graphics\\Back.bmp", .x = 144, .y = 384};
// The same corner as the figure in kGlassAtRest, shared by the turn, blink and win-blink strips.
// If one moved without the other, the glass would jump whenever a strip starts or stops.
inline constexpr Underlay kOverGlassTop = {.path = "Pelunda\\Graphics\\Back.bmp", .x = 224, .y = 400};
// The lower part of the glass with the hand: 400 + 48 = 448, so it joins the upper part with no
// gap, and its 32 rows end at the screen's edge, 480.
inline constexpr Underlay kOverGlass = {.path = "Pelunda\\Graphics\\Back.bmp", .x = 224, .y = 448};
// The same place as kOverIce but over the double-up's background, which is why the ice is painted
// as two separate strips.
inline constexpr Underlay kOverDoubleIce = {.path = "Pelunda\\Graphics\\Double\\back.bmp", .x = 0, .y = 384};
// The double-up's win stands over the raised hand (painted alone, the hand picture shows its last
// frame, the one standing behind the win).
inline constexpr Underlay kOverDoubleWin = {.path = "Pelunda\\Graphics\\Berry\\Double\\HandUp.bmp", .x = 16, .y = 0};
// The hand is laid over the background and the win over the hand. The win's offset of 16 inside
// the hand picture puts it at 144 + 16 = 160 on the screen, and its 64 pixels end with the hand's
// right edge at 224.
inline constexpr Underlay kOverHandUp = {.path = "Pelunda\\Graphics\\Double\\back.bmp", .x = 144, .y = 384};

// A piece of the glass character: ice or the glass's glow (base), the strawberry drink and the
// sleeve (accent), the label and the cuff (ink).
constexpr Art Berry(std::string_view path, int w, int h, Shape shape, Motion motion, Colour base,
                    const Underlay* over, std::string_view label = {}) {
    // The accent and the white ink are the same for every piece; the caller chooses only the base,
    // such as kGold for the win-blink. The underlay is kept as a pointer, so it must be an object
    // that lives as long as the table, like the constants above.
    return {.path = path, .kind = Kind::Figure, .width = w, .height = h, .base = base, .accent = kBerry,
            .ink = Rgb(0xFFFFFF), .label = label, .shape = shape, .motion = motion, .over = over};
}

// The double-up: green baize, the five cards in one row from 48, the pick marker at y 272.
inline constexpr ScenePanel kDoublePanels[] = {
    {.rect = {96, 0, 114, 32}, .label = "", .paper = kPaper},
    {.rect = {304, 0, 114, 32}, .label = "", .paper = kPaper},
    {.rect = {496, 0, 114, 32}, .label = "", .paper = kPaper},
    {.rect = {352, 62, 90, 36}, .label = "", .paper = kPaper},
    {.rect = {238, 70, 104, 20}, .label = "RISK STEP", .paper = kGlass},
    {.rect = {48, 112, 96, 144}, .label = "", .paper = kGlass},
    {.rect = {160, 112, 96, 144}, .label = "PRESS 2", .paper = kGlass},
    {.rect = {272, 112, 96, 144}, .label = "PRESS 3", .paper = kGlass},
    {.rect = {384, 112, 96, 144}, .label = "PRESS 4", .paper = kGlass},
    {.rect = {496, 112, 96, 144}, .label = "PRESS 5", .paper = kGlass},
    {.rect = {48, 262, 96, 20}, .label = "DEALER", .paper = kGlass},
    kGlassNiche,
};
// Takes the glow and the resting glass from the main screen, so the character stands in the same
// spot when the game changes screens. No reels are set, as the card places are drawn by the
// panels. The title box ends at y 400 and x 638, just inside the screen's right edge.
inline constexpr Scene kDoubleScene = {.title = "DOUBLE", .subtitle = "BEAT THE DEALER",
                                       .panels = kDoublePanels, .title_box = {448, 292, 190, 108}, .ornament = "",
                                       .glows = kGlows, .figures = kGlassAtRest};

// The bonus: the ring's 26 places round the edge (exits in the corners), the three bonus reels
// at 160 + 112 i, 160, the lives at both sides and the panel on top.
inline constexpr ScenePanel kBonusPanels[] = {
    // The ring, dim, each place showing its fruit (kRingFruit); the light shows it lit as it passes.
    {.rect = {4, 36, 72, 56}, .label = "EXIT", .paper = Rgb(0x400810)},
    {.rect = {84, 36, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {164, 36, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {244, 36, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {324, 36, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {404, 36, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {484, 36, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {564, 36, 72, 56}, .label = "EXIT", .paper = Rgb(0x400810)},
    {.rect = {564, 100, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {564, 164, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {564, 228, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {564, 292, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {564, 356, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {564, 420, 72, 56}, .label = "EXIT", .paper = Rgb(0x400810)},
    {.rect = {484, 420, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {404, 420, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {324, 420, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {244, 420, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {164, 420, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {84, 420, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {4, 420, 72, 56}, .label = "EXIT", .paper = Rgb(0x400810)},
    {.rect = {4, 356, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {4, 292, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {4, 228, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {4, 164, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {4, 100, 72, 56}, .label = "", .paper = kPaper},
    {.rect = {70, 0, 108, 30}, .label = "", .paper = kPaper},
    {.rect = {312, 0, 108, 30}, .label = "", .paper = kPaper},
    {.rect = {504, 0, 108, 30}, .label = "", .paper = kPaper},
    {.rect = {88, 104, 64, 44}, .label = "LIVES", .paper = kPaper},
    {.rect = {504, 104, 64, 44}, .label = "LIVES", .paper = kPaper},
};
// A ring place's fruit, standing in its place; the lit light covers it as it passes.
constexpr SceneFigure RingFruit(int x, int y, int symbol) {
    // Refers to the shared row rather than copying it, so a changed fruit colour reaches the ring
    // and the reels together.
    const Fruit& f = kFruit[symbol];
    // The seven has no shape, so it is turned into a glyph figure that draws its "7"; the other
    // fruits keep their own shape. The 44 x 44 figure is centred in a 72 x 56 panel: 14 + 44 + 14
    // = 72 and 6 + 44 + 6 = 56. For the place at (84, 420) with symbol 1 this gives a glyph at
    // (98, 426).
    return {.shape = f.shape == Shape::None ? Shape::Glyph : f.shape, .rect = {x + 14, y + 6, 44, 44}, .base = f.base,
            .accent = f.accent, .ink = Rgb(0xFFFFFF), .label = f.glyph};
}
// Runs clockwise from the place right of the top left corner, in the order of kBonusPanels without
// its four exits: 6 + 5 + 6 + 5 = 22 fruits. Each x and y repeats the corner of its panel, so a
// moved panel needs the same change here. The strawberry and the wild have no place on the ring,
// and the bell and the seven have one each. A symbol used here also needs a lit look in
// kRingLooks.
inline constexpr SceneFigure kRingFruit[] = {
    RingFruit(84, 36, 4),
    RingFruit(164, 36, 7),
    RingFruit(244, 36, 5),
    RingFruit(324, 36, 8),
    RingFruit(404, 36, 6),
    RingFruit(484, 36, 3),
    RingFruit(564, 100, 8),
    RingFruit(564, 164, 7),
    RingFruit(564, 228, 5),
    RingFruit(564, 292, 6),
    RingFruit(564, 356, 8),
    RingFruit(484, 420, 4),
    RingFruit(404, 420, 7),
    RingFruit(324, 420, 8),
    RingFruit(244, 420, 6),
    RingFruit(164, 420, 7),
    RingFruit(84, 420, 1),
    RingFruit(4, 356, 8),
    RingFruit(4, 292, 7),
    RingFruit(4, 228, 5),
    RingFruit(4, 164, 6),
    RingFruit(4, 100, 8),
};
// Lies behind the three bonus reels, which span x 160 to 480, with 10 pixels to spare on either
// side.
inline constexpr Rect kBonusGlows[] = {{150, 150, 340, 150}};
// The title fills the space inside the ring below the reels: it begins at y 300, where the glow
// ends, and stops at 400, above the bottom row of places at 420. The fruits are figures of the
// scene, so they belong to the background picture and need no drawing of their own in the ring.
inline constexpr Scene kBonusScene = {.title = "WHEEL BONUS", .subtitle = "", .panels = kBonusPanels,
                                      .title_box = {96, 300, 448, 100}, .ornament = "", .glows = kBonusGlows,
                                      .figures = kRingFruit};

// The ring light, lit: frame 0 the exit, frames 1..7 the fruit of the prize indices 5, 3, 7, 8, 6,
// 4 and 1 (the ring frames of the bonus table).
constexpr Colour Brighter(Colour c) {
    // Moves each channel a third of the way to 255, rounding the step down. The lemon's base (30,
    // 122, 176) becomes (105, 166, 202). A channel at 255 gains 0, so the sum cannot overflow a
    // byte; the casts are needed because the arithmetic is done in int and braces refuse a
    // narrowing conversion.
    return {static_cast<uint8_t>(c.r + (255 - c.r) / 3), static_cast<uint8_t>(c.g + (255 - c.g) / 3),
            static_cast<uint8_t>(c.b + (255 - c.b) / 3)};
}
// A lit place is 80 x 64, the full step of the ring, while the dim panel inside it is 72 x 56 with
// a margin of 4. The light therefore covers the panel completely. Eight steps of 80 fill the width
// of 640, and seven of 64 fill the height from 32 to 480.
constexpr Art Lit(int s) {
    // The argument is the symbol number, not the frame number of the light.
    const Fruit& f = kFruit[s];
    // Gold replaces the fruit's own accent, so all lit fruits share one highlight. The shape is
    // passed on unchanged, even for the seven, which relies on its glyph here.
    return {.path = "", .kind = Kind::Symbol, .width = 80, .height = 64, .base = Brighter(f.base), .accent = kGold,
            .label = f.label, .glyph = f.glyph, .shape = f.shape, .motion = Motion::None};
}
// The position is the frame number, so frame 4 is symbol 8, the cherry. The Symbols.bmp entry
// gives the number of looks as 8 by hand; adding a fruit means raising that count and keeping the
// order in step with the bonus table.
inline constexpr Art kRingLooks[] = {
    {.path = "", .kind = Kind::Panel, .width = 80, .height = 64, .base = Rgb(0xE02020), .accent = kGold,
     .ink = Rgb(0xFFFFFF), .label = "EXIT"},
    Lit(5), Lit(3), Lit(7), Lit(8), Lit(6), Lit(4), Lit(1),
};
// The phrases by number: 1 a win, 2 a loss, 3 a tie.
inline constexpr Art kPhraseLooks[] = {
    {.path = "", .kind = Kind::Panel, .width = 112, .height = 40, .base = Rgb(0xFFFFFF), .accent = kGold,
     .ink = Rgb(0x208030), .label = "YUMMY!"},
    {.path = "", .kind = Kind::Panel, .width = 112, .height = 40, .base = Rgb(0xFFFFFF), .accent = kGold,
     .ink = Rgb(0xC02020), .label = "OH NO!"},
    {.path = "", .kind = Kind::Panel, .width = 112, .height = 40, .base = Rgb(0xFFFFFF), .accent = kGold,
     .ink = Rgb(0x2040A0), .label = "AGAIN!"},
};

// One entry describes one file, or a family of files where the path contains {}, such as the lines
// and the cards. Paths are also how other tables refer to a picture: the underlays and the preview
// repeat them letter by letter, so a renamed file must be changed there as well. Scenes, help
// pages and looks are held by pointer and must be declared above. Sizes have to agree with the
// places given earlier, for example 96 x 144 for a card and its panel. The five hold clicks rise
// in pitch by 100 each, from 900 to 1300.
inline constexpr Art kArt[] = {
    {.path = "Pelunda\\Graphics\\Back.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = kGlass, .accent = kGold, .ink = Rgb(0xFFF2D0), .scene = &kScene},
    Tile("Pelunda\\Graphics\\Tile\\0.bmp", 0),
    Tile("Pelunda\\Graphics\\Tile\\1.bmp", 1),
    Tile("Pelunda\\Graphics\\Tile\\2.bmp", 2),
    Tile("Pelunda\\Graphics\\Tile\\3.bmp", 3),
    Tile("Pelunda\\Graphics\\Tile\\4.bmp", 4),
    Tile("Pelunda\\Graphics\\Tile\\5.bmp", 5),
    Tile("Pelunda\\Graphics\\Tile\\6.bmp", 6),
    Tile("Pelunda\\Graphics\\Tile\\7.bmp", 7),
    Tile("Pelunda\\Graphics\\Tile\\8.bmp", 8),
    Tile("Pelunda\\Graphics\\Tile\\BonusAnm.bmp", 0, Motion::Pulse),
    {.path = "Pelunda\\Graphics\\Tile\\Null.bmp", .kind = Kind::Panel, .width = 96, .height = 320,
     .base = Rgb(0x808080), .accent = Rgb(0x808080)},
    {.path = "Pelunda\\Graphics\\Lines\\Normal\\{}.bmp", .kind = Kind::Line, .width = 560, .height = 0, .line = &artgen::slot::kWinLines},
    {.path = "Pelunda\\Graphics\\Lines\\Stricted\\{}.bmp", .kind = Kind::Line, .width = 560, .height = 0,
     .line = &artgen::slot::kSelectionLines},
    {.path = "Pelunda\\Graphics\\Lines\\Light.bmp", .kind = Kind::Lamps, .width = 32, .height = 32, .param = 9},
    {.path = "Pelunda\\Fonts\\BetFont.bmp", .kind = Kind::Digits, .width = 11, .height = 20, .base = kPaper,
     .accent = Rgb(0x302000), .ink = kGold},
    {.path = "Pelunda\\Fonts\\BackFont.bmp", .kind = Kind::Digits, .width = 18, .height = 30, .base = kPaper,
     .accent = Rgb(0x300000), .ink = Rgb(0xFF5A30)},
    {.path = "Pelunda\\Fonts\\BotMes.bmp", .kind = Kind::Digits, .width = 12, .height = 18, .base = kPaper,
     .accent = Rgb(0x302000), .ink = Rgb(0xFFE080)},
    {.path = "Pelunda\\Fonts\\DoubleTo.bmp", .kind = Kind::Digits, .width = 14, .height = 22, .base = Rgb(0x203880),
     .accent = Rgb(0x000000), .ink = Rgb(0xFFFFFF)},
    {.path = "Pelunda\\Graphics\\WinCapt.bmp", .kind = Kind::Panel, .width = 52, .height = 24, .base = kPaper,
     .accent = kGold, .label = "WIN"},
    {.path = "Pelunda\\Graphics\\Init.bmp", .kind = Kind::Panel, .width = 520, .height = 136, .base = Rgb(0x401010),
     .accent = Rgb(0xF0C040), .label = "OUT OF ORDER - PLEASE CALL THE ATTENDANT"},
    {.path = "Pelunda\\Graphics\\Credit.bmp", .kind = Kind::Panel, .width = 360, .height = 60, .base = Rgb(0x401010),
     .accent = Rgb(0xF0C040), .label = "CREDIT TOO HIGH"},
    {.path = "Pelunda\\Graphics\\BotMess\\Info.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x203880), .accent = kGold, .label = "PLACE YOUR BET"},
    {.path = "Pelunda\\Graphics\\BotMess\\TakeRisk.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x208038), .accent = kGold, .label = "TAKE OR RISK"},
    {.path = "Pelunda\\Graphics\\BotMess\\Double.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x203880), .accent = kGold, .label = "DOUBLE TO"},
    {.path = "Pelunda\\Graphics\\BotMess\\CllAtndt.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x802020), .accent = kGold, .label = "CALL ATTENDANT"},
    {.path = "Pelunda\\Graphics\\BotMess\\PrzLine.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x203880), .accent = kGold, .label = "LINE WIN", .scene = &kPrizeScene},
    {.path = "Pelunda\\Graphics\\BotMess\\Quote.bmp", .kind = Kind::Panel, .width = 20, .height = 22,
     .base = Rgb(0x203880), .accent = kGold, .label = "?"},
    {.path = "Pelunda\\Graphics\\Help\\Page1.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kGold, .help = &kHelp[0]},
    {.path = "Pelunda\\Graphics\\Help\\Page2.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kGold, .help = &kHelp[1]},
    {.path = "Pelunda\\Graphics\\Help\\Page3.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kGold, .help = &kHelp[2]},
    {.path = "Pelunda\\Graphics\\Help\\Page4.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kGold, .help = &kHelp[3]},
    {.path = "Pelunda\\Graphics\\Help\\Page5.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kGold, .help = &kHelp[4]},
    {.path = "Pelunda\\Sounds\\Tone1.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Tone, .pitch = 523, .ms = 260}},
    {.path = "Pelunda\\Sounds\\Tone2.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Tone, .pitch = 659, .ms = 260}},
    {.path = "Pelunda\\Sounds\\Tone3.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Tone, .pitch = 784, .ms = 260}},
    {.path = "Pelunda\\Sounds\\Tone4.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Chime, .pitch = 1047, .ms = 420, .notes = 3, .step = 4}},
    {.path = "Pelunda\\Sounds\\Hold1.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 900, .ms = 80}},
    {.path = "Pelunda\\Sounds\\Hold2.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1000, .ms = 80}},
    {.path = "Pelunda\\Sounds\\Hold3.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1100, .ms = 80}},
    {.path = "Pelunda\\Sounds\\Hold4.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1200, .ms = 80}},
    {.path = "Pelunda\\Sounds\\Hold5.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1300, .ms = 80}},
    {.path = "Pelunda\\Sounds\\Credit.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Coin, .pitch = 1320, .ms = 600}},
    {.path = "Pelunda\\Sounds\\Forward.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 800, .ms = 300}},
    {.path = "Pelunda\\Sounds\\OpenUser.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 600, .ms = 250}},
    {.path = "Pelunda\\Sounds\\OpenCard.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 1200, .ms = 200}},
    {.path = "Pelunda\\Sounds\\Bet.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1400, .ms = 90}},
    {.path = "Pelunda\\Sounds\\Rotate.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Loop, .pitch = 120, .ms = 500}},
    {.path = "Pelunda\\Sounds\\Stop.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 300, .ms = 120}},
    {.path = "Pelunda\\Sounds\\Money.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Coin, .pitch = 1760, .ms = 120}},
    {.path = "Pelunda\\Sounds\\BnsIntro.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Fanfare, .pitch = 523, .ms = 1800}},
    {.path = "Pelunda\\Sounds\\B_show.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Chime, .pitch = 988, .ms = 400, .notes = 3, .step = 5}},
    {.path = "Pelunda\\Sounds\\B_step.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1600, .ms = 50}},

    // The glass character: ice cubes at the left, the strawberry that jumps out on a win, and the
    // glass with a strawberry in it held by a hand (its upper part also stands in both backgrounds,
    // at rest, for when none of its strips plays).
    Berry("Pelunda\\Graphics\\Berry\\Ice.bmp", 144, 96, Shape::Ice, Motion::Shake, kIce, &kOverIce),
    Berry("Pelunda\\Graphics\\Berry\\Double\\Ice.bmp", 144, 96, Shape::Ice, Motion::Shake, kIce, &kOverDoubleIce),
    Berry("Pelunda\\Graphics\\Berry\\Win.bmp", 80, 96, Shape::Strawberry, Motion::Bounce, kBerry, &kOverWin, "YUM!"),
    Berry("Pelunda\\Graphics\\Berry\\Double\\Win.bmp", 64, 96, Shape::Strawberry, Motion::Bounce, kBerry, &kOverDoubleWin,
          "WIN!"),
    Berry("Pelunda\\Graphics\\Berry\\Double\\HandUp.bmp", 80, 96, Shape::Hand, Motion::Open, kBerry, &kOverHandUp),
    Berry("Pelunda\\Graphics\\Berry\\Round.bmp", 64, 48, Shape::Glass, Motion::Spin, kBerry, &kOverGlassTop),
    Berry("Pelunda\\Graphics\\Berry\\Blink.bmp", 64, 48, Shape::Glass, Motion::Blink, kBerry, &kOverGlassTop),
    Berry("Pelunda\\Graphics\\Berry\\WinBlink.bmp", 64, 48, Shape::Glass, Motion::Flash, kGold, &kOverGlassTop),
    Berry("Pelunda\\Graphics\\Berry\\HandGlss.bmp", 64, 32, Shape::HandGlass, Motion::Shake, kBerry, &kOverGlass),
    {.path = "Pelunda\\Graphics\\AnmFrase.bmp", .kind = Kind::Figure, .width = 64, .height = 64,
     .base = Rgb(0xFFFFFF), .accent = kGold, .ink = kPaper, .label = "", .shape = Shape::Bubble,
     .motion = Motion::Grow},
    {.path = "Pelunda\\Graphics\\Frases.bmp", .kind = Kind::Panel, .width = 112, .height = 40,
     .base = Rgb(0xFFFFFF), .accent = kGold, .ink = kPaper, .label = "!", .looks = kPhraseLooks, .looks_count = 3},

    // The double-up.
    {.path = "Pelunda\\Graphics\\Double\\back.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = Rgb(0x0E4A2C), .accent = kGold, .ink = Rgb(0xFFF2D0), .scene = &kDoubleScene},
    {.path = "Pelunda\\Fonts\\DblFont.bmp", .kind = Kind::Digits, .width = 18, .height = 30, .base = kPaper,
     .accent = Rgb(0x302000), .ink = kGold},
    {.path = "Pelunda\\Fonts\\RiskStep.bmp", .kind = Kind::Digits, .width = 22, .height = 34, .base = kPaper,
     .accent = Rgb(0x300000), .ink = Rgb(0xFF5A30)},
    {.path = "Pelunda\\Graphics\\Double\\Cards\\{}\\{}.bmp", .kind = Kind::Card, .width = 96, .height = 144,
     .base = Rgb(0x0E4A2C), .accent = kGold},
    {.path = "Pelunda\\Graphics\\Double\\Cards\\Joker.bmp", .kind = Kind::Card, .width = 96, .height = 144,
     .base = Rgb(0x0E4A2C), .accent = kGold, .param = 15},
    {.path = "Pelunda\\Graphics\\Double\\Pick.bmp", .kind = Kind::Panel, .width = 96, .height = 24, .base = kGold,
     .accent = Rgb(0xFFF2D0), .ink = kPaper, .label = "\u25B2 YOURS \u25B2"},

    // The wheel bonus.
    {.path = "Pelunda\\Graphics\\Bonus\\Back.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = Rgb(0x200818), .accent = kGold, .ink = Rgb(0xFFF2D0), .scene = &kBonusScene},
    {.path = "Pelunda\\Graphics\\Bonus\\Ramka.bmp", .kind = Kind::Frame, .width = 96, .height = 112, .base = kGold,
     .accent = Rgb(0xFFFFFF)},
    {.path = "Pelunda\\Graphics\\Bonus\\Symbols.bmp", .kind = Kind::Symbol, .width = 80, .height = 64,
     .base = Rgb(0x300818), .accent = kGold, .ink = Rgb(0xFFFFFF), .looks = kRingLooks, .looks_count = 8},
    {.path = "Pelunda\\Graphics\\Bonus\\Tile\\Null.bmp", .kind = Kind::Panel, .width = 96, .height = 128,
     .base = Rgb(0x808080), .accent = Rgb(0x808080)},
    Tile("Pelunda\\Graphics\\Bonus\\Tile\\0.bmp", 0),
    Tile("Pelunda\\Graphics\\Bonus\\Tile\\1.bmp", 1),
    Tile("Pelunda\\Graphics\\Bonus\\Tile\\2.bmp", 2),
    Tile("Pelunda\\Graphics\\Bonus\\Tile\\3.bmp", 3),
    Tile("Pelunda\\Graphics\\Bonus\\Tile\\4.bmp", 4),
    Tile("Pelunda\\Graphics\\Bonus\\Tile\\5.bmp", 5),
    Tile("Pelunda\\Graphics\\Bonus\\Tile\\6.bmp", 6),
    Tile("Pelunda\\Graphics\\Bonus\\Tile\\7.bmp", 7),
    Tile("Pelunda\\Graphics\\Bonus\\Tile\\8.bmp", 8),
    {.path = "Pelunda\\Fonts\\BnsFont.bmp", .kind = Kind::Digits, .width = 18, .height = 30, .base = kPaper,
     .accent = Rgb(0x302000), .ink = kGold},
    {.path = "Pelunda\\Fonts\\ExitFont.bmp", .kind = Kind::Digits, .width = 22, .height = 34, .base = kPaper,
     .accent = Rgb(0x300000), .ink = Rgb(0xFF5A30)},
    {.path = "Pelunda\\Fonts\\PrizFnt.bmp", .kind = Kind::Digits, .width = 14, .height = 22, .base = kGold,
     .accent = Rgb(0x000000), .ink = kPaper},
};

// A sample of the main screen built from pictures in kArt. Three symbols stand in the top row at y
// 64 and the seven in the row below, at 64 + 112 = 176. Only the lower glass strip is placed, at y
// 448, because the upper part is already painted in the background. The number 1250 is set at x
// 592, the right-hand edge that the top panel's last box is made for, so the preview shows whether
// digits and box fit together.
inline constexpr Placement kScreen[] = {
    {.path = "Pelunda\\Graphics\\Back.bmp"},
    {.path = "Pelunda\\Graphics\\Tile\\8.bmp", .x = 48, .y = 64},
    {.path = "Pelunda\\Graphics\\Tile\\5.bmp", .x = 160, .y = 64},
    {.path = "Pelunda\\Graphics\\Tile\\0.bmp", .x = 272, .y = 64},
    {.path = "Pelunda\\Graphics\\Tile\\1.bmp", .x = 384, .y = 176},
    {.path = "Pelunda\\Graphics\\BotMess\\Info.bmp", .x = 432, .y = 407},
    {.path = "Pelunda\\Graphics\\Berry\\Ice.bmp", .x = 0, .y = 384},
    {.path = "Pelunda\\Graphics\\Berry\\HandGlss.bmp", .x = 224, .y = 448},
    {.path = "Pelunda\\Fonts\\BackFont.bmp", .x = 592, .y = 7, .number = 1250, .align = 1},
};
// Each element is one titled picture made from a list of placements; a further screen needs its
// own placement array and a line here.
inline constexpr Preview kPreviews[] = {{.title = "Pelunda main screen", .items = kScreen}};

}  // namespace Pelunda::art

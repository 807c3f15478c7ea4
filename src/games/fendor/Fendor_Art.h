// Game 5's pictures and sounds: the main screen with the man in a cap on his porch and his cat, the
// super key, the double-up, the locks game with its cars behind the doors and the boxes game with
// its prize symbols and indicators. Read by the art generator (tools/artgen), which paints them into
// "Fendor.dat"; the game's own code does not include this file, only its registry entry points to
// it. Places follow the game's configurations and units.
#pragma once

#include "art/ArtTable.h"
#include "art/SlotLayout.h"
#include "games/fendor/Fendor_ArtParts.h"
#include "games/fendor/Fendor_GameConfig.h"

namespace Fendor::art {

using namespace artgen;

// Describes each picture and sound of this game as compile-time data, with no function run during
// play. An Art row gives a file path, a kind, a size, colours and, where needed, a shape, motion
// or label; small constexpr helpers fill the fields that groups of rows share. Bigger pictures
// point to Scene, HelpPage or Underlay constants by address, so these need static storage and must
// stand above the row that uses them. The path is the link between tables: underlays and the
// preview name a picture by it, so a renamed file must change in each place.
inline constexpr Colour kWood = Rgb(0x4A2E18);
inline constexpr Colour kBrass = Rgb(0xF0B848);
// The near-black ground of the number boxes and also the default ground of Digits, so a digit
// strip blends into the box it stands on. Changing one without the other would leave a visible
// rectangle round each digit.
inline constexpr Colour kPaper = Rgb(0x140A04);
// ManPart passes this as base, the cap cloth as accent and the skin as ink, so the separate pieces
// of the man keep the same colours when one takes another's place.
inline constexpr Colour kJacket = Rgb(0x3A5A2A);
inline constexpr Colour kCapCloth = Rgb(0x6A5A48);
inline constexpr Colour kSkin = Rgb(0xE8B890);
inline constexpr Colour kCream = Rgb(0xFFF2D0);

// The porch below the man and his cat, the same on every screen that shows them.
inline constexpr SceneFigure kPorch = {.shape = Shape::Porch,
                                       .rect = {kPorchPlace.x, kPorchPlace.y, kPorchPlace.w, kPorchPlace.h},
                                       .base = Rgb(0x7A4E28),
                                       .accent = Rgb(0x3A2614)};
// An array of one, because a scene takes a list of figures. The main, double-up, locks and boxes
// scenes share it; the two car scenes have lists of their own that start with the same porch. The
// man's opaque pieces are painted over the porch of the main background, so a screen with a
// different porch would show a patch around his eyes.
inline constexpr SceneFigure kPorchOnly[] = {kPorch};

// The top panel's numbers: total bet right-aligned at 176, lines at 352, win at 384, credit at 592.
inline constexpr ScenePanel kPanels[] = {
    // The lines and, in their place, the win (ending at 402) share one box.
    {.rect = {96, 0, 100, 34}, .label = "", .paper = kPaper},  {.rect = {300, 0, 110, 34}, .label = "", .paper = kPaper},
    {.rect = {500, 0, 112, 34}, .label = "", .paper = kPaper},
    {.rect = {0, 36, 34, 26}, .label = "", .paper = kPaper},   {.rect = {606, 36, 34, 26}, .label = "", .paper = kPaper},
};
// The title box spans x 330 to 442 and y 420 to 476. It stops 6 pixels short of the bottom message
// bar, which the preview puts at x 448, so a wider title would run under the bar.
inline constexpr Scene kScene = {.title = "FENDOR",
                                 .subtitle = "THE SUPER KEY",
                                 .panels = kPanels,
                                 .reels = &artgen::slot::kReels,
                                 .title_box = {330, 420, 112, 56},
                                 .ornament = "",
                                 .glows = {},
                                 .figures = kPorchOnly};

// Measured inside the 192 x 56 line-win picture, not on the screen. It ends at x 82, two pixels
// before the number boxes begin at 84.
inline constexpr Rect kPrizeTitle = {6, 4, 76, 42};
// Two boxes one above the other, also in the picture's own coordinates: the upper covers y 4 to
// 24, the lower y 25 to 45, and both end at x 184, inside the 192 x 56 picture.
inline constexpr ScenePanel kPrizePanels[] = {
    {.rect = {84, 4, 100, 20}, .label = "", .paper = kPaper},
    {.rect = {84, 25, 100, 20}, .label = "", .paper = kPaper},
};
// Sets boxes but no title text; the words LINE WIN come as the label of the PrzLine.bmp row that
// points here.
inline constexpr Scene kPrizeScene = {.panels = kPrizePanels, .title_box = kPrizeTitle};

// The order is that of the tile files 0.bmp to 8.bmp, since the pay pages use these names beside
// the numbered tile pictures. Name 3, for instance, is the key, whose tile 3.bmp is labelled WILD.
// A name moved here without its tile would caption the wrong symbol.
inline constexpr std::string_view kNames[] = {"Lock", "Box", "Seven", "Key", "Bell", "Bar", "Diamond", "Lemon", "Cherry"};
inline constexpr std::string_view kRules1[] = {
    "Wins pay left to right on played lines, times the bet per line; the highest win per line is paid.",
    "The golden key is wild: it stands in for bell, bar, diamond, lemon and cherry."};
// Two paragraphs, not five: adjacent string literals join into one and a comma ends a paragraph.
// Each piece that continues needs its trailing space, or two words run together. The button
// numbers must agree with the subtitle of kLocksScene, and the nine parts with the super key
// picture of the locks game.
inline constexpr std::string_view kRules4[] = {
    "Two locks anywhere on the reels add a part to the super key, which is kept from game to game.",
    "Three or more locks open the locks game: for each of five locks open the left box (2) or the right one "
    "(4). A key opens the lock and wins its prize, an empty box ends the game; behind the fifth lock a car "
    "waits. A full super key (nine parts) opens one lock without risk (5)."};
// The three smallest prizes are indexes 0 to 2 of the prize symbols further down: the coin, the
// heart and the clover. If those pictures change order, this text still has to describe the same
// prizes.
inline constexpr std::string_view kRules5[] = {
    "Three or more boxes open the boxes game: open the boxes with 1-5. Every prize box opened before the "
    "first empty one is paid.",
    "The three smallest prizes fill the indicators; an indicator with five units pays its value at once."};
// Button n plays 2n - 1 lines, so 3 plays five lines and 5 plays nine. In the double-up the cards
// are picked with 2 to 5, as the panels of that screen say.
inline constexpr std::string_view kRules6[] = {
    "After a win press UP to gamble it: pick a card higher than the dealer's to double the win.",
    "DOWN takes the win. LEFT chooses lines, RIGHT the bet per line, 1-5 play 1, 3, 5, 7 or 9 lines."};
// A view of the pay table in the game's configuration, not a copy. A changed pay reaches the
// painted help pages without an edit here, once the pictures are generated again.
inline constexpr auto kPays = std::span(GameConfig.Math.PayTable);
// The pay table is split at entry 12: page 1 shows entries 0 to 11, page 2 the rest. The table
// must therefore have at least 12 entries, because subspan requires its offset and count to lie
// within the span. The page numbers count from 1 while kArt points to the elements from 0, so
// Page4.bmp takes kHelp[3]. A new page needs its own row in kArt and a new total in each of the
// six entries.
inline constexpr HelpPage kHelp[] = {
    {.title = "PAYTABLE", .pays = kPays.subspan(0, 12), .symbol_names = kNames, .rules = kRules1, .page = 1,
     .pages = 6, .symbol_pictures = "Fendor\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAYTABLE", .pays = kPays.subspan(12), .symbol_names = kNames, .page = 2, .pages = 6,
     .symbol_pictures = "Fendor\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAY LINES", .lines = GameConfig.Math.Lines, .first_line = 1, .page = 3, .pages = 6},
    {.title = "THE SUPER KEY AND THE LOCKS", .rules = kRules4, .page = 4, .pages = 6},
    {.title = "THE BOXES", .rules = kRules5, .page = 5, .pages = 6},
    {.title = "GAMBLE AND BUTTONS", .rules = kRules6, .page = 6, .pages = 6},
};

// One reel symbol with its label. A symbol is painted either from a shape or, as the seven does
// with Shape::None, from a glyph; the last argument may be left out for the others.
constexpr Art Sym(std::string_view path, Colour base, Colour accent, std::string_view label, Shape shape,
                  std::string_view glyph = {}) {
    // The size is fixed, so each tile fills the same reel cell. There is no motion argument; the
    // two animated symbols are therefore written out as full rows in kArt.
    return {.path = path, .kind = Kind::Symbol, .width = 96, .height = 112, .base = base, .accent = accent,
            .label = label, .glyph = glyph, .shape = shape};
}
// A labelled plate with a brass accent. The default size is that of the bottom message bar, 192 x
// 56, so the message texts need no size, while plates such as Init.bmp give their own.
constexpr Art Bar(std::string_view path, Colour base, std::string_view label, int w = 192, int h = 56) {
    return {.path = path, .kind = Kind::Panel, .width = w, .height = h, .base = base, .accent = kBrass, .label = label};
}
// The arguments are positional, so a row that wants another step must also write the number of
// notes: LockRnd.wav gives 6 notes and a step of 2. A row that leaves both out gets 3 and 4.
constexpr Art Tone(std::string_view path, Sound sound, int pitch, int ms, int notes = 3, int step = 4) {
    return {.path = path, .kind = Kind::Sound, .tone = {.sound = sound, .pitch = pitch, .ms = ms, .notes = notes, .step = step}};
}
// The ground defaults to the number boxes' colour. DoubleTo.bmp gives 0x5A3418 instead, because
// its digits belong to the DOUBLE TO plate, which has that same base.
constexpr Art Digits(std::string_view path, int w, int h, Colour ink, Colour base = kPaper) {
    // The accent is fixed here, but BonusFnt.bmp and Bons2Fnt.bmp are written out in full with the
    // same value, so a change of it has to be made in those two rows as well.
    return {.path = path, .kind = Kind::Digits, .width = w, .height = h, .base = base, .accent = Rgb(0x301800), .ink = ink};
}

// The pictures of the main screen and the help pages. A path with {} stands for a numbered family
// of files rather than one file. BonusAnm.bmp and Bons2Anm.bmp repeat the size, colours, label and
// shape of tiles 0 and 1 and add an opening motion, so an animation can take over from the still
// tile without a jump in look; recolouring one of these tiles means recolouring its animation too.
inline constexpr Art kArt[] = {
    {.path = "Fendor\\Graphics\\Back.bmp", .kind = Kind::Background, .width = 640, .height = 480, .base = kWood,
     .accent = kBrass, .ink = kCream, .scene = &kScene},
    Sym("Fendor\\Graphics\\Tile\\0.bmp", Rgb(0x505A68), Rgb(0xF0C040), "LOCK", Shape::Lock),
    Sym("Fendor\\Graphics\\Tile\\1.bmp", Rgb(0x8A2A6A), Rgb(0xFFD060), "BOX", Shape::Box),
    Sym("Fendor\\Graphics\\Tile\\2.bmp", Rgb(0xB01818), Rgb(0xFFD040), "SEVEN", Shape::None, "7"),
    Sym("Fendor\\Graphics\\Tile\\3.bmp", Rgb(0x6A4A10), Rgb(0xFFE070), "WILD", Shape::Key),
    Sym("Fendor\\Graphics\\Tile\\4.bmp", Rgb(0x1E4E9E), Rgb(0xFFE080), "BELL", Shape::Bell),
    Sym("Fendor\\Graphics\\Tile\\5.bmp", Rgb(0x8A1E1E), Rgb(0xE8E8E8), "BAR", Shape::Bar),
    Sym("Fendor\\Graphics\\Tile\\6.bmp", Rgb(0x2E2A80), Rgb(0x80E0FF), "DIAMOND", Shape::Gem),
    Sym("Fendor\\Graphics\\Tile\\7.bmp", Rgb(0x1E7AB0), Rgb(0xFFE080), "LEMON", Shape::Lemon),
    Sym("Fendor\\Graphics\\Tile\\8.bmp", Rgb(0x2A8A3A), Rgb(0xFFE080), "CHERRY", Shape::Cherry),
    {.path = "Fendor\\Graphics\\Tile\\BonusAnm.bmp", .kind = Kind::Symbol, .width = 96, .height = 112,
     .base = Rgb(0x505A68), .accent = Rgb(0xF0C040), .label = "LOCK", .shape = Shape::Lock, .motion = Motion::Open},
    {.path = "Fendor\\Graphics\\Tile\\Bons2Anm.bmp", .kind = Kind::Symbol, .width = 96, .height = 112,
     .base = Rgb(0x8A2A6A), .accent = Rgb(0xFFD060), .label = "BOX", .shape = Shape::Box, .motion = Motion::Open},
    {.path = "Fendor\\Graphics\\Tile\\Null.bmp", .kind = Kind::Panel, .width = 96, .height = 320,
     .base = Rgb(0x808080), .accent = Rgb(0x808080)},
    {.path = "Fendor\\Graphics\\Lines\\Normal\\{}.bmp", .kind = Kind::Line, .width = 560, .height = 0,
     .line = &artgen::slot::kWinLines},
    {.path = "Fendor\\Graphics\\Lines\\Stricted\\{}.bmp", .kind = Kind::Line, .width = 560, .height = 0,
     .line = &artgen::slot::kSelectionLines},
    {.path = "Fendor\\Graphics\\Lines\\Light.bmp", .kind = Kind::Lamps, .width = 32, .height = 32, .param = 9},
    Digits("Fendor\\Fonts\\BetFont.bmp", 11, 20, kBrass),
    Digits("Fendor\\Fonts\\BackFont.bmp", 18, 30, Rgb(0xFF8A30)),
    Digits("Fendor\\Fonts\\BotMes.bmp", 12, 18, Rgb(0xFFE080)),
    Digits("Fendor\\Fonts\\DoubleTo.bmp", 14, 22, kCream, Rgb(0x5A3418)),
    {.path = "Fendor\\Graphics\\WinCapt.bmp", .kind = Kind::Panel, .width = 52, .height = 24, .base = kPaper,
     .accent = kBrass, .label = "WIN"},
    Bar("Fendor\\Graphics\\Init.bmp", Rgb(0x401010), "OUT OF ORDER - PLEASE CALL THE ATTENDANT", 520, 136),
    Bar("Fendor\\Graphics\\Credit.bmp", Rgb(0x401010), "CREDIT TOO HIGH", 360, 60),
    Bar("Fendor\\Graphics\\BotMess\\Info1.bmp", Rgb(0x5A3418), "PLACE YOUR BET"),
    Bar("Fendor\\Graphics\\BotMess\\Info2.bmp", Rgb(0x2A4A5A), "COLLECT THE SUPER KEY"),
    Bar("Fendor\\Graphics\\BotMess\\TakeRisk.bmp", Rgb(0x2A6A2A), "TAKE OR RISK"),
    Bar("Fendor\\Graphics\\BotMess\\Double.bmp", Rgb(0x5A3418), "DOUBLE TO"),
    Bar("Fendor\\Graphics\\BotMess\\CllAtndt.bmp", Rgb(0x802020), "CALL ATTENDANT"),
    {.path = "Fendor\\Graphics\\BotMess\\PrzLine.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x5A3418), .accent = kBrass, .label = "LINE WIN", .scene = &kPrizeScene},
    Bar("Fendor\\Graphics\\BotMess\\Quote.bmp", Rgb(0x5A3418), "?", 20, 22),
    {.path = "Fendor\\Graphics\\BotMess\\SuperKey.bmp", .kind = Kind::Figure, .width = 192, .height = 56,
     .base = Rgb(0x2A1A0C), .accent = Rgb(0xFFD040), .ink = Rgb(0x6A5A48), .shape = Shape::SuperKey},
    {.path = "Fendor\\Graphics\\Help\\Page1.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = kWood, .accent = kBrass, .help = &kHelp[0]},
    {.path = "Fendor\\Graphics\\Help\\Page2.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = kWood, .accent = kBrass, .help = &kHelp[1]},
    {.path = "Fendor\\Graphics\\Help\\Page3.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = kWood, .accent = kBrass, .help = &kHelp[2]},
    {.path = "Fendor\\Graphics\\Help\\Page4.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = kWood, .accent = kBrass, .help = &kHelp[3]},
    {.path = "Fendor\\Graphics\\Help\\Page5.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = kWood, .accent = kBrass, .help = &kHelp[4]},
    {.path = "Fendor\\Graphics\\Help\\Page6.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = kWood, .accent = kBrass, .help = &kHelp[5]},
};

// Sounds that belong together differ by pitch: Hold1 to Hold5 climb from 900 to 1300 in steps of
// 100, and Tone1 to Tone4 climb from 523 to 1047, about double. Tone4 is also longer, 420 ms
// against 260, and a chime, which marks it as the last of the four.
inline constexpr Art kSoundArt[] = {
    Tone("Fendor\\Sounds\\Tone1.wav", Sound::Tone, 523, 260),
    Tone("Fendor\\Sounds\\Tone2.wav", Sound::Tone, 659, 260),
    Tone("Fendor\\Sounds\\Tone3.wav", Sound::Tone, 784, 260),
    Tone("Fendor\\Sounds\\Tone4.wav", Sound::Chime, 1047, 420),
    Tone("Fendor\\Sounds\\Hold1.wav", Sound::Click, 900, 80),
    Tone("Fendor\\Sounds\\Hold2.wav", Sound::Click, 1000, 80),
    Tone("Fendor\\Sounds\\Hold3.wav", Sound::Click, 1100, 80),
    Tone("Fendor\\Sounds\\Hold4.wav", Sound::Click, 1200, 80),
    Tone("Fendor\\Sounds\\Hold5.wav", Sound::Click, 1300, 80),
    Tone("Fendor\\Sounds\\Credit.wav", Sound::Coin, 1320, 600),
    Tone("Fendor\\Sounds\\Forward.wav", Sound::Whoosh, 800, 300),
    Tone("Fendor\\Sounds\\OpenCard.wav", Sound::Whoosh, 1200, 200),
    Tone("Fendor\\Sounds\\OpenUser.wav", Sound::Whoosh, 600, 250),
    Tone("Fendor\\Sounds\\Bet.wav", Sound::Click, 1400, 90),
    Tone("Fendor\\Sounds\\Money.wav", Sound::Coin, 1760, 120),
    Tone("Fendor\\Sounds\\Rotate.wav", Sound::Loop, 120, 500),
    Tone("Fendor\\Sounds\\Stop.wav", Sound::Click, 300, 120),
    Tone("Fendor\\Sounds\\AddPart.wav", Sound::Tone, 988, 120),
    Tone("Fendor\\Sounds\\ApplySK.wav", Sound::Chime, 660, 700, 4, 4),
    Tone("Fendor\\Sounds\\Arrow1.wav", Sound::Click, 700, 60),
    Tone("Fendor\\Sounds\\Arrow2.wav", Sound::Click, 560, 60),
    Tone("Fendor\\Sounds\\BonusWin.wav", Sound::Fanfare, 659, 1500),
    Tone("Fendor\\Sounds\\BoxIntro.wav", Sound::Fanfare, 587, 1600),
    Tone("Fendor\\Sounds\\BoxOpen.wav", Sound::Whoosh, 900, 300),
    Tone("Fendor\\Sounds\\IndAdd.wav", Sound::Chime, 880, 500, 3, 5),
    Tone("Fendor\\Sounds\\LockOpen.wav", Sound::Beat, 330, 900, 3),
    Tone("Fendor\\Sounds\\LockRnd.wav", Sound::Chime, 523, 1400, 6, 2),
    Tone("Fendor\\Sounds\\MentBox.wav", Sound::Buzz, 110, 700),
    Tone("Fendor\\Sounds\\OpenBox2.wav", Sound::Whoosh, 1000, 300),
    Tone("Fendor\\Sounds\\PrizeBx2.wav", Sound::Coin, 1568, 400),
    Tone("Fendor\\Sounds\\SKFull.wav", Sound::Fanfare, 784, 1200),
    Tone("Fendor\\Sounds\\BnsIntro.wav", Sound::Fanfare, 523, 1800),
};

// ---- The man in his cap and his cat ----
constexpr Art ManPart(std::string_view path, FendorPart part, Motion motion = Motion::None) {
    // The size is looked up in kPartPlaces, so a piece's picture cannot drift from the place
    // listed for it. The part also goes into param, which is what tells the pieces apart, as they
    // share one shape. An index outside the table would stop the build, since the rows are
    // constant expressions.
    return {.path = path, .kind = Kind::Figure, .width = kPartPlaces[part].w, .height = kPartPlaces[part].h,
            .base = kJacket, .accent = kCapCloth, .ink = kSkin, .shape = Shape::FendorMan, .motion = motion,
            .param = part};
}
// The opaque pieces of the man are drawn over the porch where they stand (alike on every screen).
inline constexpr Underlay kOverEyes = {.path = "Fendor\\Graphics\\Back.bmp", .x = 192, .y = 400};
// The offset is the point of the background that lies under the piece's top left corner. With the
// seated man at 160, 384 in the preview, this is 64 pixels to the right of his corner and level
// with it, while the eyes start 32 right and 16 down. If a piece moves on the screen, its offset
// must move too, or the painted porch no longer meets the real one.
inline constexpr Underlay kOverWin = {.path = "Fendor\\Graphics\\Back.bmp", .x = 224, .y = 384};
// Takes a finished row by value, sets its underlay and returns the copy, so it can wrap ManPart
// inside a table. The pointer is stored as it is: it must point to a constant with static storage,
// such as kOverEyes, for the table to remain a constant expression.
constexpr Art Over(Art a, const Underlay* over) {
    a.over = over;
    return a;
}

// One look of the phrase picture. Path, size and colours equal those of the Frases.bmp row in
// kManArt, so the looks differ in their words alone; the 200 pixel width and the colours are also
// those of the opening bubble, AnmFrase.bmp.
constexpr Art Phrase(std::string_view text) {
    return {.path = "Fendor\\Graphics\\Man\\Frases.bmp", .kind = Kind::Figure, .width = 200, .height = 48,
            .base = Rgb(0xFFFFFF), .accent = Rgb(0x302010), .ink = Rgb(0x302010), .label = text,
            .shape = Shape::Bubble};
}
// The position in the list is the phrase's index, from 0 for WELL DONE! to 4 for HMM..., so a new
// phrase belongs at the end; inserting one earlier would shift the words after it.
inline constexpr Art kPhrases[] = {Phrase("WELL DONE!"), Phrase("EVEN, ONCE MORE!"), Phrase("OH, NEVER MIND..."),
                                   Phrase("NOT BAD!"), Phrase("HMM...")};

// The three eye pieces and the win piece go through Over because they are opaque and hide the
// porch behind them; the other pieces have no underlay. The phrase row takes its number of looks
// from the size of kPhrases, so adding a phrase there needs no second edit here.
inline constexpr Art kManArt[] = {
    {.path = "Fendor\\Graphics\\Man\\Cat.bmp", .kind = Kind::Figure, .width = kCatPlace.w, .height = kCatPlace.h,
     .base = Rgb(0xD88A3A), .accent = Rgb(0xFFF0D8), .ink = Rgb(0x50C050), .shape = Shape::Cat, .motion = Motion::Shake},
    ManPart("Fendor\\Graphics\\Man\\Source.bmp", fpSource),
    ManPart("Fendor\\Graphics\\Man\\Smoke.bmp", fpSmoke, Motion::Rise),
    ManPart("Fendor\\Graphics\\Man\\Drink.bmp", fpDrink, Motion::Bounce),
    Over(ManPart("Fendor\\Graphics\\Man\\EyesUp.bmp", fpEyesUp, Motion::Blink), &kOverEyes),
    Over(ManPart("Fendor\\Graphics\\Man\\EyesRun.bmp", fpEyesRun, Motion::Shake), &kOverEyes),
    Over(ManPart("Fendor\\Graphics\\Man\\TrySleep.bmp", fpTrySleep, Motion::Blink), &kOverEyes),
    ManPart("Fendor\\Graphics\\Man\\Sleep.bmp", fpSleep, Motion::Pulse),
    Over(ManPart("Fendor\\Graphics\\Man\\Win.bmp", fpWin, Motion::Grow), &kOverWin),
    ManPart("Fendor\\Graphics\\Man\\Cap.bmp", fpCap),
    ManPart("Fendor\\Graphics\\Man\\CapSmoke.bmp", fpCapSmoke, Motion::Rise),
    ManPart("Fendor\\Graphics\\Man\\CapDrink.bmp", fpCapDrink, Motion::Bounce),
    ManPart("Fendor\\Graphics\\Man\\CapSleep.bmp", fpCapSleep, Motion::Pulse),
    {.path = "Fendor\\Graphics\\Man\\AnmFrase.bmp", .kind = Kind::Figure, .width = 200, .height = 80,
     .base = Rgb(0xFFFFFF), .accent = Rgb(0x302010), .ink = Rgb(0x302010), .shape = Shape::Bubble, .motion = Motion::Grow},
    {.path = "Fendor\\Graphics\\Man\\Frases.bmp", .kind = Kind::Figure, .width = 200, .height = 48,
     .base = Rgb(0xFFFFFF), .accent = Rgb(0x302010), .ink = Rgb(0x302010), .label = "HMM...",
     .shape = Shape::Bubble, .looks = kPhrases, .looks_count = std::size(kPhrases)},
};

// ---- The double-up ----
inline constexpr Colour kBaize = Rgb(0x1A4A2A);
// Three number boxes with their captions below, the risk step, then five card places. The player's
// cards stand at x 160, 272, 384 and 496, a step of 112 that leaves 16 pixels between cards 96
// wide; the dealer's place ends at 128, which sets it apart by 32. The places have the size of the
// card pictures, 96 x 144, so a drawn card covers the PRESS label under it.
inline constexpr ScenePanel kDoublePanels[] = {
    {.rect = {96, 0, 114, 32}, .label = "", .paper = kPaper},
    {.rect = {96, 36, 114, 18}, .label = "YOUR WIN", .paper = kBaize},
    {.rect = {304, 0, 114, 32}, .label = "", .paper = kPaper},
    {.rect = {304, 36, 114, 18}, .label = "AT STAKE", .paper = kBaize},
    {.rect = {496, 0, 114, 32}, .label = "", .paper = kPaper},
    {.rect = {496, 36, 114, 18}, .label = "CREDIT", .paper = kBaize},
    {.rect = {318, 62, 90, 36}, .label = "", .paper = kPaper},
    {.rect = {208, 70, 104, 20}, .label = "RISK STEP", .paper = kBaize},
    {.rect = {32, 112, 96, 144}, .label = "DEALER", .paper = Rgb(0x103020)},
    {.rect = {160, 112, 96, 144}, .label = "PRESS 2", .paper = Rgb(0x103020)},
    {.rect = {272, 112, 96, 144}, .label = "PRESS 3", .paper = Rgb(0x103020)},
    {.rect = {384, 112, 96, 144}, .label = "PRESS 4", .paper = Rgb(0x103020)},
    {.rect = {496, 112, 96, 144}, .label = "PRESS 5", .paper = Rgb(0x103020)},
};
// The title box starts at y 300, below the cards, which end at y 256, and reaches x 632 on the 640
// wide screen. No reels are given, as this screen has none.
inline constexpr Scene kDoubleScene = {.title = "DOUBLE", .subtitle = "PICK A CARD HIGHER THAN THE DEALER'S",
                                       .panels = kDoublePanels, .title_box = {452, 300, 180, 90},
                                       .figures = kPorchOnly};

// The card path has two placeholders, one for the folder and one for the file, so one row
// describes the whole set; the joker lies outside those folders and needs a row of its own. The
// pick marker is 96 wide, the width of the card it points at. Its triangles are written as escapes
// in a plain string, so the compiler must encode such strings in a set that has them, as UTF-8
// does.
inline constexpr Art kDoubleArt[] = {
    {.path = "Fendor\\Graphics\\Double\\back.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = kBaize, .accent = kBrass, .ink = kCream, .scene = &kDoubleScene},
    Digits("Fendor\\Fonts\\DblFont.bmp", 18, 30, kBrass),
    Digits("Fendor\\Fonts\\RiskStep.bmp", 22, 34, Rgb(0xFF7A40)),
    {.path = "Fendor\\Graphics\\Double\\Cards\\{}\\{}.bmp", .kind = Kind::Card, .width = 96, .height = 144,
     .base = kBaize, .accent = kBrass},
    {.path = "Fendor\\Graphics\\Double\\Cards\\Joker.bmp", .kind = Kind::Card, .width = 96, .height = 144,
     .base = kBaize, .accent = kBrass, .param = 15},
    {.path = "Fendor\\Graphics\\Double\\Pick.bmp", .kind = Kind::Panel, .width = 96, .height = 24,
     .base = kBrass, .accent = kCream, .ink = kPaper, .label = "\u25B2 YOURS \u25B2"},
};

// ---- The locks game ----
inline constexpr Colour kVault = Rgb(0x2A3040);
// Shared by the locks screen, both car screens and the boxes screen, so the numbers keep their
// places when the background changes from the locks to a car. Moving a box here moves it on all
// four.
inline constexpr ScenePanel kBonusPanels[] = {
    {.rect = {96, 0, 100, 34}, .label = "", .paper = kPaper},
    {.rect = {300, 0, 120, 34}, .label = "", .paper = kPaper},
    {.rect = {480, 0, 130, 34}, .label = "", .paper = kPaper},
};
// A scene's list of figures stands alone and adds nothing from another scene, so the porch has to
// be named again beside the car. The car fills y 96 to 316, above the title box of its scene,
// which starts at 330.
inline constexpr SceneFigure kCarFigures[] = {
    kPorch, {.shape = Shape::Car, .rect = {120, 96, 400, 220}, .base = Rgb(0xC01818), .accent = Rgb(0xE8E8F0)}};
// The same porch and the same car rectangle as in the first list, with a blue body instead of a
// red one. Keep the two rectangles equal so that either car appears in the same spot.
inline constexpr SceneFigure kCar2Figures[] = {
    kPorch, {.shape = Shape::Car, .rect = {120, 96, 400, 220}, .base = Rgb(0x1848C0), .accent = Rgb(0xE8E8F0)}};
// The subtitle tells the player the buttons: 2 left, 4 right, 5 super key. The PRESS plates of the
// locks game and the fourth help page repeat these numbers, so a change of buttons touches all
// three.
inline constexpr Scene kLocksScene = {.title = "THE FIVE LOCKS", .subtitle = "FIND THE KEY: 2 LEFT, 4 RIGHT, 5 SUPER KEY",
                                      .panels = kBonusPanels, .title_box = {0, 40, 640, 60}, .figures = kPorchOnly};
// The empty title leaves the picture without words, although the box is still set.
inline constexpr Scene kCarScene = {.title = "", .panels = kBonusPanels, .title_box = {0, 330, 640, 40}, .figures = kCarFigures};
// Differs from the first car scene by its figures alone; Car2.bmp uses it.
inline constexpr Scene kCar2Scene = {.title = "", .panels = kBonusPanels, .title_box = {0, 330, 640, 40}, .figures = kCar2Figures};

// The closed boxes pass no motion and an empty label; the opening ones pass Motion::Open with KEY!
// or EMPTY. Size and colours are fixed here, so an opening box starts from the same look as the
// closed one it replaces.
constexpr Art Chest(std::string_view path, Motion motion, std::string_view label) {
    return {.path = path, .kind = Kind::Figure, .width = 192, .height = 48, .base = Rgb(0x8A5A2A),
            .accent = Rgb(0xF0C040), .ink = Rgb(0xFFE070), .label = label, .shape = Shape::Chest, .motion = motion};
}
constexpr Art Picture(std::string_view path, int w, int h, Colour base, Shape shape, Motion motion = Motion::None,
                      std::string_view label = {}, Colour accent = kBrass) {
    return {.path = path, .kind = Kind::Figure, .width = w, .height = h, .base = base, .accent = accent,
            .ink = kCream, .label = label, .shape = shape, .motion = motion};
}

// File names and contents do not always agree, so go by the label and shape: Press3.bmp reads
// PRESS 2, Press7.bmp reads PRESS 4, and NullBox.bmp is painted as a key. RedBar.bmp and
// RedKey.bmp share their size and base colour, so one can stand in the other's place. The super
// key's param of 9 equals the nine parts that the help text names.
inline constexpr Art kBonusArt[] = {
    {.path = "Fendor\\Graphics\\Bonus\\Back.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = kVault, .accent = kBrass, .ink = kCream, .scene = &kLocksScene},
    {.path = "Fendor\\Graphics\\Bonus\\Car1.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = kVault, .accent = kBrass, .ink = kCream, .scene = &kCarScene},
    {.path = "Fendor\\Graphics\\Bonus\\Car2.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = kVault, .accent = kBrass, .ink = kCream, .scene = &kCar2Scene},
    {.path = "Fendor\\Graphics\\Bonus\\Lock.bmp", .kind = Kind::Symbol, .width = 64, .height = 48,
     .base = Rgb(0x3A4050), .accent = Rgb(0xF0C040), .shape = Shape::Lock},
    Chest("Fendor\\Graphics\\Bonus\\LeftBox.bmp", Motion::None, ""),
    Chest("Fendor\\Graphics\\Bonus\\RightBox.bmp", Motion::None, ""),
    Chest("Fendor\\Graphics\\Bonus\\LeftYKey.bmp", Motion::Open, "KEY!"),
    Chest("Fendor\\Graphics\\Bonus\\RghtYKey.bmp", Motion::Open, "KEY!"),
    Chest("Fendor\\Graphics\\Bonus\\LeftNKey.bmp", Motion::Open, "EMPTY"),
    Chest("Fendor\\Graphics\\Bonus\\RghtNKey.bmp", Motion::Open, "EMPTY"),
    Bar("Fendor\\Graphics\\Bonus\\Press3.bmp", Rgb(0x2A6A2A), "PRESS 2", 96, 32),
    Bar("Fendor\\Graphics\\Bonus\\Press7.bmp", Rgb(0x2A6A2A), "PRESS 4", 96, 32),
    {.path = "Fendor\\Graphics\\Bonus\\LeftArrw.bmp", .kind = Kind::Figure, .width = 32, .height = 40,
     .base = Rgb(0xC08010), .accent = Rgb(0xFFD040), .ink = Rgb(0xFFE070), .glyph = "\u25C0", .shape = Shape::Glyph,
     .motion = Motion::Flash},
    {.path = "Fendor\\Graphics\\Bonus\\RghtArrw.bmp", .kind = Kind::Figure, .width = 32, .height = 40,
     .base = Rgb(0xC08010), .accent = Rgb(0xFFD040), .ink = Rgb(0xFFE070), .glyph = "\u25B6", .shape = Shape::Glyph,
     .motion = Motion::Flash},
    Bar("Fendor\\Graphics\\Bonus\\FindAKey.bmp", Rgb(0x5A3418), "FIND A KEY", 96, 32),
    {.path = "Fendor\\Graphics\\Bonus\\LockOpen.bmp", .kind = Kind::Symbol, .width = 48, .height = 48,
     .base = Rgb(0x3A4050), .accent = Rgb(0xF0C040), .shape = Shape::Lock, .motion = Motion::Open},
    {.path = "Fendor\\Graphics\\Bonus\\NullBox.bmp", .kind = Kind::Symbol, .width = 64, .height = 40,
     .base = Rgb(0x5A3A1A), .accent = Rgb(0xF0C040), .shape = Shape::Key},
    {.path = "Fendor\\Graphics\\Bonus\\Doors.bmp", .kind = Kind::Figure, .width = 640, .height = 336,
     .base = Rgb(0x6A4A2A), .accent = kBrass, .shape = Shape::BarnDoors, .motion = Motion::Open},
    {.path = "Fendor\\Graphics\\Bonus\\SuperKey.bmp", .kind = Kind::Figure, .width = 120, .height = 48,
     .base = kVault, .accent = Rgb(0xFFD040), .ink = Rgb(0x6A5A48), .shape = Shape::SuperKey, .param = 9},
    {.path = "Fendor\\Graphics\\Bonus\\RedBar.bmp", .kind = Kind::Panel, .width = 64, .height = 28,
     .base = Rgb(0xA01818), .accent = Rgb(0xFF8060)},
    {.path = "Fendor\\Graphics\\Bonus\\RedKey.bmp", .kind = Kind::Symbol, .width = 64, .height = 28,
     .base = Rgb(0xA01818), .accent = Rgb(0xFFD040), .shape = Shape::Key},
    Digits("Fendor\\Fonts\\BnsFont.bmp", 18, 30, Rgb(0xFF8A30)),
    {.path = "Fendor\\Fonts\\BonusFnt.bmp", .kind = Kind::Digits, .width = 16, .height = 24, .base = kPaper,
     .accent = Rgb(0x301800), .ink = Rgb(0xFFE070)},
    Digits("Fendor\\Fonts\\ExtraFnt.bmp", 28, 42, Rgb(0xFFE070)),
};

// ---- The boxes game ----
inline constexpr Colour kShed = Rgb(0x3A2A4A);
// Takes the number boxes of the locks game, but its title box is only 200 wide against 640 there,
// which keeps the title at the left of the screen.
inline constexpr Scene kBoxesScene = {.title = "THE BOXES", .subtitle = "OPEN A BOX: 1 TO 5", .panels = kBonusPanels,
                                      .title_box = {0, 40, 200, 60}, .figures = kPorchOnly};
// The order of arguments after the path, shape, base and motion, is the one in which FENDOR_PRIZES
// calls its Make parameter; changing it here means changing the macro's eight lines as well.
constexpr Art Prize(std::string_view path, Shape shape, Colour base, Motion motion) {
    // The closed box, its explosion and the prizes share this 96 x 96 size, so each can follow the
    // other at one place on the screen.
    return {.path = path, .kind = Kind::Figure, .width = 96, .height = 96, .base = base, .accent = Rgb(0xFFE070),
            .ink = kCream, .shape = shape, .motion = motion};
}
// The eight prize symbols, box-table index 0 (the smallest) to 7.
#define FENDOR_PRIZES(Make, name, motion)                                                   \
    Make("Fendor\\Graphics\\Bonus2\\Symbols\\" #name "0.bmp", Shape::Coin, Rgb(0xC09020), Motion::motion),    \
    Make("Fendor\\Graphics\\Bonus2\\Symbols\\" #name "1.bmp", Shape::Heart, Rgb(0xD02040), Motion::motion),   \
    Make("Fendor\\Graphics\\Bonus2\\Symbols\\" #name "2.bmp", Shape::Clover, Rgb(0x2A9A3A), Motion::motion),  \
    Make("Fendor\\Graphics\\Bonus2\\Symbols\\" #name "3.bmp", Shape::Bell, Rgb(0x1E4E9E), Motion::motion),    \
    Make("Fendor\\Graphics\\Bonus2\\Symbols\\" #name "4.bmp", Shape::Goblet, Rgb(0x8A6A18), Motion::motion),  \
    Make("Fendor\\Graphics\\Bonus2\\Symbols\\" #name "5.bmp", Shape::Gem, Rgb(0x2E2A80), Motion::motion),     \
    Make("Fendor\\Graphics\\Bonus2\\Symbols\\" #name "6.bmp", Shape::Gold, Rgb(0xC09020), Motion::motion),    \
    Make("Fendor\\Graphics\\Bonus2\\Symbols\\" #name "7.bmp", Shape::Crown, Rgb(0x8A1E6A), Motion::motion)

// FENDOR_PRIZES is expanded twice, giving sixteen rows: eight that grow and eight still. The name
// is turned into a string and joined to the path, so Anim with index 0 gives Symbols\Anim0.bmp and
// Image gives Symbols\Image0.bmp, with the same shape and colour. The macro ends without a comma,
// which is why each use adds one. It is undefined after the table because macros ignore namespaces
// and would leak into files that include this one.
inline constexpr Art kBoxesArt[] = {
    {.path = "Fendor\\Graphics\\Bonus2\\Back.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = kShed, .accent = kBrass, .ink = kCream, .scene = &kBoxesScene},
    Prize("Fendor\\Graphics\\Bonus2\\Box.bmp", Shape::Box, Rgb(0x8A2A6A), Motion::None),
    Prize("Fendor\\Graphics\\Bonus2\\ExplBox.bmp", Shape::Box, Rgb(0x8A2A6A), Motion::Explode),
    FENDOR_PRIZES(Prize, Anim, Grow),
    FENDOR_PRIZES(Prize, Image, None),
    {.path = "Fendor\\Graphics\\Bonus2\\Ment.bmp", .kind = Kind::Figure, .width = 96, .height = 112,
     .base = Rgb(0x707070), .accent = Rgb(0xC0C0C0), .ink = kCream, .label = "EMPTY", .shape = Shape::Cloud,
     .motion = Motion::Rise},
    {.path = "Fendor\\Graphics\\Bonus2\\RedBar.bmp", .kind = Kind::Panel, .width = 56, .height = 26,
     .base = Rgb(0xA01818), .accent = Rgb(0xFF8060)},
    {.path = "Fendor\\Graphics\\Bonus2\\Indictor\\Bottom.bmp", .kind = Kind::Figure, .width = 64, .height = 48,
     .base = Rgb(0x5A5A66), .accent = Rgb(0xF0C040), .shape = Shape::Gauge, .param = 1},
    {.path = "Fendor\\Graphics\\Bonus2\\Indictor\\Common.bmp", .kind = Kind::Figure, .width = 64, .height = 96,
     .base = Rgb(0x5A5A66), .accent = Rgb(0x40E0FF), .shape = Shape::Gauge},
    Digits("Fendor\\Fonts\\Bns2Font.bmp", 18, 30, Rgb(0xFF8A30)),
    {.path = "Fendor\\Fonts\\Bons2Fnt.bmp", .kind = Kind::Digits, .width = 14, .height = 22, .base = kPaper,
     .accent = Rgb(0x301800), .ink = Rgb(0xFFE070)},
};
#undef FENDOR_PRIZES

// A sample of the main screen put together from the pictures above, background first. The tiles
// show the reel grid, whose cells are 112 apart from 48, 64: the lock at 160, 176 is in the second
// column and second row, the box at 384 in the fourth column. The cap sits 16 pixels above the
// man's top edge. The super key bar at x 448 is 192 wide and so reaches the right edge at 640. The
// sample credit of 1250 uses the credit's right-aligned place at 592.
inline constexpr Placement kScreen[] = {
    {.path = "Fendor\\Graphics\\Back.bmp"},
    {.path = "Fendor\\Graphics\\Man\\Cat.bmp", .x = kCatPlace.x, .y = kCatPlace.y},
    {.path = "Fendor\\Graphics\\Man\\Source.bmp", .x = 160, .y = 384},
    {.path = "Fendor\\Graphics\\Man\\Cap.bmp", .x = 160, .y = 368},
    {.path = "Fendor\\Graphics\\Tile\\3.bmp", .x = 48, .y = 64},
    {.path = "Fendor\\Graphics\\Tile\\0.bmp", .x = 160, .y = 176},
    {.path = "Fendor\\Graphics\\Tile\\1.bmp", .x = 384, .y = 176},
    {.path = "Fendor\\Graphics\\BotMess\\SuperKey.bmp", .x = 448, .y = 416, .frame = 5},
    {.path = "Fendor\\Fonts\\BackFont.bmp", .x = 592, .y = 0, .number = 1250, .align = 1},
};
// A list, so another sample screen can be added as a further entry with its own title and
// placements.
inline constexpr Preview kPreviews[] = {{.title = "Fendor main screen", .items = kScreen}};

}  // namespace Fendor::art

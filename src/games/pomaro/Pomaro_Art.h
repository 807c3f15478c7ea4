// Game 8's pictures and sounds: size and looks of every asset the game registers on its main
// screen (the sea below the reels, the man in the water and his gull), and its sounds. Read by the art generator (tools/artgen), which paints them into
// "Pomaro.dat"; the game's own code does not include this file, only its registry entry points to it.
#pragma once

#include "art/ArtTable.h"
#include "art/SlotLayout.h"
#include "games/pomaro/Pomaro_GameConfig.h"

namespace Pomaro::art {

using namespace artgen;

// Base colour of the main background, used by Back.bmp alone. The help pages take Rgb(0x102A36)
// and the double-up takes kDeck, so a change here leaves those as they are.
inline constexpr Colour kVault = Rgb(0x0C3A5A);
// Shared accent of both backgrounds, the message panels, the help pages and the cards. It is also
// the ink of BetFont and DblFont and the base of Pick.bmp, so a new value recolours digits as well
// as frames and has to stay readable on kPaper.
inline constexpr Colour kBrass = Rgb(0xF4D070);
// Paper of the number windows and also the base of the digit strips drawn over them (BetFont,
// BackFont, BotMes, DblFont, RiskStep). Both sides take this one constant so that a digit's cell
// matches the window behind it. DoubleTo.bmp is the exception: its base Rgb(0x203880) matches the
// Double.bmp message panel instead.
inline constexpr Colour kPaper = Rgb(0x04182A);

// The top panel's numbers: total bet right-aligned at 176, lines at 352, win at 384, credit at 592.
inline constexpr ScenePanel kPanels[] = {
    {.rect = {96, 0, 100, 34}, .label = "", .paper = kPaper},
    {.rect = {300, 0, 72, 34}, .label = "", .paper = kPaper},
    {.rect = {376, 0, 30, 34}, .label = "", .paper = kPaper},
    {.rect = {500, 0, 112, 34}, .label = "", .paper = kPaper},
    {.rect = {0, 36, 34, 26}, .label = "", .paper = kPaper},
    {.rect = {606, 36, 34, 26}, .label = "", .paper = kPaper},
};
// The sea along the screen's foot, where the man swims (his strips draw nothing below the waterline).
inline constexpr SceneFigure kSeaFoot[] = {
    {.shape = Shape::Sea, .rect = {0, 447, 640, 33}, .base = Rgb(0x0C5A8A), .accent = Rgb(0xE0F4FF)},
};
// Composition of the main background, reached from kArt through a pointer. What it points to needs
// static storage to be usable in a constant initialiser, which namespace-scope constants have. The
// title box runs from x 136 to 436, between the man's 128-pixel strip at x 0 and the message panel
// at x 448, and ends at y 448, where the sea (from y 447) takes over.
inline constexpr Scene kScene = {
    .title = "POMARO", .subtitle = "THE MAN AND HIS GULL", .panels = kPanels, .reels = &artgen::slot::kReels,
    .title_box = {136, 400, 300, 48}, .ornament = "", .glows = {}, .figures = kSeaFoot};

// Boxes from here to kPrizeScene are measured inside the 192 x 56 picture PrzLine.bmp, not on the
// screen. This one ends at x 82, two pixels before the number windows begin at x 84.
inline constexpr Rect kPrizeTitle = {6, 4, 76, 42};
// Two number windows, one above the other: rows 6 to 26 and 28 to 48, with a two-pixel gap, ending
// at x 184. Both have to stay within 192 x 56, and a font used in them within 20 rows.
inline constexpr ScenePanel kPrizePanels[] = {
    {.rect = {84, 6, 100, 20}, .label = "", .paper = kPaper},
    {.rect = {84, 28, 100, 20}, .label = "", .paper = kPaper},
};
// Sets only the windows and the title box; title, subtitle, reels and figures keep their defaults.
// The caption "LINE WIN" comes from the label of the PrzLine.bmp entry in kArt, which points here.
inline constexpr Scene kPrizeScene = {.panels = kPrizePanels, .title_box = kPrizeTitle};

// The order is that of the tile files: index 0 is Tile\0.bmp (buoy), index 3 is Tile\3.bmp (bell),
// index 8 is Tile\8.bmp (cherry). Both paytable pages hand over these names together with the
// numbered tile pictures, so a symbol that moves has to move here, in the tile entries of kArt and
// in the game's configuration alike.
inline constexpr std::string_view kNames[] = {"Buoy", "Seven", "Wild", "Bell", "Bar", "Diamond", "Grapes", "Lemon", "Cherry"};
// The digit in a kRules name is the number of the help page that shows it: pages 1, 4 and 5 have
// text, pages 2 and 3 have none. These are plain words, not derived from GameConfig, so a changed
// rule has to be reworded by hand. The wild's list covers symbols 3 to 8 and leaves out the buoy
// and the seven.
inline constexpr std::string_view kRules1[] = {
    "Wins pay left to right on played lines, times the bet per line; the highest win per line is paid.",
    "The wild stands in for bell, bar, diamond, grapes, lemon and cherry."};
// The numbers in this text repeat what the bonus code does: TBonus::Choice takes the keys 1 to 5
// as the five places. If the count of places or levels changes there, these sentences have to
// follow, as nothing checks them against each other.
inline constexpr std::string_view kRules4[] = {
    "Three or more buoys anywhere on the reels open the bonus game: five levels, pick one of five places (1-5).",
    "A dolphin pays a prize and the next level, a shark ends the bonus; five dolphins lead to the extra stage."};
// The buttons and line counts are spelled out in words, so they too have to be kept in step with
// the game by hand. The card rule is repeated in the subtitle of kDoubleScene.
inline constexpr std::string_view kRules5[] = {
    "After a win press UP to gamble it: pick a card higher than the dealer's to double the win.",
    "DOWN takes the win. LEFT chooses lines, RIGHT the bet per line, 1-5 play 1, 3, 5, 7 or 9 lines."};
// A view of the configuration's own pay table, not a copy, so the help pages follow a changed pay
// without an edit here. Page 1 takes subspan(0, 12), which requires the table to have at least
// twelve rows.
inline constexpr auto kPays = std::span(GameConfig.Math.PayTable);
// Pages in reading order: element n has .page = n + 1, and the entry PageN.bmp in kArt points to
// element N - 1. A page put in the middle therefore means renumbering .page, raising .pages in
// every element and adding an entry to kArt. The pay table is split at row 12: a table of 20 rows
// would put rows 0 to 11 on page 1, which also has to fit two rules, and rows 12 to 19 on page 2.
inline constexpr HelpPage kHelp[] = {
    {.title = "PAYTABLE", .pays = kPays.subspan(0, 12), .symbol_names = kNames, .rules = kRules1, .page = 1, .pages = 5,
     .symbol_pictures = "Pomaro\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAYTABLE", .pays = kPays.subspan(12), .symbol_names = kNames, .page = 2, .pages = 5,
     .symbol_pictures = "Pomaro\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAY LINES", .lines = GameConfig.Math.Lines, .first_line = 1, .page = 3, .pages = 5},
    {.title = "BONUS GAME", .rules = kRules4, .page = 4, .pages = 5},
    {.title = "GAMBLE AND BUTTONS", .rules = kRules5, .page = 5, .pages = 5},
};

// Each entry ties a path to the looks of that file, and the path has to match the name the game
// loads. A path with {} covers a numbered family in one entry. Sizes are part of the layout: tiles
// are 96 x 112, and the five message panels from Info to PrzLine share 192 x 56 so that one can
// take another's place. BonusAnm.bmp repeats the buoy's size, base and shape and adds a pulse. The
// nine sounds TBonus::Begin looks up, such as "SmplOpen", are found here under the same file
// names.
inline constexpr Art kArt[] = {
    {.path = "Pomaro\\Graphics\\Back.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = kVault, .accent = kBrass, .ink = Rgb(0xFFF2D0), .scene = &kScene},
    {.path = "Pomaro\\Graphics\\Tile\\0.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x505A68), .accent = Rgb(0xF0C040), .label = "BUOY", .shape = Shape::Lamp},
    {.path = "Pomaro\\Graphics\\Tile\\1.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0xB01818), .accent = Rgb(0xFFD040), .label = "SEVEN", .glyph = "7", .shape = Shape::None},
    {.path = "Pomaro\\Graphics\\Tile\\2.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x6A1A7A), .accent = Rgb(0xFFD060), .label = "WILD", .shape = Shape::Crown},
    {.path = "Pomaro\\Graphics\\Tile\\3.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x1E4E9E), .accent = Rgb(0xFFE080), .label = "BELL", .shape = Shape::Bell},
    {.path = "Pomaro\\Graphics\\Tile\\4.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x8A1E1E), .accent = Rgb(0xE8E8E8), .label = "BAR", .shape = Shape::Bar},
    {.path = "Pomaro\\Graphics\\Tile\\5.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x2E2A80), .accent = Rgb(0x80E0FF), .label = "DIAMOND", .shape = Shape::Gem},
    {.path = "Pomaro\\Graphics\\Tile\\6.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x7A5A18), .accent = Rgb(0xFFE080), .label = "GRAPES", .shape = Shape::Grapes},
    {.path = "Pomaro\\Graphics\\Tile\\7.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x1E7AB0), .accent = Rgb(0xFFE080), .label = "LEMON", .shape = Shape::Lemon},
    {.path = "Pomaro\\Graphics\\Tile\\8.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x2A8A3A), .accent = Rgb(0xFFE080), .label = "CHERRY", .shape = Shape::Cherry},
    {.path = "Pomaro\\Graphics\\Tile\\BonusAnm.bmp", .kind = Kind::Symbol, .width = 96, .height = 112,
     .base = Rgb(0x505A68), .accent = Rgb(0xFFE060), .label = "BUOY", .shape = Shape::Lamp, .motion = Motion::Pulse},
    {.path = "Pomaro\\Graphics\\Tile\\Null.bmp", .kind = Kind::Panel, .width = 96, .height = 320,
     .base = Rgb(0x808080), .accent = Rgb(0x808080)},
    {.path = "Pomaro\\Graphics\\Lines\\Normal\\{}.bmp", .kind = Kind::Line, .width = 560, .height = 0, .line = &artgen::slot::kWinLines},
    {.path = "Pomaro\\Graphics\\Lines\\Stricted\\{}.bmp", .kind = Kind::Line, .width = 560, .height = 0,
     .line = &artgen::slot::kSelectionLines},
    {.path = "Pomaro\\Graphics\\Lines\\Light.bmp", .kind = Kind::Lamps, .width = 32, .height = 32, .param = 9},
    {.path = "Pomaro\\Fonts\\BetFont.bmp", .kind = Kind::Digits, .width = 11, .height = 20, .base = kPaper,
     .accent = Rgb(0x302000), .ink = kBrass},
    {.path = "Pomaro\\Fonts\\BackFont.bmp", .kind = Kind::Digits, .width = 18, .height = 30, .base = kPaper,
     .accent = Rgb(0x300000), .ink = Rgb(0xFF5A30)},
    {.path = "Pomaro\\Fonts\\BotMes.bmp", .kind = Kind::Digits, .width = 12, .height = 18, .base = kPaper,
     .accent = Rgb(0x302000), .ink = Rgb(0xFFE080)},
    {.path = "Pomaro\\Fonts\\DoubleTo.bmp", .kind = Kind::Digits, .width = 14, .height = 22, .base = Rgb(0x203880),
     .accent = Rgb(0x000000), .ink = Rgb(0xFFFFFF)},
    {.path = "Pomaro\\Graphics\\WinCapt.bmp", .kind = Kind::Panel, .width = 52, .height = 24, .base = kPaper,
     .accent = kBrass, .label = "WIN"},
    {.path = "Pomaro\\Graphics\\Init.bmp", .kind = Kind::Panel, .width = 520, .height = 136, .base = Rgb(0x401010),
     .accent = Rgb(0xF0C040), .label = "OUT OF ORDER - PLEASE CALL THE ATTENDANT"},
    {.path = "Pomaro\\Graphics\\Credit.bmp", .kind = Kind::Panel, .width = 360, .height = 60, .base = Rgb(0x401010),
     .accent = Rgb(0xF0C040), .label = "CREDIT TOO HIGH"},
    {.path = "Pomaro\\Graphics\\BotMess\\Info.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x203880), .accent = kBrass, .label = "PLACE YOUR BET"},
    {.path = "Pomaro\\Graphics\\BotMess\\TakeRisk.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x208038), .accent = kBrass, .label = "TAKE OR RISK"},
    {.path = "Pomaro\\Graphics\\BotMess\\Double.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x203880), .accent = kBrass, .label = "DOUBLE TO"},
    {.path = "Pomaro\\Graphics\\BotMess\\CllAtndt.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x802020), .accent = kBrass, .label = "CALL ATTENDANT"},
    {.path = "Pomaro\\Graphics\\BotMess\\PrzLine.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x203880), .accent = kBrass, .label = "LINE WIN", .scene = &kPrizeScene},
    {.path = "Pomaro\\Graphics\\BotMess\\Quote.bmp", .kind = Kind::Panel, .width = 20, .height = 22,
     .base = Rgb(0x203880), .accent = kBrass, .label = "?"},
    {.path = "Pomaro\\Graphics\\Help\\Page1.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kBrass, .help = &kHelp[0]},
    {.path = "Pomaro\\Graphics\\Help\\Page2.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kBrass, .help = &kHelp[1]},
    {.path = "Pomaro\\Graphics\\Help\\Page3.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kBrass, .help = &kHelp[2]},
    {.path = "Pomaro\\Graphics\\Help\\Page4.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kBrass, .help = &kHelp[3]},
    {.path = "Pomaro\\Graphics\\Help\\Page5.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kBrass, .help = &kHelp[4]},
    {.path = "Pomaro\\Sounds\\Tone1.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Tone, .pitch = 523, .ms = 260}},
    {.path = "Pomaro\\Sounds\\Tone2.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Tone, .pitch = 659, .ms = 260}},
    {.path = "Pomaro\\Sounds\\Tone3.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Tone, .pitch = 784, .ms = 260}},
    {.path = "Pomaro\\Sounds\\Tone4.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Chime, .pitch = 1047, .ms = 420, .notes = 3, .step = 4}},
    {.path = "Pomaro\\Sounds\\Hold1.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 900, .ms = 80}},
    {.path = "Pomaro\\Sounds\\Hold2.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1000, .ms = 80}},
    {.path = "Pomaro\\Sounds\\Hold3.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1100, .ms = 80}},
    {.path = "Pomaro\\Sounds\\Hold4.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1200, .ms = 80}},
    {.path = "Pomaro\\Sounds\\Hold5.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1300, .ms = 80}},
    {.path = "Pomaro\\Sounds\\Credit.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Coin, .pitch = 1320, .ms = 600}},
    {.path = "Pomaro\\Sounds\\Forward.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 800, .ms = 300}},
    {.path = "Pomaro\\Sounds\\OpenUser.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 600, .ms = 250}},
    {.path = "Pomaro\\Sounds\\OpenCard.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 1200, .ms = 200}},
    {.path = "Pomaro\\Sounds\\Bet.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1400, .ms = 90}},
    {.path = "Pomaro\\Sounds\\Rotate.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Loop, .pitch = 120, .ms = 500}},
    {.path = "Pomaro\\Sounds\\Stop.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 300, .ms = 120}},
    {.path = "Pomaro\\Sounds\\Money.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Coin, .pitch = 1760, .ms = 120}},
    {.path = "Pomaro\\Sounds\\BnsIntro.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Fanfare, .pitch = 523, .ms = 1800}},
    {.path = "Pomaro\\Sounds\\ExtraWin.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Fanfare, .pitch = 659, .ms = 1500}},
    {.path = "Pomaro\\Sounds\\ExtrLoss.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Buzz, .pitch = 110, .ms = 700}},
    {.path = "Pomaro\\Sounds\\SmplOpen.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 900, .ms = 300}},
    {.path = "Pomaro\\Sounds\\SmplWin.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Chime, .pitch = 880, .ms = 700, .notes = 4, .step = 3}},
    {.path = "Pomaro\\Sounds\\SmplLoss.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Buzz, .pitch = 90, .ms = 800}},
    {.path = "Pomaro\\Sounds\\Scull.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 300, .ms = 500}},
    {.path = "Pomaro\\Sounds\\Pull.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Beat, .pitch = 220, .ms = 500, .notes = 2}},
    {.path = "Pomaro\\Sounds\\Away.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 500, .ms = 700}},
    {.path = "Pomaro\\Sounds\\JackPot.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Fanfare, .pitch = 784, .ms = 1800}},
};

// ---- The man in the water and his gull (drawn on the main screen and on the double-up's) ----
inline constexpr Colour kSea = Rgb(0x0C5A8A);
// Ink of the man's pictures. His three colours and kSea are shared by the strips and the small
// Blink.bmp, so that a patch drawn over a strip does not stand out. kSea also has the same value
// as the base of kSeaFoot, which is written out there because it is declared earlier; change both
// together or his water will differ from the screen's.
inline constexpr Colour kSkin = Rgb(0xF0C090);
// Base of the man's strips and of his cap, which is a separate picture, so both change colour
// together.
inline constexpr Colour kShirt = Rgb(0xD04020);
// Base of the gull strips; GullStrip fixes their accent and ink itself.
inline constexpr Colour kGull = Rgb(0xF4F4F0);

// The man up to his chest in the sea, his head under his cap (a picture of its own at (80, 368)).
constexpr Art ManStrip(std::string_view path, Motion motion, std::string_view label = {}) {
    // The size and colours are fixed here because the strips replace each other at one position:
    // 96 rows from y 384 end exactly at the screen's foot, 480. A strip of another size would make
    // him jump when the animation changes. The path and label are views, so the caller has to pass
    // text that outlives the table, as string literals do.
    return {.path = path, .kind = Kind::Figure, .width = 128, .height = 96, .base = kShirt, .accent = kSea,
            .ink = kSkin, .label = label, .shape = Shape::Swimmer, .motion = motion};
}
// Gives the gull's five strips one size and one set of colours, leaving path and motion to the
// caller. At 80 x 80 they can follow each other at the same position without a shift.
constexpr Art GullStrip(std::string_view path, Motion motion) {
    return {.path = path, .kind = Kind::Figure, .width = 80, .height = 80, .base = kGull, .accent = Rgb(0xF0A020),
            .ink = Rgb(0x303438), .shape = Shape::Gull, .motion = motion};
}

// The bubble's phrases, one a frame: Say(n) shows frame n - 1 (1 after a won double-up, 2 after a
// lost one, 3 after a tie).
constexpr Art Phrase(std::string_view text) {
    // Each phrase carries the path of the same file, since the phrases are frames of one strip and
    // not pictures of their own. Size and colours repeat those of the Frases.bmp entry in kManArt;
    // a change in one place has to be made in the other, or the frames will no longer match their
    // strip.
    return {.path = "Pomaro\\Graphics\\Man\\Frases.bmp", .kind = Kind::Figure, .width = 200, .height = 100,
            .base = Rgb(0xFFFFFF), .accent = Rgb(0x203040), .ink = Rgb(0x203040), .label = text,
            .shape = Shape::Bubble};
}
// The position is the frame number, so the order is part of the behaviour: "WELL DONE, MATE!" is
// frame 0 and shown by Say(1), "WELL, WELL!" is frame 3 and shown by Say(4). New phrases belong at
// the end, because one inserted among the first three would change what he says after a double-up.
inline constexpr Art kPhrases[] = {
    Phrase("WELL DONE, MATE!"), Phrase("OH NO, LOST IT!"), Phrase("A TIE! AGAIN!"), Phrase("WELL, WELL!"),
    Phrase("FISH ARE BITING!"), Phrase("NICE WATER TODAY"), Phrase("SPIN, SPIN!"), Phrase("WHAT A CATCH!"),
};

// The man, his cap, his gull and his bubble. The cap at (80, 368) covers x 80 to 128, reaching the
// right edge of his strip, and overlaps the strip's top by 8 rows. Blink.bmp is a 32 x 24 patch
// with his colours, so it is written out instead of using ManStrip. AnmFrase.bmp, the growing
// bubble without text, has the same 200 x 100 as Frases.bmp, so the two fit one position. The
// number of phrases comes from std::size and follows kPhrases by itself.
inline constexpr Art kManArt[] = {
    {.path = "Pomaro\\Graphics\\Man\\Cap.bmp", .kind = Kind::Figure, .width = 48, .height = 24, .base = kShirt,
     .accent = Rgb(0xF4F4F0), .shape = Shape::Cap},
    {.path = "Pomaro\\Graphics\\Man\\BotWater.bmp", .kind = Kind::Figure, .width = 192, .height = 16, .base = kSea,
     .accent = Rgb(0xC0E8FF), .shape = Shape::Cloud, .motion = Motion::Shake},
    GullStrip("Pomaro\\Graphics\\Man\\Gull\\Sitting.bmp", Motion::Blink),
    GullStrip("Pomaro\\Graphics\\Man\\Gull\\BickUp.bmp", Motion::Bounce),
    GullStrip("Pomaro\\Graphics\\Man\\Gull\\Round.bmp", Motion::Shake),
    GullStrip("Pomaro\\Graphics\\Man\\Gull\\Wing.bmp", Motion::None),
    GullStrip("Pomaro\\Graphics\\Man\\Gull\\Break.bmp", Motion::Shake),
    ManStrip("Pomaro\\Graphics\\Man\\Swim.bmp", Motion::Spin),
    {.path = "Pomaro\\Graphics\\Man\\Blink.bmp", .kind = Kind::Figure, .width = 32, .height = 24, .base = kShirt,
     .accent = kSea, .ink = kSkin, .shape = Shape::Swimmer, .motion = Motion::Blink},
    ManStrip("Pomaro\\Graphics\\Man\\Beat.bmp", Motion::Shake),
    ManStrip("Pomaro\\Graphics\\Man\\Fish.bmp", Motion::Rise),
    ManStrip("Pomaro\\Graphics\\Man\\Leg.bmp", Motion::Bounce),
    ManStrip("Pomaro\\Graphics\\Man\\Win.bmp", Motion::Grow),
    {.path = "Pomaro\\Graphics\\Man\\AnmFrase.bmp", .kind = Kind::Figure, .width = 200, .height = 100,
     .base = Rgb(0xFFFFFF), .accent = Rgb(0x203040), .ink = Rgb(0x203040), .shape = Shape::Bubble, .motion = Motion::Grow},
    {.path = "Pomaro\\Graphics\\Man\\Frases.bmp", .kind = Kind::Figure, .width = 200, .height = 100,
     .base = Rgb(0xFFFFFF), .accent = Rgb(0x203040), .ink = Rgb(0x203040), .label = "WELL, WELL!",
     .shape = Shape::Bubble, .looks = kPhrases, .looks_count = std::size(kPhrases)},
};

// ---- The double-up ----
inline constexpr Colour kDeck = Rgb(0x0A4A6A);
// Number windows and their captions come in pairs: a window in rows 0 to 32, its caption in rows
// 36 to 54 at the same x. The risk step has its caption on the left instead. The five boxes at y
// 112 are exactly one card, 96 x 144. The four with a key stand 112 apart (160, 272, 384, 496),
// which leaves 16 pixels between cards; the one at x 34 has no key and stands 30 pixels clear of
// them.
inline constexpr ScenePanel kDoublePanels[] = {
    {.rect = {96, 0, 114, 32}, .label = "", .paper = kPaper},
    {.rect = {96, 36, 114, 18}, .label = "YOUR WIN", .paper = kDeck},
    {.rect = {304, 0, 114, 32}, .label = "", .paper = kPaper},
    {.rect = {304, 36, 114, 18}, .label = "AT STAKE", .paper = kDeck},
    {.rect = {496, 0, 114, 32}, .label = "", .paper = kPaper},
    {.rect = {496, 36, 114, 18}, .label = "CREDIT", .paper = kDeck},
    {.rect = {350, 62, 90, 36}, .label = "", .paper = kPaper},
    {.rect = {236, 70, 104, 20}, .label = "RISK STEP", .paper = kDeck},
    {.rect = {34, 112, 96, 144}, .label = "", .paper = Rgb(0x103050)},
    {.rect = {160, 112, 96, 144}, .label = "PRESS 2", .paper = Rgb(0x103050)},
    {.rect = {272, 112, 96, 144}, .label = "PRESS 3", .paper = Rgb(0x103050)},
    {.rect = {384, 112, 96, 144}, .label = "PRESS 4", .paper = Rgb(0x103050)},
    {.rect = {496, 112, 96, 144}, .label = "PRESS 5", .paper = Rgb(0x103050)},
};
// Has no reels but shares kSeaFoot with the main screen, so the waterline stays at y 447 and the
// man's strips fit both backgrounds unchanged. The title box, rows 300 to 396, lies between the
// cards, which end at y 256, and the sea.
inline constexpr Scene kDoubleScene = {.title = "DOUBLE", .subtitle = "PICK A CARD HIGHER THAN THE DEALER'S",
                                       .panels = kDoublePanels, .title_box = {444, 300, 190, 96},
                                       .figures = kSeaFoot};

// The card entries have the size of the boxes in kDoublePanels, so a drawn card covers its box
// completely, key label included. One entry with two {} stands for the numbered cards, while the
// joker has its own path and param. Pick.bmp is as wide as a card, so it lines up with one at the
// same x. Its label has U+25B2 triangles on both sides, so the literal encoding and the font that
// paints it must have that character.
inline constexpr Art kDoubleArt[] = {
    {.path = "Pomaro\\Graphics\\Double\\back.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = kDeck, .accent = kBrass, .ink = Rgb(0xFFF2D0), .scene = &kDoubleScene},
    {.path = "Pomaro\\Graphics\\Double\\Dealer.bmp", .kind = Kind::Panel, .width = 96, .height = 28,
     .base = kDeck, .accent = kBrass, .ink = Rgb(0xFFF2D0), .label = "DEALER"},
    {.path = "Pomaro\\Fonts\\DblFont.bmp", .kind = Kind::Digits, .width = 18, .height = 30, .base = kPaper,
     .accent = Rgb(0x302000), .ink = kBrass},
    {.path = "Pomaro\\Fonts\\RiskStep.bmp", .kind = Kind::Digits, .width = 22, .height = 34, .base = kPaper,
     .accent = Rgb(0x300000), .ink = Rgb(0xFF7A40)},
    {.path = "Pomaro\\Graphics\\Double\\Cards\\{}\\{}.bmp", .kind = Kind::Card, .width = 96, .height = 144,
     .base = kDeck, .accent = kBrass},
    {.path = "Pomaro\\Graphics\\Double\\Cards\\Joker.bmp", .kind = Kind::Card, .width = 96, .height = 144,
     .base = kDeck, .accent = kBrass, .param = 15},
    {.path = "Pomaro\\Graphics\\Double\\Pick.bmp", .kind = Kind::Panel, .width = 96, .height = 24,
     .base = kBrass, .accent = Rgb(0xFFF2D0), .ink = kPaper, .label = "\u25B2 YOURS \u25B2"},
};

// A sample main screen put together from the pictures above, with the background first so that it
// lies under the rest. Tiles stand in columns 112 apart (48, 160, 272, 384) and rows 112 apart
// (64, 176). The sample credit 1250 is right-aligned at 592: four digits of 18 pixels cover x 520
// to 592, inside the credit window from 500 to 612. Moving a window or the man means moving his or
// its placement here too.
inline constexpr Placement kScreen[] = {
    {.path = "Pomaro\\Graphics\\Back.bmp"},
    {.path = "Pomaro\\Graphics\\Man\\Swim.bmp", .x = 0, .y = 384},
    {.path = "Pomaro\\Graphics\\Man\\Gull\\Sitting.bmp", .x = 368, .y = 384},
    {.path = "Pomaro\\Graphics\\Man\\Cap.bmp", .x = 80, .y = 368},
    {.path = "Pomaro\\Graphics\\Tile\\3.bmp", .x = 48, .y = 64},
    {.path = "Pomaro\\Graphics\\Tile\\5.bmp", .x = 160, .y = 64},
    {.path = "Pomaro\\Graphics\\Tile\\0.bmp", .x = 272, .y = 64},
    {.path = "Pomaro\\Graphics\\Tile\\1.bmp", .x = 384, .y = 176},
    {.path = "Pomaro\\Graphics\\BotMess\\Info.bmp", .x = 448, .y = 416},
    {.path = "Pomaro\\Fonts\\BackFont.bmp", .x = 592, .y = 0, .number = 1250, .align = 1},
};
// Lists the main screen only; a preview of the double-up would need a placement list of its own
// and a second element here.
inline constexpr Preview kPreviews[] = {{.title = "Pomaro main screen", .items = kScreen}};

}  // namespace Pomaro::art

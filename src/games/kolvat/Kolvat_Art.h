// Game 0's pictures and sounds: size and looks of every asset the game registers, on the
// reference slot screen. Read by the art generator (tools/artgen), which paints them into
// "Kolvat.dat"; the game's own code does not include this file, only its registry entry points to it.
#pragma once

#include "art/ArtTable.h"
#include "art/SlotLayout.h"
#include "games/kolvat/Kolvat_GameConfig.h"

namespace Kolvat::art {

using namespace artgen;

inline constexpr Colour kVault = Rgb(0x102A36);
inline constexpr Colour kBrass = Rgb(0xE8B448);
inline constexpr Colour kPaper = Rgb(0x061218);

// The top panel's numbers: total bet right-aligned at 176, lines at 352, win at 384, credit at 592.
inline constexpr ScenePanel kPanels[] = {
    {.rect = {96, 0, 100, 34}, .label = "", .paper = kPaper},
    {.rect = {300, 0, 72, 34}, .label = "", .paper = kPaper},
    {.rect = {376, 0, 30, 34}, .label = "", .paper = kPaper},
    {.rect = {500, 0, 112, 34}, .label = "", .paper = kPaper},
    {.rect = {0, 36, 34, 26}, .label = "", .paper = kPaper},
    {.rect = {606, 36, 34, 26}, .label = "", .paper = kPaper},
};
inline constexpr Scene kScene = {
    .title = "KOLVAT", .subtitle = "THE SAFE CRACKERS", .panels = kPanels, .reels = &artgen::slot::kReels,
    .title_box = {0, 400, 440, 80}, .ornament = "", .glows = {}};

inline constexpr Rect kPrizeTitle = {6, 4, 76, 42};
inline constexpr ScenePanel kPrizePanels[] = {
    {.rect = {84, 6, 100, 20}, .label = "", .paper = kPaper},
    {.rect = {84, 28, 100, 20}, .label = "", .paper = kPaper},
};
inline constexpr Scene kPrizeScene = {.panels = kPrizePanels, .title_box = kPrizeTitle};

inline constexpr std::string_view kNames[] = {"Safe", "Seven", "Wild", "Bell", "Bar", "Diamond", "Grapes", "Lemon", "Cherry"};
inline constexpr std::string_view kRules1[] = {
    "Wins pay left to right on played lines, times the bet per line; the highest win per line is paid.",
    "The wild stands in for bell, bar, diamond, grapes, lemon and cherry."};
inline constexpr std::string_view kRules4[] = {
    "Three or more safes anywhere on the reels open the bonus game: pick safes and crack them for prizes.",
    "Dynamite ends the bonus unless a fire blower puts it out; a high bet brings one fire blower."};
inline constexpr std::string_view kRules5[] = {
    "After a win press UP to gamble it: pick a card higher than the dealer's to double the win.",
    "DOWN takes the win. LEFT chooses lines, RIGHT the bet per line, 1-5 play 1, 3, 5, 7 or 9 lines."};
inline constexpr auto kPays = std::span(GameConfig.Math.PayTable);
inline constexpr HelpPage kHelp[] = {
    {.title = "PAYTABLE", .pays = kPays.subspan(0, 12), .symbol_names = kNames, .rules = kRules1, .page = 1, .pages = 5,
     .symbol_pictures = "Kolvat\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAYTABLE", .pays = kPays.subspan(12), .symbol_names = kNames, .page = 2, .pages = 5,
     .symbol_pictures = "Kolvat\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAY LINES", .lines = GameConfig.Math.Lines, .first_line = 1, .page = 3, .pages = 5},
    {.title = "BONUS GAME", .rules = kRules4, .page = 4, .pages = 5},
    {.title = "GAMBLE AND BUTTONS", .rules = kRules5, .page = 5, .pages = 5},
};

inline constexpr Art kArt[] = {
    {.path = "Kolvat\\Graphics\\MainBack.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = kVault, .accent = kBrass, .ink = Rgb(0xFFF2D0), .scene = &kScene},
    {.path = "Kolvat\\Graphics\\Tile\\0.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x505A68), .accent = Rgb(0xF0C040), .label = "SAFE", .shape = Shape::Safe},
    {.path = "Kolvat\\Graphics\\Tile\\1.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0xB01818), .accent = Rgb(0xFFD040), .label = "SEVEN", .glyph = "7", .shape = Shape::None},
    {.path = "Kolvat\\Graphics\\Tile\\2.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x6A1A7A), .accent = Rgb(0xFFD060), .label = "WILD", .shape = Shape::Crown},
    {.path = "Kolvat\\Graphics\\Tile\\3.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x1E4E9E), .accent = Rgb(0xFFE080), .label = "BELL", .shape = Shape::Bell},
    {.path = "Kolvat\\Graphics\\Tile\\4.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x8A1E1E), .accent = Rgb(0xE8E8E8), .label = "BAR", .shape = Shape::Bar},
    {.path = "Kolvat\\Graphics\\Tile\\5.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x2E2A80), .accent = Rgb(0x80E0FF), .label = "DIAMOND", .shape = Shape::Gem},
    {.path = "Kolvat\\Graphics\\Tile\\6.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x7A5A18), .accent = Rgb(0xFFE080), .label = "GRAPES", .shape = Shape::Grapes},
    {.path = "Kolvat\\Graphics\\Tile\\7.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x1E7AB0), .accent = Rgb(0xFFE080), .label = "LEMON", .shape = Shape::Lemon},
    {.path = "Kolvat\\Graphics\\Tile\\8.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x2A8A3A), .accent = Rgb(0xFFE080), .label = "CHERRY", .shape = Shape::Cherry},
    {.path = "Kolvat\\Graphics\\Tile\\BonusAnm.bmp", .kind = Kind::Symbol, .width = 96, .height = 112,
     .base = Rgb(0x505A68), .accent = Rgb(0xFFE060), .label = "SAFE", .shape = Shape::Safe, .motion = Motion::Pulse},
    {.path = "Kolvat\\Graphics\\Tile\\Null.bmp", .kind = Kind::Panel, .width = 96, .height = 320,
     .base = Rgb(0x808080), .accent = Rgb(0x808080)},
    {.path = "Kolvat\\Graphics\\Lines\\Normal\\{}.bmp", .kind = Kind::Line, .width = 560, .height = 0, .line = &artgen::slot::kWinLines},
    {.path = "Kolvat\\Graphics\\Lines\\Stricted\\{}.bmp", .kind = Kind::Line, .width = 560, .height = 0,
     .line = &artgen::slot::kSelectionLines},
    {.path = "Kolvat\\Graphics\\Lines\\Light.bmp", .kind = Kind::Lamps, .width = 32, .height = 32, .param = 9},
    {.path = "Kolvat\\Fonts\\BetFont.bmp", .kind = Kind::Digits, .width = 11, .height = 20, .base = kPaper,
     .accent = Rgb(0x302000), .ink = kBrass},
    {.path = "Kolvat\\Fonts\\BackFont.bmp", .kind = Kind::Digits, .width = 18, .height = 30, .base = kPaper,
     .accent = Rgb(0x300000), .ink = Rgb(0xFF5A30)},
    {.path = "Kolvat\\Fonts\\BotMes.bmp", .kind = Kind::Digits, .width = 12, .height = 18, .base = kPaper,
     .accent = Rgb(0x302000), .ink = Rgb(0xFFE080)},
    {.path = "Kolvat\\Fonts\\DoubleTo.bmp", .kind = Kind::Digits, .width = 14, .height = 22, .base = Rgb(0x203880),
     .accent = Rgb(0x000000), .ink = Rgb(0xFFFFFF)},
    {.path = "Kolvat\\Graphics\\WinCapt.bmp", .kind = Kind::Panel, .width = 52, .height = 24, .base = kPaper,
     .accent = kBrass, .label = "WIN"},
    {.path = "Kolvat\\Graphics\\Init.bmp", .kind = Kind::Panel, .width = 520, .height = 136, .base = Rgb(0x401010),
     .accent = Rgb(0xF0C040), .label = "OUT OF ORDER - PLEASE CALL THE ATTENDANT"},
    {.path = "Kolvat\\Graphics\\Credit.bmp", .kind = Kind::Panel, .width = 360, .height = 60, .base = Rgb(0x401010),
     .accent = Rgb(0xF0C040), .label = "CREDIT TOO HIGH"},
    {.path = "Kolvat\\Graphics\\FireBlwr.bmp", .kind = Kind::Figure, .width = 48, .height = 60, .base = Rgb(0xC03020),
     .accent = Rgb(0xFFD040), .shape = Shape::Flame},
    {.path = "Kolvat\\Graphics\\Butts\\{}.bmp", .kind = Kind::Frame, .width = 32, .height = 16, .base = kBrass,
     .accent = Rgb(0x805010), .param = 3},
    {.path = "Kolvat\\Graphics\\BotMess\\Info.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x203880), .accent = kBrass, .label = "PLACE YOUR BET"},
    {.path = "Kolvat\\Graphics\\BotMess\\TakeRisk.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x208038), .accent = kBrass, .label = "TAKE OR RISK"},
    {.path = "Kolvat\\Graphics\\BotMess\\Double.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x203880), .accent = kBrass, .label = "DOUBLE TO"},
    {.path = "Kolvat\\Graphics\\BotMess\\CllAtndt.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x802020), .accent = kBrass, .label = "CALL ATTENDANT"},
    {.path = "Kolvat\\Graphics\\BotMess\\PrzLine.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x203880), .accent = kBrass, .label = "LINE WIN", .scene = &kPrizeScene},
    {.path = "Kolvat\\Graphics\\BotMess\\Quote.bmp", .kind = Kind::Panel, .width = 20, .height = 22,
     .base = Rgb(0x203880), .accent = kBrass, .label = "?"},
    {.path = "Kolvat\\Graphics\\Help\\Page1.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kBrass, .help = &kHelp[0]},
    {.path = "Kolvat\\Graphics\\Help\\Page2.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kBrass, .help = &kHelp[1]},
    {.path = "Kolvat\\Graphics\\Help\\Page3.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kBrass, .help = &kHelp[2]},
    {.path = "Kolvat\\Graphics\\Help\\Page4.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kBrass, .help = &kHelp[3]},
    {.path = "Kolvat\\Graphics\\Help\\Page5.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kBrass, .help = &kHelp[4]},
    {.path = "Kolvat\\Sounds\\Tone1.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Tone, .pitch = 523, .ms = 260}},
    {.path = "Kolvat\\Sounds\\Tone2.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Tone, .pitch = 659, .ms = 260}},
    {.path = "Kolvat\\Sounds\\Tone3.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Tone, .pitch = 784, .ms = 260}},
    {.path = "Kolvat\\Sounds\\Tone4.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Chime, .pitch = 1047, .ms = 420, .notes = 3, .step = 4}},
    {.path = "Kolvat\\Sounds\\Hold1.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 900, .ms = 80}},
    {.path = "Kolvat\\Sounds\\Hold2.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1000, .ms = 80}},
    {.path = "Kolvat\\Sounds\\Hold3.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1100, .ms = 80}},
    {.path = "Kolvat\\Sounds\\Hold4.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1200, .ms = 80}},
    {.path = "Kolvat\\Sounds\\Hold5.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1300, .ms = 80}},
    {.path = "Kolvat\\Sounds\\Credit.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Coin, .pitch = 1320, .ms = 600}},
    {.path = "Kolvat\\Sounds\\Forward.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 800, .ms = 300}},
    {.path = "Kolvat\\Sounds\\OpenUser.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 600, .ms = 250}},
    {.path = "Kolvat\\Sounds\\OpenCard.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 1200, .ms = 200}},
    {.path = "Kolvat\\Sounds\\Bet.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1400, .ms = 90}},
    {.path = "Kolvat\\Sounds\\Rotate.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Loop, .pitch = 120, .ms = 500}},
    {.path = "Kolvat\\Sounds\\Stop.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 300, .ms = 120}},
    {.path = "Kolvat\\Sounds\\Money.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Coin, .pitch = 1760, .ms = 120}},
    {.path = "Kolvat\\Sounds\\BnsIntro.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Fanfare, .pitch = 523, .ms = 1800}},
    {.path = "Kolvat\\Sounds\\ExtraWin.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Fanfare, .pitch = 659, .ms = 1500}},
    {.path = "Kolvat\\Sounds\\Blow.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 400, .ms = 600}},
    {.path = "Kolvat\\Sounds\\BonusWin.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Chime, .pitch = 880, .ms = 700, .notes = 4, .step = 3}},
    {.path = "Kolvat\\Sounds\\Boom.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Boom, .pitch = 80, .ms = 1200}},
    {.path = "Kolvat\\Sounds\\SafeBeat.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Beat, .pitch = 200, .ms = 900, .notes = 4}},
    {.path = "Kolvat\\Sounds\\Type.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Type, .pitch = 2000, .ms = 800, .notes = 8}},
    {.path = "Kolvat\\Sounds\\ExtrOpen.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 700, .ms = 500}},
    {.path = "Kolvat\\Sounds\\OpenDoor.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 500, .ms = 500}},
};

inline constexpr Placement kScreen[] = {
    {.path = "Kolvat\\Graphics\\MainBack.bmp"},
    {.path = "Kolvat\\Graphics\\Tile\\3.bmp", .x = 48, .y = 64},
    {.path = "Kolvat\\Graphics\\Tile\\5.bmp", .x = 160, .y = 64},
    {.path = "Kolvat\\Graphics\\Tile\\0.bmp", .x = 272, .y = 64},
    {.path = "Kolvat\\Graphics\\Tile\\1.bmp", .x = 384, .y = 176},
    {.path = "Kolvat\\Graphics\\BotMess\\Info.bmp", .x = 448, .y = 416},
    {.path = "Kolvat\\Fonts\\BackFont.bmp", .x = 592, .y = 0, .number = 1250, .align = 1},
};
inline constexpr Preview kPreviews[] = {{.title = "Kolvat main screen", .items = kScreen}};

}  // namespace Kolvat::art

// Game 4's pictures and sounds: the main screen with the man by his fire, the double-up table and
// the climbing bonus's rock face, ropes, caves and climber. Read by the art generator (tools/artgen),
// which paints them into "Ulmarek.dat"; the game's own code does not include this file, only its
// registry entry points to it. Places follow the game's configurations (kSlot, kDouble, the bonus).
#pragma once

#include "art/ArtTable.h"
#include "art/SlotLayout.h"
#include "games/ulmarek/Ulmarek_GameConfig.h"

namespace Ulmarek::art {

using namespace artgen;

// The ground colour of MainBack.bmp alone; the double-up and the bonus have their own grounds,
// kFelt and kRock, so changing this one leaves them as they are.
inline constexpr Colour kVault = Rgb(0x1C2A3A);
// Accent of the main background, the bottom messages and the help pages, and the ink of
// BetFont.bmp. The bonus panel repeats the same value as a literal, so a change here does not
// reach it.
inline constexpr Colour kBrass = Rgb(0xF0A040);
// Both the paper of the number boxes and the base of BetFont, BackFont, BotMes and WinCapt. The
// boxes and the pictures laid over them must keep one colour, or each digit's cell would stand out
// from its box.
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
// The title box takes the bottom left corner, x 0 to 210 and y 400 to 480, and so ends before the
// fire, which the preview places at x 224. The number boxes leave room for the last digit: the
// credit box ends at 500 + 112 = 612, and a BackFont digit 18 wide at x 592 ends at 610.
inline constexpr Scene kScene = {
    .title = "ULMAREK", .subtitle = "BY THE FIRE", .panels = kPanels, .reels = &artgen::slot::kReels,
    .title_box = {0, 400, 210, 80}, .ornament = "", .glows = {}};

// Places in this scene count from the corner of the 192 x 56 message picture, not of the screen.
// The title ends at x 6 + 76 = 82, just before the number boxes at 84.
inline constexpr Rect kPrizeTitle = {6, 4, 76, 42};
// Two boxes one above the other, at rows 6 to 26 and 28 to 48, inside the picture's 56 rows. Their
// height of 20 holds the 18-row digits of BotMes.bmp, whose base is the same kPaper.
inline constexpr ScenePanel kPrizePanels[] = {
    {.rect = {84, 6, 100, 20}, .label = "", .paper = kPaper},
    {.rect = {84, 28, 100, 20}, .label = "", .paper = kPaper},
};
// The scene has no title text of its own; the PrzLine.bmp entry that points to it carries the
// label LINE WIN. It also sets no reels, unlike kScene.
inline constexpr Scene kPrizeScene = {.panels = kPrizePanels, .title_box = kPrizeTitle};

// The position is the symbol's number and must follow the Tile pictures: kNames[5] is Diamond and
// Tile\5.bmp is the diamond. Reordering one without the other would put wrong names beside the
// pictures on the paytable pages.
inline constexpr std::string_view kNames[] = {"Peak", "Seven", "Wild", "Bell", "Bar", "Diamond", "Grapes", "Lemon", "Cherry"};
// The number in the name is the help page that shows the text. These are plain words with no tie
// to the math: if the substitution rule changes, the list must be edited by hand. It names symbols
// 3 to 8, so the peak and the seven are left out.
inline constexpr std::string_view kRules1[] = {
    "Wins pay left to right on played lines, times the bet per line; the highest win per line is paid.",
    "The wild stands in for bell, bar, diamond, grapes, lemon and cherry."};
// Text of help page 4. The choice of 1-5 and the way the climb ends are written out here and do
// not follow the bonus configuration, so a change to the bonus rules needs a change here too.
inline constexpr std::string_view kRules4[] = {
    "Three or more peaks anywhere on the reels open the climbing bonus: pick a rope with 1-5 and climb.",
    "A rope to the next ledge pays its prize; a hand from a cave ends the climb. The summit pays a super prize."};
// Text of help page 5. The keys agree with the constants in SlotGame.h: UP is kDouble (38), DOWN
// is kStart (40), LEFT is kLines (37) and RIGHT is kBet (39). If a key or the choice of line
// counts changes, this text and the PRESS captions of kDoublePanels have to be checked by hand.
inline constexpr std::string_view kRules5[] = {
    "After a win press UP to gamble it: pick a card higher than the dealer's to double the win.",
    "DOWN takes the win. LEFT chooses lines, RIGHT the bet per line, 1-5 play 1, 3, 5, 7 or 9 lines."};
// A view of the configuration's own pay table, not a copy, so the help pages show the configured
// pays without a second list to maintain. The span owns nothing and relies on GameConfig having
// static storage.
inline constexpr auto kPays = std::span(GameConfig.Math.PayTable);
// The pay table is split after 12 entries: a table of 20 would put 12 on the first page and 8 on
// the second. It must hold at least 12, since subspan may not reach past the end. Order matters
// because kArt points at the pages by index, kHelp[0] for Page1.bmp up to kHelp[4] for Page5.bmp.
// Page numbers and the total of 5 are typed into each entry, so adding a page means editing them
// all and adding a picture entry.
inline constexpr HelpPage kHelp[] = {
    {.title = "PAYTABLE", .pays = kPays.subspan(0, 12), .symbol_names = kNames, .rules = kRules1, .page = 1, .pages = 5,
     .symbol_pictures = "Ulmarek\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAYTABLE", .pays = kPays.subspan(12), .symbol_names = kNames, .page = 2, .pages = 5,
     .symbol_pictures = "Ulmarek\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAY LINES", .lines = GameConfig.Math.Lines, .first_line = 1, .page = 3, .pages = 5},
    {.title = "BONUS GAME", .rules = kRules4, .page = 4, .pages = 5},
    {.title = "GAMBLE AND BUTTONS", .rules = kRules5, .page = 5, .pages = 5},
};

// Main-screen pictures, messages, help pages and the game's sounds. A path with {} stands for a
// numbered family of files. BonusAnm.bmp keeps the size, base and label of Tile\0.bmp, so the
// moving peak can replace the still one. DoubleTo and Quote repeat the base 0x203880 of the
// Double.bmp message and must change with it. Line pictures are 560 wide, five reel columns of
// 112. Tone1 to Tone4 and Hold1 to Hold5 are numbered from 1 without gaps, the naming
// TSoundTable::Run looks up; the hold clicks rise by 100 in pitch from 900 to 1300.
inline constexpr Art kArt[] = {
    {.path = "Ulmarek\\Graphics\\MainBack.bmp", .kind = Kind::Background, .width = 640, .height = 480,
     .base = kVault, .accent = kBrass, .ink = Rgb(0xFFF2D0), .scene = &kScene},
    {.path = "Ulmarek\\Graphics\\Tile\\0.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x505A68), .accent = Rgb(0xF0C040), .label = "PEAK", .shape = Shape::Star},
    {.path = "Ulmarek\\Graphics\\Tile\\1.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0xB01818), .accent = Rgb(0xFFD040), .label = "SEVEN", .glyph = "7", .shape = Shape::None},
    {.path = "Ulmarek\\Graphics\\Tile\\2.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x6A1A7A), .accent = Rgb(0xFFD060), .label = "WILD", .shape = Shape::Crown},
    {.path = "Ulmarek\\Graphics\\Tile\\3.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x1E4E9E), .accent = Rgb(0xFFE080), .label = "BELL", .shape = Shape::Bell},
    {.path = "Ulmarek\\Graphics\\Tile\\4.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x8A1E1E), .accent = Rgb(0xE8E8E8), .label = "BAR", .shape = Shape::Bar},
    {.path = "Ulmarek\\Graphics\\Tile\\5.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x2E2A80), .accent = Rgb(0x80E0FF), .label = "DIAMOND", .shape = Shape::Gem},
    {.path = "Ulmarek\\Graphics\\Tile\\6.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x7A5A18), .accent = Rgb(0xFFE080), .label = "GRAPES", .shape = Shape::Grapes},
    {.path = "Ulmarek\\Graphics\\Tile\\7.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x1E7AB0), .accent = Rgb(0xFFE080), .label = "LEMON", .shape = Shape::Lemon},
    {.path = "Ulmarek\\Graphics\\Tile\\8.bmp", .kind = Kind::Symbol, .width = 96, .height = 112, .base = Rgb(0x2A8A3A), .accent = Rgb(0xFFE080), .label = "CHERRY", .shape = Shape::Cherry},
    {.path = "Ulmarek\\Graphics\\Tile\\BonusAnm.bmp", .kind = Kind::Symbol, .width = 96, .height = 112,
     .base = Rgb(0x505A68), .accent = Rgb(0xFFE060), .label = "PEAK", .shape = Shape::Star, .motion = Motion::Pulse},
    {.path = "Ulmarek\\Graphics\\Tile\\Null.bmp", .kind = Kind::Panel, .width = 96, .height = 320,
     .base = Rgb(0x808080), .accent = Rgb(0x808080)},
    {.path = "Ulmarek\\Graphics\\Lines\\Normal\\{}.bmp", .kind = Kind::Line, .width = 560, .height = 0, .line = &artgen::slot::kWinLines},
    {.path = "Ulmarek\\Graphics\\Lines\\Stricted\\{}.bmp", .kind = Kind::Line, .width = 560, .height = 0,
     .line = &artgen::slot::kSelectionLines},
    {.path = "Ulmarek\\Graphics\\Lines\\Light.bmp", .kind = Kind::Lamps, .width = 32, .height = 32, .param = 9},
    {.path = "Ulmarek\\Fonts\\BetFont.bmp", .kind = Kind::Digits, .width = 11, .height = 20, .base = kPaper,
     .accent = Rgb(0x302000), .ink = kBrass},
    {.path = "Ulmarek\\Fonts\\BackFont.bmp", .kind = Kind::Digits, .width = 18, .height = 30, .base = kPaper,
     .accent = Rgb(0x300000), .ink = Rgb(0xFF5A30)},
    {.path = "Ulmarek\\Fonts\\BotMes.bmp", .kind = Kind::Digits, .width = 12, .height = 18, .base = kPaper,
     .accent = Rgb(0x302000), .ink = Rgb(0xFFE080)},
    {.path = "Ulmarek\\Fonts\\DoubleTo.bmp", .kind = Kind::Digits, .width = 14, .height = 22, .base = Rgb(0x203880),
     .accent = Rgb(0x000000), .ink = Rgb(0xFFFFFF)},
    {.path = "Ulmarek\\Graphics\\WinCapt.bmp", .kind = Kind::Panel, .width = 52, .height = 24, .base = kPaper,
     .accent = kBrass, .label = "WIN"},
    {.path = "Ulmarek\\Graphics\\Init.bmp", .kind = Kind::Panel, .width = 520, .height = 136, .base = Rgb(0x401010),
     .accent = Rgb(0xF0C040), .label = "OUT OF ORDER - PLEASE CALL THE ATTENDANT"},
    {.path = "Ulmarek\\Graphics\\Credit.bmp", .kind = Kind::Panel, .width = 360, .height = 60, .base = Rgb(0x401010),
     .accent = Rgb(0xF0C040), .label = "CREDIT TOO HIGH"},
    {.path = "Ulmarek\\Graphics\\BotMess\\Info.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x203880), .accent = kBrass, .label = "PLACE YOUR BET"},
    {.path = "Ulmarek\\Graphics\\BotMess\\TakeRisk.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x208038), .accent = kBrass, .label = "TAKE OR RISK"},
    {.path = "Ulmarek\\Graphics\\BotMess\\Double.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x203880), .accent = kBrass, .label = "DOUBLE TO"},
    {.path = "Ulmarek\\Graphics\\BotMess\\CllAtndt.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x802020), .accent = kBrass, .label = "CALL ATTENDANT"},
    {.path = "Ulmarek\\Graphics\\BotMess\\PrzLine.bmp", .kind = Kind::Panel, .width = 192, .height = 56,
     .base = Rgb(0x203880), .accent = kBrass, .label = "LINE WIN", .scene = &kPrizeScene},
    {.path = "Ulmarek\\Graphics\\BotMess\\Quote.bmp", .kind = Kind::Panel, .width = 20, .height = 22,
     .base = Rgb(0x203880), .accent = kBrass, .label = "?"},
    {.path = "Ulmarek\\Graphics\\Help\\Page1.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kBrass, .help = &kHelp[0]},
    {.path = "Ulmarek\\Graphics\\Help\\Page2.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kBrass, .help = &kHelp[1]},
    {.path = "Ulmarek\\Graphics\\Help\\Page3.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kBrass, .help = &kHelp[2]},
    {.path = "Ulmarek\\Graphics\\Help\\Page4.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kBrass, .help = &kHelp[3]},
    {.path = "Ulmarek\\Graphics\\Help\\Page5.bmp", .kind = Kind::Help, .width = 640, .height = 480, .base = Rgb(0x102A36), .accent = kBrass, .help = &kHelp[4]},
    {.path = "Ulmarek\\Sounds\\Tone1.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Tone, .pitch = 523, .ms = 260}},
    {.path = "Ulmarek\\Sounds\\Tone2.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Tone, .pitch = 659, .ms = 260}},
    {.path = "Ulmarek\\Sounds\\Tone3.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Tone, .pitch = 784, .ms = 260}},
    {.path = "Ulmarek\\Sounds\\Tone4.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Chime, .pitch = 1047, .ms = 420, .notes = 3, .step = 4}},
    {.path = "Ulmarek\\Sounds\\Hold1.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 900, .ms = 80}},
    {.path = "Ulmarek\\Sounds\\Hold2.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1000, .ms = 80}},
    {.path = "Ulmarek\\Sounds\\Hold3.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1100, .ms = 80}},
    {.path = "Ulmarek\\Sounds\\Hold4.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1200, .ms = 80}},
    {.path = "Ulmarek\\Sounds\\Hold5.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1300, .ms = 80}},
    {.path = "Ulmarek\\Sounds\\Credit.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Coin, .pitch = 1320, .ms = 600}},
    {.path = "Ulmarek\\Sounds\\Forward.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 800, .ms = 300}},
    {.path = "Ulmarek\\Sounds\\OpenCard.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 1200, .ms = 200}},
    {.path = "Ulmarek\\Sounds\\OpenUser.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 600, .ms = 250}},
    {.path = "Ulmarek\\Sounds\\Bet.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 1400, .ms = 90}},
    {.path = "Ulmarek\\Sounds\\Rotate.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Loop, .pitch = 120, .ms = 500}},
    {.path = "Ulmarek\\Sounds\\Stop.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Click, .pitch = 300, .ms = 120}},
    {.path = "Ulmarek\\Sounds\\Money.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Coin, .pitch = 1760, .ms = 120}},
    {.path = "Ulmarek\\Sounds\\BnsIntro.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Fanfare, .pitch = 523, .ms = 1800}},
    {.path = "Ulmarek\\Sounds\\ExtraWin.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Fanfare, .pitch = 659, .ms = 1500}},
    {.path = "Ulmarek\\Sounds\\BonusWin.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Chime, .pitch = 880, .ms = 700, .notes = 4, .step = 3}},
    {.path = "Ulmarek\\Sounds\\Climb.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Beat, .pitch = 260, .ms = 420, .notes = 3}},
    {.path = "Ulmarek\\Sounds\\SmplOpen.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Whoosh, .pitch = 650, .ms = 300}},
    {.path = "Ulmarek\\Sounds\\Beat.wav", .kind = Kind::Sound, .tone = {.sound = Sound::Boom, .pitch = 120, .ms = 500}},
};


// ---- The man by the fire (main screen and double-up) ----
inline constexpr Colour kCoat = Rgb(0x6A3A1E);
// Accent of the man in ManStrip and in AnmFrase.bmp, which is written out separately; sharing the
// constant keeps him dressed alike when the game changes from one strip to the other.
inline constexpr Colour kShirt = Rgb(0x2E5A3A);
// Shared by the man at the fire and the bonus climber, so a change here recolours both figures.
inline constexpr Colour kSkin = Rgb(0xE8B890);
// The cap is painted as pictures of its own, apart from the man's strips. The preview lays it at
// (352, 368) over the man at (320, 384), which is 32 to the right and 16 above his corner.
inline constexpr Colour kCapCloth = Rgb(0x8A1E1E);

// Builds one strip of the man with fixed height and colours, so that the strips differ only in
// width, motion and label and he does not change size between them. It must stay constexpr,
// because its results initialise the constexpr kManArt. Members it does not name keep their
// defaults.
constexpr Art ManStrip(std::string_view path, int width, Motion motion, std::string_view label = {}) {
    return {.path = path, .kind = Kind::Figure, .width = width, .height = 96, .base = kCoat, .accent = kShirt,
            .ink = kSkin, .label = label, .shape = Shape::Man, .motion = motion};
}

// The bubbles the Frases.bmp entry takes as its looks. They have no path because they are not
// files of their own. Each keeps that entry's size of 160 x 48, and the order is win, draw, loss.
// The entry gives the count as a typed 3, so a phrase added here also needs looks_count raised.
inline constexpr Art kPhrases[] = {
    {.kind = Kind::Figure, .width = 160, .height = 48, .base = Rgb(0xFFF6E0), .accent = Rgb(0x205020),
     .ink = Rgb(0x205020), .label = "WELL DONE!", .shape = Shape::Bubble},
    {.kind = Kind::Figure, .width = 160, .height = 48, .base = Rgb(0xFFF6E0), .accent = Rgb(0x806010),
     .ink = Rgb(0x604000), .label = "A DRAW - AGAIN", .shape = Shape::Bubble},
    {.kind = Kind::Figure, .width = 160, .height = 48, .base = Rgb(0xFFF6E0), .accent = Rgb(0x802020),
     .ink = Rgb(0x802020), .label = "NO LUCK...", .shape = Shape::Bubble},
};

// The fire, the man and his cap. The 80-wide strips are the quiet ones, Breath and Turn; those
// with a label are 96 wide. AnmFrase.bmp is taller so that a bubble fits above him: its 160 rows
// less the param of 64 leave 96, the height ManStrip uses, and the 48-row bubble fits into the 64
// above. The cap strips share one size, 48 x 24, so one place suits each of them.
inline constexpr Art kManArt[] = {
    {.path = "Ulmarek\\Graphics\\Man\\Flame.bmp", .kind = Kind::Figure, .width = 96, .height = 96,
     .base = Rgb(0x1A120C), .accent = Rgb(0xFFA020), .ink = Rgb(0xFFE080), .shape = Shape::Flame, .motion = Motion::Pulse},
    ManStrip("Ulmarek\\Graphics\\Man\\Breath.bmp", 80, Motion::Pulse),
    ManStrip("Ulmarek\\Graphics\\Man\\Turn.bmp", 80, Motion::Shake),
    ManStrip("Ulmarek\\Graphics\\Man\\Glasses.bmp", 96, Motion::Blink, "GLASSES"),
    ManStrip("Ulmarek\\Graphics\\Man\\Drink.bmp", 96, Motion::Rise, "CHEERS"),
    ManStrip("Ulmarek\\Graphics\\Man\\Win.bmp", 96, Motion::Bounce, "HURRAY!"),
    // The man turned to the player, speaking: he stands in the frame's lower part, under the bubble.
    {.path = "Ulmarek\\Graphics\\AnmFrase.bmp", .kind = Kind::Figure, .width = 160, .height = 160, .base = kCoat,
     .accent = kShirt, .ink = kSkin, .shape = Shape::Man, .motion = Motion::Blink, .param = 64},
    {.path = "Ulmarek\\Graphics\\Frases.bmp", .kind = Kind::Figure, .width = 160, .height = 48,
     .base = Rgb(0xFFF6E0), .accent = Rgb(0x604020), .ink = Rgb(0x604020), .label = "...", .shape = Shape::Bubble,
     .looks = kPhrases, .looks_count = 3},
    {.path = "Ulmarek\\Graphics\\Cap\\Cap.bmp", .kind = Kind::Panel, .width = 48, .height = 24, .base = kCapCloth,
     .accent = Rgb(0x501010)},
    {.path = "Ulmarek\\Graphics\\Cap\\Turn.bmp", .kind = Kind::Panel, .width = 48, .height = 24, .base = kCapCloth,
     .accent = Rgb(0x501010), .motion = Motion::Shake},
    {.path = "Ulmarek\\Graphics\\Cap\\Drink.bmp", .kind = Kind::Panel, .width = 48, .height = 24, .base = kCapCloth,
     .accent = Rgb(0x501010), .motion = Motion::Pulse},
};

// Ground of the double-up table and also the base of the card pictures; keeping it one constant
// lets the cards blend into the table around them.
inline constexpr Colour kFelt = Rgb(0x3A2A1C);
// Accent of the table and the cards, ink of the DblFont digits and base of the Pick.bmp marker.
inline constexpr Colour kGold = Rgb(0xE8B448);
// Paper of the double-up's number boxes and base of DblFont and RiskStep, which must match as on
// the main screen. Its value equals kPaper, but it is a separate constant, so the two screens can
// be recoloured independently.
inline constexpr Colour kInkPaper = Rgb(0x061218);
// Paper of the caption strips: the three under the number boxes, the one beside the risk step and
// the dealer's.
inline constexpr Colour kLabelPaper = Rgb(0x08331E);
// Paper of the five card places, so that a place with no open card over it looks like a card lying
// face down.
inline constexpr Colour kCardBack = Rgb(0x6A1020);

// DblFont digits are 18 x 30 and right-aligned: a panel ends one digit right of its x.
inline constexpr ScenePanel kDoublePanels[] = {
    {.rect = {96, 0, 114, 32}, .label = "", .paper = kInkPaper},
    {.rect = {96, 36, 114, 18}, .label = "YOUR WIN", .paper = kLabelPaper},
    {.rect = {304, 0, 114, 32}, .label = "", .paper = kInkPaper},
    {.rect = {304, 36, 114, 18}, .label = "AT STAKE", .paper = kLabelPaper},
    {.rect = {496, 0, 114, 32}, .label = "", .paper = kInkPaper},
    {.rect = {496, 36, 114, 18}, .label = "CREDIT", .paper = kLabelPaper},
    // RiskStep digits are 22 x 34, centred on 384 + 11.
    {.rect = {350, 78, 90, 36}, .label = "", .paper = kInkPaper},
    {.rect = {236, 86, 104, 20}, .label = "RISK STEP", .paper = kLabelPaper},
    // The card places: a face-down card shows the table's place, with the button that picks it.
    {.rect = {32, 128, 96, 144}, .label = "", .paper = kCardBack},
    {.rect = {160, 128, 96, 144}, .label = "PRESS 2", .paper = kCardBack},
    {.rect = {272, 128, 96, 144}, .label = "PRESS 3", .paper = kCardBack},
    {.rect = {384, 128, 96, 144}, .label = "PRESS 4", .paper = kCardBack},
    {.rect = {496, 128, 96, 144}, .label = "PRESS 5", .paper = kCardBack},
    {.rect = {32, 278, 96, 20}, .label = "DEALER", .paper = kLabelPaper},
};
// The title box spans x 444 to 634 and y 310 to 390, below the card places, which end at 128 + 144
// = 272, and below the dealer caption, which ends at 298. The credit box ends at 496 + 114 = 610;
// less one digit of 18 this gives 592, the x the credit also has on the main screen.
inline constexpr Scene kDoubleScene = {.title = "DOUBLE",
                                       .subtitle = "PICK A CARD HIGHER THAN THE DEALER'S",
                                       .panels = kDoublePanels,
                                       .title_box = {444, 310, 190, 80},
                                       .ornament = "",
                                       .glows = {}};

// Cards are 96 x 144, exactly the size of the card places in kDoublePanels, so an open card covers
// its place together with the PRESS caption; change both sizes together. The card path has two
// placeholders, and the joker has a file and entry of its own outside that family. Pick.bmp is as
// wide as a card, so at a card's x it lines up with both edges.
inline constexpr Art kDoubleArt[] = {
    {.path = "Ulmarek\\Graphics\\Double\\back.bmp",
     .kind = Kind::Background,
     .width = 640,
     .height = 480,
     .base = kFelt,
     .accent = kGold,
     .ink = Rgb(0xFFF2D0),
     .scene = &kDoubleScene},
    {.path = "Ulmarek\\Fonts\\DblFont.bmp",
     .kind = Kind::Digits,
     .width = 18,
     .height = 30,
     .base = kInkPaper,
     .accent = Rgb(0x302000),
     .ink = kGold},
    {.path = "Ulmarek\\Fonts\\RiskStep.bmp",
     .kind = Kind::Digits,
     .width = 22,
     .height = 34,
     .base = kInkPaper,
     .accent = Rgb(0x300000),
     .ink = Rgb(0xFF5A30)},
    {.path = "Ulmarek\\Graphics\\Double\\Cards\\{}\\{}.bmp",
     .kind = Kind::Card,
     .width = 96,
     .height = 144,
     .base = kFelt,
     .accent = kGold},
    {.path = "Ulmarek\\Graphics\\Double\\Cards\\Joker.bmp",
     .kind = Kind::Card,
     .width = 96,
     .height = 144,
     .base = kFelt,
     .accent = kGold,
     .param = 15},
    {.path = "Ulmarek\\Graphics\\Double\\Pick.bmp",
     .kind = Kind::Panel,
     .width = 96,
     .height = 24,
     .base = kGold,
     .accent = Rgb(0xFFF2D0),
     .ink = kInkPaper,
     .label = "\u25B2 YOURS \u25B2"},
};

// ---- The climbing bonus ----
inline constexpr Colour kRock = Rgb(0x5A5248);
// Paper of the ground and the ledges in kLedges, darker than kRock so that they stand out against
// the rock face.
inline constexpr Colour kLedge = Rgb(0x3A3028);
// Base of the First ropes and of RopeMem.bmp. The Second and Last ropes have their own shades as
// literals in kBonusArt, so a change here leaves those two families as they are.
inline constexpr Colour kRope = Rgb(0xC89A50);
// Paper of the bonus panel's number boxes and base of BnsFont.bmp; the two must stay equal for the
// digits to merge with their boxes.
inline constexpr Colour kBonusInk = Rgb(0x0C0A08);
// Blue, where the man by the fire wears the brown kCoat, so the two figures differ although both
// use Shape::Man and kSkin.
inline constexpr Colour kClimberCoat = Rgb(0x1E5AA0);

// The ground and the five ledges, each where a level's ropes hang from (the ground 5520, then every
// 1024 rows up, the summit at 448); the summit's title above.
inline constexpr ScenePanel kLedges[] = {
    {.rect = {0, 5520, 640, 80}, .label = "", .paper = kLedge},  {.rect = {0, 4496, 640, 24}, .label = "", .paper = kLedge},
    {.rect = {0, 3472, 640, 24}, .label = "", .paper = kLedge},  {.rect = {0, 2448, 640, 24}, .label = "", .paper = kLedge},
    {.rect = {0, 1424, 640, 24}, .label = "", .paper = kLedge},  {.rect = {0, 448, 640, 32}, .label = "", .paper = kLedge},
};
// Coordinates run over the whole 5600-row rock face rather than one 480-row screen. The title
// takes rows 120 to 240, clear of the summit ledge at 448. The ledges lie 1024 apart except for
// the last step, 1424 - 448 = 976, which is exactly the height of the rope pictures.
inline constexpr Scene kRockScene = {.title = "THE SUMMIT", .subtitle = "ULMAREK", .panels = kLedges,
                                     .title_box = {0, 120, 320, 120}};

// The panel: total bet right-aligned at 176, win at 400, credit at 592; column prizes below.
inline constexpr ScenePanel kBonusPanels[] = {
    {.rect = {80, 0, 116, 30}, .label = "", .paper = kBonusInk},
    {.rect = {300, 0, 118, 30}, .label = "", .paper = kBonusInk},
    {.rect = {496, 0, 114, 30}, .label = "", .paper = kBonusInk},
};
// No title is given and the title box has no area, so the strip holds only its number boxes. They
// fill the top 30 of the panel's 64 rows, leaving 34 below for the 26-row Null.bmp boxes of the
// column prizes. The win box ends at 300 + 118 = 418, one 18-wide digit right of the win's x of
// 400.
inline constexpr Scene kPanelScene = {.panels = kBonusPanels, .title_box = {0, 0, 0, 0}};

// The climber's counterpart of ManStrip. The height is a parameter here because the poses differ:
// standing and climbing are 112 high, falling is 96 high and 128 wide. It too must be constexpr to
// be used inside kBonusArt.
constexpr Art Climber(std::string_view path, int width, int height, Motion motion) {
    return {.path = path, .kind = Kind::Figure, .width = width, .height = height, .base = kClimberCoat,
            .accent = Rgb(0xD04020), .ink = kSkin, .shape = Shape::Man, .motion = motion};
}

// Back.bmp is 5600 high because the ground box of kLedges ends there, at 5520 + 80; moving the
// ground means changing both. The rope families and RopeMem.bmp share 48 x 976, so one can be
// drawn exactly over another. Several colours come in pairs that must change together: Eyes has
// the dark accent of Caves as its base and EyesN that of RCaves, BnsPrize matches Null.bmp, and
// ExtraFnt matches ExtraC.bmp.
inline constexpr Art kBonusArt[] = {
    {.path = "Ulmarek\\Graphics\\Bonus\\Back.bmp", .kind = Kind::Background, .width = 640, .height = 5600,
     .base = kRock, .accent = Rgb(0xA0C0E0), .ink = Rgb(0xFFFFFF), .scene = &kRockScene},
    {.path = "Ulmarek\\Graphics\\Bonus\\Ropes\\First\\{}.bmp", .kind = Kind::Frame, .width = 48, .height = 976,
     .base = kRope, .accent = Rgb(0x806030)},
    {.path = "Ulmarek\\Graphics\\Bonus\\Ropes\\Second\\{}.bmp", .kind = Kind::Frame, .width = 48, .height = 976,
     .base = Rgb(0xB88A48), .accent = Rgb(0x806030)},
    {.path = "Ulmarek\\Graphics\\Bonus\\Ropes\\Last\\{}.bmp", .kind = Kind::Frame, .width = 48, .height = 976,
     .base = Rgb(0xD8B060), .accent = Rgb(0x806030)},
    {.path = "Ulmarek\\Graphics\\Bonus\\RopeMem.bmp", .kind = Kind::Frame, .width = 48, .height = 976,
     .base = kRope, .accent = Rgb(0x806030)},
    {.path = "Ulmarek\\Graphics\\Bonus\\Caves\\{}.bmp", .kind = Kind::Figure, .width = 112, .height = 80,
     .base = Rgb(0x2A2420), .accent = Rgb(0x0A0806), .shape = Shape::Door, .motion = Motion::Opened},
    {.path = "Ulmarek\\Graphics\\Bonus\\RCaves\\{}.bmp", .kind = Kind::Figure, .width = 112, .height = 80,
     .base = Rgb(0x1A1612), .accent = Rgb(0x050404), .shape = Shape::Door, .motion = Motion::Opened},
    {.path = "Ulmarek\\Graphics\\Bonus\\Eyes.bmp", .kind = Kind::Figure, .width = 48, .height = 24,
     .base = Rgb(0x0A0806), .accent = Rgb(0xFFE040), .ink = Rgb(0xFFE040), .shape = Shape::Lamp, .motion = Motion::Blink},
    {.path = "Ulmarek\\Graphics\\Bonus\\EyesN.bmp", .kind = Kind::Figure, .width = 48, .height = 24,
     .base = Rgb(0x050404), .accent = Rgb(0xC04020), .ink = Rgb(0xC04020), .shape = Shape::Lamp, .motion = Motion::Blink},
    {.path = "Ulmarek\\Graphics\\Bonus\\Arrow.bmp", .kind = Kind::Figure, .width = 24, .height = 32,
     .base = Rgb(0xFFE040), .accent = Rgb(0xC08000), .ink = Rgb(0xFFE040), .glyph = "\u25BC", .shape = Shape::Glyph},
    {.path = "Ulmarek\\Graphics\\Bonus\\Panel.bmp", .kind = Kind::Background, .width = 640, .height = 64,
     .base = Rgb(0x302418), .accent = Rgb(0xF0A040), .scene = &kPanelScene},
    {.path = "Ulmarek\\Graphics\\Bonus\\Null.bmp", .kind = Kind::Panel, .width = 96, .height = 26,
     .base = Rgb(0x604020), .accent = Rgb(0xF0A040)},
    {.path = "Ulmarek\\Graphics\\Bonus\\Marks.bmp", .kind = Kind::Figure, .width = 128, .height = 96,
     .base = Rgb(0x302418), .accent = Rgb(0xFFD040), .ink = Rgb(0xFFFFFF), .label = "SUMMIT!", .shape = Shape::Star},
    {.path = "Ulmarek\\Graphics\\Bonus\\ExtraC.bmp", .kind = Kind::Panel, .width = 224, .height = 40,
     .base = Rgb(0x802010), .accent = Rgb(0xFFD040), .label = "SUPER PRIZE"},
    {.path = "Ulmarek\\Fonts\\BnsFont.bmp", .kind = Kind::Digits, .width = 18, .height = 30, .base = kBonusInk,
     .accent = Rgb(0x300000), .ink = Rgb(0xFF8A30)},
    {.path = "Ulmarek\\Fonts\\BnsPrize.bmp", .kind = Kind::Digits, .width = 12, .height = 22, .base = Rgb(0x604020),
     .accent = Rgb(0x302000), .ink = Rgb(0xFFE080)},
    {.path = "Ulmarek\\Fonts\\ExtraFnt.bmp", .kind = Kind::Digits, .width = 18, .height = 30, .base = Rgb(0x802010),
     .accent = Rgb(0x300000), .ink = Rgb(0xFFE060)},
    Climber("Ulmarek\\Graphics\\Bonus\\Stand.bmp", 96, 112, Motion::None),
    Climber("Ulmarek\\Graphics\\Bonus\\ClimRope.bmp", 96, 112, Motion::Grow),
    Climber("Ulmarek\\Graphics\\Bonus\\Crawl.bmp", 96, 112, Motion::Shake),
    Climber("Ulmarek\\Graphics\\Bonus\\Climb.bmp", 128, 112, Motion::Rise),
    {.path = "Ulmarek\\Graphics\\Bonus\\Hand.bmp", .kind = Kind::Figure, .width = 96, .height = 64,
     .base = Rgb(0x1A1612), .accent = Rgb(0x70905A), .ink = Rgb(0x90B070), .glyph = "\u261D", .shape = Shape::Glyph,
     .motion = Motion::Grow},
    {.path = "Ulmarek\\Graphics\\Bonus\\Beat.bmp", .kind = Kind::Figure, .width = 128, .height = 96,
     .base = Rgb(0xFFD040), .accent = Rgb(0xFF6020), .shape = Shape::Star, .motion = Motion::Explode},
    Climber("Ulmarek\\Graphics\\Bonus\\Fall.bmp", 128, 96, Motion::Spin),
    Climber("Ulmarek\\Graphics\\Bonus\\Insert.bmp", 128, 112, Motion::Bounce),
    {.path = "Ulmarek\\Graphics\\Bonus\\PutFlag.bmp", .kind = Kind::Figure, .width = 160, .height = 176,
     .base = Rgb(0xC02020), .accent = Rgb(0xFFFFFF), .ink = Rgb(0xFFFFFF), .label = "ULMAREK", .glyph = "\u2691",
     .shape = Shape::Glyph, .motion = Motion::Grow},
};

// A sample composition of the main screen. The background comes first because it fills the whole
// 640 x 480 and the rest lies on it, and the cap follows the man it sits on. The three tiles stand
// 112 apart from x 48, the reel spacing. The sample credit of 1250 is right-aligned at 592: four
// digits of 18 run from 538 to 610, inside the box from 500 to 612.
inline constexpr Placement kScreen[] = {
    {.path = "Ulmarek\\Graphics\\MainBack.bmp"},
    {.path = "Ulmarek\\Graphics\\Tile\\3.bmp", .x = 48, .y = 64},
    {.path = "Ulmarek\\Graphics\\Tile\\5.bmp", .x = 160, .y = 64},
    {.path = "Ulmarek\\Graphics\\Tile\\0.bmp", .x = 272, .y = 64},
    {.path = "Ulmarek\\Graphics\\Man\\Flame.bmp", .x = 224, .y = 384, .frame = 3},
    {.path = "Ulmarek\\Graphics\\Man\\Glasses.bmp", .x = 320, .y = 384, .frame = 3},
    {.path = "Ulmarek\\Graphics\\Cap\\Cap.bmp", .x = 352, .y = 368},
    {.path = "Ulmarek\\Graphics\\BotMess\\Info.bmp", .x = 448, .y = 400},
    {.path = "Ulmarek\\Fonts\\BackFont.bmp", .x = 592, .y = 0, .number = 1250, .align = 1},
};
// A sample of the bonus with the number panel, the climber and the arrow over his head; the tall
// rock face is not placed. The arrow ends at row 236 + 32 = 268, 17 rows above the climber's
// picture at 285. The path names must be repeated exactly as they stand in kBonusArt.
inline constexpr Placement kClimb[] = {
    {.path = "Ulmarek\\Graphics\\Bonus\\Panel.bmp"},
    {.path = "Ulmarek\\Graphics\\Bonus\\Stand.bmp", .x = 144, .y = 285},
    {.path = "Ulmarek\\Graphics\\Bonus\\Arrow.bmp", .x = 188, .y = 236},
};
// Each preview refers to a Placement array and does not hold one, so these arrays need static
// storage for the constexpr initialiser to be valid. The double-up has no preview here.
inline constexpr Preview kPreviews[] = {{.title = "Ulmarek main screen", .items = kScreen},
                                        {.title = "Ulmarek bonus", .items = kClimb}};

}  // namespace Ulmarek::art

// Game 2's pictures and sounds: size and look of every asset "Drovan.dat" holds: the main screen
// with its gramophone, the talking head's pieces, the double-up's cans, the cork bonus and its
// extra stage of covered dishes. Read by the art generator (tools/artgen) through the game's
// registry entry; the game's module code does not include this file.
#pragma once

#include <span>

#include "art/ArtTable.h"
#include "art/SlotLayout.h"
#include "games/drovan/Drovan_GameConfig.h"

namespace Drovan::art {

using namespace artgen;

// The palette below is shared between scenes and separate pictures, so that pieces drawn apart
// match when they meet on the screen. Change a colour here rather than at one of its uses.
inline constexpr Colour kNavy = Rgb(0x143C8C);
inline constexpr Colour kBrass = Rgb(0xF0C850);
// Ground of the scenes' number fields and of the digit fonts BetFont, BackFont, DblFont, RiskStep,
// BnsFont and Yellow.
inline constexpr Colour kPaper = Rgb(0x08122A);
// Base of both the resting bonus symbol, Tile\0, and its popping version, Tile\Corc.
inline constexpr Colour kWine = Rgb(0x6A1424);
inline constexpr Colour kCork = Rgb(0xB07A40);
// Ink of the head in the scenes and of its moving eyes and mouth, and base of both hand pictures;
// a different tone in one of them would show as a patch on the face.
inline constexpr Colour kSkin = Rgb(0xF0C8A0);
inline constexpr Colour kHairColour = Rgb(0x3A2418);
// Base of most message panels and also of HlpFont, DoubleTo and the Quote picture, so that digits
// set on such a panel have the panel's own ground.
inline constexpr Colour kMessage = Rgb(0x1A2C62);
inline constexpr Colour kCream = Rgb(0xFFF2D0);

// Describes a plain picture with an optional caption. The ink is fixed to cream; a picture that
// needs another ink or a scene has to be written out in full or use another helper.
constexpr Art Picture(std::string_view path, Kind kind, int w, int h, Colour base, Colour accent,
                      std::string_view label = {}) {
    // Fields not named here, such as shape, motion and scene, keep the defaults of Art.
    return {.path = path,
            .kind = kind,
            .width = w,
            .height = h,
            .base = base,
            .accent = accent,
            .ink = kCream,
            .label = label};
}
// Describes a drawn shape, with its movement if it has one. The optional arguments go by position,
// so a caller that gives only over must still pass an ink and empty texts for label and glyph, as
// the eyes and the mouth do. The entry keeps the pointer in over, not a copy, which is why the
// underlays are constants at namespace scope.
constexpr Art Figure(std::string_view path, int w, int h, Shape shape, Motion motion, Colour base,
                     Colour accent, Colour ink = kCream, std::string_view label = {},
                     std::string_view glyph = {}, const Underlay* over = nullptr) {
    return {.path = path,
            .kind = Kind::Figure,
            .width = w,
            .height = h,
            .base = base,
            .accent = accent,
            .ink = ink,
            .label = label,
            .glyph = glyph,
            .shape = shape,
            .motion = motion,
            .over = over};
}
// The opaque pieces of the head and the gramophone, drawn over the main screen's background where
// they stand, so they join it.
inline constexpr Underlay kOverGramophone = {.path = "Drovan\\Graphics\\MainBack.bmp", .x = 319, .y = 384};
// Same position as on the main screen, other background: the gramophone stands at (319, 384) on
// every screen, but each picture has to join the ground of its own.
inline constexpr Underlay kOverDblGramophone = {
    .path = "Drovan\\Graphics\\Double\\back.bmp", .x = 319, .y = 384};
inline constexpr Underlay kOverBonusGramophone = {
    .path = "Drovan\\Graphics\\Bonus\\Back.bmp", .x = 319, .y = 384};
// The eyes' place on the main screen. The head's box starts at (192, 360), so they lie 32 to the
// right and 24 down in it; if the head moves in kHead, this and kOverMouth must move by the same
// amount.
inline constexpr Underlay kOverEyes = {.path = "Drovan\\Graphics\\MainBack.bmp", .x = 224, .y = 384};
// The mouth's place, 29 to the right and 54 down in the head's box. Its 70 x 24 pixels end at
// (291, 438), well inside the box, which ends at (316, 480).
inline constexpr Underlay kOverMouth = {.path = "Drovan\\Graphics\\MainBack.bmp", .x = 221, .y = 414};
// The hand is 96 wide and so reaches x = 219, 27 pixels into the head's box that starts at 192;
// the ground under it therefore includes a strip of the head. The preview places Hand.bmp at the
// same point.
inline constexpr Underlay kOverHand = {.path = "Drovan\\Graphics\\MainBack.bmp", .x = 123, .y = 384};
// On the double-up the hand stands one pixel further left and 22 higher than on the main screen,
// which is why it has a picture of its own, DblHand.bmp.
inline constexpr Underlay kOverDblHand = {.path = "Drovan\\Graphics\\Double\\back.bmp", .x = 122, .y = 362};
// Describes a set of digits. The caller chooses the ground and the ink; the ground should equal
// the colour of the field the number is written on, or each digit shows as a box.
constexpr Art Digits(std::string_view path, int w, int h, Colour base, Colour ink) {
    return {.path = path,
            .kind = Kind::Digits,
            .width = w,
            .height = h,
            .base = base,
            .accent = Rgb(0x000000),
            .ink = ink};
}
// Describes a reel symbol. Size and ink are fixed here so that all tiles agree: at 96 x 112 they
// fit the preview's grid, whose columns lie 112 apart (x = 48, 160, 272), leaving 16 pixels
// between neighbours, while the rows, also 112 apart, touch.
constexpr Art Symbol(std::string_view path, Colour base, Colour accent, Shape shape,
                     std::string_view label = {}, std::string_view glyph = {}, Motion motion = Motion::None) {
    return {.path = path,
            .kind = Kind::Symbol,
            .width = 96,
            .height = 112,
            .base = base,
            .accent = accent,
            .ink = kCream,
            .label = label,
            .glyph = glyph,
            .shape = shape,
            .motion = motion,
            .param = 18};
}
// A sound has no size or colours; its tone alone says what is generated.
constexpr Art SoundArt(std::string_view path, Tone tone) {
    return {.path = path, .kind = Kind::Sound, .tone = tone};
}
// Describes one message panel. All have the same 192 x 64 size, so one can replace another in the
// same place: at the preview's (446, 410) a panel ends at (638, 474), just inside the 640 x 480
// screen. Only the line win passes a scene, for its number fields.
constexpr Art Message(std::string_view path, Colour base, std::string_view label,
                      const Scene* scene = nullptr) {
    return {.path = path,
            .kind = Kind::Panel,
            .width = 192,
            .height = 64,
            .base = base,
            .accent = kBrass,
            .ink = kCream,
            .label = label,
            .scene = scene};
}
// One gramophone for all screens, differing only in the ground it is drawn over. The default is
// the main screen; the help page's picture passes nullptr and is joined to no background. At y =
// 384 its 96 rows end exactly at the screen's lower edge, 480.
constexpr Art Gramophone(std::string_view path, const Underlay* over = &kOverGramophone) {
    return Figure(path, 112, 96, Shape::Glyph, Motion::Spin, Rgb(0x5A3010), kBrass, kBrass, "", "\u266B",
                  over);
}

// ---- Main screen -------------------------------------------------------------------------------

inline constexpr ScenePanel kMainPanels[] = {
    {.rect = {2, 41, 24, 22}, .label = "", .paper = kPaper},
    {.rect = {610, 41, 28, 22}, .label = "", .paper = kPaper},
    {.rect = {40, 7, 88, 22}, .label = "TOTAL BET", .paper = kNavy},
    {.rect = {132, 0, 68, 36}, .label = "", .paper = kPaper},
    {.rect = {244, 7, 40, 22}, .label = "LINES", .paper = kNavy},
    {.rect = {288, 0, 120, 36}, .label = "", .paper = kPaper},
    {.rect = {420, 7, 46, 22}, .label = "CREDIT", .paper = kNavy},
    {.rect = {470, 0, 146, 36}, .label = "", .paper = kPaper},
    // The parlour's wood band under the reels, where the head and the gramophone stand.
    {.rect = {-12, 404, 664, 90}, .label = "", .paper = Rgb(0x3A2214)},
};
// The head stands on every screen he is lent to; his eyes, mouth and hand move over it.
inline constexpr SceneFigure kHead[] = {
    {.shape = Shape::DrovanHead,
     .rect = {192, 360, 124, 120},
     .base = Rgb(0x2A3A6A),
     .accent = kHairColour,
     .ink = kSkin},
};
// The title box ends at x = 12 + 110 = 122, right before the pointing hand, which starts at 123; a
// wider title would run under the hand. The head is painted into the background here, and the
// character pictures are shown on top of it.
inline constexpr Scene kMainScene = {.title = "DROVAN",
                                     .subtitle = "THE CORK PARLOUR",
                                     .panels = kMainPanels,
                                     .reels = &artgen::slot::kReels,
                                     .title_box = {12, 404, 110, 60},
                                     .figures = kHead};

// Left part of the line win panel. The box ends at x = 78, clear of the number fields that start
// at 84.
inline constexpr Rect kPrizeTitle = {6, 4, 72, 48};
// Two empty fields, one above the other, in the panel's own coordinates: they take rows 8 to 30
// and 32 to 54 of its 64 and end at x = 184 of its 192.
inline constexpr ScenePanel kPrizePanels[] = {
    {.rect = {84, 8, 100, 22}, .label = "", .paper = kPaper},
    {.rect = {84, 32, 100, 22}, .label = "", .paper = kPaper},
};
// Gives a place for the title but no text; the words LINE WIN are the label of the Message that
// uses this scene.
inline constexpr Scene kPrizeScene = {.panels = kPrizePanels, .title_box = kPrizeTitle};

// Indexed by symbol number, in the same order as the Tile pictures: name 0, CORK, belongs to
// Tile\0.bmp and name 8, CHERRY, to Tile\8.bmp. Reordering one list without the other puts wrong
// names beside the pays.
inline constexpr std::string_view kNames[] = {"CORK",    "CROWN",  "WILD",  "BELL",  "BAR",
                                              "DIAMOND", "GRAPES", "LEMON", "CHERRY"};
// The number in kRules1, kRules4 and kRules5 is that of the help page showing them. The rules are
// fixed text, not derived from GameConfig, so a change to the game's mathematics has to be carried
// over here by hand.
inline constexpr std::string_view kRules1[] = {
    "Wins pay left to right on played lines, times the bet per line; the highest win per line is paid.",
    "The wild stands in for bell, bar, diamond, grapes, lemon and cherry."};
// Two rules, not three: the last two literals have no comma between them and join into one text,
// with the space before the closing quote keeping the words apart.
inline constexpr std::string_view kRules4[] = {
    "Three or more corks open the cork bonus: open the five corks with 1-5. Each holds a prize or the exit.",
    "Five prizes lead to the extra stage: 2 lifts the left cover, 4 the right. A chicken wins a super "
    "prize."};
// Names buttons and numbers of lines in words, so it must follow any change of the button layout
// or of the line choices.
inline constexpr std::string_view kRules5[] = {
    "After a win press UP to risk it: pick a can higher than the dealer's to double the win.",
    "DOWN takes the win. LEFT chooses lines, RIGHT the bet per line, 1-5 play 1, 3, 5, 7 or 9 lines."};
// A view of the configured pay table, so the help pages show the very entries the mathematics
// holds, with no second list to keep up.
inline constexpr auto kPays = std::span(GameConfig.Math.PayTable);
// The pay table is split after 12 entries: page 1 takes the first 12 and page 2 whatever remains,
// so a table of 20 would show 12 and 8. It must not have fewer than 12 entries, or the subspans
// would reach past its end. The page count 5 is repeated in each entry and has to be raised in all
// of them when a page is added.
inline constexpr HelpPage kHelp[] = {
    {.title = "PAYTABLE",
     .pays = kPays.subspan(0, 12),
     .symbol_names = kNames,
     .rules = kRules1,
     .page = 1,
     .pages = 5,
     .symbol_pictures = "Drovan\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAYTABLE",
     .pays = kPays.subspan(12),
     .symbol_names = kNames,
     .page = 2,
     .pages = 5,
     .symbol_pictures = "Drovan\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAY LINES", .lines = GameConfig.Math.Lines, .first_line = 1, .page = 3, .pages = 5},
    {.title = "CORK BONUS", .rules = kRules4, .page = 4, .pages = 5},
    {.title = "RISK AND BUTTONS", .rules = kRules5, .page = 5, .pages = 5},
};
// Index i counts from 0 while file names count from 1, so Page1.bmp takes kHelp[0]. It must stay
// within 0 to 4.
constexpr Art HelpArt(std::string_view path, int i) {
    // Keeps the address of the page, which lasts because kHelp is a constant with static storage.
    return {.path = path,
            .kind = Kind::Help,
            .width = 640,
            .height = 480,
            .base = Rgb(0x0E1A3A),
            .accent = kBrass,
            .help = &kHelp[i]};
}

// The background's path is repeated in the underlays for the head, hand and gramophone and in the
// preview; renaming it means changing it there as well. The nine numbered tiles follow the order
// of kNames. The line pictures use one entry for a whole numbered set, with {} in the path in
// place of the number, and take their lines from tables shared with other code in artgen::slot.
inline constexpr Art kArt[] = {
    {.path = "Drovan\\Graphics\\MainBack.bmp",
     .kind = Kind::Background,
     .width = 640,
     .height = 480,
     .base = kNavy,
     .accent = kBrass,
     .ink = kCream,
     .scene = &kMainScene},
    Symbol("Drovan\\Graphics\\Tile\\0.bmp", kWine, kCork, Shape::Can, "BONUS"),
    Symbol("Drovan\\Graphics\\Tile\\1.bmp", Rgb(0x6A1A7A), Rgb(0xFFD060), Shape::Crown, "CROWN"),
    Symbol("Drovan\\Graphics\\Tile\\2.bmp", Rgb(0x1A5A3A), Rgb(0xFFD060), Shape::Man, "WILD"),
    Symbol("Drovan\\Graphics\\Tile\\3.bmp", Rgb(0x1E4E9E), Rgb(0xFFE080), Shape::Bell),
    Symbol("Drovan\\Graphics\\Tile\\4.bmp", Rgb(0x8A1E1E), Rgb(0xE8E8E8), Shape::Bar),
    Symbol("Drovan\\Graphics\\Tile\\5.bmp", Rgb(0x2E2A80), Rgb(0x80E0FF), Shape::Gem),
    Symbol("Drovan\\Graphics\\Tile\\6.bmp", Rgb(0x4A2A6A), Rgb(0xC080FF), Shape::Grapes),
    Symbol("Drovan\\Graphics\\Tile\\7.bmp", Rgb(0x1E7AB0), Rgb(0xFFE080), Shape::Lemon),
    Symbol("Drovan\\Graphics\\Tile\\8.bmp", Rgb(0x2A8A3A), Rgb(0xFF4040), Shape::Cherry),
    // The bonus symbol's cork pops over the frames of the bonus intro.
    Symbol("Drovan\\Graphics\\Tile\\Corc.bmp", kWine, Rgb(0xFFE060), Shape::Can, "BONUS", {}, Motion::Pulse),
    Picture("Drovan\\Graphics\\Tile\\Null.bmp", Kind::Panel, 96, 320, Rgb(0x808080), Rgb(0x808080)),
    {.path = "Drovan\\Graphics\\Lines\\Normal\\{}.bmp",
     .kind = Kind::Line,
     .width = 560,
     .line = &artgen::slot::kWinLines},
    {.path = "Drovan\\Graphics\\Lines\\Stricted\\{}.bmp",
     .kind = Kind::Line,
     .width = 560,
     .line = &artgen::slot::kSelectionLines},
    {.path = "Drovan\\Graphics\\Lines\\Light.bmp",
     .kind = Kind::Lamps,
     .width = 32,
     .height = 32,
     .param = 9},
    Digits("Drovan\\Fonts\\BetFont.bmp", 11, 20, kPaper, kBrass),
    Digits("Drovan\\Fonts\\BackFont.bmp", 20, 36, kPaper, Rgb(0xFF8A40)),
    Digits("Drovan\\Fonts\\HlpFont.bmp", 12, 18, kMessage, Rgb(0xFFE080)),
    Digits("Drovan\\Fonts\\DoubleTo.bmp", 14, 22, kMessage, kCream),
    Picture("Drovan\\Graphics\\WinCapt.bmp", Kind::Panel, 40, 22, kNavy, kBrass, "WIN"),
    Picture("Drovan\\Graphics\\Init.bmp", Kind::Panel, 520, 136, Rgb(0x401010), kBrass,
            "OUT OF ORDER - PLEASE CALL THE ATTENDANT"),
    Picture("Drovan\\Graphics\\Credit.bmp", Kind::Panel, 360, 60, Rgb(0x401010), kBrass, "CREDIT TOO HIGH"),
    // Registered by the template, never shown: the game has no high-bet indicator.
    Picture("Drovan\\Graphics\\FireBlwr.bmp", Kind::Panel, 16, 16, Rgb(0x401010), kBrass),
    Message("Drovan\\Graphics\\BotMess\\Info.bmp", kMessage, "PLACE YOUR BET"),
    Message("Drovan\\Graphics\\BotMess\\TakeRisk.bmp", Rgb(0x206838), "TAKE OR RISK"),
    Message("Drovan\\Graphics\\BotMess\\Double.bmp", kMessage, "DOUBLE TO"),
    Message("Drovan\\Graphics\\BotMess\\CllAtndt.bmp", Rgb(0x802020), "CALL ATTENDANT"),
    Message("Drovan\\Graphics\\BotMess\\PrzLine.bmp", kMessage, "LINE WIN", &kPrizeScene),
    Picture("Drovan\\Graphics\\BotMess\\Quote.bmp", Kind::Panel, 20, 22, kMessage, kBrass, "?"),
    HelpArt("Drovan\\Graphics\\Help\\Page1.bmp", 0),
    HelpArt("Drovan\\Graphics\\Help\\Page2.bmp", 1),
    HelpArt("Drovan\\Graphics\\Help\\Page3.bmp", 2),
    HelpArt("Drovan\\Graphics\\Help\\Page4.bmp", 3),
    HelpArt("Drovan\\Graphics\\Help\\Page5.bmp", 4),
    Gramophone("Drovan\\Graphics\\gramphn.bmp"),
    Gramophone("Drovan\\Graphics\\Help\\gramphn.bmp", nullptr),
};

// The phrases strip: phrase n in frame n - 1 (1 double-up win, 2 loss, 3 tie, 6 call attendant),
// each written in its own colour, shown inside the opened bubble.
constexpr Art Phrase(std::string_view text, Colour ink) {
    // Describes one frame of the strip, so it has no path of its own. The text's colour goes into
    // base, not ink, and the 124 x 60 size repeats that of the Frases.bmp entry, which must stay
    // equal to it.
    return {
        .kind = Kind::Figure, .width = 124, .height = 60, .base = ink, .label = text, .shape = Shape::Words};
}
// The position decides which phrase appears: number 6, CALL THE ATTENDANT!, stands at index 5. New
// phrases belong at the end, and looks_count in the Frases.bmp entry, written by hand as 8, must
// grow with them.
inline constexpr Art kPhrases[] = {
    Phrase("YOU WIN!", Rgb(0x2A9A3A)),   Phrase("BAD LUCK!", Rgb(0xC02828)),
    Phrase("A DRAW!", Rgb(0x2A5AC0)),    Phrase("WELL, WELL!", Rgb(0x404858)),
    Phrase("TRY AGAIN!", Rgb(0x8A3AB0)), Phrase("CALL THE ATTENDANT!", Rgb(0xD06010)),
    Phrase("GOOD LUCK!", Rgb(0x2A9A3A)), Phrase("CHEERS!", Rgb(0xB08010)),
};

// The double-up's cans stand in niches of this colour, in the scene and in their pictures alike.
inline constexpr Colour kCanNiche = Rgb(0x0E2A5A);

// ---- The talking head ---------------------------------------------------------------------------

inline constexpr Art kCharacterArt[] = {
    Figure("Drovan\\Graphics\\Drovan\\Hair.bmp", 96, 24, Shape::DrovanHair, Motion::None, kHairColour,
           kHairColour),
    // The eyes and the mouth are his own face again, moved: they join the head they stand on.
    Figure("Drovan\\Graphics\\Drovan\\EyeRoll.bmp", 64, 30, Shape::DrovanEyes, Motion::None, Rgb(0x2A3A6A),
           kHairColour, kSkin, "", "", &kOverEyes),
    Figure("Drovan\\Graphics\\Drovan\\EyeBlink.bmp", 64, 30, Shape::DrovanEyes, Motion::Blink, Rgb(0x2A3A6A),
           kHairColour, kSkin, "", "", &kOverEyes),
    Figure("Drovan\\Graphics\\Drovan\\EyeRound.bmp", 64, 30, Shape::DrovanEyes, Motion::Spin, Rgb(0x2A3A6A),
           kHairColour, kSkin, "", "", &kOverEyes),
    Figure("Drovan\\Graphics\\Drovan\\Mouse.bmp", 70, 24, Shape::DrovanMouth, Motion::Open, Rgb(0x2A3A6A),
           kHairColour, kSkin, "", "", &kOverMouth),
    // His pointing hand rises in its coat sleeve beside him.
    Figure("Drovan\\Graphics\\Drovan\\Hand.bmp", 96, 96, Shape::Hand, Motion::Open, kSkin, Rgb(0x2A3A6A),
           kCream, "", "", &kOverHand),
    Figure("Drovan\\Graphics\\Drovan\\DblHand.bmp", 96, 96, Shape::Hand, Motion::Open, kSkin, Rgb(0x2A3A6A),
           kCream, "", "", &kOverDblHand),
    // A sparkle at his raised fingertips while he makes his point.
    Figure("Drovan\\Graphics\\Drovan\\Finger.bmp", 48, 40, Shape::Star, Motion::None, kBrass, Rgb(0xFFF4C0)),
    Figure("Drovan\\Graphics\\AnmFrase.bmp", 200, 90, Shape::Bubble, Motion::Grow, Rgb(0xFFFFFF),
           Rgb(0x203040), Rgb(0x203040)),
    {.path = "Drovan\\Graphics\\Frases.bmp",
     .kind = Kind::Figure,
     .width = 124,
     .height = 60,
     .base = Rgb(0xFFFFFF),
     .accent = Rgb(0x203040),
     .ink = Rgb(0x203040),
     .label = "WELL, WELL!",
     .shape = Shape::Words,
     .looks = kPhrases,
     .looks_count = 8},
};

// Sounds of one family differ mainly in pitch so that they can be told apart: Hold1 to Hold5 climb
// from 900 to 1300 in steps of 100, and Tone1 to Tone4 rise from 587 to 880, the last also being
// longer, with four notes instead of three.
inline constexpr Art kSoundArt[] = {
    SoundArt("Drovan\\Sounds\\Tone1.wav",
             {.sound = Sound::Chime, .pitch = 587, .ms = 380, .notes = 3, .step = 4}),
    SoundArt("Drovan\\Sounds\\Tone2.wav",
             {.sound = Sound::Chime, .pitch = 659, .ms = 380, .notes = 3, .step = 4}),
    SoundArt("Drovan\\Sounds\\Tone3.wav",
             {.sound = Sound::Chime, .pitch = 740, .ms = 380, .notes = 3, .step = 4}),
    SoundArt("Drovan\\Sounds\\Tone4.wav",
             {.sound = Sound::Chime, .pitch = 880, .ms = 480, .notes = 4, .step = 4}),
    SoundArt("Drovan\\Sounds\\Hold1.wav", {.sound = Sound::Click, .pitch = 900, .ms = 80}),
    SoundArt("Drovan\\Sounds\\Hold2.wav", {.sound = Sound::Click, .pitch = 1000, .ms = 80}),
    SoundArt("Drovan\\Sounds\\Hold3.wav", {.sound = Sound::Click, .pitch = 1100, .ms = 80}),
    SoundArt("Drovan\\Sounds\\Hold4.wav", {.sound = Sound::Click, .pitch = 1200, .ms = 80}),
    SoundArt("Drovan\\Sounds\\Hold5.wav", {.sound = Sound::Click, .pitch = 1300, .ms = 80}),
    SoundArt("Drovan\\Sounds\\Credit.wav", {.sound = Sound::Coin, .pitch = 1320, .ms = 600}),
    SoundArt("Drovan\\Sounds\\Forward.wav", {.sound = Sound::Whoosh, .pitch = 800, .ms = 300}),
    SoundArt("Drovan\\Sounds\\OpenCard.wav", {.sound = Sound::Whoosh, .pitch = 1200, .ms = 200}),
    SoundArt("Drovan\\Sounds\\OpenUser.wav",
             {.sound = Sound::Chime, .pitch = 784, .ms = 500, .notes = 3, .step = 5}),
    SoundArt("Drovan\\Sounds\\Bet.wav", {.sound = Sound::Click, .pitch = 1400, .ms = 90}),
    SoundArt("Drovan\\Sounds\\Rotate.wav", {.sound = Sound::Loop, .pitch = 120, .ms = 500}),
    SoundArt("Drovan\\Sounds\\Stop.wav", {.sound = Sound::Click, .pitch = 300, .ms = 120}),
    SoundArt("Drovan\\Sounds\\Money.wav", {.sound = Sound::Coin, .pitch = 1760, .ms = 120}),
    SoundArt("Drovan\\Sounds\\BnsIntro.wav", {.sound = Sound::Fanfare, .pitch = 523, .ms = 1800}),
    SoundArt("Drovan\\Sounds\\CorcOpen.wav", {.sound = Sound::Boom, .pitch = 400, .ms = 250}),
    SoundArt("Drovan\\Sounds\\ExtrOpen.wav", {.sound = Sound::Whoosh, .pitch = 600, .ms = 500}),
    SoundArt("Drovan\\Sounds\\ExtraWin.wav", {.sound = Sound::Fanfare, .pitch = 659, .ms = 1500}),
    SoundArt("Drovan\\Sounds\\GoExtra.wav",
             {.sound = Sound::Chime, .pitch = 523, .ms = 1200, .notes = 5, .step = 3}),
    SoundArt("Drovan\\Sounds\\WaitExtr.wav", {.sound = Sound::Tone, .pitch = 440, .ms = 150}),
};

// ---- The double-up ------------------------------------------------------------------------------

inline constexpr ScenePanel kDoublePanels[] = {
    {.rect = {96, 0, 114, 36}, .label = "", .paper = kPaper},
    {.rect = {96, 38, 114, 18}, .label = "YOUR WIN", .paper = kNavy},
    {.rect = {304, 0, 114, 36}, .label = "", .paper = kPaper},
    {.rect = {304, 38, 114, 18}, .label = "AT STAKE", .paper = kNavy},
    {.rect = {476, 0, 136, 36}, .label = "", .paper = kPaper},
    {.rect = {476, 38, 136, 18}, .label = "CREDIT", .paper = kNavy},
    {.rect = {336, 62, 64, 38}, .label = "", .paper = kPaper},
    {.rect = {228, 70, 104, 20}, .label = "RISK STEP", .paper = kNavy},
    {.rect = {-12, 404, 664, 90}, .label = "", .paper = Rgb(0x3A2214)},
};
// A closed can standing in its niche at column x.
constexpr SceneFigure ClosedCan(int x) {
    // Shape, size and niche colour are those of the pictures under Double\Cans, so an opened can
    // drawn at the same corner covers the closed one completely.
    return {.shape = Shape::SuitCan,
            .rect = {x, 112, 96, 144},
            .base = kCanNiche,
            .accent = kBrass,
            .ink = kCream};
}
// Five columns 112 apart, from 43 to 491, each can being 96 wide with 16 pixels between. The head
// is repeated from kHead because a scene takes a single array of figures, so a change to it must
// be made here and in kClosedCorks too.
inline constexpr SceneFigure kClosedCans[] = {
    ClosedCan(43),
    ClosedCan(155),
    ClosedCan(267),
    ClosedCan(379),
    ClosedCan(491),
    {.shape = Shape::DrovanHead,
     .rect = {192, 360, 124, 120},
     .base = Rgb(0x2A3A6A),
     .accent = kHairColour,
     .ink = kSkin},
};
// The title lies in the free area right of the head, below the cans, which end at y = 256, and
// above the wood band, which starts at 404: its box covers 280 to 376.
inline constexpr Scene kDoubleScene = {.title = "RISK",
                                       .subtitle = "PICK A CAN HIGHER THAN THE DEALER'S",
                                       .panels = kDoublePanels,
                                       .title_box = {440, 280, 190, 96},
                                       .figures = kClosedCans};

// Can n and digit picture n belong to the same suit and share a colour: Cans\1 and Digits\1 both
// use 0xB01818. They are also equally wide, 96, so a value can lie across the can without a
// visible edge; a changed suit colour has to be changed in both. The joker has a can but no
// digits. The background's base repeats the value of kCanNiche.
inline constexpr Art kDoubleArt[] = {
    {.path = "Drovan\\Graphics\\Double\\back.bmp",
     .kind = Kind::Background,
     .width = 640,
     .height = 480,
     .base = Rgb(0x0E2A5A),
     .accent = kBrass,
     .ink = kCream,
     .scene = &kDoubleScene},
    Digits("Drovan\\Fonts\\DblFont.bmp", 20, 36, kPaper, kBrass),
    Digits("Drovan\\Fonts\\RiskStep.bmp", 22, 34, kPaper, Rgb(0xFF7A40)),
    Figure("Drovan\\Graphics\\Double\\Cans\\Joker.bmp", 96, 144, Shape::SuitCan, Motion::None, kCanNiche,
           Rgb(0xFFBF1A), Rgb(0x8C1ABF), "JOKER", "\u2605"),
    Figure("Drovan\\Graphics\\Double\\Cans\\0.bmp", 96, 144, Shape::SuitCan, Motion::None, kCanNiche,
           Rgb(0x202020), kCream, "", "\u2660"),
    Figure("Drovan\\Graphics\\Double\\Cans\\1.bmp", 96, 144, Shape::SuitCan, Motion::None, kCanNiche,
           Rgb(0xB01818), kCream, "", "\u2665"),
    Figure("Drovan\\Graphics\\Double\\Cans\\2.bmp", 96, 144, Shape::SuitCan, Motion::None, kCanNiche,
           Rgb(0xC04010), kCream, "", "\u2666"),
    Figure("Drovan\\Graphics\\Double\\Cans\\3.bmp", 96, 144, Shape::SuitCan, Motion::None, kCanNiche,
           Rgb(0x1A5A2A), kCream, "", "\u2663"),
    Digits("Drovan\\Graphics\\Double\\Digits\\0.bmp", 96, 48, Rgb(0x202020), kCream),
    Digits("Drovan\\Graphics\\Double\\Digits\\1.bmp", 96, 48, Rgb(0xB01818), kCream),
    Digits("Drovan\\Graphics\\Double\\Digits\\2.bmp", 96, 48, Rgb(0xC04010), kCream),
    Digits("Drovan\\Graphics\\Double\\Digits\\3.bmp", 96, 48, Rgb(0x1A5A2A), kCream),
    Gramophone("Drovan\\Graphics\\Double\\gramphn.bmp", &kOverDblGramophone),
};

// ---- The cork bonus ------------------------------------------------------------------------------

// The corks stand in niches of this colour, in the scene and in their pictures alike; so do the
// extra stage's dishes.
inline constexpr Colour kCorkNiche = Rgb(0x2A1420);
// The niche has exactly the box of ClosedCork for the same x, so cork and niche cover each other.
constexpr ScenePanel CorkNiche(int x) { return {.rect = {x, 128, 96, 160}, .label = "", .paper = kCorkNiche}; }
// In both stages of the bonus a strip of wood lies above the band, behind the gramophone, which
// one picture shows in both.
inline constexpr ScenePanel kBonusPanels[] = {
    {.rect = {96, 0, 114, 36}, .label = "", .paper = kPaper},
    {.rect = {280, 0, 128, 36}, .label = "", .paper = kPaper},
    {.rect = {476, 0, 136, 36}, .label = "", .paper = kPaper},
    {.rect = {210, 96, 150, 30}, .label = "BONUS WIN", .paper = kNavy},
    {.rect = {366, 92, 150, 36}, .label = "", .paper = kPaper},
    {.rect = {-12, 384, 664, 17}, .label = "", .paper = Rgb(0x3A2214)},
    {.rect = {-12, 404, 664, 90}, .label = "", .paper = Rgb(0x3A2214)},
    CorkNiche(42),
    CorkNiche(154),
    CorkNiche(266),
    CorkNiche(378),
    CorkNiche(490),
};
// A closed cork in its bottle, standing in its niche at column x.
constexpr SceneFigure ClosedCork(int x) {
    // The 96 x 160 size and the colours match CorcAnm.bmp and Corc.bmp, which replace the closed
    // cork when it is opened.
    return {.shape = Shape::Cork, .rect = {x, 128, 96, 160}, .base = kCorkNiche, .accent = kCork, .ink = kCream};
}
// The columns must equal those given to CorkNiche in kBonusPanels: 42 to 490 in steps of 112, one
// pixel left of the double-up's cans.
inline constexpr SceneFigure kClosedCorks[] = {
    ClosedCork(42),
    ClosedCork(154),
    ClosedCork(266),
    ClosedCork(378),
    ClosedCork(490),
    {.shape = Shape::DrovanHead,
     .rect = {192, 360, 124, 120},
     .base = Rgb(0x2A3A6A),
     .accent = kHairColour,
     .ink = kSkin},
};
// The title box fills the space between the corks, which end at y = 128 + 160 = 288, and the strip
// of wood at 384: it runs from 300 to 380.
inline constexpr Scene kBonusScene = {.title = "CORK BONUS",
                                      .subtitle = "OPEN A CORK WITH 1 - 5",
                                      .panels = kBonusPanels,
                                      .title_box = {150, 300, 340, 80},
                                      .figures = kClosedCorks};
// The two niches mirror each other: the left starts 32 pixels from the screen's edge, and the
// right ends at 400 + 208 = 608, 32 before the other edge. Each has a light ledge directly
// beneath, at 112 + 178 = 290. The two wood panels repeat those of kBonusPanels and must stay
// equal to them, as the gramophone's picture is made over the bonus background but shown here too.
// They start at x = -12 and end at 652, so their side edges fall outside the screen.
inline constexpr ScenePanel kExtraPanels[] = {
    {.rect = {96, 0, 114, 36}, .label = "", .paper = kPaper},
    {.rect = {280, 0, 128, 36}, .label = "", .paper = kPaper},
    {.rect = {476, 0, 136, 36}, .label = "", .paper = kPaper},
    {.rect = {366, 92, 150, 36}, .label = "", .paper = kPaper},
    {.rect = {32, 112, 208, 178}, .label = "", .paper = kCorkNiche},
    {.rect = {400, 112, 208, 178}, .label = "", .paper = kCorkNiche},
    {.rect = {32, 290, 208, 20}, .label = "", .paper = Rgb(0xD8D8E0)},
    {.rect = {400, 290, 208, 20}, .label = "", .paper = Rgb(0xD8D8E0)},
    {.rect = {-12, 384, 664, 17}, .label = "", .paper = Rgb(0x3A2214)},
    {.rect = {-12, 404, 664, 90}, .label = "", .paper = Rgb(0x3A2214)},
};
// The title box takes the whole gap between the niches, from x = 240 to 400. The head is the
// shared kHead, as this scene has no other figures.
inline constexpr Scene kExtraScene = {.title = "EXTRA",
                                      .subtitle = "2 LEFT - 4 RIGHT",
                                      .panels = kExtraPanels,
                                      .title_box = {240, 306, 160, 60},
                                      .figures = kHead};

// The extra stage's pictures stand over its background: the arrow between the dishes, the chicken
// and its steam in the left niche (the right one is the same).
inline constexpr Underlay kOverArrow = {.path = "Drovan\\Graphics\\Extra\\Back.bmp", .x = 256, .y = 160};
// The chicken has the niche's left edge and its full width of 208. Its 144 rows end at y = 288,
// just above the ledge at 290.
inline constexpr Underlay kOverChicken = {.path = "Drovan\\Graphics\\Extra\\Back.bmp", .x = 32, .y = 144};
// Centres the 112 wide steam in the 208 wide niche, with 48 pixels on either side, starting at the
// niche's top.
inline constexpr Underlay kOverSteam = {.path = "Drovan\\Graphics\\Extra\\Back.bmp", .x = 80, .y = 112};
// The arrow's frames: to the left dish, to the right one.
inline constexpr Art kArrows[] = {
    {.kind = Kind::Figure, .width = 128, .height = 64, .base = Rgb(0x1A2A3A), .accent = kBrass, .ink = kBrass,
     .glyph = "\u25C0", .shape = Shape::Glyph},
    {.kind = Kind::Figure, .width = 128, .height = 64, .base = Rgb(0x1A2A3A), .accent = kBrass, .ink = kBrass,
     .glyph = "\u25B6", .shape = Shape::Glyph},
};

// Serves both stages, which is why it holds two backgrounds. CorcAnm.bmp is the cork while it
// opens and Corc.bmp the opened one; both have the niche's size and colour, so one can follow the
// other without a jump. The two captions are equally large and can take the same place on an
// opened cork. The arrow's looks_count must match the number of entries in kArrows, and the dish's
// cover has no underlay, unlike the chicken and steam beneath it.
inline constexpr Art kBonusArt[] = {
    {.path = "Drovan\\Graphics\\Bonus\\Back.bmp",
     .kind = Kind::Background,
     .width = 640,
     .height = 480,
     .base = Rgb(0x3A1A2A),
     .accent = kBrass,
     .ink = kCream,
     .scene = &kBonusScene},
    {.path = "Drovan\\Graphics\\Extra\\Back.bmp",
     .kind = Kind::Background,
     .width = 640,
     .height = 480,
     .base = Rgb(0x1A2A3A),
     .accent = kBrass,
     .ink = kCream,
     .scene = &kExtraScene},
    Gramophone("Drovan\\Graphics\\Bonus\\gramphn.bmp", &kOverBonusGramophone),
    Digits("Drovan\\Fonts\\BnsFont.bmp", 20, 36, kPaper, kBrass),
    // The prize is written on the opened cork's tag, just above its caption.
    Digits("Drovan\\Fonts\\CorcFnt.bmp", 10, 12, Rgb(0xE8D8B0), Rgb(0x8A1A1A)),
    Digits("Drovan\\Fonts\\Yellow.bmp", 20, 36, kPaper, Rgb(0xFFE040)),
    Figure("Drovan\\Graphics\\Bonus\\CorcAnm.bmp", 96, 160, Shape::Cork, Motion::Open, kCorkNiche, kCork),
    Figure("Drovan\\Graphics\\Bonus\\Corc.bmp", 96, 160, Shape::Cork, Motion::Opened, kCorkNiche, kCork,
           Rgb(0xE8D8B0)),
    Picture("Drovan\\Graphics\\Bonus\\BetCapt.bmp", Kind::Panel, 56, 20, Rgb(0x8A1A1A), kBrass, "x BET"),
    Picture("Drovan\\Graphics\\Bonus\\ExitCapt.bmp", Kind::Panel, 56, 20, Rgb(0x202020), kBrass, "EXIT"),
    {.path = "Drovan\\Graphics\\Extra\\Arrow.bmp",
     .kind = Kind::Figure,
     .width = 128,
     .height = 64,
     .base = Rgb(0x1A2A3A),
     .accent = kBrass,
     .ink = kBrass,
     .shape = Shape::Glyph,
     .over = &kOverArrow,
     .looks = kArrows,
     .looks_count = 2},
    Figure("Drovan\\Graphics\\Extra\\Chicken.bmp", 208, 144, Shape::RoastChicken, Motion::None, Rgb(0x1A2A3A),
           Rgb(0xD8D8E4), kCream, "", "", &kOverChicken),
    Figure("Drovan\\Graphics\\Extra\\ChcknAnm.bmp", 112, 48, Shape::Steam, Motion::None, Rgb(0x1A2A3A),
           Rgb(0xFFFFFF), kCream, "", "", &kOverSteam),
    Figure("Drovan\\Graphics\\Extra\\Cover.bmp", 208, 176, Shape::Cloche, Motion::None, Rgb(0xB8BCC8),
           Rgb(0xFFFFFF)),
};

// ---- Previews ------------------------------------------------------------------------------------

inline constexpr Placement kScreen[] = {
    {.path = "Drovan\\Graphics\\MainBack.bmp"},
    {.path = "Drovan\\Graphics\\Tile\\3.bmp", .x = 48, .y = 64},
    {.path = "Drovan\\Graphics\\Tile\\0.bmp", .x = 160, .y = 176},
    {.path = "Drovan\\Graphics\\Tile\\1.bmp", .x = 272, .y = 288},
    {.path = "Drovan\\Graphics\\gramphn.bmp", .x = 319, .y = 384},
    {.path = "Drovan\\Graphics\\Drovan\\Hair.bmp", .x = 224, .y = 368},
    {.path = "Drovan\\Graphics\\Drovan\\Hand.bmp", .x = 123, .y = 384, .frame = 2},
    {.path = "Drovan\\Graphics\\AnmFrase.bmp", .x = 242, .y = 380, .frame = 10},
    {.path = "Drovan\\Graphics\\BotMess\\Info.bmp", .x = 446, .y = 410},
    {.path = "Drovan\\Fonts\\BackFont.bmp", .x = 592, .y = 0, .number = 1250, .align = 1},
};
// Shows the main screen as put together from kScreen. The gramophone and the hand are placed at
// the coordinates of kOverGramophone and kOverHand; if one of those moves, its placement must
// follow, or the piece no longer joins the background in the preview.
inline constexpr Preview kPreviews[] = {{.title = "Drovan main screen", .items = kScreen}};

}  // namespace Drovan::art

// Game 3's pictures and sounds: size and looks of every asset "Tabbun.dat" holds: the jungle
// main screen with the monkey below the reels (he stands in the background; his moving parts and
// whole poses are drawn over it where they stand), his helmet, the double-up with its own monkey
// and speech bubble, and the rope bonus with its bananas, falling objects, knocks and the super
// game's two boards. Read by the art generator (tools/artgen) through the game's registry entry;
// the game's module code does not include this file.
//
// The monkey's pictures are Shape::Tabbun figures whose glyph names the pose and where the picture
// stands ("<pose>@x,y"): the painter draws the scene in screen pixels, so every piece lines up with
// the background and with the other pieces.
#pragma once

#include <span>

#include "art/ArtTable.h"
#include "art/SlotLayout.h"
#include "games/tabbun/Tabbun_GameConfig.h"

namespace Tabbun::art {

using namespace artgen;

// Ground of the captions set into the main, double-up and bonus screens. The WIN caption picture
// uses it too: at 52 by 16 it has exactly the size of the LINES label's panel, so while a win is
// shown it replaces that label without a visible edge. Change either size or colour and the old
// label's rim can show.
inline constexpr Colour kLeaf = Rgb(0x1E5A2A);
// The common accent, and also the digit colour of BetFont, DblFont and BnsFont, so a new value
// here recolours numbers as well as trimmings.
inline constexpr Colour kGold = Rgb(0xF5C518);
// Fills the empty number boxes of the three kinds of screen. BetFont, BackFont, DblFont, RiskStep,
// BnsFont and PrizFnt take it as their base as well; keep box and font on the same colour, or the
// digits stand on patches of another shade.
inline constexpr Colour kPaper = Rgb(0x0A1E10);
// The light ink shared by the symbols, the bottom messages and the screen backgrounds.
inline constexpr Colour kCream = Rgb(0xFFF4D0);
// The monkey's main colour. The figures painted into the backgrounds and the pieces laid over them
// both read it, so a blink or a yawn has the same fur as the body behind it.
inline constexpr Colour kFur = Rgb(0x7A4A24);
// Passed as the ink of the monkey's figures, in the backgrounds and in the loose pieces alike, for
// the same reason as the fur.
inline constexpr Colour kFace = Rgb(0xF0C898);
// Ground of the neutral bottom messages, of the quote picture and of the BotMes and DoubleTo
// fonts. The take-or-risk and attendant messages pass colours of their own and do not follow a
// change here.
inline constexpr Colour kMessage = Rgb(0x18402A);

// A piece of the monkey or of his world: pose and screen place in the glyph.
constexpr Art Piece(std::string_view path, int w, int h, std::string_view pose) {
    // The place in the glyph has to agree with the size. "stage+blink@240,400" at 80 by 48 covers
    // x 240 to 319 and y 400 to 447, round the head at (272, 432). Helmet.bmp covers y 368 to 415,
    // so the two overlap from 400 to 415; that is why BlinkH and RoundH exist, with the helmet
    // painted into the pose. Glyphs without "@", such as "rope" or "board", name a picture with no
    // fixed screen place. The text is held as a view, so pass string literals.
    return {.path = path,
            .kind = Kind::Figure,
            .width = w,
            .height = h,
            .base = kFur,
            .accent = kGold,
            .ink = kFace,
            .glyph = pose,
            .shape = Shape::Tabbun};
}
// The base is the ground behind the digits and should be the colour of the surface they are drawn
// on: DoubleTo.bmp passes kMessage because its box in the DOUBLE TO message has that paper. The
// accent is black for every font made here, so only base and ink tell two fonts of the same size
// apart.
constexpr Art Digits(std::string_view path, int w, int h, Colour base, Colour ink) {
    return {.path = path,
            .kind = Kind::Digits,
            .width = w,
            .height = h,
            .base = base,
            .accent = Rgb(0x000000),
            .ink = ink};
}
// Label and glyph are separate: the fruit, bell, bar and gem symbols pass an empty label and leave
// the glyph out, and their shape alone tells them apart. SEVEN does the reverse, with Shape::None
// and the glyph "7". Motion stays None except for the bonus strip, which is the animated twin of
// tile 0.
constexpr Art Symbol(std::string_view path, Colour base, Colour accent, Shape shape, std::string_view label,
                     std::string_view glyph = {}, Motion motion = Motion::None) {
    // One fixed size for tiles and the bonus strip alike, so the strip laid over a bonus symbol
    // during the intro covers its cell exactly. The preview shows the grid this fits: tiles at x
    // 48, 160 and 272 leave 16 pixels between reels (112 - 96), and at y 64, 176 and 288 the rows
    // touch.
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
// A scene is needed only where the message has boxes for numbers, as the line win and DOUBLE TO
// have; the others leave it null and show just their label. The scene is kept as a pointer, so it
// must be a constant that lives as long as the table.
constexpr Art Message(std::string_view path, Colour base, std::string_view label,
                      const Scene* scene = nullptr) {
    // The size is tied to the frame Ramka.bmp: 224 by 80 round 192 by 48 leaves 16 pixels on each
    // side. The preview places them that way, the frame at (416, 400) and the message at (432,
    // 416). Resize one and the other has to follow.
    return {.path = path,
            .kind = Kind::Panel,
            .width = 192,
            .height = 48,
            .base = base,
            .accent = kGold,
            .ink = kCream,
            .label = label,
            .scene = scene};
}
// Only path, kind and tone are set; the picture fields keep their defaults. The path has the form
// TSoundTable builds, prefix\Sounds\<name>.wav, so with the prefix "Tabbun" the name "Tone1" leads
// to "Tabbun\Sounds\Tone1.wav". A file renamed here must be renamed in the game's list of sounds
// too.
constexpr Art SoundArt(std::string_view path, Tone tone) {
    return {.path = path, .kind = Kind::Sound, .tone = tone};
}
// A phrase written inside the open speech bubble.
constexpr Art Phrase(std::string_view path, std::string_view text) {
    // The param of 1 goes with a glyph that holds words to write; the open bubble has the same
    // shape and colours but no param, and its glyph is a pose with a place. At 160 by 64 the
    // phrase is smaller than the 240 by 96 bubble, which leaves 80 pixels of width and 32 of
    // height for the bubble's rim.
    return {.path = path,
            .kind = Kind::Figure,
            .width = 160,
            .height = 64,
            .base = Rgb(0xFFFFFF),
            .accent = Rgb(0x203040),
            .ink = Rgb(0x203040),
            .glyph = text,
            .shape = Shape::Tabbun,
            .param = 1};
}

// ---- Main screen -------------------------------------------------------------------------------

inline constexpr ScenePanel kMainPanels[] = {
    {.rect = {8, 46, 28, 26}, .label = "", .paper = kPaper},
    {.rect = {590, 46, 28, 26}, .label = "", .paper = kPaper},
    {.rect = {36, 4, 60, 14}, .label = "BET", .paper = kLeaf},
    // The digit boxes hold their numbers: the total bet ends at 176, the lines (or in their place
    // the win) at 370 (402), the credit at 610.
    {.rect = {92, 14, 90, 36}, .label = "", .paper = kPaper},
    // The lines' label lies where the win caption covers it while a win is shown.
    {.rect = {240, 0, 52, 16}, .label = "LINES", .paper = kLeaf},
    {.rect = {296, 14, 112, 36}, .label = "", .paper = kPaper},
    {.rect = {490, 4, 60, 14}, .label = "CREDIT", .paper = kLeaf},
    {.rect = {486, 14, 130, 34}, .label = "", .paper = kPaper},
};
// The jungle floor below the reels and the monkey standing in it.
inline constexpr SceneFigure kMainFigures[] = {
    {.shape = Shape::Tabbun,
     .rect = {0, 384, 640, 96},
     .base = kFur,
     .accent = kGold,
     .ink = kFace,
     .label = "stage+idle@0,0"},
};
// The title box ends at x 154 (4 + 150), short of x 160 where the widest monkey poses begin, so
// yawning, playing or winning never paints over the title. On the other side those poses end at
// 336, well before the message frame, which the preview puts at 416. The reels come from the
// layout shared with other slot games; moving them here alone would part them from the win lines,
// which use that layout too.
inline constexpr Scene kMainScene = {.title = "TABBUN",
                                     .subtitle = "THE BANANA JUNGLE",
                                     .panels = kMainPanels,
                                     .reels = &artgen::slot::kReels,
                                     .title_box = {4, 404, 150, 72},
                                     .figures = kMainFigures};

// Coordinates inside the 192 by 48 message picture, not on the screen. The title ends at x 82, two
// pixels before the number boxes start.
inline constexpr Rect kPrizeTitle = {6, 4, 76, 40};
// Two boxes, one above the other, for the numbers of a line win. They end at y 22 and y 44, which
// keeps both inside the picture's 48 rows with a gap of two between them.
inline constexpr ScenePanel kPrizePanels[] = {
    {.rect = {84, 2, 100, 20}, .label = "", .paper = kPaper},
    {.rect = {84, 24, 100, 20}, .label = "", .paper = kPaper},
};
// No reels, figures or title text of its own: the words come from the label given to Message, and
// this adds the boxes and the place for the title.
inline constexpr Scene kPrizeScene = {.panels = kPrizePanels, .title_box = kPrizeTitle};
// "DOUBLE TO" above the doubled win, which the game centres at 65 in the picture with the quote
// after it.
inline constexpr ScenePanel kDoublePanelsMsg[] = {{.rect = {20, 20, 130, 26}, .label = "", .paper = kMessage}};
// The title ends at y 20, the row where the number box begins, and the box ends at 46 of the
// picture's 48 rows. The box has the message's own colour, so it cannot be seen and only keeps the
// space free. The DoubleTo digits are 22 high and fit its 26 rows.
inline constexpr Scene kDoubleMsgScene = {.panels = kDoublePanelsMsg, .title_box = {4, 1, 184, 19}};

// The index is the symbol number, the same as in the Tile pictures: 0 is the banana, 2 the wild, 8
// the cherry. The pay table pages use the numbers for both names and pictures, so a change of
// order here would put a wrong name beside a right picture.
inline constexpr std::string_view kNames[] = {"BANANAS", "SEVEN",  "WILD",  "BELL",  "BAR",
                                              "DIAMOND", "GRAPES", "LEMON", "CHERRY"};
// Each entry is one rule of the page. The wild's list is symbols 3 to 8, which leaves out the
// bananas (0) and the seven (1). This is plain text that nothing checks against the math: when the
// wild's rule or the way wins are paid changes, change the words too.
inline constexpr std::string_view kRules1[] = {
    "Wins pay left to right on played lines, times the bet per line; the highest win per line is paid.",
    "The wild monkey stands in for bell, bar, diamond, grapes, lemon and cherry."};
// Two rules, not four: literals with no comma between them join into one string. The blank before
// each closing quote separates the words at the seam, and a comma added there would split a
// sentence into two rules.
inline constexpr std::string_view kRules4[] = {
    "Three or more bananas open the rope bonus: pull the five ropes with 1-5. A banana pays a prize "
    "times the total bet; anything else knocks the monkey down and ends the bonus.",
    "At a high bet the monkey wears his helmet: it takes one knock. Five ropes pulled lead to the super "
    "game: 2 picks the left board, 4 the right one."};
// The key names follow the panel's constants in SlotGame.h: kDouble is 38, the up arrow, kStart
// 40, down, kLines 37, left, and kBet 39, right. Keys 1 to 5 give 2k - 1 lines, so 3 plays five.
// If a key is moved there, this text has to be moved by hand.
inline constexpr std::string_view kRules5[] = {
    "After a win press UP to risk it: pick a card higher than the dealer's to double the win.",
    "DOWN takes the win. LEFT chooses lines, RIGHT the bet per line, 1-5 play 1, 3, 5, 7 or 9 lines."};
// A view of the pay table the game itself is configured with, not a copy, so the help pages show
// the multipliers of the game's configuration and follow any change to them when the pictures are
// made again.
inline constexpr auto kPays = std::span(GameConfig.Math.PayTable);
// The pay table is split by position: its first twelve entries go on page 1 and whatever follows
// on page 2, so it must have at least twelve, and a longer table makes only the second page
// fuller. The pay lines too come straight from the configuration. The page numbers count from 1
// while the array counts from 0, and the total of 5 is repeated in each entry, so adding a page
// means changing them all and adding a HelpArt line.
inline constexpr HelpPage kHelp[] = {
    {.title = "PAYTABLE",
     .pays = kPays.subspan(0, 12),
     .symbol_names = kNames,
     .rules = kRules1,
     .page = 1,
     .pages = 5,
     .symbol_pictures = "Tabbun\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAYTABLE",
     .pays = kPays.subspan(12),
     .symbol_names = kNames,
     .page = 2,
     .pages = 5,
     .symbol_pictures = "Tabbun\\Graphics\\Tile\\{}.bmp"},
    {.title = "PAY LINES", .lines = GameConfig.Math.Lines, .first_line = 1, .page = 3, .pages = 5},
    {.title = "ROPE BONUS", .rules = kRules4, .page = 4, .pages = 5},
    {.title = "RISK AND BUTTONS", .rules = kRules5, .page = 5, .pages = 5},
};
// Here i is the array index, one less than the number in the file name: Page1.bmp takes 0 and
// Page5.bmp takes 4. It must stay within 0 to 4.
constexpr Art HelpArt(std::string_view path, int i) {
    // The page is referred to by address, so kHelp has to be a constant with static storage,
    // declared before this function.
    return {.path = path,
            .kind = Kind::Help,
            .width = 640,
            .height = 480,
            .base = Rgb(0x0E2A18),
            .accent = kGold,
            .help = &kHelp[i]};
}

// Everything the main screen and the help need except the monkey's loose pieces and the sounds. A
// path with "{}" is one entry for a family of numbered files, as with the win lines and the
// selection lines. BonusAnm.bmp repeats the base, label and glyph of tile 0 and differs in its
// accent and motion, so that it passes for the same symbol glowing; restyle the two together.
inline constexpr Art kArt[] = {
    {.path = "Tabbun\\Graphics\\Back.bmp",
     .kind = Kind::Background,
     .width = 640,
     .height = 480,
     .base = kLeaf,
     .accent = kGold,
     .ink = kCream,
     .scene = &kMainScene},
    Symbol("Tabbun\\Graphics\\Tile\\0.bmp", Rgb(0x1E6A2A), Rgb(0xFFE060), Shape::Tabbun, "BONUS", "banana"),
    Symbol("Tabbun\\Graphics\\Tile\\1.bmp", Rgb(0xB01818), Rgb(0xFFD040), Shape::None, "SEVEN", "7"),
    Symbol("Tabbun\\Graphics\\Tile\\2.bmp", Rgb(0x6A3A1A), Rgb(0xFFD060), Shape::Tabbun, "WILD", "face"),
    Symbol("Tabbun\\Graphics\\Tile\\3.bmp", Rgb(0x1E4E9E), Rgb(0xFFE080), Shape::Bell, {}),
    Symbol("Tabbun\\Graphics\\Tile\\4.bmp", Rgb(0x8A1E1E), Rgb(0xE8E8E8), Shape::Bar, {}),
    Symbol("Tabbun\\Graphics\\Tile\\5.bmp", Rgb(0x2E2A80), Rgb(0x80E0FF), Shape::Gem, {}),
    Symbol("Tabbun\\Graphics\\Tile\\6.bmp", Rgb(0x4A2A6A), Rgb(0xC080FF), Shape::Grapes, {}),
    Symbol("Tabbun\\Graphics\\Tile\\7.bmp", Rgb(0x1E7AB0), Rgb(0xFFE080), Shape::Lemon, {}),
    Symbol("Tabbun\\Graphics\\Tile\\8.bmp", Rgb(0x2A8A3A), Rgb(0xFF4040), Shape::Cherry, {}),
    // The bananas glow over the three frames of the bonus intro.
    Symbol("Tabbun\\Graphics\\Tile\\BonusAnm.bmp", Rgb(0x1E6A2A), Rgb(0xFFF0A0), Shape::Tabbun, "BONUS",
           "banana", Motion::Pulse),
    {.path = "Tabbun\\Graphics\\Tile\\Null.bmp",
     .kind = Kind::Panel,
     .width = 96,
     .height = 320,
     .base = Rgb(0x808080),
     .accent = Rgb(0x808080)},
    {.path = "Tabbun\\Graphics\\Lines\\Normal\\{}.bmp",
     .kind = Kind::Line,
     .width = 560,
     .height = 0,
     .line = &artgen::slot::kWinLines},
    {.path = "Tabbun\\Graphics\\Lines\\Stricted\\{}.bmp",
     .kind = Kind::Line,
     .width = 560,
     .height = 0,
     .line = &artgen::slot::kSelectionLines},
    {.path = "Tabbun\\Graphics\\Lines\\Light.bmp",
     .kind = Kind::Lamps,
     .width = 32,
     .height = 32,
     .param = 9},
    Digits("Tabbun\\Fonts\\BetFont.bmp", 11, 20, kPaper, kGold),
    Digits("Tabbun\\Fonts\\BackFont.bmp", 18, 30, kPaper, Rgb(0xFFB030)),
    Digits("Tabbun\\Fonts\\BotMes.bmp", 12, 18, kMessage, Rgb(0xFFE080)),
    Digits("Tabbun\\Fonts\\DoubleTo.bmp", 14, 22, kMessage, Rgb(0xFFFFFF)),
    {.path = "Tabbun\\Graphics\\WinCapt.bmp",
     .kind = Kind::Panel,
     .width = 52,
     .height = 16,
     .base = kLeaf,
     .accent = kGold,
     .label = "WIN"},
    {.path = "Tabbun\\Graphics\\Init.bmp",
     .kind = Kind::Panel,
     .width = 520,
     .height = 136,
     .base = Rgb(0x401010),
     .accent = Rgb(0xF0C040),
     .label = "OUT OF ORDER - PLEASE CALL THE ATTENDANT"},
    {.path = "Tabbun\\Graphics\\Credit.bmp",
     .kind = Kind::Panel,
     .width = 360,
     .height = 60,
     .base = Rgb(0x401010),
     .accent = Rgb(0xF0C040),
     .label = "CREDIT TOO HIGH"},
    // The bottom message's frame: a bamboo frame round the message, open in the middle.
    {.path = "Tabbun\\Graphics\\BotMess\\Ramka.bmp",
     .kind = Kind::Frame,
     .width = 224,
     .height = 80,
     .base = Rgb(0xC8A050),
     .accent = Rgb(0x6A4A18)},
    Message("Tabbun\\Graphics\\BotMess\\Info.bmp", kMessage, "PLACE YOUR BET"),
    Message("Tabbun\\Graphics\\BotMess\\TakeRisk.bmp", Rgb(0x2A6A20), "TAKE OR RISK"),
    Message("Tabbun\\Graphics\\BotMess\\Double.bmp", kMessage, "DOUBLE TO", &kDoubleMsgScene),
    Message("Tabbun\\Graphics\\BotMess\\CllAtndt.bmp", Rgb(0x802020), "CALL ATTENDANT"),
    Message("Tabbun\\Graphics\\BotMess\\PrzLine.bmp", kMessage, "LINE WIN", &kPrizeScene),
    {.path = "Tabbun\\Graphics\\BotMess\\Quote.bmp",
     .kind = Kind::Panel,
     .width = 20,
     .height = 22,
     .base = kMessage,
     .accent = kGold,
     .label = "?"},
    HelpArt("Tabbun\\Graphics\\Help\\Page1.bmp", 0),
    HelpArt("Tabbun\\Graphics\\Help\\Page2.bmp", 1),
    HelpArt("Tabbun\\Graphics\\Help\\Page3.bmp", 2),
    HelpArt("Tabbun\\Graphics\\Help\\Page4.bmp", 3),
    HelpArt("Tabbun\\Graphics\\Help\\Page5.bmp", 4),
};

// The monkey of the main screen: his head at (272, 432) below the reels.
inline constexpr Art kCharacterArt[] = {
    Piece("Tabbun\\Graphics\\Tabbun\\Breathe.bmp", 112, 32, "stage+breathe@224,448"),
    Piece("Tabbun\\Graphics\\Tabbun\\Crease.bmp", 112, 32, "stage+crease@224,416"),
    Piece("Tabbun\\Graphics\\Tabbun\\Zanoy.bmp", 176, 96, "stage+yawn@160,384"),
    Piece("Tabbun\\Graphics\\Tabbun\\Blink.bmp", 80, 48, "stage+blink@240,400"),
    Piece("Tabbun\\Graphics\\Tabbun\\Round.bmp", 80, 48, "stage+round@240,400"),
    Piece("Tabbun\\Graphics\\Tabbun\\Play.bmp", 176, 96, "stage+play@160,384"),
    Piece("Tabbun\\Graphics\\Tabbun\\Win.bmp", 176, 96, "stage+win@160,384"),
    Piece("Tabbun\\Graphics\\Tabbun\\Bonus.bmp", 176, 96, "stage+bonus@160,384"),
    Piece("Tabbun\\Graphics\\Tabbun\\Helmet.bmp", 80, 48, "helmet@240,368"),
    Piece("Tabbun\\Graphics\\Tabbun\\ZanoyH.bmp", 80, 48, "yawnhelmet@240,368"),
    Piece("Tabbun\\Graphics\\Tabbun\\BlinkH.bmp", 80, 48, "stage+blink+helmet@240,400"),
    Piece("Tabbun\\Graphics\\Tabbun\\RoundH.bmp", 80, 48, "stage+round+helmet@240,400"),
    Piece("Tabbun\\Graphics\\Tabbun\\PlayH.bmp", 96, 48, "helmet@224,368"),
    Piece("Tabbun\\Graphics\\Tabbun\\WinH.bmp", 96, 48, "helmet@224,368"),
    Piece("Tabbun\\Graphics\\Tabbun\\BonusH.bmp", 80, 48, "bonushelmet@240,368"),
};

// The numbered sounds form series: the Hold clicks rise from 900 to 1300 in steps of 100, and the
// line tones rise from Tone1 to Tone4, the last one longer and with a fourth note. The game plays
// them as a base index plus k, so the series must have no missing number. The order of this table
// does not set the bank's order, which comes from the names given to TSoundTable. Keep spellings
// such as "EetBanan" and "ExtrLoss" as they are, since files are found by name.
inline constexpr Art kSoundArt[] = {
    SoundArt("Tabbun\\Sounds\\Tone1.wav",
             {.sound = Sound::Chime, .pitch = 523, .ms = 360, .notes = 3, .step = 4}),
    SoundArt("Tabbun\\Sounds\\Tone2.wav",
             {.sound = Sound::Chime, .pitch = 587, .ms = 360, .notes = 3, .step = 4}),
    SoundArt("Tabbun\\Sounds\\Tone3.wav",
             {.sound = Sound::Chime, .pitch = 659, .ms = 360, .notes = 3, .step = 4}),
    SoundArt("Tabbun\\Sounds\\Tone4.wav",
             {.sound = Sound::Chime, .pitch = 784, .ms = 460, .notes = 4, .step = 4}),
    SoundArt("Tabbun\\Sounds\\Hold1.wav", {.sound = Sound::Click, .pitch = 900, .ms = 80}),
    SoundArt("Tabbun\\Sounds\\Hold2.wav", {.sound = Sound::Click, .pitch = 1000, .ms = 80}),
    SoundArt("Tabbun\\Sounds\\Hold3.wav", {.sound = Sound::Click, .pitch = 1100, .ms = 80}),
    SoundArt("Tabbun\\Sounds\\Hold4.wav", {.sound = Sound::Click, .pitch = 1200, .ms = 80}),
    SoundArt("Tabbun\\Sounds\\Hold5.wav", {.sound = Sound::Click, .pitch = 1300, .ms = 80}),
    SoundArt("Tabbun\\Sounds\\Credit.wav", {.sound = Sound::Coin, .pitch = 1320, .ms = 600}),
    SoundArt("Tabbun\\Sounds\\Forward.wav", {.sound = Sound::Whoosh, .pitch = 800, .ms = 300}),
    SoundArt("Tabbun\\Sounds\\OpenCard.wav", {.sound = Sound::Whoosh, .pitch = 1200, .ms = 200}),
    SoundArt("Tabbun\\Sounds\\OpenUser.wav",
             {.sound = Sound::Chime, .pitch = 784, .ms = 500, .notes = 3, .step = 5}),
    SoundArt("Tabbun\\Sounds\\Bet.wav", {.sound = Sound::Click, .pitch = 1400, .ms = 90}),
    SoundArt("Tabbun\\Sounds\\Rotate.wav", {.sound = Sound::Loop, .pitch = 120, .ms = 500}),
    SoundArt("Tabbun\\Sounds\\Stop.wav", {.sound = Sound::Click, .pitch = 300, .ms = 120}),
    SoundArt("Tabbun\\Sounds\\Money.wav", {.sound = Sound::Coin, .pitch = 1760, .ms = 120}),
    SoundArt("Tabbun\\Sounds\\BnsIntro.wav", {.sound = Sound::Fanfare, .pitch = 523, .ms = 1800}),
    SoundArt("Tabbun\\Sounds\\ExtraWin.wav", {.sound = Sound::Fanfare, .pitch = 659, .ms = 1500}),
    SoundArt("Tabbun\\Sounds\\ExtrLoss.wav", {.sound = Sound::Buzz, .pitch = 110, .ms = 700}),
    SoundArt("Tabbun\\Sounds\\BnsBack.wav", {.sound = Sound::Beat, .pitch = 180, .ms = 2400, .notes = 8}),
    SoundArt("Tabbun\\Sounds\\ExtrOpen.wav", {.sound = Sound::Whoosh, .pitch = 600, .ms = 500}),
    SoundArt("Tabbun\\Sounds\\BonusWin.wav",
             {.sound = Sound::Chime, .pitch = 880, .ms = 700, .notes = 4, .step = 3}),
    SoundArt("Tabbun\\Sounds\\EetBanan.wav", {.sound = Sound::Type, .pitch = 500, .ms = 400, .notes = 4}),
    SoundArt("Tabbun\\Sounds\\BnsLoss.wav", {.sound = Sound::Boom, .pitch = 200, .ms = 500}),
};

// ---- The double-up ------------------------------------------------------------------------------

inline constexpr ScenePanel kDoublePanels[] = {
    {.rect = {96, 14, 100, 36}, .label = "", .paper = kPaper},
    {.rect = {96, 52, 100, 14}, .label = "YOUR WIN", .paper = kLeaf},
    {.rect = {300, 14, 104, 36}, .label = "", .paper = kPaper},
    {.rect = {300, 52, 104, 14}, .label = "AT STAKE", .paper = kLeaf},
    {.rect = {486, 14, 110, 36}, .label = "", .paper = kPaper},
    {.rect = {486, 52, 110, 14}, .label = "CREDIT", .paper = kLeaf},
    {.rect = {340, 80, 60, 30}, .label = "", .paper = kPaper},
    {.rect = {250, 86, 86, 18}, .label = "RISK STEP", .paper = kLeaf},
    // The card places: the dealer's and the four to pick from, face down until turned.
    {.rect = {48, 112, 96, 144}, .label = "", .paper = Rgb(0x124A26)},
    {.rect = {160, 112, 96, 144}, .label = "PRESS 2", .paper = Rgb(0x124A26)},
    {.rect = {272, 112, 96, 144}, .label = "PRESS 3", .paper = Rgb(0x124A26)},
    {.rect = {384, 112, 96, 144}, .label = "PRESS 4", .paper = Rgb(0x124A26)},
    {.rect = {496, 112, 96, 144}, .label = "PRESS 5", .paper = Rgb(0x124A26)},
};
// The title box lies in the free corner: the card places end at y 256 (112 + 144) and the speech
// bubble at x 368 (128 + 240), so a box from (392, 300) touches neither. The card places
// themselves are 112 apart from x 48, the dealer's first, and the place with index k from 1 to 4
// is picked with key k + 1.
inline constexpr Scene kDoubleScene = {.title = "DOUBLE",
                                       .subtitle = "PICK A CARD HIGHER THAN THE DEALER'S",
                                       .panels = kDoublePanels,
                                       .title_box = {392, 300, 240, 90}};

// The looks of one picture, Frases.bmp, so they share its path and size and differ only in the
// words. The position is the frame number: 0 is for a doubled win, 1 for a loss, 2 for a tie, and
// the rest are chatter. Add new phrases at the end, because an insertion would shift the frames
// after it.
inline constexpr Art kPhrases[] = {
    Phrase("Tabbun\\Graphics\\Double\\Tabbun\\Frases.bmp", "YIPPEE! DOUBLED!"),
    Phrase("Tabbun\\Graphics\\Double\\Tabbun\\Frases.bmp", "OUCH! ALL GONE!"),
    Phrase("Tabbun\\Graphics\\Double\\Tabbun\\Frases.bmp", "A TIE? AGAIN!"),
    Phrase("Tabbun\\Graphics\\Double\\Tabbun\\Frases.bmp", "OOH OOH!"),
    Phrase("Tabbun\\Graphics\\Double\\Tabbun\\Frases.bmp", "BANANAS!"),
    Phrase("Tabbun\\Graphics\\Double\\Tabbun\\Frases.bmp", "HIGHER!"),
    Phrase("Tabbun\\Graphics\\Double\\Tabbun\\Frases.bmp", "GO ON!"),
    Phrase("Tabbun\\Graphics\\Double\\Tabbun\\Frases.bmp", "HMM..."),
};
// The marker: frame 0 points at the dealer's card, frame k + 1 at the picked card k.
inline constexpr Art kMarkers[] = {
    Piece("Tabbun\\Graphics\\Double\\Pick.bmp", 96, 24, "marker:DEALER"),
    Piece("Tabbun\\Graphics\\Double\\Pick.bmp", 96, 24, "marker:YOURS"),
    Piece("Tabbun\\Graphics\\Double\\Pick.bmp", 96, 24, "marker:YOURS"),
    Piece("Tabbun\\Graphics\\Double\\Pick.bmp", 96, 24, "marker:YOURS"),
    Piece("Tabbun\\Graphics\\Double\\Pick.bmp", 96, 24, "marker:YOURS"),
};

// Pictures with several looks get a bare pointer and a separate count, so the compiler does not
// notice when they disagree: 5 must match kMarkers and 8 must match kPhrases. Cards are 96 by 144
// like the places drawn for them in the background, and the marker is as wide as a card. The large
// monkey poses stand at (0, 288) and are 192 high, reaching the bottom row exactly, so one fully
// replaces another.
inline constexpr Art kDoubleArt[] = {
    {.path = "Tabbun\\Graphics\\Double\\back.bmp",
     .kind = Kind::Background,
     .width = 640,
     .height = 480,
     .base = Rgb(0x0E3A1E),
     .accent = kGold,
     .ink = kCream,
     .scene = &kDoubleScene},
    Digits("Tabbun\\Fonts\\DblFont.bmp", 18, 30, kPaper, kGold),
    Digits("Tabbun\\Fonts\\RiskStep.bmp", 20, 28, kPaper, Rgb(0xFF7A40)),
    {.path = "Tabbun\\Graphics\\Double\\Cards\\{}\\{}.bmp",
     .kind = Kind::Card,
     .width = 96,
     .height = 144,
     .base = Rgb(0x0E3A1E),
     .accent = kGold},
    {.path = "Tabbun\\Graphics\\Double\\Cards\\Joker.bmp",
     .kind = Kind::Card,
     .width = 96,
     .height = 144,
     .base = Rgb(0x0E3A1E),
     .accent = kGold,
     .param = 15},
    {.path = "Tabbun\\Graphics\\Double\\Pick.bmp",
     .kind = Kind::Figure,
     .width = 96,
     .height = 24,
     .base = kFur,
     .accent = kGold,
     .ink = kFace,
     .glyph = "marker:YOURS",
     .shape = Shape::Tabbun,
     .looks = kMarkers,
     .looks_count = 5},
    // The double-up's monkey: his head at (80, 350).
    Piece("Tabbun\\Graphics\\Double\\Tabbun\\Breathe.bmp", 160, 192, "dbl:breathe@0,288"),
    Piece("Tabbun\\Graphics\\Double\\Tabbun\\BreatheH.bmp", 96, 48, "dbl:helmet@32,288"),
    Piece("Tabbun\\Graphics\\Double\\Tabbun\\Eye.bmp", 32, 40, "dbl:eye@64,320"),
    Piece("Tabbun\\Graphics\\Double\\Tabbun\\EyeH.bmp", 32, 40, "dbl:eyehelmet@64,320"),
    Piece("Tabbun\\Graphics\\Double\\Tabbun\\Win.bmp", 160, 192, "dbl:win@0,288"),
    Piece("Tabbun\\Graphics\\Double\\Tabbun\\WinH.bmp", 64, 48, "dbl:winhelmet@48,288"),
    Piece("Tabbun\\Graphics\\Double\\Tabbun\\Loss.bmp", 160, 192, "dbl:loss@0,288"),
    Piece("Tabbun\\Graphics\\Double\\Tabbun\\Change.bmp", 160, 192, "dbl:tie@0,288"),
    {.path = "Tabbun\\Graphics\\Double\\Tabbun\\AnmFrase.bmp",
     .kind = Kind::Figure,
     .width = 240,
     .height = 96,
     .base = Rgb(0xFFFFFF),
     .accent = Rgb(0x203040),
     .ink = Rgb(0x203040),
     .glyph = "bubble@128,288",
     .shape = Shape::Tabbun},
    {.path = "Tabbun\\Graphics\\Double\\Tabbun\\Frases.bmp",
     .kind = Kind::Figure,
     .width = 160,
     .height = 64,
     .base = Rgb(0xFFFFFF),
     .accent = Rgb(0x203040),
     .ink = Rgb(0x203040),
     .glyph = "HMM...",
     .shape = Shape::Tabbun,
     .param = 1,
     .looks = kPhrases,
     .looks_count = 8},
};

// ---- The rope bonus and its super game --------------------------------------------------------------

inline constexpr ScenePanel kBonusPanels[] = {
    {.rect = {40, 4, 60, 14}, .label = "BET", .paper = kLeaf},
    {.rect = {96, 14, 102, 36}, .label = "", .paper = kPaper},
    {.rect = {250, 4, 60, 14}, .label = "WIN", .paper = kLeaf},
    {.rect = {300, 14, 122, 36}, .label = "", .paper = kPaper},
    {.rect = {490, 4, 60, 14}, .label = "CREDIT", .paper = kLeaf},
    {.rect = {486, 14, 128, 36}, .label = "", .paper = kPaper},
};
// Starts at y 52, just below the number boxes, which end at 50, and fills the rest down to 480 (52
// + 428).
inline constexpr SceneFigure kJungle[] = {
    {.shape = Shape::Tabbun,
     .rect = {0, 52, 640, 428},
     .base = kFur,
     .accent = kGold,
     .ink = kFace,
     .label = "jungle@0,0"},
};
// The super game's ground, with the same rectangle and colours as the jungle; only the scene named
// in the label differs.
inline constexpr SceneFigure kClearing[] = {
    {.shape = Shape::Tabbun,
     .rect = {0, 52, 640, 428},
     .base = kFur,
     .accent = kGold,
     .ink = kFace,
     .label = "clearing@0,0"},
};
// No title and an empty title box, so the only lettering is on the panels: BET, WIN and CREDIT.
inline constexpr Scene kBonusScene = {.panels = kBonusPanels, .title_box = {0, 0, 0, 0}, .figures = kJungle};
// Shares its panels with the rope bonus, so the numbers keep their places when the play moves on
// to the super game.
inline constexpr Scene kExtraScene = {
    .panels = kBonusPanels, .title_box = {0, 0, 0, 0}, .figures = kClearing};

// What a rope drops: a banana (frame 0) or one of three objects that knock the monkey down.
inline constexpr Art kDrops[] = {
    Piece("Tabbun\\Graphics\\Bonus\\Prizes.bmp", 64, 64, "drop:banana"),
    Piece("Tabbun\\Graphics\\Bonus\\Prizes.bmp", 64, 64, "drop:coconut"),
    Piece("Tabbun\\Graphics\\Bonus\\Prizes.bmp", 64, 64, "drop:pot"),
    Piece("Tabbun\\Graphics\\Bonus\\Prizes.bmp", 64, 64, "drop:anvil"),
};

// Places are 80 pixels apart. Idle p starts at x 80p - 16, so Idle3 stands at 224; place 0 would
// start at -16, so its picture begins at the screen's edge instead and its head lies 16 pixels
// further left within it. The helmets need no such exception: they start at 80p + 32, from 32 to
// 432. Pull, Banan and Kill exist once, painted for place 1, and move 80 pixels per place: Pull,
// at -16 for place 1, belongs at 144 for place 3. The count of 4 must match kDrops.
inline constexpr Art kBonusArt[] = {
    {.path = "Tabbun\\Graphics\\Bonus\\Back.bmp",
     .kind = Kind::Background,
     .width = 640,
     .height = 480,
     .base = Rgb(0x0E2A18),
     .accent = kGold,
     .ink = kCream,
     .scene = &kBonusScene},
    {.path = "Tabbun\\Graphics\\Extra\\back.bmp",
     .kind = Kind::Background,
     .width = 640,
     .height = 480,
     .base = Rgb(0x0E2A18),
     .accent = kGold,
     .ink = kCream,
     .scene = &kExtraScene},
    Digits("Tabbun\\Fonts\\BnsFont.bmp", 18, 30, kPaper, kGold),
    Digits("Tabbun\\Fonts\\PrizFnt.bmp", 14, 22, kPaper, Rgb(0xFFE040)),
    Digits("Tabbun\\Fonts\\ExtraFnt.bmp", 20, 32, Rgb(0x3A2410), Rgb(0xFFE040)),
    Piece("Tabbun\\Graphics\\Bonus\\Ropes\\{}.bmp", 48, 304, "rope"),
    {.path = "Tabbun\\Graphics\\Bonus\\Prizes.bmp",
     .kind = Kind::Figure,
     .width = 64,
     .height = 64,
     .base = kFur,
     .accent = kGold,
     .ink = kFace,
     .glyph = "drop:banana",
     .shape = Shape::Tabbun,
     .looks = kDrops,
     .looks_count = 4},
    // The bonus monkey: his head at (80 p + 64, 334) at place p.
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\Idle0.bmp", 128, 192, "bonus0:idle@0,288"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\Idle1.bmp", 128, 192, "bonus1:idle@64,288"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\Idle2.bmp", 128, 192, "bonus2:idle@144,288"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\Idle3.bmp", 128, 192, "bonus3:idle@224,288"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\Idle4.bmp", 128, 192, "bonus4:idle@304,288"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\Idle5.bmp", 128, 192, "bonus5:idle@384,288"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\Idle0H.bmp", 64, 48, "bonus0:helmet@32,288"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\Idle1H.bmp", 64, 48, "bonus1:helmet@112,288"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\Idle2H.bmp", 64, 48, "bonus2:helmet@192,288"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\Idle3H.bmp", 64, 48, "bonus3:helmet@272,288"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\Idle4H.bmp", 64, 48, "bonus4:helmet@352,288"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\Idle5H.bmp", 64, 48, "bonus5:helmet@432,288"),
    // Drawn at the place: the picture's own corner stands for place 1's.
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\Pull.bmp", 208, 192, "bonus1:pull@-16,288"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\PullH.bmp", 208, 192, "bonus1:pull+helmet@-16,288"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\Banan.bmp", 128, 288, "bonus1:eat@64,192"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\BananH.bmp", 128, 288, "bonus1:eat+helmet@64,192"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\Kill.bmp", 128, 288, "bonus1:knock@80,192"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\Stars.bmp", 128, 208, "bonus1:stars@80,272"),
    Piece("Tabbun\\Graphics\\Bonus\\Tabbun\\KillH.bmp", 128, 288, "bonus1:bonk+helmet@80,192"),
    // The super game: the monkey between the boards, his head at (304 + 16 f, 334).
    Piece("Tabbun\\Graphics\\Extra\\Select.bmp", 160, 192, "super:select@240,288"),
    Piece("Tabbun\\Graphics\\Extra\\SelectH.bmp", 64, 48, "super:helmet@272,288"),
    Piece("Tabbun\\Graphics\\Extra\\Tablo.bmp", 128, 160, "board"),
    Piece("Tabbun\\Graphics\\Extra\\TabWin.bmp", 128, 160, "board:win"),
    Piece("Tabbun\\Graphics\\Extra\\TabLoss.bmp", 128, 160, "board:loss"),
    Piece("Tabbun\\Graphics\\Extra\\WinR.bmp", 160, 192, "super:winleft@240,288"),
    Piece("Tabbun\\Graphics\\Extra\\WinRH.bmp", 160, 192, "super:winleft+helmet@240,288"),
    Piece("Tabbun\\Graphics\\Extra\\WinL.bmp", 160, 192, "super:winright@240,288"),
    Piece("Tabbun\\Graphics\\Extra\\WinLH.bmp", 160, 192, "super:winright+helmet@240,288"),
    Piece("Tabbun\\Graphics\\Extra\\LossL.bmp", 160, 192, "super:lossleft@240,288"),
    Piece("Tabbun\\Graphics\\Extra\\LossLH.bmp", 64, 48, "super:lossleft+helmet@272,288"),
    Piece("Tabbun\\Graphics\\Extra\\LossR.bmp", 160, 192, "super:lossright@240,288"),
    Piece("Tabbun\\Graphics\\Extra\\LossRH.bmp", 64, 48, "super:lossright+helmet@288,288"),
};

// ---- Previews ------------------------------------------------------------------------------------

inline constexpr Placement kScreen[] = {
    {.path = "Tabbun\\Graphics\\Back.bmp"},
    {.path = "Tabbun\\Graphics\\Tile\\3.bmp", .x = 48, .y = 64},
    {.path = "Tabbun\\Graphics\\Tile\\0.bmp", .x = 160, .y = 176},
    {.path = "Tabbun\\Graphics\\Tile\\2.bmp", .x = 272, .y = 288},
    {.path = "Tabbun\\Graphics\\Tabbun\\Breathe.bmp", .x = 224, .y = 448},
    {.path = "Tabbun\\Graphics\\Tabbun\\Helmet.bmp", .x = 240, .y = 368},
    {.path = "Tabbun\\Graphics\\BotMess\\Ramka.bmp", .x = 416, .y = 400},
    {.path = "Tabbun\\Graphics\\BotMess\\Info.bmp", .x = 432, .y = 416},
    {.path = "Tabbun\\Fonts\\BackFont.bmp", .x = 592, .y = 17, .number = 1250, .align = 1},
};
// A mock-up put together from the pictures above, so its paths must name entries of those tables.
// The monkey's pieces repeat the places written in their glyphs, Breathe at (224, 448) and Helmet
// at (240, 368); move a pose there and it must be moved here too. The sample credit's x of 592 is
// one 18-pixel digit short of 610, where the credit box expects its number to end.
inline constexpr Preview kPreviews[] = {{.title = "Tabbun main screen", .items = kScreen}};

}  // namespace Tabbun::art

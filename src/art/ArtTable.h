// The vocabulary of the per-module art tables: what each registered picture, animation strip and
// sound looks or sounds like. A module's table sits next to its code as constexpr data written with
// designated initializers; the generator walks what the module registered and looks every asset up
// here for its size and looks. Header-only; besides the standard library it uses only the engine's
// colour key and the game mathematics' table types, so line pictures and help pages take a game's
// own lines and pay table.
//
// Fields of Art must be given in declaration order (designated initializers), for example
//   {.path = "Selector\\Graphics\\Bar.bmp", .kind = Kind::Frame, .width = 139, .height = 139,
//    .base = Rgb(0xFFD040), .accent = Rgb(0xFF8000)}
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/KeyColour.h"
#include "math/MathConfig.h"

namespace artgen {

// An RGB colour. Colour keys are written 0xBBGGRR in the program (blue in the high byte); table
// authors write Rgb(0xRRGGBB) as on the web, and FromBGR for keys, so the byte order is explicit.
struct Colour {
    uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Colour&) const = default;
};

constexpr Colour Rgb(uint32_t rrggbb) {
    return {static_cast<uint8_t>(rrggbb >> 16), static_cast<uint8_t>(rrggbb >> 8),
            static_cast<uint8_t>(rrggbb)};
}
constexpr Colour FromBGR(uint32_t bbggrr) {
    return {static_cast<uint8_t>(bbggrr), static_cast<uint8_t>(bbggrr >> 8),
            static_cast<uint8_t>(bbggrr >> 16)};
}
constexpr uint32_t ToBGR(Colour c) {
    return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b) << 16;
}

// The common colour key of transparent pictures (clTransparentKey) as a colour.
inline constexpr Colour kKeyColour = FromBGR(clTransparentKey);
static_assert(kKeyColour.r == 0x48 && kKeyColour.g == 0x00 && kKeyColour.b == 0x50);

// What a picture is; each kind has its own painter.
enum class Kind : uint8_t {
    Background,  // full-screen scene: gradient, title, and the panels where numbers and reels go (scene)
    Panel,       // a plate with a label: messages, captions, buttons, notices; a transparent one
                 // with param is a rail along its bottom param rows
    Digits,      // a digit font: ten equal frames 0..9 (ink on base; transparent fonts leave the key)
    Symbol,      // a reel symbol: glyph or shape on a base cell with its name; param: plain rows at the
                 // bottom (hidden under the window's edge); a safe, door, chest, book, dynamite,
                 // extinguisher or console takes its body colour from ink
    Card,  // a playing card; rank and suit from the path ({suit}, {rank index}) or param; param 15 = joker
    CardBack,  // the back of a card
    Line,      // a pay line over the reels, traced through its cells (line)
    Lamps,     // line lamps: frame i shows the number (i mod param) + 1, lit
    Help,      // a help page (help): pay table, line shapes and rules from the game's tables
    Icon,      // a game's selector icon; param 1 = the greyed variant
    Frame,     // a highlight frame or bar with an empty (transparent) middle
    Figure,    // a drawn object or character (shape) whose frames move (motion); param: rows left
               // empty above it
    Sound,     // a synthesized sound (tone)
};

// The object a Figure draws.
enum class Shape : uint8_t {
    None,
    Man,    // a character: head and shoulders, eyes, smile
    Safe,   // a steel safe with a round dial
    Door,   // a wooden door in its frame
    Chest,  // a treasure chest
    Box,    // a gift box
    Star,   // a star or flare
    Coin,   // a gold coin
    Heart,  // a heart
    Flame,  // a flame
    Lamp,   // a round lamp or bulb
    Bomb,   // a bomb with a burning fuse
    Cloud,  // smoke or steam
    Glyph,  // the glyph field, large, on a disc
    // Classic reel symbols.
    Bell,    // a golden bell
    Cherry,  // two cherries on a stalk
    Lemon,   // a lemon
    Grapes,  // a bunch of grapes
    Bar,     // a BAR plate (label, or "BAR")
    Gem,     // a cut diamond
    Crown,   // a crown with jewels
    Clover,  // a four-leaf clover
    Orange,  // an orange
    Plum,    // a plum
    // Bonus-game props.
    Lock,          // a padlock; Open lifts its shackle
    Key,           // a key
    Bubble,        // a speech bubble holding the label
    Can,           // a tin can with a label band (accent) and the label
    Gold,          // a stack of gold ingots
    Goblet,        // a jewelled goblet
    Book,          // a closed book with a clasp (label on its cover)
    Dynamite,      // a bundle of dynamite sticks whose fuse burns down over the frames
    Extinguisher,  // a fire extinguisher with its hose
    Console,       // a control console: screen, keys and lamps; lit lamps follow the frames
    Desk,          // a man at his desk from the shoulders down, leafing through papers over the frames
    Camera,        // a camera held up in two hands; open raises it to the eye
    SafeHollow,    // a safe whose inside is left empty (transparent), for what it holds to show through
    // The glass character. Glass and HandGlass fill their whole picture and have their walls at the
    // same columns, so the glass's upper part stacked on its foot makes one glass.
    Strawberry,  // a strawberry; a Figure's has a face whose eyes blink
    Glass,       // a glass's upper part with a strawberry in a drink (accent): Spin rolls the berry
                 // round, Blink closes its eyes, Flash makes the glass sparkle
    HandGlass,   // the glass's foot held by a hand from below whose fingers tap it over the frames
                 // (ink: the cuff)
    Hand,        // an open hand on its arm (accent: the sleeve); Open raises it from drooping low
    Ice,         // a heap of ice cubes (base) that rock and clink over the frames
    // Animals, each in its own colours (the parrot's wing in accent); eyes blink, and tails,
    // wings, the trunk and the tongue move with the frames of a moving strip.
    Lion,      // a lion's head in its mane
    Elephant,  // an elephant's head with ears, tusks and trunk
    Giraffe,   // a giraffe's head on its spotted neck
    Zebra,     // a striped zebra's head
    Monkey,    // a monkey's face
    Parrot,    // a red parrot with its long tail
    Snake,     // a coiled snake flicking its tongue
    Frog,      // a frog with bulging eyes
    Turtle,    // a turtle under its shell
    Fish,      // a striped fish
    Bird,      // a small round songbird
    Bush,      // a leafy bush (base colour) filling its box, to hide things behind
    // The sea.
    Gull,     // a gull; its wings beat over the frames (ink: wing tips and eye, accent: beak and feet)
    Fin,      // a shark's fin on the waterline with foam rolling at its foot (accent: foam)
    Dolphin,  // a leaping dolphin (accent: belly and splash)
    Shark,    // a shark rearing from the water, jaws opening over the frames
    Sea,      // open sea from the horizon down, waves widening towards the viewer (accent: crests),
              // param > 0: the sun's glitter at that column; as a strip of its own, a band of near
              // crests rolling over what lies behind it
    Swimmer,  // game 8's man up to his chest in the sea (nothing drawn below the waterline, two
              // thirds down), filling his strip: his head 24 px
              // from its right edge and 18 px below its top; Spin swims, Shake slaps the water,
              // Rise fishes, Bounce kicks a leg up, Grow cheers; Blink is his eyelids alone, the
              // head 24 px into that strip (base: shirt, ink: skin)
    Ham,      // a smoked ham hanging by its string (base: the rind); Opened: its end cut off, showing
              // the cut face (accent)
    Sky,      // a sky down to the horizon with a low sun (accent; param > 0: at that column) and clouds
    // The mountain.
    Rock,  // a rock face: strata, boulders, cracks and grit; param 1: a ledge jutting from it
    Rope,  // a twisted rope hanging the strip's whole height (accent: its grooves)
    Cap,   // a flat cloth cap with its peak (accent: the band)
    Cave,      // rock (base) to the picture's edges round a dark cave mouth (ink)
    CaveShut,  // the same cave with boulders piled in its mouth
    CaveEyes,  // two eyes (accent) glowing in a cave's dark, their lids closing with Blink (base: brows)
    CaveHand,  // a clawed hand (base, accent: claws) reaching out of a cave's dark (ink) past its
               // right post and back over the frames
    Climber,   // game 4's climber, whole body (base: cap and trousers, accent: jacket, ink: skin), his
               // column's rope 40 px from a 96 px strip's left, 56 px of a wider one; None stands,
               // Grow reaches for the rope, Shake climbs it, Rise climbs onto the ledge, Spin
               // falls, Bounce lands dazed
    Flag,      // the climber (base hair, accent jacket, ink skin) on the picture's foot planting a
               // flag over the first half of the frames; then its cloth, the label on it, waves
    Summit,    // the mountain's rocky top rising to a flat tip at the picture's top centre (accent:
               // its lit side, ink: snow)
    Peaks,     // far snowy peaks (base, snow in ink) along the picture's foot
    // Game 2's props.
    RoastChicken,  // a roast chicken on a platter (accent: the platter), steam rising
    SuitCan,       // a tin can filling its picture edge to edge, standing in a niche (base); its paper
                   // label (accent) is a flat band across the middle third, where a card's rank
                   // picture of the same colour joins it, or the label written on it; the suit
                   // (glyph) above and below the band
    DrovanHead,    // game 2's host, head and shoulders: his quiff swept to his left, bushy brows, a
                   // handlebar moustache, a bow tie and waistcoat (base), hair (accent), skin (ink)
    DrovanHair,    // the host's quiff alone, fitted to his head standing 32 px left of and 8 px
                   // above the picture (the head's 124 x 120 box), so it lies on his own
    // Game 3's world: the monkey in every pose and the things round him, named by the glyph
    // ("<pose>@x,y": drawn in screen pixels for a picture standing at (x, y)).
    Tabbun,
    // Game 5's figures.
    FendorMan,  // the man in a cap on his bench, drawn where he sits on the screen and cut to the
                // picture, which stands at param's place (FendorPart): a part of him or the whole
                // man doing something; base: jacket, accent: cap, ink: skin
    Cat,        // a sitting cat; over the frames it looks round and its tail sweeps
    Car,        // a shiny car seen from the front-left (base: paint)
    SuperKey,   // a big key of nine parts; frame k (or param when the strip is still) shows k parts
    Gauge,      // a glass tube on its base; frame k of a filling strip shows k + 1 units of five
    Porch,      // the boards and back wall of the porch where the man and his cat sit
    BarnDoors,  // two wooden doors meeting in the middle, swinging open over the frames to show
                // what stands behind them (left see-through)
    DrovanEyes,    // the host's eyes alone, fitted to his head standing 32 px left of and 24 px above
                   // the picture: Blink lowers his lids, Spin turns his eyes once round, any other
                   // motion rolls them up; only round the eyes the face is painted, so the frames
                   // join the head the picture stands over
    DrovanMouth,   // the host's mouth under his moustache, fitted to his head standing 29 px left of
                   // and 54 px above the picture, opening over the frames
    Cork,          // a bottle's cork in a flat niche (base) filling its picture edge to edge (accent:
                   // the cork, ink: the tag); Open pops it, and opened a tag hangs from the neck
    Cloche,        // a silver dish cover on its rim (accent: its shine)
    Words,         // the label alone, written large in base (a phrase inside a bubble drawn apart)
    Steam,         // wisps of steam rising from the picture's foot (accent), swaying over the frames
    // Game 7's north: people, beasts and spirits of the ice (FigureYaskul.cpp).
    Fisher,       // a fisher in a fur-trimmed parka (base; accent: the fur, ink: the face) with his harpoon
    FisherThrow,  // the fisher throwing his harpoon into the water over the strip's frames
    Catch,        // the fisher hauling up what param names: 0 fish, 1 catfish, 2 squid, 3 mermaid,
                  // 4 drum, 5 walrus, 6 bear (the last two chase him off)
    Catfish,      // a long whiskered catfish (base; accent: its belly)
    Squid,        // a squid with curling arms (base; accent: its spots, ink: the suckers)
    Mermaid,      // a mermaid with long hair (accent: skin, ink: the tail)
    Tambourine,   // a shaman's drum: hide (base) on a painted rim (accent) with its beater (ink)
    Walrus,       // a walrus with tusks and whiskers (ink: the hide)
    Bear,         // a polar bear's head (ink: the fur)
    IceHole,      // a hole in the ice (accent) with dark water (base) glittering over the frames
    Aurora,       // northern lights opening like a curtain over the frames (accent); param 1: the right side
    SpiritEyes,   // two glowing eyes (accent) in the dark; they close with Blink
    Lightning,    // a bolt from a dark sky (accent); param 1: on the right side
    Shaman,       // a drum spirit: a masked figure with a feathered headdress (accent)
    PipCard,      // a card face with one large pip of suit param (0, 1 red; 2, 3 black) and empty corners
    CardCorner,   // a card corner's rank (label) in accent on white; param 1: turned upside down
    CardTurn,     // a card seen turning: frames 0..7 widen to full, 8..13 narrow away; param 1: the back
};

// How the frames of a Figure (or any strip) differ from one another.
enum class Motion : uint8_t {
    None,     // every frame the same picture (a still strip)
    Blink,    // eyes or lights close in the middle frames
    Grow,     // grows from small to full size
    Open,     // a door or lid opens over the frames
    Pulse,    // brightness swells and fades
    Spin,     // turns about its centre
    Bounce,   // jumps up and lands
    Flash,    // alternates lit and dark
    Shake,    // shakes from side to side
    Rise,     // drifts upwards and fades (steam, smoke)
    Explode,  // bursts into pieces
    Opened,   // a door or lid stands fully open in every frame
};

// Synthesized sound shapes.
enum class Sound : uint8_t {
    Tone,     // a clean note with a soft attack (pitch, ms)
    Chime,    // a bell-like rising arpeggio of notes (pitch, notes, step semitones)
    Click,    // a short button click
    Coin,     // a coin ringing: two bright notes
    Whoosh,   // filtered noise sweeping past
    Loop,     // a seamless mechanical loop (reels spinning); its length is whole periods
    Fanfare,  // a short triumphant phrase
    Boom,     // an explosion: low noise with a fast decay
    Buzz,     // a low buzz (loss, refusal)
    Beat,     // hammer beats (notes beats)
    Type,     // typewriter keys (notes keys)
};

struct Tone {
    Sound sound = Sound::Tone;
    int pitch = 660;  // Hz of the first note
    int ms = 200;     // length
    int notes = 3;    // notes, beats or keys
    int step = 4;     // semitones between notes
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// A panel of a background where the program draws numbers (or a label sits).
struct ScenePanel {
    Rect rect = {};
    std::string_view label = {};  // caption above or inside the panel
    Colour paper = {};            // the flat colour of the panel's inside (the digit fonts' base)
};

// The reel window: five reels of three cells.
struct Reels {
    int x = 48, y = 64;  // top-left of reel 0, row 0 on the screen
    int pitch_x = 112, pitch_y = 112;
    int cell_w = 96, cell_h = 112;
    int reels = 5, rows = 3;
    int window_h = 0;  // the visible height of the reels (0: every row whole)
};

// A picture placed on a preview screen of the contact sheet (a module's screen as the program
// composes it) or on a help page. path may name another module's asset on a preview.
struct Placement {
    std::string_view path = {};
    int x = 0, y = 0;
    int frame = 0;
    int number = -1;  // >= 0: draw this number with the digit font path, aligned as a digit font would
    int align = 2;    // 0 left, 1 right, 2 centred (as the engine's digit fonts)
};

// An object standing in a scene (a closed safe, a console), drawn as a Figure of that shape.
struct SceneFigure {
    Shape shape = Shape::None;
    Rect rect = {};
    Colour base = Rgb(0x505A68);
    Colour accent = Rgb(0xF0C040);
    Colour ink = Rgb(0xFFFFFF);
    std::string_view label = {};  // written on the object (a glyph for Shape::Glyph)
    int param = 0;                // as the shape's Art param
};

// What a Background shows besides its gradient.
struct Scene {
    std::string_view title = {};
    std::string_view subtitle = {};
    std::span<const ScenePanel> panels = {};
    const Reels* reels = nullptr;  // draws the reel window frame when set
    Rect title_box = {0, 120, 640, 100};
    std::string_view ornament = {};             // a line of decoration under the title box (suits, stars)
    std::span<const Rect> glows = {};           // soft spotlights (accent colour) where things stand
    std::span<const SceneFigure> figures = {};  // objects standing in the scene, drawn last
};

// A line's row on each reel (0 top, 1 middle, 2 bottom), as the game's mathematics defines it.
using LineShape = math::TLineShape;

// Geometry of one game's line pictures: picture L (1-based, from the path's {line}) is drawn at
// (x, y[L-1]) and traces shapes[L-1] through the cell centres of reels.
struct LineArt {
    const Reels* reels = nullptr;
    int x = 40;
    std::span<const int> y = {};
    std::span<const LineShape> shapes = {};
    int thickness = 6;
    // The lamps' tops by line (empty: lines run through the cells' centres). With lamps, a line
    // leaves and enters at the height of its lamps' centres and crosses every row it passes at the
    // same height within that row as at its ends, so lines of one row never lie on one another;
    // where a picture's top would cut the line, the line is lowered to stay inside it.
    std::span<const int> lamp_y = {};
    int lamp_h = 32;
};

// A pay-table entry (Symbol, Count, Multiplier), as the game's mathematics defines it.
using PayEntry = math::TPayEntry;

// A help page: title, optional pay table (with the symbols' names), optional line shapes, rules.
struct HelpPage {
    std::string_view title = {};
    std::span<const PayEntry> pays = {};
    std::span<const std::string_view> symbol_names = {};  // by symbol number, for the pay table
    std::span<const LineShape> lines = {};                // drawn as small diagrams, numbered from first_line
    int first_line = 1;
    std::span<const std::string_view> rules = {};  // paragraphs
    int page = 1, pages = 5;
    // The symbols' own pictures, shown beside their pays: a path pattern with one "{}" for the
    // symbol number, such as "Kolvat\\Graphics\\Tile\\{}.bmp" (empty: names only).
    std::string_view symbol_pictures = {};
    // Pictures of the module shown on the page at their places (transparent ones without their
    // key colour), between the tables and the rules, which follow below the lowest of them.
    std::span<const Placement> pictures = {};
};

// The picture an opaque picture is drawn over, and where on it: the opaque picture shows that
// part of it behind its own drawing, so it joins its surroundings.
struct Underlay {
    std::string_view path = {};
    int x = 0, y = 0;
};

// One asset's looks. path is the exact asset path, or a pattern where each "{}" matches a decimal
// number (for example "Kolvat\\Graphics\\Lines\\Normal\\{}.bmp"); the matched numbers reach the painter.
struct Art {
    std::string_view path = {};
    Kind kind = Kind::Panel;
    int width = 0, height = 0;  // the picture, or one frame of a strip
    Colour base = Rgb(0x203060);
    Colour accent = Rgb(0xF0C040);
    Colour ink = Rgb(0xFFFFFF);
    std::string_view label = {};
    std::string_view glyph = {};
    Shape shape = Shape::None;
    Motion motion = Motion::None;
    int param = 0;
    int depth = 24;  // bits per pixel of the BMP: 24 or 32
    const Scene* scene = nullptr;
    const HelpPage* help = nullptr;
    const LineArt* line = nullptr;
    Tone tone = {};
    const Underlay* over = nullptr;  // an opaque picture: what it is drawn over
    // A strip whose frames show different things (a ring of symbols, a set of phrases): frame i is
    // painted as looks[i] at the strip's size, frames beyond looks_count as the strip itself.
    const Art* looks = nullptr;
    int looks_count = 0;
};

struct Preview {
    std::string_view title = {};
    int width = 640, height = 480;
    std::span<const Placement> items = {};
};

}  // namespace artgen

// The numbers that make one slot game's main screen: screen, reels, timers, lines, panel, bottom
// message, help and bonus intro. Each game writes one constexpr SlotConfig next to its code, with
// designated initializers; the defaults are the reference game's, so a game states only what it
// changes. The art generator reads the same numbers, so pictures and program agree on every place.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "math/MathConfig.h"

namespace slot {

struct Point {
    int32_t x = 0, y = 0;
};

// Five reels of three cells: reel j stands at x0 + dx * j, y; cells are cell_w x cell_h.
struct ReelGeometry {
    int32_t cell_w = 96, cell_h = 112;
    int32_t symbols = 9;  // symbol pictures 0..symbols-1
    int32_t x0 = 48, dx = 112, y = 64;
    int32_t work_w = 96, work_h = 320;  // the picture a reel is composed in
};

// How a spin moves: reel j's result enters strip entry entry_base + row - entry_step * j and
// arrives after shift_base + shift_step * j shifts; the last shift runs at last_speed.
struct ReelMotion {
    int32_t entry_base = 91, entry_step = 2;
    int32_t shift_base = 10, shift_step = 2;
    int32_t speed = 24, last_speed = 20;
    int32_t bounce_pixels = 10;
    // Once reel 0 has landed the running speed drops by decay per step, down to min_speed (0: the
    // speed stays as it is for the whole spin).
    int32_t decay = 0, min_speed = 20;
    // Whether every reel step draws and shows the whole screen at once (else the next frame does).
    bool draw_every_step = false;
};

// Timer intervals in ticks (0: the game has no such timer running).
struct Timers {
    int32_t demo = 500, demo_in_demo = 100;
    int32_t lines = 200;
    int32_t spin = 1;
    int32_t result = 4, result_with_lines = 20;
    int32_t prize_line = 100;
    int32_t blink = 40;
    int32_t auto_double = 500;  // 0: a demonstration's win goes to the double-up at once
    int32_t check = 100;
    int32_t start = 2;  // 0: Start spins at once, without the starting state
};

// The pay lines, their lamps and pictures.
struct LinesConfig {
    int32_t count = 9;                          // most lines a player can play
    std::array<int32_t, 5> hold = {1, 3, 5, 7, 9};  // lines chosen by Hold1..Hold5
    int32_t lamp_left_x = 0, lamp_right_x = 608;
    std::span<const int32_t> lamp_y;       // by line 1..count
    int32_t picture_x = 40;
    std::span<const int32_t> win_y;        // win-line pictures, by line
    std::span<const int32_t> selection_y;  // selection-line pictures, by line
    uint32_t picture_key = 0xFFFFFF;        // line pictures are transparent on white
    // false: the lines timer shows the played lines after a quiet spell in idle; true: the Lines
    // and Hold buttons show them and the timer hides them again.
    bool timer_hides = false;
    // Single lamps: when set, line L has one lamp, frame L - 1 at (lamp_x, lamp_y); otherwise a
    // pair, frames L - 1 and L - 1 + count at the left and right x.
    std::span<const int32_t> lamp_x = {};
    // Number markers stand at the lamps' places instead of lamps and pictures; the game draws them.
    bool number_markers = false;
};

// Where the main screen's numbers and pictures stand.
struct PanelLayout {
    Point bet_left = {11, 42}, bet_right = {619, 42};  // bet font, centred
    Point total = {176, 0}, lines = {352, 0}, win = {384, 0}, credit = {592, 0};  // panel font, right
    Point caption = {243, 7};
    Point lock = {60, 172}, overflow = {140, 375};
    Point high_bet = {32, 400};
    std::array<Point, 7> overlays = {{{176, 368}, {48, 368}, {176, 64}, {336, 368}, {416, 64}, {560, 368}, {560, 64}}};
};

// The bottom message bar.
struct BottomMessageLayout {
    Point picture = {448, 416};
    Point line_win = {533, 424}, line_number = {533, 445};  // small digits, left-aligned
    Point doubled = {513, 438};                             // doubled-amount digits, centred
    int32_t quote_y = 437, quote_gap = 5;
    // A frame picture (BotMess\<frame>.bmp, key colour) drawn first under every message at
    // frame_at; empty: the bar has no frame.
    std::string_view frame = {};
    Point frame_at = {};
};

struct HelpConfig {
    int32_t pages = 5;
    int32_t auto_ticks = 200;
    int32_t blank_ticks = 30, blank_ticks_demo = 1;
    int32_t refresh_ticks = 16;
    std::string_view page_name = "Page";  // page n is prefix\Graphics\Help\<page_name>n.bmp
};

// The bonus-symbol animation played over the bonus symbols before the bonus.
// alternate: each run plays the other way (forward, backward, forward ..) instead of forward again.
struct IntroSpec {
    int32_t frames = 6, interval = 16, runs = 2;
    bool alternate = false;
    std::string_view file = "Tile\\BonusAnm.bmp";  // the strip, in the game's Graphics folder
};

// The main screen's own pictures and fonts: names under prefix\Graphics\ and prefix\Fonts\; an
// empty name: the game has no such piece.
struct ScreenArt {
    // Empty: the game has no line pictures.
    std::string_view win_lines = "Lines\\Normal\\", selection_lines = "Lines\\Stricted\\";
    std::string_view lamps = "Lines\\Light.bmp";  // the line lamps' strip; empty: no lamps
    std::string_view win_caption = "WinCapt";
    std::string_view bet_font = "BetFont";
    bool bottom_message = true;  // the bar of BottomMessage.h
};

// Which sounds of the bank play the round's moments, by name.
struct SoundRoles {
    std::string_view prize_line = "Tone";  // prize_line1..N: the k-th prize line plays number min(k, N - 1)
    int32_t prize_lines = 4;
    bool prize_line_by_number = false;  // the prize line of line L plays prize_line<L> instead
    std::string_view hold = "Hold";  // Hold1..Hold5 for the Hold buttons; empty: the game's PlayHold
    bool lines_key = true;           // the Lines button plays the first Hold sound
    std::string_view intro = "BnsIntro";
    std::string_view rotate = "Rotate";  // plays from Start until the last reel arrives
    bool rotate_looped = true;
};

struct SlotConfig {
    std::string_view prefix;  // the asset folder, e.g. "Kolvat"
    int32_t id = 0;
    std::string_view version = "2.0";
    int32_t width = 640, height = 480;
    ReelGeometry reels = {};
    ReelMotion motion = {};
    Timers timers = {};
    LinesConfig lines = {};
    PanelLayout panel = {};
    BottomMessageLayout message = {};
    HelpConfig help = {};
    IntroSpec intro = {};
    ScreenArt art = {};
    SoundRoles roles = {};
    int32_t overlay_count = 7;
    // false: a demonstration spins, doubles, plays the bonus and shows the help; true: demonstrations
    // alternate a demo spin (with its double-up and bonus) and the help pages.
    bool demo_alternates = false;
    // true: a demonstration spins until a win, doubles it and goes back to idle; it shows neither
    // the bonus after the double-up nor the help pages.
    bool demo_double_only = false;
    // The main screen's background picture in prefix\Graphics, and whether the game shows the
    // high-bet indicator (FireBlwr.bmp, registered only then).
    std::string_view background = "MainBack.bmp";
    bool high_bet_picture = true;
    // The game's sounds by file name (without folder and ".wav"), in the order they join the bank.
    std::span<const std::string_view> sounds;
};

// The reference screen's line lamps and pictures (640 x 480, nine lines).
inline constexpr int32_t kLampY[] = {208, 64, 352, 128, 288, 96, 320, 240, 176};
inline constexpr int32_t kWinLineY[] = {220, 83, 356, 130, 104, 104, 238, 292, 130};
inline constexpr int32_t kSelectionLineY[] = {220, 83, 356, 130, 104, 104, 238, 244, 130};
inline constexpr LinesConfig kNineLines = {.lamp_y = kLampY, .win_y = kWinLineY, .selection_y = kSelectionLineY};

// Compile-time checks every game's configuration passes.
consteval bool Valid(const SlotConfig& c) {
    if (c.prefix.empty() || c.id < 0 || c.id > 8) return false;
    if (c.lines.count < 1 || c.lines.count > 20) return false;
    if (c.lines.lamp_y.size() < static_cast<size_t>(c.lines.count)) return false;
    if (!c.lines.lamp_x.empty() && c.lines.lamp_x.size() < static_cast<size_t>(c.lines.count)) return false;
    if (c.lines.win_y.size() < static_cast<size_t>(c.lines.count)) return false;
    if (c.lines.selection_y.size() < static_cast<size_t>(c.lines.count)) return false;
    for (int32_t h : c.lines.hold)
        if (h < 1 || h > c.lines.count) return false;
    if (c.reels.symbols < 1 || c.reels.symbols > 16) return false;
    // Every reel's result must reach the visible rows: entries 1..3 after its shifts.
    for (int j = 0; j < math::reel_count; ++j) {
        const int entry = c.motion.entry_base - c.motion.entry_step * j;
        const int shifts = c.motion.shift_base + c.motion.shift_step * j;
        if (entry < 0 || entry + 2 > 99 || (entry + shifts) % 100 != 1) return false;
    }
    if (c.motion.decay < 0 || c.motion.min_speed < 1 || c.roles.prize_lines < 1) return false;
    return c.help.pages >= 1 && c.intro.frames >= 1 && c.overlay_count >= 0 && c.overlay_count <= 7 &&
           !c.sounds.empty();
}

}  // namespace slot

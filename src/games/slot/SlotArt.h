// The reference slot screen's geometry in the art tables' terms (640 x 480, nine lines), taken from
// the template's configuration so that pictures and program agree: the reel window, the lamps,
// where the line pictures stand and which cells they trace. Read only by the games' art tables
// (and so by the art generator); a game on the reference screen points its line entries here:
//   {.path = "Kolvat\\Graphics\\Lines\\Normal\\{}.bmp", .kind = Kind::Line, .width = slot::art::kLineWidth,
//    .line = &slot::art::kWinLines}
#pragma once

#include <span>

#include "art/ArtTable.h"
#include "games/slot/SlotConfig.h"
#include "math/StandardTables.h"

namespace slot::art {

inline constexpr SlotConfig kReference = {.prefix = "", .lines = kNineLines, .sounds = {}};

// Five reels of three 96 x 112 cells from (48, 64), 112 pixels apart, shown 320 pixels high.
inline constexpr artgen::Reels kReels = {.x = kReference.reels.x0,
                                         .y = kReference.reels.y,
                                         .pitch_x = kReference.reels.dx,
                                         .pitch_y = kReference.reels.cell_h,
                                         .cell_w = kReference.reels.cell_w,
                                         .cell_h = kReference.reels.cell_h,
                                         .window_h = kReference.reels.work_h};

// Lamps 32 pixels square at x 0 and 608; the line pictures reach from x 40 to the right lamps.
inline constexpr int kLampSize = 32;
inline constexpr int kLineWidth = kReference.lines.lamp_right_x - kReference.lines.picture_x;

inline constexpr artgen::LineArt kWinLines = {.reels = &kReels,
                                              .x = kReference.lines.picture_x,
                                              .y = kReference.lines.win_y,
                                              .shapes = math::standard::LinesL9,
                                              .thickness = 6,
                                              .lamp_y = kReference.lines.lamp_y,
                                              .lamp_h = kLampSize};
inline constexpr artgen::LineArt kSelectionLines = {.reels = &kReels,
                                                    .x = kReference.lines.picture_x,
                                                    .y = kReference.lines.selection_y,
                                                    .shapes = math::standard::LinesL9,
                                                    .thickness = 4,
                                                    .lamp_y = kReference.lines.lamp_y,
                                                    .lamp_h = kLampSize};

}  // namespace slot::art

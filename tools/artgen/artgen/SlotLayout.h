// The reference slot screen's geometry for the art tables of the games that follow it (640 x 480,
// nine lines): the reel window, where the line pictures stand and which cells they trace.
// A game's table points its line entries here, for example
//   {.path = "Kolvat\\Graphics\\Lines\\Normal\\{}.bmp", .kind = Kind::Line, .width = 560,
//    .line = &artgen::slot::kWinLines}
#pragma once

#include "art/ArtTable.h"
#include "math/StandardTables.h"

namespace artgen::slot {

// Five reels of three 96 x 112 cells from (48, 64), 112 pixels apart.
inline constexpr Reels kReels = {.x = 48, .y = 64, .pitch_x = 112, .pitch_y = 112, .cell_w = 96, .cell_h = 112};

// Left lamps stand at x 0, right lamps at x 608; y by line 1..9.
inline constexpr int kLampY[] = {208, 64, 352, 128, 288, 96, 320, 240, 176};
// Win-line and selection-line pictures stand at x 40; y by line 1..9 (they differ for line 8 only).
inline constexpr int kWinLineY[] = {220, 83, 356, 130, 104, 104, 238, 292, 130};
inline constexpr int kSelectionLineY[] = {220, 83, 356, 130, 104, 104, 238, 244, 130};

inline constexpr LineArt kWinLines = {.reels = &kReels, .x = 40, .y = kWinLineY, .shapes = math::standard::LinesL9};
inline constexpr LineArt kSelectionLines = {
    .reels = &kReels, .x = 40, .y = kSelectionLineY, .shapes = math::standard::LinesL9, .thickness = 4};

}  // namespace artgen::slot

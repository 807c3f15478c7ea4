// The reference slot screen's geometry for the art tables of the games that follow it (640 x 480,
// nine lines), taken from the template's configuration so pictures and program agree on every
// place: the reel window, where the line pictures stand and which cells they trace.
// A game's table points its line entries here, for example
//   {.path = "Kolvat\\Graphics\\Lines\\Normal\\{}.bmp", .kind = Kind::Line, .width = 560,
//    .line = &artgen::slot::kWinLines}
#pragma once

#include "art/ArtTable.h"
#include "games/slot/SlotConfig.h"
#include "math/StandardTables.h"

namespace artgen::slot {

// The reel window of a game's reel geometry.
constexpr Reels ReelsOf(const ::slot::ReelGeometry& g) {
    return {.x = g.x0, .y = g.y, .pitch_x = g.dx, .pitch_y = g.cell_h, .cell_w = g.cell_w, .cell_h = g.cell_h};
}

// Five reels of three 96 x 112 cells from (48, 64), 112 pixels apart.
inline constexpr Reels kReels = ReelsOf(::slot::ReelGeometry{});

// Lamp and line-picture places by line 1..9 (the two picture sets differ for line 8 only).
inline constexpr auto kLampY = ::slot::kNineLines.lamp_y;
inline constexpr auto kWinLineY = ::slot::kNineLines.win_y;
inline constexpr auto kSelectionLineY = ::slot::kNineLines.selection_y;

inline constexpr LineArt kWinLines = {
    .reels = &kReels, .x = ::slot::kNineLines.picture_x, .y = kWinLineY, .shapes = math::standard::LinesL9};
inline constexpr LineArt kSelectionLines = {.reels = &kReels,
                                            .x = ::slot::kNineLines.picture_x,
                                            .y = kSelectionLineY,
                                            .shapes = math::standard::LinesL9,
                                            .thickness = 4};

}  // namespace artgen::slot

// Game 0's look shared by its art tables: the colours of a safe-cracker's night (steel, gold and
// dark blue) and the places taken from the game's configuration (kSlot), so pictures and program
// agree. Read only by the art generator.
#pragma once

#include <span>

#include "art/ArtTable.h"
#include "games/kolvat/Kolvat_GameApp.h"
#include "games/kolvat/Kolvat_GameConfig.h"

namespace Kolvat::art {

using namespace artgen;

inline constexpr Colour kNight = Rgb(0x14213F);
inline constexpr Colour kGoldTrim = Rgb(0xF2C040);
inline constexpr Colour kSteel = Rgb(0x8C9AB0);
inline constexpr Colour kInk = Rgb(0xE8ECFF);
inline constexpr Colour kPaper = Rgb(0x070A14);   // the flat places of the panel numbers
inline constexpr Colour kWood = Rgb(0x3A2616);    // the desk band under the reels
inline constexpr Colour kInside = Rgb(0x1C1610);  // the inside of an opened safe
inline constexpr Colour kJacket = Rgb(0x2E3E66);  // the safe-cracker's jacket
inline constexpr Colour kHair = Rgb(0x3A2A1C);
inline constexpr Colour kSkin = Rgb(0xF0C8A0);
inline constexpr Colour kMessage = Rgb(0x1A2C52);  // the bottom message plates

// ---- Geometry from the game's configuration ---------------------------------------------------

inline constexpr ::slot::SlotConfig kConfig = kSlot;

// Five reels of three 96 x 112 cells, shown as high as the picture a reel is composed in (320).
inline constexpr Reels kReels = {.x = kConfig.reels.x0,
                                 .y = kConfig.reels.y,
                                 .pitch_x = kConfig.reels.dx,
                                 .pitch_y = kConfig.reels.cell_h,
                                 .cell_w = kConfig.reels.cell_w,
                                 .cell_h = kConfig.reels.cell_h,
                                 .window_h = kConfig.reels.work_h};

// Lamps 32 pixels square at x 0 and 608; the line pictures reach from x 40 to the right lamps and
// leave at their lamps' height.
inline constexpr int kLampSize = 32;
inline constexpr int kLineWidth = kConfig.lines.lamp_right_x - kConfig.lines.picture_x;
inline constexpr LineArt kWinLines = {.reels = &kReels,
                                      .x = kConfig.lines.picture_x,
                                      .y = kConfig.lines.win_y,
                                      .shapes = GameConfig.Math.Lines,
                                      .thickness = 6,
                                      .lamp_y = kConfig.lines.lamp_y,
                                      .lamp_h = kLampSize};
inline constexpr LineArt kSelectionLines = {.reels = &kReels,
                                            .x = kConfig.lines.picture_x,
                                            .y = kConfig.lines.selection_y,
                                            .shapes = GameConfig.Math.Lines,
                                            .thickness = 4,
                                            .lamp_y = kConfig.lines.lamp_y,
                                            .lamp_h = kLampSize};

// Panel digits: the panel font is drawn right-aligned (x is its last digit's left edge) at y 0;
// the bet font centred over the lamp columns.
inline constexpr int kPanelDigitW = 20, kPanelDigitH = 36;
inline constexpr int kBetDigitW = 10, kBetDigitH = 18;
inline constexpr int kWinCaptionW = 40, kWinCaptionH = 22;

}  // namespace Kolvat::art

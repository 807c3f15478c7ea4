// Game 0's look shared by its art tables: the colours of a safe-cracker's night (steel, gold and
// dark blue) and the places taken from the game's configuration (kSlot), so pictures and program
// agree. Read only by the art generator.
#pragma once

#include <span>

#include "art/ArtTable.h"
#include "games/kolvat/Kolvat_GameApp.h"
#include "games/kolvat/Kolvat_GameConfig.h"
#include "games/slot/SlotArt.h"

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
// The game stands on the reference screen: its reels, lamps and line pictures.
static_assert(kConfig.reels.x0 == ::slot::art::kReference.reels.x0 &&
              kConfig.reels.y == ::slot::art::kReference.reels.y);
static_assert(kConfig.lines.win_y.data() == ::slot::art::kReference.lines.win_y.data());
inline constexpr const Reels& kReels = ::slot::art::kReels;
inline constexpr int kLampSize = ::slot::art::kLampSize;
inline constexpr int kLineWidth = ::slot::art::kLineWidth;

// Panel digits: the panel font is drawn right-aligned (x is its last digit's left edge) at y 0;
// the bet font centred over the lamp columns.
inline constexpr int kPanelDigitW = 20, kPanelDigitH = 36;
inline constexpr int kBetDigitW = 10, kBetDigitH = 18;
inline constexpr int kWinCaptionW = 40, kWinCaptionH = 22;

}  // namespace Kolvat::art

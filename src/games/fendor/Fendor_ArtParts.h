// The pieces of game 5's man as the art generator paints them: each picture's part and the place
// where it stands on the screen (every screen that shows him puts him at the same places).
#pragma once

#include <cstdint>

namespace Fendor::art {

enum FendorPart : int32_t {
    fpSource = 0,  // the man at rest, without his cap
    fpSmoke,       // the man smoking, without his cap
    fpDrink,       // the man drinking from his bottle, without his cap
    fpEyesUp,      // his eyes rolling up
    fpEyesRun,     // his eyes looking from side to side
    fpTrySleep,    // his eyes falling shut and opening again
    fpSleep,       // the man asleep, nodding, without his cap
    fpWin,         // his arm raised in a cheer (and the part of him behind it)
    fpCap,         // the cap at rest
    fpCapSmoke,    // the cap lifted as he draws on the cigarette
    fpCapDrink,    // the cap tipping back as he drinks
    fpCapSleep,    // the cap sliding over his eyes
    fpPartCount,
};

struct PartPlace {
    int32_t x, y, w, h;
};

inline constexpr PartPlace kPartPlaces[fpPartCount] = {
    {160, 384, 96, 96}, {128, 384, 128, 96}, {160, 384, 96, 96}, {192, 400, 32, 24},
    {192, 400, 32, 24}, {192, 400, 32, 24},  {160, 384, 96, 96}, {224, 384, 96, 96},
    {160, 368, 96, 40}, {160, 368, 96, 40},  {160, 368, 96, 40}, {160, 368, 96, 40},
};

// The cat's picture, and the porch all the game's screens share below the man and the cat.
inline constexpr PartPlace kCatPlace = {0, 384, 128, 96};
inline constexpr PartPlace kPorchPlace = {0, 414, 448, 66};

}  // namespace Fendor::art

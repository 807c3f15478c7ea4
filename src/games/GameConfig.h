// What every game's configuration holds, in one type: each game declares one constant of it,
// written with designated initializers next to its code, and the registry checks them all once,
// at compile time. Numbers only one game's screens need (a wheel, a box table) are constants of
// their own beside that game's configuration.
#pragma once

#include <cstdint>

#include "math/MathConfig.h"
#include "math/StandardMath.h"

namespace games {

struct TGameConfig {
    // Mathematics: symbol roles, lines, pay table, prize tables and reel strips.
    math::TMathConfig Math;
    // The standard pick bonus's draws (read by the games whose mathematics is TStandardMath).
    math::TStandardBonus Bonus{};
    // The most picks a player makes in the bonus game (a ladder's levels, the guesses); 0 when only
    // the draws end it.
    int32_t BonusPicks = 0;
};

}  // namespace games

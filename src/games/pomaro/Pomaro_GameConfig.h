// The configuration of game 8, Pomaro: its numbers, written once as constants.
#pragma once

#include <array>
#include <cstdint>

#include "math/MathConfig.h"
#include "math/StandardTables.h"

namespace Pomaro {

struct TGameConfig {
    // Mathematics: symbol roles, lines, pay table, prize tables and reel strips.
    math::TMathConfig Math;
};

inline constexpr TGameConfig GameConfig{
    // The standard tables with feature symbols B and C switched off.
    .Math = math::standard::StandardMath(math::standard::SuperPrizesA, math::standard::BonusPrizesA, -1, -1),
};

}  // namespace Pomaro

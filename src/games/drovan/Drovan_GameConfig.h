// The configuration of game 2, Drovan: its numbers, written once as constants.
#pragma once

#include <array>
#include <cstdint>

#include "math/MathConfig.h"
#include "math/StandardTables.h"

namespace Drovan {

struct TGameConfig {
    // Mathematics: symbol roles, lines, pay table, prize tables and reel strips.
    math::TMathConfig Math;
};

inline constexpr TGameConfig GameConfig{
    .Math = math::standard::StandardMath(),
};

}  // namespace Drovan

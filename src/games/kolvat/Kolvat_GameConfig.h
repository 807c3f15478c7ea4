// The configuration of game 0, Kolvat: its numbers, written once as constants.
#pragma once

#include <array>
#include <cstdint>

#include "math/MathConfig.h"
#include "math/StandardTables.h"

namespace Kolvat {

struct TGameConfig {
    // Mathematics: symbol roles, lines, pay table, prize tables and reel strips.
    math::TMathConfig Math;
};

inline constexpr TGameConfig GameConfig{
    .Math = math::standard::StandardMath(),
};

}  // namespace Kolvat

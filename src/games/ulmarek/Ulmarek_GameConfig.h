// The configuration of game 4, Ulmarek: its numbers, written once as constants.
#pragma once

#include <array>
#include <cstdint>

#include "math/MathConfig.h"
#include "math/StandardTables.h"

namespace Ulmarek {

struct TGameConfig {
    // Mathematics: symbol roles, lines, pay table, prize tables and reel strips.
    math::TMathConfig Math;
};

inline constexpr TGameConfig GameConfig{
    .Math = math::standard::StandardMath(),
};

}  // namespace Ulmarek

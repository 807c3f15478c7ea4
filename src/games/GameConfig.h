// What every game's configuration holds, in one type: each game declares one constant of it,
// written with designated initializers next to its code, and the registry checks them all once,
// at compile time. The game's own code reads its identity and numbers here; numbers only one game's
// screens need (a wheel, a box table) are constants of their own beside its configuration.
#pragma once

#include <cstdint>

#include "math/MathConfig.h"
#include "math/StandardMath.h"

namespace games {

struct TScreenSize {
    int32_t Width = 640;
    int32_t Height = 480;
    friend constexpr bool operator==(const TScreenSize&, const TScreenSize&) = default;
};

// The screen of games 6 and 7; every other game and the selector play at 640 x 480.
inline constexpr TScreenSize large_screen{800, 600};

struct TGameConfig {
    // Identity: the game's id (its place in the registry), name, archive and the version text of
    // the start-up banner.
    int32_t Id = 0;
    const char* Name = "";
    const char* FileName = "";
    const char* Version = "2.0";
    // The display mode the game sets when it is activated.
    TScreenSize Screen{};
    // Mathematics: symbol roles, lines, pay table, prize tables and reel strips.
    math::TMathConfig Math;
    // The standard pick bonus's draws (read by the games whose mathematics is TStandardMath).
    math::TStandardBonus Bonus{};
    // The most picks a player makes in the bonus game (a ladder's levels, the guesses); 0 when only
    // the draws end it.
    int32_t BonusPicks = 0;
};

}  // namespace games

// The configuration of game 8, Pomaro: its numbers, written once as constants.
#pragma once

#include "games/GameConfig.h"
#include "math/StandardTables.h"

namespace Pomaro {

inline constexpr games::TGameConfig GameConfig{
    .Id = 8,
    .Name = "Pomaro",
    .FileName = "Pomaro.dat",
    // The standard tables with feature symbols B and C switched off.
    .Math = math::standard::StandardMath(math::standard::SuperPrizesA, math::standard::BonusPrizesA, -1, -1),
    .Bonus =
        {
            .LivesAtHighBet = 0,
            .BonusDraw =
                {.KeepOneIn = 2, .KeepOneInHighBet = 2, .DemoDropOneInThree = false, .Bounded = true},
            .SuperDraw = {.KeepOneIn = 3, .KeepOneInHighBet = 3, .DemoDropOneInThree = true, .Bounded = true},
        },
    .BonusPicks = 5,
};

}  // namespace Pomaro

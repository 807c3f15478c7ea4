// The configuration of game 2, Drovan: its numbers, written once as constants.
#pragma once

#include "games/GameConfig.h"
#include "math/StandardTables.h"

namespace Drovan {

inline constexpr games::TGameConfig GameConfig{
    .Id = 2,
    .Name = "Drovan",
    .FileName = "Drovan.dat",
    .Math = math::standard::StandardMath(),
    .Bonus =
        {
            .LivesAtHighBet = 0,
            .BonusDraw = {.KeepOneIn = 2, .KeepOneInHighBet = 2, .DemoDropOneInThree = false},
            .SuperDraw = {.KeepOneIn = 3, .KeepOneInHighBet = 3, .DemoDropOneInThree = true},
        },
    .BonusPicks = 5,
};

}  // namespace Drovan

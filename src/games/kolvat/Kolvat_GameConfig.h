// The configuration of game 0, Kolvat: its numbers, written once as constants.
#pragma once

#include "games/GameConfig.h"
#include "math/StandardTables.h"

namespace Kolvat {

inline constexpr games::TGameConfig GameConfig{
    .Id = 0,
    .Name = "Kolvat",
    .FileName = "Kolvat.dat",
    .Math = math::standard::StandardMath(),
    .Bonus =
        {
            .LivesAtHighBet = 1,
            .BonusDraw = {.KeepOneIn = 2, .KeepOneInHighBet = 3, .DemoDropOneInThree = true},
            .SuperDraw = {.KeepOneIn = 3, .KeepOneInHighBet = 4, .DemoDropOneInThree = true},
        },
    .BonusPicks = 4,
};

}  // namespace Kolvat

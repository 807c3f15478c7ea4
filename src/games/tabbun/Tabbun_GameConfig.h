// The configuration of game 3, Tabbun: its numbers, written once as constants.
#pragma once

#include "games/GameConfig.h"
#include "math/StandardTables.h"

namespace Tabbun {

inline constexpr games::TGameConfig GameConfig{
    .Id = 3,
    .Name = "Tabbun",
    .FileName = "Tabbun.dat",
    .Math = math::standard::StandardMath(),
    .Bonus =
        {
            .LivesAtHighBet = 1,
            .BonusDraw = {.KeepOneIn = 2, .KeepOneInHighBet = 3, .DemoDropOneInThree = true},
            .SuperDraw = {.KeepOneIn = 3, .KeepOneInHighBet = 4, .DemoDropOneInThree = true},
        },
    .BonusPicks = 5,
};

}  // namespace Tabbun

// The configuration of game 4, Ulmarek: its numbers, written once as constants.
#pragma once

#include "games/GameConfig.h"
#include "math/StandardTables.h"

namespace Ulmarek {

inline constexpr games::TGameConfig GameConfig{
    .Id = 4,
    .Name = "Ulmarek",
    .FileName = "Ulmarek.dat",
    .Math = math::standard::StandardMath(),
    .Bonus =
        {
            .LivesAtHighBet = 0,
            .BonusDraw = {.KeepOneIn = 2, .KeepOneInHighBet = 2, .DemoDropOneInThree = true},
            .SuperDraw = {.KeepOneIn = 1, .KeepOneInHighBet = 1, .DemoDropOneInThree = false},
        },
    .BonusPicks = 5,
};

}  // namespace Ulmarek

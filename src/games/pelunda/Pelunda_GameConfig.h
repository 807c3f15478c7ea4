// The configuration of game 1, Pelunda: its numbers, written once as constants.
#pragma once

#include <array>
#include <cstdint>

#include "games/GameConfig.h"
#include "math/StandardTables.h"

namespace Pelunda {

// Bonus table BON-1, indexed by the wheel symbol.
inline constexpr std::array<int32_t, 9> BonusPrizes{0, 100, 0, 70, 50, 20, 10, 5, 2};
// The bonus wheel: the symbol at each of its 26 positions (0 ends the bonus).
inline constexpr std::array<uint8_t, 26> Wheel{0, 4, 7, 5, 8, 6, 3, 0, 8, 7, 5, 6, 8,
                                               0, 4, 7, 8, 6, 7, 1, 0, 8, 7, 5, 6, 8};

inline constexpr games::TGameConfig GameConfig{
    .Id = 1,
    .Name = "Pelunda",
    .FileName = "Pelunda.dat",
    .Math = math::standard::StandardMath({}, BonusPrizes),
};

}  // namespace Pelunda

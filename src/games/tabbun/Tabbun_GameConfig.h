// The configuration of game 3, Tabbun: its numbers, written once as constants.
#pragma once

#include <array>
#include <cstdint>

#include "math/MathConfig.h"
#include "math/StandardTables.h"

namespace Tabbun {

struct TGameConfig {
    // Mathematics: symbol roles, lines, pay table, prize tables and reel strips.
    math::TMathConfig Math;
};

inline constexpr TGameConfig GameConfig{
    .Math =
        {
            .SymbolCount = 9,
            .Wild = 2,
            .WildFor = math::standard::WildFor3To8,
            .BonusSymbol = 0,
            .FeatureSymbolB = 0,
            .FeatureSymbolC = 0,
            .Lines = math::standard::LinesL9,
            .PayTable = math::standard::PayTableA,
            .SuperPrizes = math::standard::SuperPrizesA,
            .ExtraPrizes = {},
            .BonusPrizes = math::standard::BonusPrizesA,
            .Strips = &math::standard::StripsA,
        },
};

}  // namespace Tabbun

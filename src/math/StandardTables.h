// The tables most games share: the nine-line set L9, pay table P-A, the super table SUP-A, the
// bonus table BON-A and the strip set S-A, with the wild of those games standing in for 3..8.
#pragma once

#include <array>
#include <cstdint>

#include "math/MathConfig.h"

namespace math::standard {

// The wild (symbol 2) of the standard games stands in for the symbols 3 to 8.
inline constexpr std::array<uint8_t, 6> WildFor3To8{3, 4, 5, 6, 7, 8};

// Line set L9: the row used on reels 1 to 5 for lines 1 to 9.
// clang-format off
inline constexpr std::array<TLineShape, 9> LinesL9{{
    {1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0},
    {2, 2, 2, 2, 2},
    {0, 1, 2, 1, 0},
    {2, 1, 0, 1, 2},
    {0, 0, 1, 0, 0},
    {2, 2, 1, 2, 2},
    {1, 2, 2, 2, 1},
    {1, 0, 0, 0, 1},
}};
// clang-format on

// Pay table P-A, in the order wins are listed.
// clang-format off
inline constexpr std::array<TPayEntry, 24> PayTableA{{
    {1, 5, 5000}, {1, 4, 1000}, {1, 3, 200}, {2, 5, 2000}, {2, 4, 500}, {2, 3, 100}, {3, 5, 500}, {3, 4, 100},
    {3, 3, 30},   {4, 5, 200},  {4, 4, 50},  {4, 3, 20},   {5, 5, 100}, {5, 4, 30},  {5, 3, 10},  {6, 5, 50},
    {6, 4, 10},   {6, 3, 5},    {7, 5, 20},  {7, 4, 5},    {7, 3, 3},   {8, 5, 10},  {8, 4, 3},   {8, 3, 2},
}};
// clang-format on

// Super prize table SUP-A (multiples of the total bet).
inline constexpr std::array<int32_t, 9> SuperPrizesA{50, 100, 150, 200, 250, 300, 400, 450, 500};

// Bonus prize table BON-A: entry k is worth k + 1 times the total bet.
inline constexpr std::array<int32_t, 50> BonusPrizesA = [] {
    std::array<int32_t, 50> table{};
    for (int k = 0; k < 50; ++k) table[static_cast<size_t>(k)] = k + 1;
    return table;
}();

// Strip set S-A, reels 1 to 5.
// clang-format off
inline constexpr TStripSet StripsA{
    ParseStrip("806 805 874 876 872 / 871 870 814 856 786 / 783 078 378 648 654 / 876 825 874 873 872 / "
               "872 870 813 856 786 / 785 678 478 678 654 / 876 875 874 875 872 / 871 870 183 056 786 / "
               "783 678 378 678 654 / 876 875 874 873 872 / 871 870 814 856 786 / 783 678 378 658 654 / "
               "806 875 874 873 872 / 801 870 184 756 786 / 785 278 378 678 654"),  // reel 1
    ParseStrip("806 805 874 876 872 / 871 870 183 756 786 / 705 278 378 658 654 / 876 875 874 873 872 / "
               "871 870 813 856 786 / 784 678 378 678 654 / 876 825 874 876 872 / 871 870 584 256 786 / "
               "783 678 378 678 654 / 876 875 874 873 872 / 872 870 813 856 786 / 785 678 378 648 654 / "
               "806 875 874 875 870 / 871 870 813 856 786 / 784 278 378 678 654"),  // reel 2
    ParseStrip("806 825 874 873 872 / 871 870 813 856 786 / 785 278 378 648 654 / 876 875 874 876 872 / "
               "871 870 183 756 786 / 785 678 378 678 654 / 876 875 874 873 870 / 871 870 182 056 786 / "
               "783 678 478 678 654 / 876 875 874 873 872 / 871 870 584 756 786 / 783 678 578 678 654 / "
               "806 875 874 873 872 / 871 870 814 856 786 / 783 278 378 658 654"),  // reel 3
    ParseStrip("806 875 874 875 842 / 801 870 813 856 786 / 784 278 378 670 654 / 876 825 874 873 872 / "
               "871 870 813 856 786 / 785 678 378 678 654 / 876 875 874 876 802 / 871 870 183 456 786 / "
               "785 678 378 678 654 / 876 875 874 873 872 / 871 870 843 856 786 / 783 678 578 678 654 / "
               "806 875 874 876 852 / 871 870 183 756 786 / 784 278 378 678 654"),  // reel 4
    ParseStrip("806 805 874 873 872 / 871 870 184 756 786 / 705 278 378 678 654 / 876 845 874 873 872 / "
               "871 870 813 856 786 / 785 678 378 678 654 / 876 875 874 873 802 / 871 870 843 856 786 / "
               "785 678 578 678 654 / 876 825 874 873 872 / 872 870 183 756 786 / 784 678 378 658 654 / "
               "806 875 874 876 872 / 871 870 813 856 786 / 784 278 378 678 654"),  // reel 5
};
// clang-format on

// The mathematics of the standard games: 9 symbols, wild 2 for 3..8, bonus symbol 0, line set L9,
// pay table P-A, strip set S-A, with the given prize tables and feature symbols.
constexpr TMathConfig StandardMath(std::span<const int32_t> super_prizes = SuperPrizesA,
                                   std::span<const int32_t> bonus_prizes = BonusPrizesA,
                                   int32_t feature_b = 0, int32_t feature_c = 0) {
    return TMathConfig{
        .SymbolCount = 9,
        .Wild = 2,
        .WildFor = WildFor3To8,
        .BonusSymbol = 0,
        .FeatureSymbolB = feature_b,
        .FeatureSymbolC = feature_c,
        .Lines = LinesL9,
        .PayTable = PayTableA,
        .SuperPrizes = super_prizes,
        .ExtraPrizes = {},
        .BonusPrizes = bonus_prizes,
        .Strips = &StripsA,
    };
}

}  // namespace math::standard

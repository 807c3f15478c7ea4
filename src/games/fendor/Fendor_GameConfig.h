// The configuration of game 5, Fendor: its numbers, written once as constants.
#pragma once

#include <array>
#include <cstdint>

#include "games/GameConfig.h"
#include "math/StandardTables.h"

namespace Fendor {

// The wild (symbol 3) stands in for 4 to 8.
inline constexpr std::array<uint8_t, 5> WildFor{4, 5, 6, 7, 8};

// Pay table P-5, in the order wins are listed.
// clang-format off
inline constexpr std::array<math::TPayEntry, 21> PayTable{{
    {2, 5, 5000}, {2, 4, 500}, {2, 3, 100}, {3, 5, 1000}, {3, 4, 200}, {3, 3, 50},
    {4, 5, 200},  {4, 4, 50},  {4, 3, 20},  {5, 5, 100},  {5, 4, 20},  {5, 3, 10},
    {6, 5, 50},   {6, 4, 10},  {6, 3, 5},   {7, 5, 20},   {7, 4, 5},   {7, 3, 3},
    {8, 5, 10},   {8, 4, 3},   {8, 3, 2},
}};
// clang-format on

// Box prize table of the second bonus (multiples of the total bet).
inline constexpr std::array<int32_t, 8> BoxPrizes{1, 2, 3, 5, 10, 15, 20, 25};

using math::ParseStrip;

// Strip set S-5, reels 1 to 5.
// clang-format off
inline constexpr math::TStripSet Strips{
    ParseStrip("876 815 274 876 472 / 875 871 874 856 786 / 785 648 378 108 654 / 876 825 814 873 872 / "
               "570 851 638 256 786 / 725 678 478 628 654 / 876 875 674 806 872 / 865 876 523 786 786 / "
               "723 658 378 678 654 / 876 875 874 873 572 / 870 871 864 856 786 / 783 678 378 658 654 / "
               "816 805 874 873 864 / 872 871 482 756 786 / 785 278 378 678 654"),  // reel 1
    ParseStrip("826 875 304 876 842 / 850 876 340 756 786 / 785 278 378 658 654 / 876 875 874 853 812 / "
               "560 872 867 856 786 / 584 628 378 678 654 / 876 825 874 806 872 / 860 871 547 256 786 / "
               "723 678 378 614 654 / 876 875 874 863 162 / 572 876 530 856 786 / 785 678 378 648 654 / "
               "810 875 874 875 871 / 876 871 253 806 786 / 784 278 378 678 654"),  // reel 2
    ParseStrip("186 081 547 037 865 / 873 142 082 154 786 / 187 067 187 087 165 / 876 127 867 186 087 / "
               "123 845 126 057 187 / 016 346 086 185 074 / 172 865 783 068 176 / 087 687 054 184 058 / "
               "167 837 162 071 584 / 078 178 465 168 073 / 876 874 168 075 168 / 728 152 078 615 043 / "
               "087 163 875 186 782 / 156 082 178 054 176 / 028 135 786 178 054"),  // reel 3
    ParseStrip("816 875 874 875 042 / 610 871 836 856 786 / 784 278 378 671 654 / 876 825 874 803 872 / "
               "876 871 830 456 786 / 785 678 378 678 654 / 856 871 874 856 872 / 560 874 603 156 780 / "
               "245 678 378 658 654 / 876 875 824 876 872 / 572 876 243 856 786 / 783 678 578 678 654 / "
               "876 875 874 870 852 / 840 871 623 586 786 / 705 278 378 678 654"),  // reel 4
    ParseStrip("856 875 874 863 872 / 560 875 480 716 786 / 785 278 378 628 654 / 876 845 874 873 872 / "
               "675 871 836 856 786 / 518 678 378 672 654 / 876 875 874 173 812 / 875 871 246 856 786 / "
               "728 678 578 678 654 / 876 825 874 873 872 / 872 870 853 456 786 / 584 678 370 658 654 / "
               "876 815 274 876 852 / 874 876 830 856 786 / 784 278 378 678 654"),  // reel 5
};
// clang-format on

inline constexpr games::TGameConfig GameConfig{
    .Id = 5,
    .Name = "Fendor",
    .FileName = "Fendor.dat",
    .Math =
        {
            .SymbolCount = 9,
            .Wild = 3,
            .WildFor = WildFor,
            .BonusSymbol = 0,
            .FeatureSymbolB = 1,
            .FeatureSymbolC = 0,
            .Lines = math::standard::LinesL9,
            .PayTable = PayTable,
            .SuperPrizes = math::standard::SuperPrizesA,
            .ExtraPrizes = {},
            .BonusPrizes = math::standard::BonusPrizesA,
            .Strips = &Strips,
        },
    // The locks bonus. While the game counter is high its bonus-table prizes are kept only 1 in 4
    // (TMath::DrawBonusPrize).
    .Bonus =
        {
            .LivesAtHighBet = 0,
            .BonusDraw = {.KeepOneIn = 2, .KeepOneInHighBet = 2, .DemoDropOneInThree = true},
            .SuperDraw = {.KeepOneIn = 1, .KeepOneInHighBet = 1, .DemoDropOneInThree = false},
        },
    .BonusPicks = 5,
};

}  // namespace Fendor

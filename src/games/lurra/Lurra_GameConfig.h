// The configuration of game 6, Lurra: its numbers, written once as constants.
#pragma once

#include <array>
#include <cstdint>

#include "games/GameConfig.h"
#include "math/StandardTables.h"

namespace Lurra {

// The wild (symbol 0) stands in for 3 to 13.
inline constexpr std::array<uint8_t, 11> WildFor{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Line set L20: the row used on reels 1 to 5 for lines 1 to 20.
// clang-format off
inline constexpr std::array<math::TLineShape, 20> Lines{{
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {0, 0, 1, 0, 0}, {2, 2, 1, 2, 2}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 0, 1, 2, 2},
    {2, 2, 1, 0, 0}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1},
    {1, 0, 1, 0, 1}, {1, 2, 1, 2, 1}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2}, {2, 0, 2, 0, 2},
}};
// clang-format on

// Pay table P-6, in the order wins are listed.
// clang-format off
inline constexpr std::array<math::TPayEntry, 47> PayTable{{
    {0, 5, 10000}, {0, 4, 1000}, {0, 3, 100}, {0, 2, 10},  {1, 5, 500},   {1, 4, 125},
    {1, 3, 25},    {1, 2, 3},    {2, 5, 300}, {2, 4, 75},  {2, 3, 15},    {2, 2, 2},
    {3, 5, 300},   {3, 4, 75},   {3, 3, 15},  {3, 2, 2},   {4, 5, 200},   {4, 4, 15},
    {4, 3, 5},     {4, 2, 2},    {5, 5, 200}, {5, 4, 40},  {5, 3, 10},    {6, 5, 200},
    {6, 4, 40},    {6, 3, 10},   {7, 5, 150}, {7, 4, 30},  {7, 3, 8},     {8, 5, 125},
    {8, 4, 25},    {8, 3, 5},    {9, 5, 125}, {9, 4, 25},  {9, 3, 5},     {10, 5, 100},
    {10, 4, 20},   {10, 3, 5},   {11, 5, 100}, {11, 4, 20}, {11, 3, 5},   {12, 5, 100},
    {12, 4, 20},   {12, 3, 5},   {13, 5, 100}, {13, 4, 20}, {13, 3, 5},
}};
// clang-format on

// Prize tables (multiples of the total bet).
inline constexpr std::array<int32_t, 9> SuperPrizes{0, 1, 2, 3, 5, 10, 20, 28, 77};
// The zero stands last, at index 10, because TMath::empty_extra_index names that position and
// DrawExtraPrize jumps to it for its one-in-ten empty draw. Moving the zero to the front, as in
// SuperPrizes, would put 10 at that index and turn the empty draw into the highest prize. The
// rising order of the others matters too: the limited draw takes an index below a count n, so with
// n = 3 it reaches the prizes 1, 2 and 3. A change in the number of entries therefore has to be
// matched in empty_extra_index.
inline constexpr std::array<int32_t, 11> ExtraPrizes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0};
// Entry i pays 2 * (i + 1) times the total bet, so at a total bet of 20 the first entry is worth
// 40 and the last 240. The size is part of the type: an extra value fails to compile, but a value
// left out is filled with 0 without an error and becomes a prize worth nothing. The same holds for
// the other arrays here, so change the size and the list together. The number of guesses is not
// tied to this length; it is set on its own as BonusPicks.
inline constexpr std::array<int32_t, 6> BonusPrizes{2, 4, 6, 8, 10, 12};

using math::ParseStrip;

// Strip set S-6, reels 1 to 5.
// clang-format off
inline constexpr math::TStripSet Strips{
    ParseStrip("CD5 86D 2C6 785 263 / 5D3 685 C3B A95 834 / C18 467 B42 604 5C8 / 547 C53 468 BD7 396 / "
               "73C 4D7 603 8A7 258 / 09D 41B A47 635 8C4 / 63D 67A 935 A36 8A5 / C83 567 A34 734 187 / "
               "317 D56 24A 058 B18 / DA5 435 6BC 536 781 / DC3 251 B34 589 D43 / 9A5 98D B74 054 B36 / "
               "7D4 786 956 094 57C / 436 94B 837 60D 502 / 456 874 20A 364 1D8"),  // reel 1
    ParseStrip("145 D30 541 237 8C5 / D37 D46 D37 B46 CB5 / 7C0 8D4 285 42C 698 / 5D4 6D9 3C7 489 738 / "
               "593 A87 308 A03 A41 / 64D 765 83A C7B 843 / 745 6A1 25D 98A 64B / 368 37D 52D 685 2BD / "
               "395 A87 653 69A 2C7 / 451 7DC 603 65C 305 / 425 387 364 56A 439 / B35 673 468 395 860 / "
               "586 45B 47A 4CB 48B / D63 1CD 849 054 687 / 156 A06 738 BC1 475"),  // reel 2
    ParseStrip("546 73C 680 D87 43B / 674 A84 798 4BD 594 / D68 325 7B1 D5A 39C / 473 4D7 346 256 9B7 / "
               "6C8 A03 465 CD5 3DC / A51 985 283 754 79A / 5B6 315 43A D54 865 / 4B8 361 BC3 8A1 564 / "
               "76D 462 360 574 527 / 96D 390 354 D83 A60 / 350 216 C51 68B 4D6 / 82C 897 DCA 5C3 078 / "
               "3D5 4AB C65 47C 384 / 98B 657 148 D35 763 / 203 874 6A8 538 407"),  // reel 3
    ParseStrip("76B 83D B27 DC8 549 / 6A7 50C 956 3C4 756 / D4B 387 6D5 6BD 34D / 5B6 35A 369 348 A30 / "
               "4C7 58A B58 458 65C / 867 197 483 DB6 3AC / 235 16A D2A 702 315 / 475 873 618 546 01D / "
               "084 75C B84 358 4CD / 573 849 3B4 170 46C / 3D8 6A2 435 47C 576 / 879 549 362 5A3 6D2 / "
               "804 3B4 795 D41 834 / 265 38A 9D8 CA6 815 / 096 D7C 563 476 430"),  // reel 4
    ParseStrip("6D8 673 68B 0C7 A63 / 48B 632 574 387 63B / 8C4 264 017 491 45B / 93D C6B 3C0 6C4 18A / "
               "B35 C17 B83 D76 538 / AD6 943 54D C49 D47 / 246 845 30C 794 D78 / A67 354 D57 647 A59 / "
               "A65 439 6C2 8A5 68D / C5A 764 8D7 591 0CD / 5A4 385 C63 785 B13 / A05 638 534 1D3 678 / "
               "364 538 D28 473 850 / 756 892 653 451 D50 / 47B 250 48D A93 B52"),  // reel 5
};
// clang-format on

inline constexpr games::TGameConfig GameConfig{
    .Id = 6,
    .Name = "Lurra",
    .FileName = "Lurra.dat",
    .Screen = games::large_screen,
    .Math =
        {
            .SymbolCount = 14,
            .Wild = 0,
            .WildFor = WildFor,
            .BonusSymbol = 1,
            .FeatureSymbolB = -1,
            .FeatureSymbolC = 2,
            .Lines = Lines,
            .PayTable = PayTable,
            .SuperPrizes = SuperPrizes,
            .ExtraPrizes = ExtraPrizes,
            .BonusPrizes = BonusPrizes,
            .Strips = &Strips,
        },
    // Three guesses at the hidden pick.
    .BonusPicks = 3,
};

}  // namespace Lurra

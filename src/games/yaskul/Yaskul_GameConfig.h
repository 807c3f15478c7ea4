// The configuration of game 7, Yaskul: its numbers, written once as constants.
#pragma once

#include <array>
#include <cstdint>

#include "games/GameConfig.h"
#include "math/StandardTables.h"

namespace Yaskul {

// The wild (symbol 0) stands in for 2, 4, 5, 7, 8 and 10.
inline constexpr std::array<uint8_t, 6> WildFor{2, 4, 5, 7, 8, 10};

// Line set L15: the row used on reels 1 to 5 for lines 1 to 15.
// clang-format off
inline constexpr std::array<math::TLineShape, 15> Lines{{
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1}, {0, 1, 1, 1, 2},
    {2, 1, 1, 1, 0}, {1, 0, 0, 1, 2}, {1, 2, 2, 1, 0}, {1, 1, 0, 1, 2}, {1, 1, 2, 1, 0},
}};
// clang-format on

// Pay table P-7, in the order wins are listed.
// clang-format off
inline constexpr std::array<math::TPayEntry, 27> PayTable{{
    {0, 3, 20},   {0, 4, 100},  {0, 5, 500},  {1, 2, 10},   {1, 3, 100},  {1, 4, 1000},
    {1, 5, 10000}, {2, 3, 5},   {2, 4, 20},   {2, 5, 100},  {4, 3, 5},    {4, 4, 20},
    {4, 5, 100},  {5, 2, 2},    {5, 3, 20},   {5, 4, 100},  {5, 5, 500},  {7, 3, 5},
    {7, 4, 20},   {7, 5, 100},  {8, 2, 2},    {8, 3, 10},   {8, 4, 50},   {8, 5, 200},
    {10, 3, 10},  {10, 4, 50},  {10, 5, 200},
}};
// clang-format on

// Prize tables (multiples of the total bet). The extra table has five entries and is not used.
inline constexpr std::array<int32_t, 1> SuperPrizes{50};
inline constexpr std::array<int32_t, 5> ExtraPrizes{};
inline constexpr std::array<int32_t, 5> BonusPrizes{2, 5, 10, 15, 0};

using math::ParseStrip;

// Strip set S-7, reels 1 to 5.
// clang-format off
inline constexpr math::TStripSet Strips{
    ParseStrip("731 42B 091 031 091 / 290 231 821 042 312 / 806 123 794 201 283 / 043 520 32B 123 042 / "
               "103 1B3 201 423 023 / 052 160 510 291 07B / 21B 036 403 102 453 / 820 823 501 301 423 / "
               "403 B62 915 012 604 / 152 301 573 102 340 / 37B 427 301 201 980 / 462 041 031 021 601 / "
               "321 341 052 041 039 / 012 416 301 B01 340 / 192 031 650 123 091"),  // reel 1
    ParseStrip("012 B10 218 042 109 / B02 310 273 602 863 / 261 321 038 103 241 / 270 1B4 072 145 203 / "
               "490 253 104 530 610 / 210 321 B38 730 950 / 310 234 01B 645 316 / 924 03B 103 241 06B / "
               "041 630 510 215 093 / 120 318 210 329 023 / 901 423 021 420 B10 / 240 134 123 507 420 / "
               "135 106 105 391 031 / 901 489 312 301 204 / 213 213 204 720 132"),  // reel 2
    ParseStrip("B10 318 230 923 106 / 231 501 240 169 250 / B91 301 320 915 024 / 132 1B0 142 301 430 / "
               "284 523 102 712 097 / 120 642 140 891 345 / 132 071 205 301 342 / 043 920 610 320 421 / "
               "301 320 140 281 406 / 23B 240 620 142 B30 / 412 310 461 203 1B2 / 508 103 105 480 134 / "
               "0B3 120 321 037 061 / 039 213 013 B01 729 / 056 931 250 317 203"),  // reel 3
    ParseStrip("324 102 603 201 234 / 053 120 123 091 372 / 016 308 B03 213 019 / 024 021 029 014 801 / "
               "802 130 623 614 203 / 123 071 340 912 702 / 901 201 B72 315 702 / 130 135 20B 132 549 / "
               "036 012 643 015 43B / 102 714 031 831 506 / 1B2 452 B04 109 28B / 352 018 620 153 190 / "
               "2B4 015 342 143 209 / 406 130 413 012 401 / 432 130 230 132 109"),  // reel 4
    ParseStrip("2B1 230 237 093 120 / 631 430 231 450 291 / 381 021 403 140 127 / 509 825 380 281 320 / "
               "632 403 140 B30 214 / 302 310 42B 810 B12 / 032 401 301 391 230 / 610 421 920 613 524 / "
               "137 104 124 052 106 / 175 021 490 145 09B / 104 30B 320 510 271 / 301 254 021 643 021 / "
               "029 134 B03 120 120 / 312 306 203 123 720 / 136 5B0 139 680 190"),  // reel 5
};
// clang-format on

inline constexpr games::TGameConfig GameConfig{
    .Id = 7,
    .Name = "Yaskul",
    .FileName = "Yaskul.dat",
    .Version = "1.0",
    .Screen = games::large_screen,
    .Math =
        {
            .SymbolCount = 12,
            .Wild = 0,
            .WildFor = WildFor,
            .BonusSymbol = 6,
            .FeatureSymbolB = 0,
            .FeatureSymbolC = 9,
            .Lines = Lines,
            .PayTable = PayTable,
            .SuperPrizes = SuperPrizes,
            .ExtraPrizes = ExtraPrizes,
            .BonusPrizes = BonusPrizes,
            .Strips = &Strips,
        },
};

}  // namespace Yaskul

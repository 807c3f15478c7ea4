// The rules by which a player's lines and bet per line follow the buttons and the credit. Pure
// functions of the numbers, so every game shares them; only the most lines differ.
#pragma once

#include <cstdint>

namespace slot {

struct TBetLines {
    int32_t lines = 1;
    int32_t bet = 1;
};

struct TBetLimits {
    int32_t max_lines = 9;
    int32_t min_bet = 1;
    int32_t max_bet = 50;
};

// The bet after bet: +5 from 10 up to 45, +1 below 10 (and from 50 on), so 1..10, 15, 20 .. 50.
int32_t BetStep(int32_t bet);
// Bet raised to the minimum; when the credit then cannot pay the lines at that bet, the bet the
// credit can pay (at least 1).
void ClampBetToMin(TBetLines& v, int32_t credit, const TBetLimits& limits);
// Lowers bet, then lines, until the credit pays them, then ClampBetToMin.
void FitBet(TBetLines& v, int32_t credit, const TBetLimits& limits);
// The lines after the Lines button: one more, back to 1 past the maximum or past the credit.
int32_t NextLines(const TBetLines& v, int32_t credit, const TBetLimits& limits);
// The bet after the Bet button: the next step, back to the minimum past the maximum or the credit.
int32_t NextBet(const TBetLines& v, int32_t credit, const TBetLimits& limits);

}  // namespace slot

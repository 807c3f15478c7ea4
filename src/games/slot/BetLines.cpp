/*
 * Works out which lines and bet a credit can carry. FitBet cuts a stake down and finishes with
 * ClampBetToMin, while NextLines and NextBet wrap round at a limit. Lines must be at least 1,
 * because the credit is divided by them.
 */
#include "games/slot/BetLines.h"

#include <algorithm>

namespace slot {

// A bet between the steps, such as 12, climbs by 1 to 15 and goes on in fives from there.
int32_t BetStep(int32_t bet) { return bet >= 10 && bet <= 45 && bet % 5 == 0 ? 5 : 1; }

void ClampBetToMin(TBetLines& v, int32_t credit, const TBetLimits& limits) {
    if (v.bet >= limits.min_bet) return;
    v.bet = limits.min_bet;
    if (static_cast<int64_t>(credit) < static_cast<int64_t>(limits.min_bet) * v.lines) {
        // With min_bet 5, 9 lines and credit 30, the 45 needed is too much, so the bet becomes 30
        // / 9 = 3, below the minimum.
        const int32_t affordable = credit / v.lines;
        v.bet = affordable > 0 ? affordable : 1;
    }
}

// From 9 lines at bet 5, credit 20 gives bet 20 / 9 = 2 on 9 lines; credit 4 cannot pay 1 a line,
// so it gives bet 1 on 4 lines.
void FitBet(TBetLines& v, int32_t credit, const TBetLimits& limits) {
    if (static_cast<int64_t>(credit) < static_cast<int64_t>(v.lines) * v.bet) {
        if (credit / v.lines > 0) {
            v.bet = credit / v.lines;
        } else if (credit <= 0) {
            v.lines = 1;
            v.bet = 1;
        } else {
            v.bet = 1;
            v.lines = std::min(credit, limits.max_lines);
        }
    }
    ClampBetToMin(v, credit, limits);
}

int32_t NextLines(const TBetLines& v, int32_t credit, const TBetLimits& limits) {
    const int32_t lines = v.lines + 1;
    if (lines > limits.max_lines || static_cast<int64_t>(credit) < static_cast<int64_t>(lines) * v.bet) return 1;
    return lines;
}

int32_t NextBet(const TBetLines& v, int32_t credit, const TBetLimits& limits) {
    const int32_t bet = v.bet + BetStep(v.bet);
    if (bet > limits.max_bet || static_cast<int64_t>(bet) * v.lines > credit) return limits.min_bet;
    return bet;
}

}  // namespace slot

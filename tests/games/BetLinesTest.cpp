/*
 * Checks how the line and bet buttons step and how a stake is cut down to what the credit pays.
 * One table drives a single button step, or none, and then fits the result, so each row expects
 * the outcome of both together. A separate walk follows the bet's step size from the lowest bet to
 * 50.
 */
#include <gtest/gtest.h>

#include "games/slot/BetLines.h"

namespace {

using slot::TBetLines;
using slot::TBetLimits;

TEST(BetLines, ButtonsAndFitting) {
    const TBetLimits nine{.max_lines = 9, .min_bet = 1, .max_bet = 50};
    struct Case {
        const char* what;
        int op;  // 0 NextLines, 1 NextBet, 2 FitBet
        TBetLines before;
        int32_t credit;
        TBetLines after;
        TBetLimits limits;
    } cases[] = {
        {"lines from 9 wrap to 1", 0, {9, 1}, 100, {1, 1}, nine},
        {"lines 3 -> 4 when the credit just pays", 0, {3, 5}, 20, {4, 5}, nine},
        {"lines 4 -> 1 when the credit cannot pay 5", 0, {4, 5}, 20, {1, 5}, nine},
        {"bet 9 -> 10", 1, {1, 9}, 1000, {1, 10}, nine},
        {"bet 10 -> 15", 1, {1, 10}, 1000, {1, 15}, nine},
        {"bet 45 -> 50", 1, {1, 45}, 1000, {1, 50}, nine},
        {"bet above the maximum returns to the minimum", 1, {1, 50}, 1000, {1, 1}, nine},
        {"bet beyond the credit returns to the minimum", 1, {5, 3}, 16, {5, 2}, {9, 2, 50}},
        {"credit 7, 9 lines: 7 lines at 1", 2, {9, 1}, 7, {7, 1}, nine},
        {"credit 0: one line at 1", 2, {9, 5}, 0, {1, 1}, nine},
        {"credit 30, 5 lines at 10: bet 6", 2, {5, 10}, 30, {5, 6}, nine},
        {"credit 25 with 20 lines at 1: 20 is the most", 2, {20, 2}, 25, {20, 1}, {20, 1, 50}},
        {"minimum bet 5 is kept when the credit pays it", 2, {2, 1}, 100, {2, 5}, {9, 5, 50}},
        {"minimum bet 5 the credit cannot pay: what it can", 2, {3, 1}, 9, {3, 3}, {9, 5, 50}},
    };
    for (const Case& c : cases) {
        TBetLines v = c.before;
        switch (c.op) {
            case 0: v.lines = slot::NextLines(v, c.credit, c.limits); break;
            case 1: v.bet = slot::NextBet(v, c.credit, c.limits); break;
            default: break;
        }
        // Runs after the button rows too, so a stepped stake must already be payable to pass
        // unchanged: 5 lines at 3 with credit 16 cannot go to 4 (20), returns to the minimum 2,
        // and 5 x 2 = 10 stays.
        slot::FitBet(v, c.credit, c.limits);
        EXPECT_EQ(v.lines, c.after.lines) << c.what;
        EXPECT_EQ(v.bet, c.after.bet) << c.what;
    }
}

TEST(BetLines, BetSequenceRunsOneToTenThenInFives) {
    int32_t bet = 1;
    // The step is taken from the bet just reached, so 9 gives 10 but 10 gives 15.
    std::vector<int32_t> seen{bet};
    while (bet < 50) seen.push_back(bet += slot::BetStep(bet));
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45, 50}));
}

}  // namespace

// The payout regulation: payback, minimum bank, bank, the spin decision and its redraws, the
// double-up decision and deal, and the bonus budget and prize limit.
#include <gtest/gtest.h>

#include <set>

#include "MathFixtures.h"
#include "math/Rounding.h"
#include "math/StandardTables.h"

using mathtest::DrawsBetween;
using mathtest::Game;

namespace {

// A nine-line game whose every screen shows the same symbol, paying `multiplier` a line for five
// of it (0: a table with no entry for it, so every screen loses).
struct TUniformGame {
    std::array<math::TPayEntry, 1> pay;
    math::TStripSet strips;
    math::TMathConfig config;

    explicit TUniformGame(int32_t multiplier) {
        pay = {{{multiplier > 0 ? 8 : 7, 5, multiplier}}};
        for (auto& strip : strips) strip.fill(8);
        config = math::TMathConfig{.SymbolCount = 9,
                                   .Wild = 2,
                                   .WildFor = {},
                                   .BonusSymbol = 0,
                                   .FeatureSymbolB = 0,
                                   .FeatureSymbolC = 0,
                                   .Lines = math::standard::LinesL9,
                                   .PayTable = pay,
                                   .SuperPrizes = {},
                                   .ExtraPrizes = {},
                                   .BonusPrizes = {},
                                   .Strips = &strips};
    }
};

std::unique_ptr<TBaseMath> Uniform(const TUniformGame& g, int32_t lines, int32_t bet) {
    auto m = std::make_unique<TBaseMath>(nullptr, nullptr);
    m->ApplyConfig(g.config);
    m->FPlayedLines = lines;
    m->FLineBet = bet;
    RandSeed = 4242;
    return m;
}

// Reel draws RegulateSpin made (five generator steps each).
int Redraws(TBaseMath& m) {
    const uint32_t before = RandSeed;
    m.RegulateSpin();
    return DrawsBetween(before, RandSeed) / 5;
}

}  // namespace

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(math::RoundHalfEven(25, 2), 12);
    EXPECT_EQ(math::RoundHalfEven(27, 2), 14);
    EXPECT_EQ(math::RoundHalfEven(-25, 2), -12);
    EXPECT_EQ(math::RoundHalfEven(200, 3), 67);
    EXPECT_EQ(math::RoundHalfEven(-7, 3), -2);
}

TEST(Rounding, RunningQuotientAgreesWithTheDivision) {
    // Walks like the meters' (a stake and a win per step), with jumps, resets and a den of 0 or
    // below between them: every result equals the division's.
    math::TRunningQuotient q;
    int64_t num = 0, den = 0;
    for (int i = 0; i < 200000; ++i) {
        const int32_t r = Random(1000);
        if (r == 0) {
            num = Random(1 << 30) - (1 << 29);
            den = Random(1 << 30) - 4;
        } else if (r == 1) {
            den = -den;
        } else {
            den += Random(50);
            num += 100 * (Random(3) == 0 ? Random(200) : 0) - (r == 2 ? 100 * Random(40) : 0);
        }
        if (den == 0) continue;
        ASSERT_EQ(q.Rounded(num, den), math::RoundHalfEven(num, den)) << num << " / " << den << " at " << i;
    }
}

TEST(Regulation, PaybackPercent) {
    struct Case {
        int32_t won, bet, payback;
    };
    for (const Case c : {Case{0, 0, 100}, Case{2, 3, 67}, Case{1, 8, 12}, Case{3, 8, 38}, Case{500, 100, 100},
                         Case{0, 50, 0}}) {
        auto m = Game(0);
        m->FTotalWon = c.won;
        m->FTotalBet = c.bet;
        EXPECT_EQ(m->PaybackPercent(), c.payback) << c.won << "/" << c.bet;
    }
}

TEST(Regulation, MinimumBank) {
    struct Case {
        int32_t lines, bet, bank;
    };
    for (const Case c : {Case{9, 1, 394}, Case{5, 1, 495}, Case{1, 1, 532}, Case{7, 100, 22400},
                         Case{9, 0, 0}, Case{1, 700, 44800}, Case{5, 125, 30000}}) {
        auto m = Game(0, c.lines, c.bet);
        EXPECT_EQ(m->MinimumBank(), c.bank) << c.lines << " x " << c.bet;
    }
}

TEST(Regulation, BankDropsAtOnceAndGrowsByAtMost250) {
    auto m = Game(0, 9, 1);  // minimum bank 16 x 9 + 250 = 394
    m->FPercentIndex = 0;    // bank percentage 75
    m->FTotalIn = 10000;     // aim round(75 x 115) = 8625
    m->FTotalOut = 0;
    m->FCredit = 0;  // paid 1000: allowance 7625 + 394 = 8019
    m->FBank = 0;
    m->FBank = m->ComputeBank();
    EXPECT_EQ(m->FBank, 250);
    m->FBank = 7800;
    EXPECT_EQ(m->ComputeBank(), 8050);
    m->FBank = 9000;
    EXPECT_EQ(m->ComputeBank(), 8019);
    // Paid above the aim: the minimum bank.
    m->FCredit = 8000;
    EXPECT_EQ(m->ComputeBank(), 394);
    // An allowance below 250 (possible only with no stake, minimum bank 0) grows the bank by itself.
    m->FLineBet = 0;
    m->FCredit = 7525;
    m->FBank = 50;
    EXPECT_EQ(m->ComputeBank(), 150);
}

TEST(Regulation, BankFollowsEachMeterAndSettingBetweenCalls) {
    // An object that computed its bank before the change gives what a fresh one gives after it.
    // The bank starts high, so the allowance (aim - paid + minimum bank) takes effect at once.
    const auto start = [](TBaseMath& m) {
        m.FPercentIndex = 0;
        m.FTotalIn = 10000;
        m.FTotalOut = 0;
        m.FCredit = 0;
        m.FBank = 999999;
    };
    const struct {
        const char* what;
        void (*change)(TBaseMath&);
    } changes[] = {
        {"money put in", [](TBaseMath& m) { m.FTotalIn += 5000; }},
        {"percent setting", [](TBaseMath& m) { m.FPercentIndex = 3; }},
        {"bet per line", [](TBaseMath& m) { m.FLineBet = 7; }},
        {"lines played", [](TBaseMath& m) { m.FPlayedLines = 5; }},
        {"money paid out", [](TBaseMath& m) { m.FTotalOut += 3000; }},
    };
    for (const auto& c : changes) {
        auto warm = Game(0, 9, 1);
        start(*warm);
        const int32_t before = warm->ComputeBank();
        c.change(*warm);
        auto fresh = Game(0, 9, 1);
        start(*fresh);
        c.change(*fresh);
        const int32_t after = fresh->ComputeBank();
        EXPECT_NE(after, before) << c.what;
        EXPECT_EQ(warm->ComputeBank(), after) << c.what;
    }
}

TEST(Regulation, WithNoStakesALosingFirstDrawIsNeverReplaced) {
    auto m = Game(0, 9, 1);
    m->FPayback = m->PaybackPercent();
    EXPECT_EQ(m->FPayback, 100);
    m->FBank = 500;
    for (const int32_t percent : {0, 4}) {
        m->FPercentIndex = percent;
        m->FCandidateWin = 0;
        for (int i = 0; i < 100; ++i) {
            m->DecideSpin();
            EXPECT_FALSE(m->FRegulate);
        }
        m->FCandidateWin = 400;  // a win within the bank stands
        m->DecideSpin();
        EXPECT_FALSE(m->FRegulate);
        m->FCandidateWin = 501;  // above the bank: replaced by a loss
        m->DecideSpin();
        EXPECT_TRUE(m->FRegulate);
        EXPECT_EQ(m->FTarget, 0);
    }
}

TEST(Regulation, ForcedWinsComeAtTheWinInterval) {
    // Target 96 with payback 80: every T1 = 4 losing draws (9 lines) bring one forced win.
    auto m = Game(0, 9, 1);
    m->FPercentIndex = 4;
    m->FPayback = 80;
    m->FBank = 50;
    m->FCandidateWin = 0;
    int forced = 0;
    for (int i = 0; i < 40; ++i) {
        m->DecideSpin();
        if (m->FRegulate) {
            ++forced;
            EXPECT_EQ(m->FTarget, 100);  // max(bank, 100)
        }
    }
    // Counter A forces on every 13th draw ((4 + 98 - 96) x 2 exceeded), before counter B counts;
    // counter B forces on every 4th of the other 37.
    EXPECT_EQ(forced, 3 + 37 / 4);
}

TEST(Regulation, RedrawLimits) {
    // Every screen wins 9 x 1 on 9 lines at 1: never 0, never above the stake of 9.
    TUniformGame small(1);
    auto m = Uniform(small, 9, 1);
    m->FRegulate = true;
    m->FTarget = 0;  // a loss is wanted: the sixth redraw (i = 5) may be a small win
    EXPECT_EQ(Redraws(*m), 6);
    EXPECT_EQ(m->FCandidateWin, 9);

    // A win is wanted: the first redraw that gives at least the stake below the target stands.
    m->FTarget = 100;
    EXPECT_EQ(Redraws(*m), 1);
    // Nothing ever wins: after six redraws any draw below the target stands.
    TUniformGame none(0);
    auto l = Uniform(none, 9, 1);
    l->FRegulate = true;
    l->FTarget = 100;
    EXPECT_EQ(Redraws(*l), 6);
    l->FTarget = 0;
    EXPECT_EQ(Redraws(*l), 1);
    l->FRegulate = false;
    EXPECT_EQ(Redraws(*l), 0);
}

TEST(Regulation, RegulatedSpinsNeverPayAboveTheBank) {
    // Payback far below the target with a small bank: wins above twice the bank are replaced.
    auto m = Game(0, 9, 1, 31337);
    m->FPercentIndex = 4;
    m->AddCredit(100000);
    for (int i = 0; i < 20000; ++i) {
        m->Spin();
        if (m->FPayback + 8 <= m->TargetPercent() && m->FBank < 8000) {
            EXPECT_LE(m->FWin, std::max(2 * m->FBank, m->TotalBet()));
        }
        m->CollectWin();
    }
}

TEST(Regulation, SpinDecidesAsItsStepsAfterEverySettingChange) {
    // One object spins, the other takes the same steps one call at a time on its own generator
    // state; the settings change under both between rounds and every decision stays the same.
    auto spun = Game(0, 9, 1, 777);
    auto stepped = Game(0, 9, 1, 777);
    uint32_t spun_seed = 777, stepped_seed = 777;
    const struct {
        int round;
        void (*change)(TBaseMath&);
    } changes[] = {
        {150, [](TBaseMath& m) { m.FPlayedLines = 1; }},
        {300, [](TBaseMath& m) { m.FPercentIndex = 1; }},
        {450, [](TBaseMath& m) { m.FPlayedLines = 5; }},
        {600, [](TBaseMath& m) { m.FPercentIndex = 4; }},
    };
    for (TBaseMath* m : {spun.get(), stepped.get()}) {
        m->FPercentIndex = 3;
        m->AddCredit(100000);
    }
    for (int round = 0; round < 750; ++round) {
        for (const auto& c : changes) {
            if (c.round != round) continue;
            c.change(*spun);
            c.change(*stepped);
        }
        RandSeed = spun_seed;
        spun->Spin();
        spun_seed = RandSeed;
        RandSeed = stepped_seed;
        stepped->FPayback = stepped->PaybackPercent();
        stepped->FBank = stepped->ComputeBank();
        stepped->DrawReels();
        stepped->DecideSpin();
        stepped->RegulateSpin();
        stepped_seed = RandSeed;
        ASSERT_EQ(spun->FRegulate, stepped->FRegulate) << "round " << round;
        ASSERT_EQ(spun->FTarget, stepped->FTarget) << "round " << round;
        ASSERT_EQ(spun->FWin, stepped->FCandidateWin) << "round " << round;
        ASSERT_EQ(spun_seed, stepped_seed) << "round " << round;
        // The stake and the win as Spin and CollectWin take them, so the meters the next
        // decision reads stay equal.
        math::MeterAdd(stepped->FTotalBet, stepped->TotalBet());
        stepped->FCredit -= stepped->TotalBet();
        stepped->FWin = stepped->FCandidateWin;
        spun->CollectWin();
        stepped->CollectWin();
        ASSERT_EQ(spun->FTotalBet, stepped->FTotalBet);
        ASSERT_EQ(spun->FCredit, stepped->FCredit);
    }
}

TEST(DoubleUp, ForcedLossWhenTheWinIsLargeAgainstTheBank) {
    auto m = Game(0, 9, 1, 5);
    m->FWin = 100;  // above 6 stakes, 2 x W = 200
    m->FBank = 200;
    m->FPayback = 50;
    m->FPercentIndex = 4;
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(m->DecideDouble());
        EXPECT_EQ(m->FDoubleMarker, 15);
    }
    EXPECT_EQ(m->FDoubleStreak, 199);
    m->FBank = 201;  // no longer forced: some wins come
    int wins = 0;
    for (int i = 0; i < 200; ++i) wins += m->DecideDouble() ? 1 : 0;
    EXPECT_GT(wins, 0);
}

TEST(DoubleUp, DealsFitTheDecisionAndNeverRepeatACard) {
    for (const bool demo : {false, true}) {
        auto m = Game(0, 9, 1, demo ? 11u : 12u);
        m->FDemoMode = demo;
        m->FPayback = 90;
        m->FBank = 100000;
        int jokers = 0;
        for (int i = 0; i < 20000; ++i) {
            m->FWin = 2;
            const int32_t last_suit = m->FLastDealerSuit;
            m->DealDouble();
            SCOPED_TRACE(i);
            ASSERT_GE(m->FDealerCard, 2);
            ASSERT_LE(m->FDealerCard, 14);
            ASSERT_GE(m->FPlayerCard, 2);
            ASSERT_LE(m->FPlayerCard, 15);
            ASSERT_NE(m->FDealerSuit, last_suit);
            const int expected = m->FPlayerCard > m->FDealerCard   ? doWin
                                 : m->FPlayerCard < m->FDealerCard ? doLose
                                                                   : doTie;
            ASSERT_EQ(m->FDoubleOutcome, expected);
            std::set<std::pair<int, int>> table{{m->FDealerCard, m->FDealerSuit},
                                                {m->FPlayerCard, m->FPlayerSuit}};
            int table_jokers = m->FPlayerCard == 15 ? 1 : 0;
            for (int k = 0; k < 4; ++k) {
                table.insert({m->DoubleCardValue(k), m->DoubleCardSuit(k)});
                table_jokers += m->DoubleCardValue(k) == 15 ? 1 : 0;
            }
            ASSERT_EQ(table.size(), 6u);
            ASSERT_LE(table_jokers, 1);
            jokers += table_jokers;
        }
        EXPECT_GT(jokers, 0);
    }
}

TEST(DoubleUp, ResolveDoublesLosesOrKeeps) {
    auto m = Game(0);
    m->FWin = 30;
    m->FDoubleOutcome = doWin;
    m->ResolveDouble();
    EXPECT_EQ(m->FWin, 60);
    EXPECT_EQ(m->FPreviousWin, 30);
    EXPECT_EQ(m->FDoubleSteps, 1);
    m->FDoubleOutcome = doTie;
    m->ResolveDouble();
    EXPECT_EQ(m->FWin, 60);
    m->FDoubleOutcome = doLose;
    m->ResolveDouble();
    EXPECT_EQ(m->FWin, 0);
    EXPECT_EQ(m->FPendingWin, 0);
    m->ResetDoubleSteps();
    EXPECT_EQ(m->FDoubleSteps, 0);
}

TEST(Bonus, BudgetFromTheBank) {
    struct Case {
        int32_t bank, lines, bet, budget;
    };
    for (const Case c : {Case{0, 9, 1, 27}, Case{90, 9, 1, 28}, Case{2700, 9, 1, 300}, Case{2000, 3, 1, 333},
                         Case{600, 2, 1, 225}, Case{600, 1, 1, 300}, Case{100000, 20, 5000, 65535}}) {
        auto m = Game(6, c.lines, c.bet);
        m->FBank = c.bank;
        m->PrepareBonusBudget();
        EXPECT_EQ(m->FBonusBudget, c.budget) << c.bank << " " << c.lines << " " << c.bet;
    }
}

TEST(Bonus, PrizeLimit) {
    auto m = Game(0, 9, 1, 8);
    m->FBonusBudget = -4;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(m->BonusPrizeLimit(), 0);
    m->FBonusBudget = 20;  // below 24: the limit is the budget or a draw of it
    for (int i = 0; i < 200; ++i) EXPECT_LE(m->BonusPrizeLimit(), 20);
    m->FBonusBudget = 27;  // between 24 and 31: 32 may exceed the budget
    std::set<int32_t> seen;
    for (int i = 0; i < 500; ++i) seen.insert(m->BonusPrizeLimit());
    EXPECT_TRUE(seen.count(32));
    EXPECT_LE(*seen.rbegin(), 32);
    EXPECT_EQ(m->FBonusPicks, 750);
}

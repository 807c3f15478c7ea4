// The simulator against the exact figures: a pure-chance run of every game must agree with the
// line return and the bonus-symbol odds computed from the strips, within its confidence intervals.
// This catches faults of the evaluation, the reel draw and the simulator that no single case finds.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "games/GameMaths.h"
#include "games/fendor/Fendor_Math.h"
#include "games/lurra/Lurra_Math.h"
#include "math/Random.h"
#include "sim/BonusPlay.h"
#include "sim/Exact.h"
#include "sim/Report.h"
#include "sim/Simulation.h"

namespace {

// The 6 figures of 9 games are checked together: each 95 % interval is widened so that all of them
// hold at once with 95 % (Bonferroni over 54 comparisons: z = 3.35 instead of 1.96).
constexpr double joint = 3.35 / 1.96;

}  // namespace

TEST(Simulation, PureChanceAgreesWithTheExactReturn) {
    for (const auto& game : games::Games()) {
        auto m = games::CreateMath(game.Id, nullptr, nullptr);
        const sim::TExactResult exact = sim::ComputeExact(*m);
        sim::TSimOptions o;
        o.GameId = game.Id;
        o.Rounds = 1000000;
        o.Regulation = false;
        o.Policy.Lines = m->FLineCount;
        o.Threads = 2;
        o.Seed = 1000 + static_cast<uint32_t>(game.Id);
        const sim::TSimResult r = sim::Simulate(o);
        SCOPED_TRACE(game.Name);
        EXPECT_EQ(r.Total.Rounds, o.Rounds);
        EXPECT_NEAR(r.LinePercent(), 100 * exact.LineReturn.back(), joint * r.LineConfidence95());

        // Rounds with 0, 1, 2 and 3 or more bonus symbols, against intervals from the batches.
        const auto share = [](const sim::TTally& t, size_t from, size_t to) {
            int64_t rounds = 0;
            for (size_t c = from; c <= to; ++c) rounds += t.BonusSymbolRounds[c];
            return static_cast<double>(rounds) / static_cast<double>(t.Rounds);
        };
        for (const auto& range : {std::pair<size_t, size_t>{0, 0}, {1, 1}, {2, 2}, {3, 15}}) {
            const size_t from = range.first, to = range.second;  // named copies: lambdas capture them
            double p = 0;
            for (size_t c = from; c <= to; ++c) p += exact.BonusSymbols[c];
            const double half = r.BatchInterval95([&](const sim::TTally& b) { return share(b, from, to); });
            EXPECT_NEAR(share(r.Total, from, to), p, joint * half) << from << ".." << to << " bonus symbols";
        }
        double bonus = 0;
        for (size_t c = 3; c < exact.BonusSymbols.size(); ++c) bonus += exact.BonusSymbols[c];
        EXPECT_NEAR(r.BonusFrequency(), bonus, joint * r.BatchInterval95([](const sim::TTally& b) {
            return static_cast<double>(b.Bonuses) / b.Rounds;
        }));
    }
}

TEST(Simulation, SeedsRepeatARun) {
    sim::TSimOptions o;
    o.GameId = 5;
    o.Rounds = 20000;
    o.Threads = 3;
    o.Seed = 99;
    o.Policy.DoubleSteps = 2;
    const sim::TSimResult a = sim::Simulate(o);
    const sim::TSimResult b = sim::Simulate(o);
    EXPECT_EQ(a.Total.Won, b.Total.Won);
    EXPECT_EQ(a.Total.Won, a.Total.LineWon + a.Total.BonusWon + a.Total.DoubleWon);
    EXPECT_NE(a.Total.DoubleWon, 0);
    EXPECT_EQ(a.Total.Bet, 20000 * 9);
    ASSERT_FALSE(a.Convergence.empty());
    EXPECT_GT(a.Convergence.back().Rounds, 19000);
    EXPECT_LE(a.Convergence.back().Rounds, 20000);

    std::ostringstream svg, csv;
    auto m = games::CreateMath(5, nullptr, nullptr);
    const sim::TRunReport run = sim::MakeRunReport("Fendor", a, *m);
    sim::WriteSvg(svg, {run});
    EXPECT_NE(svg.str().find("<polyline"), std::string::npos);
    sim::WriteCsvHeader(csv);
    sim::WriteCsvRow(csv, run);
    const std::string rows = csv.str();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 2);
}

TEST(Simulation, ASeedGivesTheSameFiguresOnAnyNumberOfThreads) {
    // Two blocks and a short one, regulated, with the double-up and cash-outs: every figure and
    // the convergence record agree, whichever thread played which block.
    sim::TSimOptions o;
    o.GameId = 0;
    o.Rounds = 2 * 65536 + 1000;
    o.Seed = 4711;
    o.Policy.DoubleSteps = 1;
    o.Policy.CashOutAt = 120;
    std::vector<sim::TSimResult> runs;
    for (const int threads : {1, 2, 5}) {
        o.Threads = threads;
        runs.push_back(sim::Simulate(o));
    }
    const sim::TSimResult& one = runs.front();
    EXPECT_EQ(one.Total.Rounds, o.Rounds);
    for (const sim::TSimResult& r : runs) {
        SCOPED_TRACE(r.Options.Threads);
        EXPECT_EQ(r.Total.Won, one.Total.Won);
        EXPECT_EQ(r.Total.Bet, one.Total.Bet);
        EXPECT_EQ(r.Total.BonusWon, one.Total.BonusWon);
        EXPECT_EQ(r.Total.DoubleWon, one.Total.DoubleWon);
        EXPECT_EQ(r.Total.MoneyOut, one.Total.MoneyOut);
        EXPECT_EQ(r.Total.BankSum, one.Total.BankSum);
        EXPECT_EQ(r.Total.SumSquares, one.Total.SumSquares);
        EXPECT_EQ(r.Total.BonusSymbolRounds, one.Total.BonusSymbolRounds);
        ASSERT_EQ(r.Batches.size(), one.Batches.size());
        for (size_t i = 0; i < r.Batches.size(); ++i) EXPECT_EQ(r.Batches[i].Won, one.Batches[i].Won);
        ASSERT_EQ(r.Convergence.size(), one.Convergence.size());
        for (size_t i = 0; i < r.Convergence.size(); ++i)
            EXPECT_EQ(r.Convergence[i].Percent, one.Convergence[i].Percent);
    }
    // Another seed is another run.
    o.Rounds = 1000;
    const int64_t won = sim::Simulate(o).Total.Won;
    o.Seed = 4712;
    EXPECT_NE(sim::Simulate(o).Total.Won, won);
}

TEST(Simulation, CashingOutKeepsTheBankDown) {
    // One round: a credit of 200 stakes is cashed out at 100, then 100 stakes are put in.
    auto m = games::CreateMath(0, nullptr, nullptr);
    m->FPlayedLines = 9;
    m->FLineBet = 1;
    m->FCreditLimitIndex = 7;
    m->FCredit = 1800;
    sim::TPolicy policy;
    policy.CashOutAt = 100;
    sim::TTally t;
    sim::PlayRound(*m, 0, policy, 0, t);
    EXPECT_EQ(t.MoneyOut, 1800);
    EXPECT_EQ(m->FTotalOut, 1800);
    EXPECT_EQ(t.MoneyIn, 900);
    EXPECT_EQ(m->FTotalIn, 900);
    EXPECT_EQ(m->FCredit, 900 - 9 + static_cast<int32_t>(t.Won));

    // The bank is the allowance left of the bank percentage of the money put in after what was paid
    // out or is held as credit: a player who never cashes out drives it far up, one who takes
    // every profit keeps it near the minimum bank (394 for 9 lines at 1).
    sim::TSimOptions o;
    o.GameId = 0;
    o.Rounds = 200000;
    o.Threads = 2;
    o.Seed = 7;
    const sim::TSimResult never = sim::Simulate(o);
    o.Policy.CashOutAt = 101;
    const sim::TSimResult cashing = sim::Simulate(o);
    EXPECT_EQ(never.Total.MoneyOut, 0);
    EXPECT_GT(never.MeanBank(), 10 * cashing.MeanBank());
    EXPECT_LT(cashing.MeanBank(), 1000);
    EXPECT_GT(cashing.OutPercentOfIn(), 50);
    EXPECT_GT(never.Percent(), cashing.Percent());
}

TEST(Simulation, BoxesGamePaysEachBoxAndIndicatorOnce) {
    // The simulated boxes game against the terminal's flow, from the same generator state: open
    // boxes until an empty one, paying each prize when it is taken and a full indicator through
    // CollectBox. The count-up over the opened boxes at the end only shows them, so the credited
    // win is the same.
    int prize_games = 0, indicator_games = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const auto make = [] {
            auto m = std::make_unique<Fendor::TMath>(nullptr, nullptr);
            m->FPlayedLines = 9;
            m->FLineBet = 1;
            m->FCredit = 1000;
            m->FBank = 5000;
            m->SetGameByte(2, 4);  // one unit short: a prize of index 0 fills it
            m->SetGameValue(2, 160);
            m->FFlags = 1u << rfFeatureB;
            return m;
        };
        const auto simulated = make();
        const auto played = make();
        Fendor::TMath& sim_math = *simulated;
        Fendor::TMath& terminal = *played;

        RandSeed = seed;
        sim::PlayFeatures(sim_math, 5);

        RandSeed = seed;
        terminal.BeginBoxBonus();
        int prizes = 0;
        bool indicator = false;
        for (int box = 0; box < 5; ++box) {
            terminal.DrawBoxPrize();
            const int32_t index = terminal.FPrizeIndex;
            terminal.TakeBoxPrize();
            if (index < 0) break;
            ++prizes;
            for (int b = 0; b < 3; ++b) {
                if (terminal.GameByte(b) > 4) {
                    terminal.CollectBox(b);
                    indicator = true;
                    break;
                }
            }
        }
        terminal.EndBoxBonus();

        ASSERT_EQ(sim_math.FTotalWon, terminal.FTotalWon) << "seed " << seed;
        EXPECT_EQ(sim_math.FCredit, terminal.FCredit);
        EXPECT_EQ(sim_math.FGameBytes, terminal.FGameBytes);
        prize_games += prizes > 0 ? 1 : 0;
        indicator_games += indicator ? 1 : 0;
    }
    EXPECT_GT(prize_games, 10);
    EXPECT_GT(indicator_games, 0);
}

TEST(Simulation, LocksAndBoxesOfOneSpinAreBothPlayed) {
    // Game 5: a spin with three bonus symbols and three feature-B symbols plays the locks game and
    // then the boxes game, as one spin of each would from the same generator state.
    int both_paid = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        const auto make = [] {
            auto m = std::make_unique<Fendor::TMath>(nullptr, nullptr);
            m->FPlayedLines = 9;
            m->FLineBet = 1;
            m->FCredit = 1000;
            m->FBank = 5000;
            return m;
        };
        const auto together = make();
        const auto apart = make();
        RandSeed = seed;
        together->FFlags = 1u << rfBonus | 1u << rfFeatureB;
        EXPECT_TRUE(sim::PlayFeatures(*together, 5));
        RandSeed = seed;
        apart->FFlags = 1u << rfBonus;
        sim::PlayFeatures(*apart, 5);
        const int32_t locks = apart->FTotalWon;
        apart->FFlags = 1u << rfFeatureB;
        sim::PlayFeatures(*apart, 5);
        ASSERT_EQ(together->FTotalWon, apart->FTotalWon) << "seed " << seed;
        both_paid += locks > 0 && apart->FTotalWon > locks ? 1 : 0;
    }
    EXPECT_GT(both_paid, 5);
}

TEST(Simulation, GuessingBonusPaysAtMostOneHit) {
    // Game 6's bonus: three guesses, but a hit on the hidden pick ends it, so one prize at most.
    int hits = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        Lurra::TMath m(nullptr, nullptr);
        m.FPlayedLines = 20;
        m.FLineBet = 1;
        m.FCredit = 1000;
        m.FBank = 100000;
        m.FFlags = 1u << rfBonus;
        RandSeed = seed;
        sim::PlayFeatures(m, 6);
        const int32_t won = m.FTotalWon;
        bool one_prize = won == 0;
        for (int i = 0; i < m.FBonusCount; ++i)
            one_prize = one_prize || won == m.BonusPrize(i) * m.TotalBet();
        EXPECT_TRUE(one_prize) << "seed " << seed << " won " << won;
        hits += won > 0 ? 1 : 0;
    }
    EXPECT_GT(hits, 30);
}

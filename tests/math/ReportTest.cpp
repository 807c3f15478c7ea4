// What the simulator's report says of a run: the target beside the payout and a warning when the
// payout misses it, the win-size bands, the exact return by combination, and the chart.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <sstream>

#include "games/GameMaths.h"
#include "sim/Exact.h"
#include "sim/Report.h"
#include "sim/Simulation.h"

namespace {

TEST(Report, WinBandsSplitAtMultiplesOfTheTotalBet) {
    const struct {
        int64_t won;
        int32_t stake;
        size_t band;
    } cases[] = {{0, 9, 0},
                 {1, 9, 1},
                 {8, 9, 1},
                 {9, 9, 2},
                 {17, 9, 2},
                 {18, 9, 3},
                 {44, 9, 3},
                 {45, 9, 4},
                 {4499, 9, 8},
                 {4500, 9, 9},
                 {99999, 9, 9},
                 {1999999999, 2000000000, 1},
                 {2000000000, 2000000000, 2},
                 {999999999999, 2000000000, 8},
                 {0, 0, 0},
                 // A win on no stake is a win of every multiple of it.
                 {5, 0, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(sim::WinBand(c.won, c.stake), c.band) << c.won << " on a stake of " << c.stake;
}

// A run made by hand: 1000 rounds staking 9 credits, winning `won` credits in all, half the rounds
// winning twice the stake.
sim::TRunReport HandRun(int64_t won, int32_t target) {
    sim::TRunReport run;
    run.Game = "Testgame";
    run.TargetPercent = target;
    run.BankPercent = 85;
    sim::TSimResult& r = run.Result;
    r.Options.Policy.Lines = 9;
    r.Options.Policy.Bet = 1;
    r.Options.Rounds = 1000;
    r.Total.Rounds = 1000;
    r.Total.Bet = 9000;
    r.Total.Won = won;
    r.Total.LineWon = won;
    r.Total.SumSquares = 500 * std::pow(static_cast<double>(won) / 500 / 9, 2);
    r.Total.BandRounds[0] = 500;
    r.Total.BandRounds[3] = 500;
    r.Total.BandWon[3] = won;
    r.Convergence = {{500, 100.0 * won / 9000}, {1000, 100.0 * won / 9000}};
    return run;
}

TEST(Report, APayoutThatMissesItsTargetIsWarnedOf) {
    const sim::TRunReport far = HandRun(22500, 92), near = HandRun(8280, 92);  // 250 % and 92 %
    ASSERT_NEAR(far.Result.Percent(), 250, 1e-9);
    EXPECT_TRUE(sim::OffTarget(far));
    EXPECT_FALSE(sim::OffTarget(near));
    std::ostringstream a, b, summary;
    sim::PrintResult(a, far);
    sim::PrintResult(b, near);
    EXPECT_NE(a.str().find("target 92 %"), std::string::npos) << a.str();
    EXPECT_NE(a.str().find("WARNING         the payout is 158.00 points above the target of 92 %"),
              std::string::npos)
        << a.str();
    EXPECT_NE(a.str().find("2 to under 5"), std::string::npos);
    EXPECT_NE(a.str().find("largest win     0 credits = 0.0 x the total bet"), std::string::npos) << a.str();
    EXPECT_EQ(b.str().find("WARNING"), std::string::npos) << b.str();
    sim::PrintSummary(summary, {far, near});
    EXPECT_NE(summary.str().find("1 of 2 runs miss their target"), std::string::npos) << summary.str();

    // A double-up that lost more than it won says what its negative share means.
    sim::TRunReport gambled = near;
    gambled.Result.Total.DoubleWon = -90;
    std::ostringstream c;
    sim::PrintResult(c, gambled);
    EXPECT_NE(c.str().find("the double-up's share is negative"), std::string::npos) << c.str();
}

TEST(Report, ChartHasOneFrameAndTargetPerRunAndReadableTicks) {
    sim::TRunReport a = HandRun(8280, 92), b = HandRun(22500, 93);
    b.Result.Options.PercentIndex = 1;
    b.Result.Total.Rounds = 2000000;
    b.Result.Convergence = {{1000000, 250}, {2000000, 250}};
    std::ostringstream svg;
    sim::WriteSvg(svg, {a, b});
    const std::string text = svg.str();
    const auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("<polyline"), 2u);
    EXPECT_EQ(count("stroke-dasharray"), 2u);  // the targets
    EXPECT_NE(text.find("Testgame, setting 1: 250.0 % (target 93 %)"), std::string::npos);
    EXPECT_NE(text.find(">500k<"), std::string::npos);
    EXPECT_NE(text.find(">1.5M<"), std::string::npos);
    EXPECT_NE(text.find(">2M<"), std::string::npos);
}

// The returns by combination add up to the line return, for every game.
TEST(Report, ExactReturnByCombinationAddsUp) {
    for (const auto& game : games::Games()) {
        auto m = games::CreateMath(game.Id, nullptr, nullptr);
        const sim::TExactResult x = sim::ComputeExact(*m);
        ASSERT_FALSE(x.Combinations.empty()) << game.Name;
        const double sum =
            std::accumulate(x.Combinations.begin(), x.Combinations.end(), 0.0,
                            [](double s, const sim::TLineCombination& c) { return s + c.Return; });
        EXPECT_NEAR(sum, x.LineReturn.back(), 1e-12) << game.Name;
        for (const auto& c : x.Combinations) EXPECT_NEAR(c.Return, c.Probability * c.Multiplier, 1e-15);
        EXPECT_GE(sim::MaxLineWin(*m, m->FLineCount, 1), m->FLineCount) << game.Name;
    }
}

}  // namespace

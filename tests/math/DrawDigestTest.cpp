// Reel draws, evaluations and regulated spins as a digest of every figure they leave, against
// digests recorded before the evaluation was restructured for speed: outcomes may not change by a
// single bit. Batched draws (the simulator's mode) must give the same digests as single draws.
#include <gtest/gtest.h>

#include "MathFixtures.h"
#include "sim/Simulation.h"

namespace {

// FNV-1a over the values fed in.
struct TDigest {
    uint64_t Value = 1469598103934665603ull;
    void Add(int64_t v) {
        for (int i = 0; i < 8; ++i) {
            Value ^= static_cast<uint64_t>(v >> (8 * i)) & 0xFFu;
            Value *= 1099511628211ull;
        }
    }
};

void AddSpin(TDigest& d, const TBaseMath& m) {
    for (const uint8_t s : m.Screen()) d.Add(s);
    for (const uint8_t c : m.WinCells()) d.Add(c);
    for (const int32_t p : m.FReelPos) d.Add(p);
    d.Add(m.FWin);
    d.Add(m.FFlags);
    d.Add(m.FWinCount);
    for (int i = 0; i < m.FWinCount; ++i) {
        d.Add(m.WinLine(i));
        d.Add(m.WinEntry(i));
    }
    d.Add(m.FBank);
    d.Add(m.FPayback);
    d.Add(RandSeed);
}

// Per game: reel draws alone, regulated spins at each percent setting and line count, and whole
// simulated rounds with the double-up and the bonus games.
uint64_t GameDigest(int game, bool batched) {
    TDigest d;
    {
        auto m = mathtest::Game(game, 20, 2, 4242);
        m->FPlayedLines = m->FLineCount;
        m->FBatchDraws = batched;
        for (int i = 0; i < 3000; ++i) {
            m->DrawReels();
            d.Add(m->FCandidateWin);
            for (const int32_t p : m->FReelPos) d.Add(p);
        }
    }
    for (const int32_t lines : {1, 5, 9, 20}) {
        for (int percent = 0; percent < 5; ++percent) {
            auto m =
                mathtest::Game(game, lines, 1 + percent, 1000 + static_cast<uint32_t>(lines * 5 + percent));
            m->FPlayedLines = std::min(lines, m->FLineCount);
            m->FPercentIndex = percent;
            m->FCreditLimitIndex = 7;
            m->FBatchDraws = batched;
            for (int i = 0; i < 400; ++i) {
                if (m->FCredit < m->TotalBet()) m->AddCredit(500);
                m->Spin();
                AddSpin(d, *m);
                m->CollectWin();
            }
        }
    }
    {
        auto m = mathtest::Game(game, 9, 1, 77);
        m->FPlayedLines = m->FLineCount;
        m->FCreditLimitIndex = 7;
        m->FDoubleLimitIndex = 7;
        m->FBatchDraws = batched;
        sim::TPolicy policy;
        policy.DoubleSteps = 1;
        policy.CashOutAt = 150;
        sim::TTally t;
        for (int i = 0; i < 20000; ++i) {
            sim::PlayRound(*m, game, policy, 0, t);
            AddSpin(d, *m);
        }
        d.Add(t.Won);
        d.Add(t.BonusWon);
        d.Add(t.DoubleWon);
    }
    return d.Value;
}

// Recorded with the evaluation as it was before the restructuring; game 1's again when each turn of
// its wheel came to be judged on its own (its bonus pays differently from then on); game 5's when
// both bonus games of one spin came to be played one after the other; game 7's when its fishing
// came to end at the hidden pick's catch.
constexpr uint64_t recorded[] = {
    0x4065a58a162f5073ull, 0x2cd661beb1c9be0full, 0x7cca00e089b5a797ull,
    0x3d5f4d98433249a2ull, 0xc468dd0d49031630ull, 0xaa52b72ff7cc57deull,
    0xe1ceb60e5d0505abull, 0x76aefb50f6cd1992ull, 0x828c38354ca963b6ull,
};

}  // namespace

TEST(DrawDigest, SingleAndBatchedDrawsGiveTheRecordedOutcomes) {
    for (const auto& game : games::Games()) {
        SCOPED_TRACE(game.Name);
        const uint64_t single = GameDigest(game.Id, false);
        EXPECT_EQ(single, recorded[game.Id]);
        EXPECT_EQ(GameDigest(game.Id, true), single);
    }
}

TEST(DrawDigest, BatchedSimulatorRoundsEqualSingleOnesForEverySetting) {
    // The simulator's rounds for every game, percent setting and regulation mode, from one seed,
    // batched and one draw at a time: every figure of the tally and the meters agree.
    for (const auto& game : games::Games()) {
        for (int percent = 0; percent < 5; ++percent) {
            for (const bool regulation : {true, false}) {
                const auto play = [&](bool batched) {
                    auto m =
                        mathtest::Game(game.Id, 20, 1, 31 + static_cast<uint32_t>(game.Id * 10 + percent));
                    m->FPlayedLines = m->FLineCount;
                    m->FPercentIndex = percent;
                    m->FRegulationOff = !regulation;
                    m->FCreditLimitIndex = 7;
                    m->FDoubleLimitIndex = 7;
                    m->FBatchDraws = batched;
                    sim::TPolicy policy;
                    policy.DoubleSteps = percent % 2;
                    policy.CashOutAt = 200;
                    sim::TTally t;
                    for (int i = 0; i < 1500; ++i) sim::PlayRound(*m, game.Id, policy, 0, t);
                    return std::make_pair(t, std::array<int32_t, 4>{m->FTotalWon, m->FTotalBet, m->FBank,
                                                                    static_cast<int32_t>(RandSeed)});
                };
                const auto [single, single_meters] = play(false);
                const auto [batched, batched_meters] = play(true);
                SCOPED_TRACE(std::string(game.Name) + " percent " + std::to_string(percent) +
                             (regulation ? " regulated" : " pure chance"));
                EXPECT_EQ(batched.Won, single.Won);
                EXPECT_EQ(batched.LineWon, single.LineWon);
                EXPECT_EQ(batched.BonusWon, single.BonusWon);
                EXPECT_EQ(batched.DoubleWon, single.DoubleWon);
                EXPECT_EQ(batched.Hits, single.Hits);
                EXPECT_EQ(batched.Bonuses, single.Bonuses);
                EXPECT_EQ(batched.MaxWin, single.MaxWin);
                EXPECT_EQ(batched.MoneyIn, single.MoneyIn);
                EXPECT_EQ(batched.MoneyOut, single.MoneyOut);
                EXPECT_EQ(batched.BankSum, single.BankSum);
                EXPECT_EQ(batched.SumSquares, single.SumSquares);
                EXPECT_EQ(batched.BonusSymbolRounds, single.BonusSymbolRounds);
                EXPECT_EQ(batched_meters, single_meters);
            }
        }
    }
}

TEST(DrawDigest, BatchesGiveTheRecordedOutcomesWithoutVectorInstructions) {
    // The batch's positions are computed with vector instructions where the processor has them;
    // the portable way must give the same batches, so the same outcomes.
    const bool before = math::UseVectorPositions(false);
    for (const auto& game : games::Games()) {
        SCOPED_TRACE(game.Name);
        EXPECT_EQ(GameDigest(game.Id, true), recorded[game.Id]);
    }
    math::UseVectorPositions(before);
}

TEST(DrawDigest, TheWinsOfABatchedSpinOutliveTheDrawsAfterIt) {
    // A batched spin's win cells and list of wins are made from its batch when first read; draws
    // after the spin fill the batch anew, and what the spin won must still come out as it stood.
    for (const auto& game : games::Games()) {
        SCOPED_TRACE(game.Name);
        const auto play = [&](bool batched) {
            auto m = mathtest::Game(game.Id, 20, 1, 99);
            m->FPlayedLines = m->FLineCount;
            m->FCreditLimitIndex = 7;
            m->FBatchDraws = batched;
            TDigest d;
            int wins = 0;
            for (int i = 0; i < 2000 && wins < 30; ++i) {
                if (m->FCredit < m->TotalBet()) m->AddCredit(500);
                m->Spin();
                if (m->FWinCount > 0) {
                    ++wins;
                    for (int k = 0; k < 40; ++k) m->DrawReels();
                    for (const uint8_t c : m->WinCells()) d.Add(c);
                    for (int w = 0; w < m->FWinCount; ++w) {
                        d.Add(m->WinLine(w));
                        d.Add(m->WinEntry(w));
                    }
                }
                m->CollectWin();
            }
            return std::make_pair(wins, d.Value);
        };
        const auto single = play(false);
        EXPECT_EQ(single.first, 30);
        EXPECT_EQ(play(true), single);
    }
}

TEST(DrawDigest, BatchedDrawsWithNoLinePlayedEqualSingleOnes) {
    // A played-line count of 0, or one set below 0 from outside, pays nothing and must not send
    // the batch outside its key rows.
    for (const int32_t lines : {0, -3}) {
        const auto play = [&](bool batched) {
            auto m = mathtest::Game(0, 9, 1, 5);
            m->FPlayedLines = lines;
            m->FBatchDraws = batched;
            TDigest d;
            for (int i = 0; i < 100; ++i) {
                m->DrawReels();
                d.Add(m->FCandidateWin);
                for (const int32_t p : m->FReelPos) d.Add(p);
            }
            d.Add(RandSeed);
            return d.Value;
        };
        SCOPED_TRACE(lines);
        EXPECT_EQ(play(true), play(false));
    }
}

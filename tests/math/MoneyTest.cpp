// Money and meters without an IO manager: credit, stake, collect, recovery, settings and checks,
// the game cells, and the generator.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>

#include "MathFixtures.h"
#include "engine/Errors.h"
#include "link/CommonVariables.h"

using mathtest::Game;

TEST(Random, IsTheLinearCongruentialGeneratorWithTheHighWordOfTheProduct) {
    RandSeed = 1;
    // The state advances first and the new state is scaled by the range. From seed 1 it becomes
    // 134775814, times 100 is 13477581400, and the high word of that is 3. The 64-bit factor keeps
    // the product from wrapping before the shift.
    EXPECT_EQ(Random(100), static_cast<int32_t>((uint64_t{100} * (134775813u + 1u)) >> 32));
    EXPECT_EQ(RandSeed, 134775814u);
    const uint32_t before = RandSeed;
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(RandSeed, before * 134775813u + 1u);  // a draw of 0 still advances the state
}

TEST(Random, DrawsAreUniform) {
    // Chi-square over 10 cells with 200000 draws: 9 degrees of freedom, 99.9 % point 27.9.
    RandSeed = 20261218;
    std::array<int, 10> cells{};
    constexpr int draws = 200000;
    for (int i = 0; i < draws; ++i) {
        const int32_t v = Random(10);
        // Fatal checks, because the value indexes the ten cells just below.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        ++cells[static_cast<size_t>(v)];
    }
    double chi = 0;
    // Each cell expects 20000 draws, and its squared deviation is divided by that: a cell holding
    // 20100 adds 10000 / 20000 = 0.5 to the sum.
    for (const int c : cells) chi += std::pow(c - draws / 10.0, 2) / (draws / 10.0);
    EXPECT_LT(chi, 27.9);
}

TEST(Money, CreditStakeAndCollect) {
    auto m = Game(0, 9, 2);
    m->AddCredit(100);
    EXPECT_EQ(m->FCredit, 100);
    EXPECT_EQ(m->FTotalIn, 100);
    EXPECT_EQ(m->FCountedIn, 100);
    m->Spin();
    // The stake is 9 lines x 2 = 18, taken from the credit at the spin: 100 - 18 = 82.
    EXPECT_EQ(m->FTotalBet, 18);
    EXPECT_EQ(m->FCredit, 82);
    // Overwrites whatever the reels gave, so the sums below do not depend on the draw: 82 + 40 =
    // 122. The flag is set by hand to show that collecting clears it too.
    m->FWin = 40;
    m->FFlags = 1;
    m->CollectWin();
    EXPECT_EQ(m->FCredit, 122);
    EXPECT_EQ(m->FTotalWon, 40);
    EXPECT_EQ(m->FWin, 0);
    EXPECT_EQ(m->FFlags, 0);
    m->Payout();
    EXPECT_EQ(m->FCredit, 0);
    EXPECT_EQ(m->FTotalOut, 122);
    EXPECT_EQ(m->FCountedOut, 122);
}

TEST(Money, MetersRollOverAsThirtyTwoBitArithmetic) {
    // A machine's life can bring a meter to its limit: it rolls over, defined, and the accounting
    // identity (in - out - bet + won - credit) still holds modulo 2^32.
    auto m = Game(0, 9, 2);
    // The sum is taken in unsigned arithmetic, where wrapping is defined; the same sum on signed
    // meters could overflow. It reads the meters at each call, so one lambda serves before and
    // after.
    const auto identity = [&] {
        return static_cast<uint32_t>(m->FTotalIn) - static_cast<uint32_t>(m->FTotalOut) -
               static_cast<uint32_t>(m->FTotalBet) + static_cast<uint32_t>(m->FTotalWon) -
               static_cast<uint32_t>(m->FCredit);
    };
    // The start values satisfy the identity: in exceeds out by 100, bet equals won, and the credit
    // is 100. Each meter sits close enough to INT32_MAX for the next operation on it to cross
    // over.
    m->FTotalIn = m->FCountedIn = INT32_MAX - 50;
    m->FTotalOut = m->FCountedOut = INT32_MAX - 150;
    m->FTotalBet = m->FTotalWon = INT32_MAX - 5;
    m->FCredit = 100;
    ASSERT_EQ(identity(), 0u);
    m->AddCredit(100);
    // INT32_MAX - 50 + 100 is 50 past the maximum; the first step past it lands on INT32_MIN, the
    // other 49 follow.
    EXPECT_EQ(m->FTotalIn, INT32_MIN + 49);
    EXPECT_EQ(m->FCountedIn, INT32_MIN + 49);
    m->Spin();
    m->FWin = 40;
    m->CollectWin();
    EXPECT_LT(m->FTotalBet, 0);
    EXPECT_LT(m->FTotalWon, 0);
    // Pays the whole credit, 100 + 100 - 18 + 40 = 222, which takes the out meter from INT32_MAX -
    // 150 past the limit as well.
    m->Payout();
    EXPECT_LT(m->FTotalOut, 0);
    EXPECT_EQ(identity(), 0u);
}

TEST(Money, DemoStakesAndCountsNothing) {
    auto m = Game(0, 9, 2);
    m->AddCredit(100);
    // Raised only after the credit is in, so there is real money that the fifty rounds must leave
    // alone.
    m->FDemoMode = true;
    for (int i = 0; i < 50; ++i) {
        m->Spin();
        m->CollectWin();
    }
    EXPECT_EQ(m->FCredit, 100);
    EXPECT_EQ(m->FTotalBet, 0);
    EXPECT_EQ(m->FTotalWon, 0);
}

TEST(Money, RecoverPendingWinUpToTheLimit) {
    struct Case {
        int32_t pending;
        int32_t credited;
    };
    // The limit of 100000 is inclusive. An amount above it or below zero is not cut down to fit:
    // nothing is credited, yet the pending cell is still cleared.
    for (const Case c : {Case{100000, 100000}, Case{100001, 0}, Case{250, 250}, Case{-5, 0}}) {
        auto m = Game(0);
        m->FPendingWin = c.pending;
        m->RecoverPendingWin();
        SCOPED_TRACE(c.pending);
        EXPECT_EQ(m->FCredit, c.credited);
        EXPECT_EQ(m->FTotalWon, c.credited);
        EXPECT_EQ(m->FPendingWin, 0);
        EXPECT_EQ(m->FWin, 0);
    }
    // A damaged memory is not playable and nothing is recovered.
    auto m = Game(0);
    m->FPendingWin = 500;
    m->FTotalIn = -1;
    m->RecoverPendingWin();
    EXPECT_EQ(m->FCredit, 0);
    // Unlike a refused amount, which is cleared, the pending win stays in its cell here.
    EXPECT_EQ(m->FPendingWin, 500);
}

TEST(Money, SaveCopiesTheWinIntoThePendingCell) {
    auto m = Game(0);
    m->FWin = 77;
    m->Save();
    EXPECT_EQ(m->FPendingWin, 77);
    // A demo win must not reach the pending cell, from which RecoverPendingWin would credit it as
    // money.
    m->FDemoMode = true;
    m->FWin = 5;
    m->Save();
    EXPECT_EQ(m->FPendingWin, 77);
}

TEST(Settings, TablesAndLimits) {
    auto m = Game(0, 9, 1);
    struct Case {
        int32_t percent_index, bank, target;
    };
    // Indexes 5 and -1 give the same percentages as index 0.
    for (const Case c :
         {Case{0, 75, 92}, Case{2, 85, 94}, Case{4, 95, 96}, Case{5, 75, 92}, Case{-1, 75, 92}}) {
        m->FPercentIndex = c.percent_index;
        EXPECT_EQ(m->BankPercent(), c.bank);
        EXPECT_EQ(m->TargetPercent(), c.target);
    }
    // The limit counts as reached on equality: 99999 is under it, 100000 is not.
    m->FCreditLimitIndex = 5;
    m->FCredit = 99999;
    EXPECT_FALSE(m->CreditLimitReached());
    m->FCredit = 100000;
    EXPECT_TRUE(m->CreditLimitReached());
    m->FCreditLimitIndex = 7;
    EXPECT_FALSE(m->CreditLimitReached());
    m->FDoubleLimitIndex = 0;
    m->FWin = 10000;
    EXPECT_TRUE(m->DoubleLimitReached());
    // The total bet is compared, not the bet per line: 9 x 1 = 9 stays under 10, 9 x 2 = 18 does
    // not.
    m->FHighBetIndex = 2;  // threshold 10
    EXPECT_FALSE(m->IsHighBet());
    m->FLineBet = 2;
    EXPECT_TRUE(m->IsHighBet());
    m->FHighBetIndex = 30;  // outside: entry 0, threshold 0
    m->FLineBet = 0;
    EXPECT_TRUE(m->IsHighBet());
    EXPECT_EQ(m->MinBet(), 1);
    EXPECT_EQ(m->MaxBet(), 25);
    // The two bet settings are looked up independently and not ordered against each other: here
    // the minimum is 49 and the maximum 2.
    m->FMinBetIndex = 48;
    m->FMaxBetIndex = 49;
    EXPECT_EQ(m->MinBet(), 49);
    EXPECT_EQ(m->MaxBet(), 2);
}

TEST(Settings, IsPlayableChecksEveryMeterAndSetting) {
    // Each entry spoils a single value. The loop below applies it to a fresh game, so no fault can
    // hide behind another.
    const std::array<void (*)(TBaseMath&), 9> faults{
        [](TBaseMath& m) { m.FBank = -1; },
        [](TBaseMath& m) { m.FTotalWon = -1; },
        [](TBaseMath& m) { m.FWin = 325001; },
        [](TBaseMath& m) { m.FCreditLimitIndex = 8; },
        [](TBaseMath& m) { m.FDoubleLimitIndex = -1; },
        [](TBaseMath& m) { m.FPercentIndex = 6; },
        [](TBaseMath& m) { m.FHighBetIndex = 22; },
        [](TBaseMath& m) { m.FDenomIndex = 2; },
        [](TBaseMath& m) { m.FMaxBetIndex = 50; },
    };
    // The highest accepted values; the faults above use the next one up: 325001, 6 and 22.
    auto fine = Game(0);
    fine->FWin = 325000;
    fine->FPercentIndex = 5;
    fine->FHighBetIndex = 21;
    EXPECT_TRUE(fine->IsPlayable());
    // A demonstration's win is no money: above the limit it keeps the terminal playable.
    auto demo = Game(0);
    demo->FDemoMode = true;
    demo->FWin = 557500;
    EXPECT_TRUE(demo->IsPlayable());
    for (size_t i = 0; i < faults.size(); ++i) {
        auto m = Game(0);
        faults[i](*m);
        EXPECT_FALSE(m->IsPlayable()) << "fault " << i;
    }
}

TEST(Cells, GameValuesAndBytesAndRangeChecks) {
    auto m = Game(5);
    m->SetGameByte(1, 0x1AB);  // only the low byte is kept
    m->SetGameByte(0, 7);
    // Byte 1 occupies bits 8 to 15, so 0xAB above 7 reads 0xAB07, and clearing it later leaves
    // byte 0 intact.
    EXPECT_EQ(m->FGameBytes, 0xAB07);
    EXPECT_EQ(m->GameByte(1), 0xAB);
    m->SetGameByte(1, 0);
    EXPECT_EQ(m->FGameBytes, 7);
    m->SetGameValue(2, 900);
    EXPECT_EQ(m->FGameValues[2], 900);
    // Addresses are compared because MeterCell must give the live field, not a copy. Game value 2
    // is cell 15.
    EXPECT_EQ(&m->MeterCell(15), &m->FGameValues[2]);
    EXPECT_EQ(&m->MeterCell(12), &m->FGameCounter);
    EXPECT_THROW(m->GameByte(3), ERangeError);
    EXPECT_THROW(m->SetGameValue(-1, 0), ERangeError);
    EXPECT_THROW(m->MeterCell(17), ERangeError);
    EXPECT_THROW(m->BonusPrize(100), ERangeError);
    EXPECT_THROW(m->SetStripSymbol(5, 0, 1), ERangeError);
    EXPECT_THROW(m->StripSymbol(0, 225), ERangeError);
    // The shape names row 3, while a screen has rows 0 to 2.
    EXPECT_THROW(m->SetLineShape(0, {0, 1, 3, 1, 0}), ERangeError);
    EXPECT_THROW(m->DoubleCardValue(4), ERangeError);
}

TEST(Spin, ReelsAdvanceByTheirStepAndTheScreenComesFromTheStrips) {
    auto m = Game(0, 9, 1, 777);
    m->FDemoMode = true;
    for (int round = 0; round < 200; ++round) {
        const auto before = m->FReelPos;
        // Called directly instead of through Spin, whose redraws could move the reels more than
        // once a round.
        m->DrawReels();
        for (int r = 0; r < math::reel_count; ++r) {
            // Adding 225 keeps the remainder positive when a reel passes the strip's end: from 220
            // to 12 is 12 - 220 + 225 = 17 steps. The first reel moves 17 to 27, the last 77 to
            // 87.
            const int step =
                (m->FReelPos[static_cast<size_t>(r)] - before[static_cast<size_t>(r)] + 225) % 225;
            EXPECT_GE(step, 15 * (r + 1) + 2);
            EXPECT_LE(step, 15 * (r + 1) + 12);
            const int pos = m->FReelPos[static_cast<size_t>(r)];
            // The reel position is the bottom row and the strip runs upwards. At position 224 the
            // rows from the bottom show strip places 224, 0 and 1.
            EXPECT_EQ(m->ScreenSymbol(2, r), m->StripSymbol(r, pos));
            EXPECT_EQ(m->ScreenSymbol(1, r), m->StripSymbol(r, (pos + 1) % 225));
            EXPECT_EQ(m->ScreenSymbol(0, r), m->StripSymbol(r, (pos + 2) % 225));
        }
    }
}

TEST(Spin, InitialScreenHasNoWinNoFlagAndDistinctSymbolsPerReel) {
    for (const int game : {0, 5, 6, 7}) {
        auto m = Game(game, 20, 1, 99 + static_cast<uint32_t>(game));
        const auto positions = m->FReelPos;
        for (int i = 0; i < 20; ++i) {
            TSpinResult r;
            m->InitialScreen(r);
            EXPECT_EQ(r.Win, 0);
            EXPECT_FALSE(r.Bonus || r.FeatureB || r.TwoBonus || r.FeatureC);
            for (int reel = 0; reel < 5; ++reel) {
                // The screen is stored row by row, five symbols each, so reel 2 is at indexes 2, 7
                // and 12.
                EXPECT_NE(r.Screen[static_cast<size_t>(reel)], r.Screen[static_cast<size_t>(5 + reel)]);
                EXPECT_NE(r.Screen[static_cast<size_t>(5 + reel)], r.Screen[static_cast<size_t>(10 + reel)]);
                EXPECT_NE(r.Screen[static_cast<size_t>(reel)], r.Screen[static_cast<size_t>(10 + reel)]);
            }
        }
        // Making an initial screen must leave the reel positions as they were.
        EXPECT_EQ(m->FReelPos, positions);
    }
}

TEST(Variables, TheSharedRecordCarriesEveryCellButTheGameCounter) {
    // Declared before both games, so it outlives the objects that are given its address.
    TCommonVariables shared;
    auto a = Game(5);
    auto b = Game(0);
    a->SetVariables(&shared);
    b->SetVariables(&shared);
    // A distinct value per cell makes a swapped or skipped cell show up.
    for (int i = 0; i < TBaseMath::meter_cell_count; ++i) a->MeterCell(i) = 100 + i;
    a->FDenomIndex = 1;
    a->StoreVariables();
    b->LoadVariables();
    for (int i = 0; i < TBaseMath::meter_cell_count; ++i) {
        // Cell 12 held 112 in the first game, but the second keeps its own 0, since the counter
        // belongs to one game.
        EXPECT_EQ(b->MeterCell(i), i == 12 ? 0 : 100 + i) << "cell " << i;
    }
    EXPECT_EQ(b->FDenomIndex, 1);
}

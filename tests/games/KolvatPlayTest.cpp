// Game 0 played with the keys against the controller: spins until the reels bring the bonus, then
// the bonus picked through to its end. The controller's meters must agree with the play.
#include <vector>

#include "KolvatFixture.h"
#include "games/kolvat/Kolvat_Bonus.h"
#include "math/Random.h"

namespace kolvat_test {
namespace {

using Kolvat::TBonus;

class KolvatPlayTest : public KolvatTest {
  protected:
    std::vector<int32_t> Meters() {
        EXPECT_TRUE(Drain());
        return emulator->Meters(0);
    }
    // Credit = money in - money out - stakes + wins, as the controller keeps them.
    void ExpectCreditIdentity() {
        const std::vector<int32_t> m = Meters();
        EXPECT_EQ(m[2], m[0] - m[1] - m[4] + m[3]) << "credit " << m[2];
        EXPECT_EQ(m[2], game->Math().FCredit);
    }
};

TEST_F(KolvatPlayTest, ABonusFromTheReelsPaysWhatTheMathDrewAndTheMetersAgree) {
    Start();
    emulator->InsertCredit(0, 2000);
    ASSERT_TRUE(Until([this] { return game->Math().FCredit == 2000; }, 500));
    Press('5');  // nine lines, bet 1
    // A seed whose play reaches the bonus after some 40 spins (when written, it opened all four safes
    // and reached the extra stage; the checks below hold whatever the path).
    RandSeed = 8;

    TBonus& bonus = static_cast<TBonus&>(*game->FBonus);
    auto settled = [&] {
        const slot::TGameState s = game->State();
        return bonus.Focused() || (game->Focused() && (s == slot::gsIdle || s == slot::gsTakeOrRisk ||
                                                       s == slot::gsCountUp || s == slot::gsAttendant));
    };
    int spins = 0;
    for (; spins < 400 && !bonus.Focused(); ++spins) {
        Press(slot::kStart);
        ASSERT_NE(game->State(), slot::gsIdle) << "spin " << spins << " refused";
        ASSERT_TRUE(Until(settled, 2000));
        if (game->State() == slot::gsTakeOrRisk && !bonus.Focused()) Press(slot::kStart);
        if (game->State() == slot::gsCountUp && !bonus.Focused()) Press(slot::kStart);
        ASSERT_TRUE(bonus.Focused() || game->State() == slot::gsIdle) << "spin " << spins;
    }
    ASSERT_TRUE(bonus.Focused()) << "no bonus in " << spins << " spins";
    ExpectCreditIdentity();

    // The bonus: the leftmost closed safe each time, the left console in the extra stage. After
    // every take the controller holds the win as pending.
    const int32_t brought_in = bonus.FTotalPrize;
    const int32_t total_bet = game->Math().TotalBet();
    const int32_t credit_before = game->Math().FCredit;
    int takes = 0;
    while (bonus.Focused()) {
        ASSERT_TRUE(Until([&] { return bonus.Stage() == Kolvat::bsChoose || !bonus.Focused(); }, 3000));
        if (!bonus.Focused()) break;
        EXPECT_EQ(Meters()[5], game->Math().FWin) << "pending win after take " << takes;
        EXPECT_EQ(bonus.FTotalPrize, game->Math().FWin);
        if (bonus.FExtraStage) {
            Press('2');
            ASSERT_TRUE(Until([&] { return bonus.Stage() == Kolvat::bsEnding; }, 3000));
            EXPECT_EQ(Meters()[5], game->Math().FWin) << "pending win after the super take";
            ASSERT_TRUE(Until([&] { return !bonus.Focused(); }, 1000));
            break;
        }
        int32_t s = 0;
        while (bonus.FSafeStates[static_cast<size_t>(s)] == TBonus::ssOpened) ++s;
        Press(static_cast<uint16_t>('2' + s));
        ++takes;
    }

    int32_t expected = brought_in;
    for (int32_t s = 0; s < TBonus::safe_count; ++s) {
        const int32_t prize = bonus.FSafePrizes[static_cast<size_t>(s)];
        if (bonus.FSafeStates[static_cast<size_t>(s)] == TBonus::ssOpened && prize >= 0)
            expected += game->Math().BonusPrize(prize) * total_bet;
    }
    if (bonus.FExtraStage && bonus.FSuperIndex >= 0)
        expected += game->Math().SuperPrize(bonus.FSuperIndex) * total_bet;
    EXPECT_EQ(bonus.TotalPrize(), expected);
    EXPECT_GE(expected, brought_in);

    // The game counts the whole of it up; the math has credited it already.
    EXPECT_EQ(game->State(), slot::gsCountUp);
    EXPECT_EQ(game->FCount->FTotal, expected);
    EXPECT_EQ(game->Math().FCredit, credit_before + expected);
    EXPECT_EQ(Meters()[5], 0);
    ExpectCreditIdentity();
    Press(slot::kStart);
    EXPECT_EQ(game->State(), slot::gsIdle);
}

}  // namespace
}  // namespace kolvat_test

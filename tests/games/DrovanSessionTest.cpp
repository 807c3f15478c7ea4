// A whole session of game 2 in the real multi-game core: entered from the selector, credit in,
// spins, a double-up, a bonus from the reels played into its extra stage on scripted draws, a
// cash-out; the controller's memory then balances.

#include "DrovanScripted.h"
#include "SessionFixture.h"
#include "games/drovan/Drovan_Bonus.h"
#include "games/drovan/Drovan_GameApp.h"
#include "math/Random.h"

namespace {

using drovan_test::ScriptedMath;
using DrovanSessionTest = SessionTest;

TEST_F(DrovanSessionTest, FromTheSelectorThroughDoubleAndExtraStageToCashOut) {
    auto* game = StartScriptedGame<Drovan::TGameApplication, ScriptedMath>(2, "Drovan.dat");
    ASSERT_NE(game, nullptr);
    auto& m = static_cast<ScriptedMath&>(game->Math());
    // The bonus: five prizes, then a chicken.
    m.bonus_draws = {0, 1, 2, 3, 4};
    m.super_draws = {2};
    auto& bonus = static_cast<Drovan::TBonus&>(*game->FBonus);

    EnterAgainWithCredit(*game, m, 2000);
    ASSERT_FALSE(HasFatalFailure());
    RandSeed = 2;

    // Spins, taking every win, until one win has been risked once and the reels brought the bonus.
    bool risked = false, extra = false;
    int rounds = 0;
    TRoundPlay play;
    // Corks 1..5, then the left dish.
    play.bonus_step = [&] {
        if (bonus.Stage() == Drovan::bsChoosing) {
            int cork = 0;
            while (cork < Drovan::TBonus::corks && bonus.FCorkStates[static_cast<size_t>(cork)] != 0) ++cork;
            Press(bonus.FExtraStage ? static_cast<uint16_t>('2') : static_cast<uint16_t>('1' + cork));
        }
        extra = extra || bonus.FExtraStage;
    };
    play.bonus_ticks = 25;
    // The host is lent to the bonus and the double-up and comes back after each.
    play.after_bonus = [&] { EXPECT_EQ(game->FCharacter->FMode, 0); };
    play.on_pick = [&] { EXPECT_EQ(game->FCharacter->FMode, 1); };
    play.after_risk = [&] { EXPECT_EQ(game->FCharacter->FMode, 0); };
    ASSERT_NO_FATAL_FAILURE(PlayRounds(
        *game, m, bonus, play, [&] { return extra; }, risked, rounds));
    EXPECT_TRUE(risked);
    EXPECT_TRUE(extra) << rounds << " rounds";
    EXPECT_TRUE(m.bonus_draws.empty());
    EXPECT_TRUE(m.super_draws.empty());

    CashOutAndCheckMeters(m, 2000);
}

}  // namespace

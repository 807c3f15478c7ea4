// A whole session of game 2 in the real multi-game core: entered from the selector, credit in,
// spins, a double-up, a bonus from the reels played into its extra stage on scripted draws, a
// cash-out; the controller's memory then balances.
#include <functional>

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
    auto until = [&](const std::function<bool()>& done, int ticks) { return app->RunUntil(done, ticks); };

    EnterAgainWithCredit(*game, m, 2000);
    ASSERT_FALSE(HasFatalFailure());
    RandSeed = 2;

    // Spins, taking every win, until one win has been risked once and the reels brought the bonus.
    bool risked = false, extra = false;
    int rounds = 0;
    for (; rounds < 1500 && !(risked && extra) && m.FCredit >= m.TotalBet(); ++rounds) {
        Press(platform::VK_DOWN);
        auto settled = [&] {
            return game->Focused() && (game->State() == slot::gsIdle || game->State() == slot::gsTakeOrRisk);
        };
        ASSERT_TRUE(until([&] { return settled() || bonus.Focused(); }, 5000)) << "round " << rounds;
        if (bonus.Focused()) {
            // Corks 1..5, then the left dish.
            for (int k = 0; k < 400 && bonus.Focused(); ++k) {
                if (bonus.Stage() == Drovan::bsChoosing) {
                    int cork = 0;
                    while (cork < Drovan::TBonus::corks && bonus.FCorkStates[static_cast<size_t>(cork)] != 0)
                        ++cork;
                    Press(bonus.FExtraStage ? static_cast<uint16_t>('2') : static_cast<uint16_t>('1' + cork));
                }
                extra = extra || bonus.FExtraStage;
                app->RunTicks(25);
            }
            ASSERT_FALSE(bonus.Focused());
            EXPECT_EQ(game->FCharacter->FMode, 0);
            Press(platform::VK_DOWN);  // the count-up
        } else {
            // The host is lent to the double-up while it waits for the pick and comes back after.
            const bool risking = !risked;
            ASSERT_NO_FATAL_FAILURE(
                TakeOrRiskOnce(*game, risked, [&] { EXPECT_EQ(game->FCharacter->FMode, 1); }));
            if (risking && risked) {
                EXPECT_EQ(game->FCharacter->FMode, 0);
            }
        }
        ASSERT_TRUE(until(settled, 5000)) << "round " << rounds;
        ASSERT_EQ(game->State(), slot::gsIdle) << "round " << rounds;
    }
    EXPECT_TRUE(risked);
    EXPECT_TRUE(extra) << rounds << " rounds";
    EXPECT_TRUE(m.bonus_draws.empty());
    EXPECT_TRUE(m.super_draws.empty());

    CashOutAndCheckMeters(m, 2000);
}

}  // namespace

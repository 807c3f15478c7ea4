// A whole session of game 8 in the real multi-game core: entered from the selector, credit in,
// spins, a double-up, a bonus from the reels played through its extra stage on scripted draws, a
// cash-out; the controller's memory then balances.
#include <deque>
#include <functional>

#include "PomaroScripted.h"
#include "SessionFixture.h"
#include "games/pomaro/Pomaro_Bonus.h"
#include "games/pomaro/Pomaro_GameApp.h"
#include "math/Random.h"
#include "math/StandardMath.h"

namespace {

using pomaro_test::ScriptedMath;

using PomaroSessionTest = SessionTest;

TEST_F(PomaroSessionTest, FromTheSelectorThroughDoubleAndExtraStageToCashOut) {
    auto* game = StartScriptedGame<Pomaro::TGameApplication, ScriptedMath>(8, "Pomaro.dat");
    ASSERT_NE(game, nullptr);
    auto& m = static_cast<ScriptedMath&>(game->Math());
    // The bonus: five dolphins, then a super prize and nothing.
    m.bonus_draws = {0, 1, 2, 3, 4};
    m.super_draws = {3, -1};
    auto& bonus = static_cast<Pomaro::TBonus&>(*game->FBonus);
    auto until = [&](const std::function<bool()>& done, int ticks) { return app->RunUntil(done, ticks); };

    EnterAgainWithCredit(*game, m, 2000);
    ASSERT_FALSE(HasFatalFailure());
    RandSeed = 8;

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
            // Places 1..5 and the left ham, then the right one: five dolphins, a prize, nothing.
            for (int k = 0; k < 200 && bonus.Focused(); ++k) {
                if (bonus.Stage() == Pomaro::bsChoose) {
                    Press(bonus.FExtraStage ? static_cast<uint16_t>(bonus.FSuperIndex < 0 ? '2' : '4')
                                            : static_cast<uint16_t>('1' + bonus.FLevel));
                }
                extra = extra || bonus.FExtraStage;
                app->RunTicks(50);
            }
            ASSERT_FALSE(bonus.Focused());
            Press(platform::VK_DOWN);  // the count-up
        } else {
            ASSERT_NO_FATAL_FAILURE(TakeOrRiskOnce(*game, risked));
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

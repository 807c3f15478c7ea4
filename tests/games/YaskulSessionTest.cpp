// A whole session of game 7 in the real multi-game core: entered from the selector at 800 x 600,
// credit in, spins, a re-spin, a double-up with a redeal, a pick, a bonus played through its
// second stage on scripted draws, a cash-out; the controller's memory then balances, and leaving
// for the selector gives 640 x 480 again.
#include <functional>

#include "SessionFixture.h"
#include "YaskulScripted.h"
#include "games/yaskul/Yaskul_Bonus.h"
#include "games/yaskul/Yaskul_DblGame.h"
#include "games/yaskul/Yaskul_GameApp.h"
#include "math/Random.h"

namespace {

using yaskul_test::ScriptedMath;
using YaskulSessionTest = SessionTest;

TEST_F(YaskulSessionTest, FromTheSelectorThroughRespinDoublePickAndBonusToCashOut) {
    auto* game = StartScriptedGame<Yaskul::TGameApplication, ScriptedMath>(7, "Yaskul.dat");
    ASSERT_NE(game, nullptr);
    auto& m = static_cast<ScriptedMath&>(game->Math());
    // The bonus: the drum at once, then a prize and nothing on the spirit drums.
    m.bonus_draws = {4};
    m.super_draws = {0, -1};
    auto& bonus = static_cast<Yaskul::TBonus&>(*game->FBonus);
    auto& dbl = static_cast<Yaskul::TDouble&>(*game->FDouble);
    auto until = [&](const std::function<bool()>& done, int ticks) { return app->RunUntil(done, ticks); };

    EnterAgainWithCredit(*game, m, 3000);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(headless->GetDisplay().Width(), 800);
    RandSeed = 7;

    bool respun = false, risked = false, picked = false, second_stage = false;
    int rounds = 0;
    for (; rounds < 3000 && !(respun && risked && picked && second_stage) && m.FCredit >= m.TotalBet();
         ++rounds) {
        Press(platform::VK_DOWN);
        auto settled = [&] {
            return game->Focused() && (game->State() == slot::gsIdle || game->State() == slot::gsTakeOrRisk ||
                                       game->State() == slot::gsMultiply);
        };
        ASSERT_TRUE(until([&] { return settled() || bonus.Focused(); }, 5000)) << "round " << rounds;
        if (game->State() == slot::gsMultiply) {
            picked = true;
            Press('3');
            ASSERT_TRUE(until(
                [&] {
                    return game->State() != slot::gsMultiplyPicked &&
                           game->State() != slot::gsMultiplyClosing && game->State() != slot::gsMultiply;
                },
                1000));
            ASSERT_TRUE(until(
                [&] { return settled() || bonus.Focused() || game->State() == slot::gsCountUp; }, 1000));
        }
        if (bonus.Focused()) {
            for (int k = 0; k < 400 && bonus.Focused(); ++k) {
                if (bonus.FPhase == 0 && !bonus.FStage2) Press('2');
                if (bonus.FPhase == 2 && bonus.FStage2) Press('5');
                second_stage = second_stage || bonus.FStage2;
                app->RunTicks(10);
            }
            ASSERT_FALSE(bonus.Focused());
        }
        if (game->State() == slot::gsCountUp) Press(platform::VK_DOWN);
        if (game->State() == slot::gsTakeOrRisk && !respun) {
            respun = true;
            Press('2');
            ASSERT_EQ(game->State(), slot::gsRespin);
            ASSERT_TRUE(until([&] { return game->State() == slot::gsTakeOrRisk; }, 1000));
        }
        if (game->State() == slot::gsTakeOrRisk && !risked) {
            risked = true;
            Press(platform::VK_RIGHT);
            ASSERT_TRUE(until([&] { return dbl.State() == Yaskul::dsPick; }, 200));
            Press('J');
            ASSERT_EQ(dbl.State(), Yaskul::dsRedeal);
            ASSERT_TRUE(until([&] { return dbl.State() == Yaskul::dsPick; }, 200));
            Press('4');
            ASSERT_TRUE(until([&] { return game->Focused() || dbl.State() == Yaskul::dsPick; }, 1000));
            if (!game->Focused()) Press(platform::VK_DOWN);
            ASSERT_TRUE(game->Focused());
            if (game->State() == slot::gsCountUp) Press(platform::VK_DOWN);
        }
        if (game->State() == slot::gsTakeOrRisk) {
            Press(platform::VK_DOWN);
            Press(platform::VK_DOWN);
        }
        ASSERT_TRUE(until([&] { return game->Focused() && game->State() == slot::gsIdle; }, 5000))
            << "round " << rounds;
    }
    EXPECT_TRUE(respun);
    EXPECT_TRUE(risked);
    EXPECT_TRUE(picked) << rounds << " rounds";
    EXPECT_TRUE(second_stage) << rounds << " rounds";
    EXPECT_TRUE(m.bonus_draws.empty());
    EXPECT_TRUE(m.super_draws.empty());

    CashOutAndCheckMeters(m, 3000);
    // Leaving the game for the selector gives the selector's screen.
    Press('P');
    EXPECT_TRUE(Selector().FActive);
    EXPECT_EQ(headless->GetDisplay().Width(), 640);
    EXPECT_EQ(headless->GetDisplay().Height(), 480);
}

}  // namespace

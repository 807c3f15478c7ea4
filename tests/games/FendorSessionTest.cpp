// A whole session of game 5 in the real multi-game core: entered from the selector, credit in,
// spins, a key part, a double-up, both bonus games on one spin (its draw scripted as the reels
// settle), a cash-out; the controller's memory then balances.
#include <functional>

#include "FendorScripted.h"
#include "GameFixture.h"
#include "SessionFixture.h"
#include "games/fendor/Fendor_Bonus.h"
#include "games/fendor/Fendor_Bonus2.h"
#include "games/fendor/Fendor_GameApp.h"
#include "math/Random.h"

namespace {

using fendor_test::ScriptedMath;
using FendorSessionTest = SessionTest;

TEST_F(FendorSessionTest, FromTheSelectorThroughKeyPartDoubleAndBothBonusesToCashOut) {
    auto* game = StartScriptedGame<Fendor::TGameApplication, ScriptedMath>(5, "Fendor.dat");
    ASSERT_NE(game, nullptr);
    auto& m = static_cast<ScriptedMath&>(game->Math());
    auto& locks = static_cast<Fendor::TBonus&>(*game->FBonus);
    auto& boxes = *game->FBonus2;
    auto until = [&](const std::function<bool()>& done, int ticks) { return app->RunUntil(done, ticks); };

    EnterAgainWithCredit(*game, m, 2000);
    ASSERT_FALSE(HasFatalFailure());
    RandSeed = 5;

    // The screens the scripted rounds land on, found on the game's own reels.
    TSpinResult key_part, both;
    ASSERT_TRUE(FindScreen(
        m, [](const TSpinResult& r) { return r.TwoBonus && !r.FeatureB && r.Win == 0; }, key_part));
    ASSERT_TRUE(FindScreen(
        m, [](const TSpinResult& r) { return r.Bonus && r.FeatureB && r.Win == 0; }, both));
    // The locks: a key, then an empty box; the boxes: two prizes, then nothing.
    m.bonus_draws = {3, -1};
    m.box_draws = {2, 6, -1};

    bool risked = false, keyed = false, bonuses = false;
    int rounds = 0;
    for (; rounds < 600 && !(risked && keyed && bonuses) && m.FCredit >= m.TotalBet(); ++rounds) {
        Press(platform::VK_DOWN);
        ASSERT_TRUE(until([&] { return game->State() == slot::gsReelsStopped; }, 500)) << "round " << rounds;
        // Rounds 3 and 6 are scripted: the draw is replaced before the result is shown.
        const TSpinResult* script = rounds == 3 ? &key_part : rounds == 6 ? &both : nullptr;
        if (script) {
            m.ApplyResult(*script);
            game->Reels().SetVisible(script->Screen);
        }
        auto settled = [&] {
            return game->Focused() && (game->State() == slot::gsIdle || game->State() == slot::gsTakeOrRisk);
        };
        for (int k = 0; k < 100 && !settled(); ++k) {
            if (locks.Focused() && locks.FPhase == Fendor::TBonus::phChoose) Press('2');
            if (boxes.Focused() && boxes.FPhase == Fendor::TBonus2::phChoose)
                Press(static_cast<uint16_t>('1' + boxes.FPickCount));
            if (game->Focused() && game->State() == slot::gsCountUp) Press(platform::VK_DOWN);
            keyed = keyed || game->State() == Fendor::gsKeyPartIntro;
            bonuses = bonuses || boxes.Focused();
            app->RunTicks(50);
        }
        ASSERT_TRUE(settled()) << "round " << rounds;
        ASSERT_NO_FATAL_FAILURE(TakeOrRiskOnce(*game, risked));
        ASSERT_TRUE(until([&] { return game->Focused() && game->State() == slot::gsIdle; }, 5000)) << rounds;
    }
    EXPECT_TRUE(risked);
    EXPECT_TRUE(keyed);
    EXPECT_TRUE(bonuses);
    EXPECT_TRUE(m.bonus_draws.empty());
    EXPECT_TRUE(m.box_draws.empty());
    EXPECT_GE(m.FGameCounter, 1);

    CashOutAndCheckMeters(m, 2000);
}

}  // namespace

// A whole session of game 8 in the real multi-game core: entered from the selector, credit in,
// spins, a double-up, a bonus from the reels played through its extra stage on scripted draws, a
// cash-out; the controller's memory then balances.
#include <deque>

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

    EnterAgainWithCredit(*game, m, 2000);
    ASSERT_FALSE(HasFatalFailure());
    RandSeed = 8;

    // Spins, taking every win, until one win has been risked once and the reels brought the bonus.
    bool risked = false, extra = false;
    int rounds = 0;
    TRoundPlay play;
    // Places 1..5 and the left ham, then the right one: five dolphins, a prize, nothing.
    play.bonus_step = [&] {
        if (bonus.Stage() == Pomaro::bsChoose) {
            Press(bonus.FExtraStage ? static_cast<uint16_t>(bonus.FSuperIndex < 0 ? '2' : '4')
                                    : static_cast<uint16_t>('1' + bonus.FLevel));
        }
        extra = extra || bonus.FExtraStage;
    };
    ASSERT_NO_FATAL_FAILURE(PlayRounds(
        *game, m, bonus, play, [&] { return extra; }, risked, rounds));
    EXPECT_TRUE(risked);
    EXPECT_TRUE(extra) << rounds << " rounds";
    EXPECT_TRUE(m.bonus_draws.empty());
    EXPECT_TRUE(m.super_draws.empty());

    CashOutAndCheckMeters(m, 2000);
}

}  // namespace

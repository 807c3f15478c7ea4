// A whole session of game 3 in the real multi-game core: entered from the selector, credit in,
// spins, a double-up, a bonus from the reels played to the boards on scripted draws, a cash-out;
// the controller's memory then balances.

#include "SessionFixture.h"
#include "TabbunScripted.h"
#include "games/tabbun/Tabbun_Bonus.h"
#include "games/tabbun/Tabbun_GameApp.h"
#include "math/Random.h"

namespace {

using tabbun_test::ScriptedMath;

using TabbunSessionTest = SessionTest;

TEST_F(TabbunSessionTest, FromTheSelectorThroughDoubleAndTheBoardsToCashOut) {
    auto* game = StartScriptedGame<Tabbun::TGameApplication, ScriptedMath>(3, "Tabbun.dat");
    ASSERT_NE(game, nullptr);
    auto& m = static_cast<ScriptedMath&>(game->Math());
    // The bonus: five bananas, then a super prize on the boards.
    m.bonus_draws = {0, 1, 2, 3, 4};
    m.super_draws = {3};
    auto& bonus = static_cast<Tabbun::TBonus&>(*game->FBonus);

    EnterAgainWithCredit(*game, m, 2000);
    ASSERT_FALSE(HasFatalFailure());
    RandSeed = 3;

    // Spins, taking every win, until one win has been risked once and a bonus reached the boards.
    bool risked = false, boards = false;
    int rounds = 0;
    TRoundPlay play;
    // The ropes from the left, then the second board.
    play.bonus_step = [&] {
        if (bonus.Phase() == Tabbun::TBonus::phChoice) {
            uint16_t key = '2';
            if (!bonus.FSuperGame) {
                for (int r = Tabbun::TBonus::ropes - 1; r >= 0; --r)
                    if (bonus.FRopeState[static_cast<size_t>(r)] == 0) key = static_cast<uint16_t>('1' + r);
            }
            Press(key);
        }
        boards = boards || bonus.FSuperGame;
    };
    ASSERT_NO_FATAL_FAILURE(PlayRounds(
        *game, m, bonus, play, [&] { return boards; }, risked, rounds));
    EXPECT_TRUE(risked);
    EXPECT_TRUE(boards) << rounds << " rounds";
    EXPECT_TRUE(m.bonus_draws.empty());
    EXPECT_TRUE(m.super_draws.empty());

    CashOutAndCheckMeters(m, 2000);
}

}  // namespace

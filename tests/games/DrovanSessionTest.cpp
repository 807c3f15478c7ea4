// A whole session of game 2 in the real multi-game core: entered from the selector, credit in,
// spins, a double-up, a bonus from the reels played into its extra stage on scripted draws, a
// cash-out; the controller's memory then balances.
#include <filesystem>
#include <functional>

#include "../shell/CoreFixture.h"
#include "DrovanScripted.h"
#include "games/drovan/Drovan_Bonus.h"
#include "games/drovan/Drovan_GameApp.h"
#include "games/slot/DoubleUp.h"
#include "math/Random.h"

namespace {

using drovan_test::ScriptedMath;
using DrovanSessionTest = CoreTest;

TEST_F(DrovanSessionTest, FromTheSelectorThroughDoubleAndExtraStageToCashOut) {
    // The core looks for its files in the program folder set below, which is the test's own, so
    // the data file has to be there before the core is built.
    std::filesystem::copy_file(std::string(KALVERO_BIN_DIR) + "/Drovan.dat", folder + "/Drovan.dat");
    StartEmulator();
    shell::TCoreOptions o;
    o.program_folder = folder;
    // Game number and module index differ: the game is created in slot 2 but is the only module,
    // so it is fetched below at index 0.
    o.games[2].create = [](TIOManager* io) -> std::unique_ptr<TGameModule> {
        return std::make_unique<Drovan::TGameApplication>(
            io, [](TGameModule* owner, TIOManager* manager) -> std::unique_ptr<TBaseMath> {
                return std::make_unique<ScriptedMath>(owner, manager);
            });
    };
    o.create_io_manager = [this] { return std::make_unique<TIOManager>(nullptr, true, Settings()); };
    core = std::make_unique<shell::TMultiCore>(o);
    ASSERT_EQ(core->ModuleCount(), 1);
    auto* game = dynamic_cast<Drovan::TGameApplication*>(core->Modules(0));
    ASSERT_NE(game, nullptr);
    // The cast is unchecked and holds only because the factory above builds a ScriptedMath.
    auto& m = static_cast<ScriptedMath&>(game->Math());
    // The bonus: five prizes, then a chicken.
    m.bonus_draws = {0, 1, 2, 3, 4};
    m.super_draws = {2};
    auto& bonus = static_cast<Drovan::TBonus&>(*game->FBonus);
    auto until = [&](const std::function<bool()>& done, int ticks) { return app->RunUntil(done, ticks); };

    EnterAgainWithCredit(*game, m, 2000);
    ASSERT_FALSE(HasFatalFailure());
    // Seeded after the entry, so draws made while entering cannot shift the spins' sequence.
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
                // Keys go out only while the bonus waits for a choice; the other passes just let
                // 25 ticks run, 400 passes at most.
                if (bonus.Stage() == Drovan::bsChoosing) {
                    int cork = 0;
                    // Finds the leftmost closed cork: with two opened it stops at index 2 and '3'
                    // is pressed. The bound comes first, so with all opened nothing is read past
                    // the last cork.
                    while (cork < Drovan::TBonus::corks && bonus.FCorkStates[static_cast<size_t>(cork)] != 0)
                        ++cork;
                    Press(bonus.FExtraStage ? static_cast<uint16_t>('2') : static_cast<uint16_t>('1' + cork));
                }
                // Kept once seen, so a later bonus that ends on its corks cannot clear it.
                extra = extra || bonus.FExtraStage;
                app->RunTicks(25);
            }
            ASSERT_FALSE(bonus.Focused());
            EXPECT_EQ(game->FCharacter->FMode, 0);
            Press(platform::VK_DOWN);  // the count-up
        } else if (game->State() == slot::gsTakeOrRisk && !risked) {
            risked = true;
            Press(platform::VK_UP);
            auto& dbl = static_cast<slot::TDoubleUp&>(*game->FDouble);
            ASSERT_TRUE(until([&] { return dbl.State() == slot::dsPick; }, 200));
            EXPECT_EQ(game->FCharacter->FMode, 1);
            Press('3');
            // A loss gives the focus back to the game; a win or a tie deals again and waits for a
            // pick, where the win is taken instead of risked twice.
            ASSERT_TRUE(until([&] { return game->Focused() || dbl.State() == slot::dsPick; }, 600));
            if (!game->Focused()) Press(platform::VK_DOWN);
            ASSERT_TRUE(until([&] { return game->Focused(); }, 2000));
            EXPECT_EQ(game->FCharacter->FMode, 0);
        } else if (game->State() == slot::gsTakeOrRisk) {
            Press(platform::VK_DOWN);
            Press(platform::VK_DOWN);
        }
        ASSERT_TRUE(until(settled, 5000)) << "round " << rounds;
        // The next round's key must start a spin; with a win still waiting it would take that win
        // instead.
        ASSERT_EQ(game->State(), slot::gsIdle) << "round " << rounds;
    }
    EXPECT_TRUE(risked);
    EXPECT_TRUE(extra) << rounds << " rounds";
    // Empty scripts show that the five cork draws and the dish draw were really used.
    EXPECT_TRUE(m.bonus_draws.empty());
    EXPECT_TRUE(m.super_draws.empty());

    const int32_t credit = CashOutBalanced(m);
    const std::vector<int32_t> meters = emulator->Meters(0);
    // The first cells are in, out and credit: 2000 went in, all that was left came out, and
    // nothing remains.
    EXPECT_EQ(meters[0], 2000);
    EXPECT_EQ(meters[1], credit);
    EXPECT_EQ(meters[2], 0);
}

}  // namespace

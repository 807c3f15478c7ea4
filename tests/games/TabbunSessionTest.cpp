// A whole session of game 3 in the real multi-game core: entered from the selector, credit in,
// spins, a double-up, a bonus from the reels played to the boards on scripted draws, a cash-out;
// the controller's memory then balances.
#include <filesystem>
#include <functional>

#include "../shell/CoreFixture.h"
#include "TabbunScripted.h"
#include "games/slot/DoubleUp.h"
#include "games/tabbun/Tabbun_Bonus.h"
#include "games/tabbun/Tabbun_GameApp.h"
#include "math/Random.h"

namespace {

using tabbun_test::ScriptedMath;

using TabbunSessionTest = CoreTest;

TEST_F(TabbunSessionTest, FromTheSelectorThroughDoubleAndTheBoardsToCashOut) {
    std::filesystem::copy_file(std::string(KALVERO_BIN_DIR) + "/Tabbun.dat", folder + "/Tabbun.dat");
    StartEmulator();
    shell::TCoreOptions o;
    o.program_folder = folder;
    o.games[3].create = [](TIOManager* io) -> std::unique_ptr<TGameModule> {
        return std::make_unique<Tabbun::TGameApplication>(io, [](TGameModule* owner, TIOManager* manager) {
            return std::make_unique<ScriptedMath>(owner, manager);
        });
    };
    o.create_io_manager = [this] { return std::make_unique<TIOManager>(nullptr, true, Settings()); };
    core = std::make_unique<shell::TMultiCore>(o);
    ASSERT_EQ(core->ModuleCount(), 1);
    auto* game = dynamic_cast<Tabbun::TGameApplication*>(core->Modules(0));
    ASSERT_NE(game, nullptr);
    auto& m = static_cast<ScriptedMath&>(game->Math());
    // The bonus: five bananas, then a super prize on the boards.
    m.bonus_draws = {0, 1, 2, 3, 4};
    m.super_draws = {3};
    auto& bonus = static_cast<Tabbun::TBonus&>(*game->FBonus);
    auto until = [&](const std::function<bool()>& done, int ticks) { return app->RunUntil(done, ticks); };

    EnterAgainWithCredit(*game, m, 2000);
    ASSERT_FALSE(HasFatalFailure());
    RandSeed = 3;

    // Spins, taking every win, until one win has been risked once and a bonus reached the boards.
    bool risked = false, boards = false;
    int rounds = 0;
    for (; rounds < 1500 && !(risked && boards) && m.FCredit >= m.TotalBet(); ++rounds) {
        Press(platform::VK_DOWN);
        auto settled = [&] {
            return game->Focused() && (game->State() == slot::gsIdle || game->State() == slot::gsTakeOrRisk);
        };
        ASSERT_TRUE(until([&] { return settled() || bonus.Focused(); }, 5000)) << "round " << rounds;
        if (bonus.Focused()) {
            for (int k = 0; k < 400 && bonus.Focused(); ++k) {
                if (bonus.Phase() == Tabbun::TBonus::phChoice) {
                    uint16_t key = '2';
                    if (!bonus.FSuperGame) {
                        for (int r = Tabbun::TBonus::ropes - 1; r >= 0; --r)
                            if (bonus.FRopeState[static_cast<size_t>(r)] == 0)
                                key = static_cast<uint16_t>('1' + r);
                    }
                    Press(key);
                }
                boards = boards || bonus.FSuperGame;
                app->RunTicks(50);
            }
            ASSERT_FALSE(bonus.Focused());
            Press(platform::VK_DOWN);  // the count-up
        } else if (game->State() == slot::gsTakeOrRisk && !risked) {
            risked = true;
            Press(platform::VK_UP);
            auto& dbl = static_cast<slot::TDoubleUp&>(*game->FDouble);
            ASSERT_TRUE(until([&] { return dbl.State() == slot::dsPick; }, 200));
            Press('3');
            ASSERT_TRUE(until([&] { return game->Focused() || dbl.State() == slot::dsPick; }, 500));
            if (!game->Focused()) Press(platform::VK_DOWN);
            ASSERT_TRUE(until([&] { return game->Focused(); }, 2000));
        } else if (game->State() == slot::gsTakeOrRisk) {
            Press(platform::VK_DOWN);
            Press(platform::VK_DOWN);
        }
        ASSERT_TRUE(until(settled, 5000)) << "round " << rounds;
        ASSERT_EQ(game->State(), slot::gsIdle) << "round " << rounds;
    }
    EXPECT_TRUE(risked);
    EXPECT_TRUE(boards) << rounds << " rounds";
    EXPECT_TRUE(m.bonus_draws.empty());
    EXPECT_TRUE(m.super_draws.empty());

    const int32_t credit = CashOutBalanced(m);
    const std::vector<int32_t> meters = emulator->Meters(0);
    EXPECT_EQ(meters[0], 2000);
    EXPECT_EQ(meters[1], credit);
    EXPECT_EQ(meters[2], 0);
}

}  // namespace

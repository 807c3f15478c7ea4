// A whole session of game 5 in the real multi-game core: entered from the selector, credit in,
// spins, a key part, a double-up, both bonus games on one spin (its draw scripted as the reels
// settle), a cash-out; the controller's memory then balances.
#include <filesystem>
#include <functional>

#include "../shell/CoreFixture.h"
#include "FendorScripted.h"
#include "GameFixture.h"
#include "games/fendor/Fendor_Bonus.h"
#include "games/fendor/Fendor_Bonus2.h"
#include "games/fendor/Fendor_GameApp.h"
#include "games/slot/DoubleUp.h"
#include "math/Random.h"

namespace {

using fendor_test::ScriptedMath;
using FendorSessionTest = CoreTest;

TEST_F(FendorSessionTest, FromTheSelectorThroughKeyPartDoubleAndBothBonusesToCashOut) {
    std::filesystem::copy_file(std::string(KALVERO_BIN_DIR) + "/Fendor.dat", folder + "/Fendor.dat");
    StartEmulator();
    shell::TCoreOptions o;
    o.program_folder = folder;
    o.games[5].create = [](TIOManager* io) -> std::unique_ptr<TGameModule> {
        return std::make_unique<Fendor::TGameApplication>(
            io, [](TGameModule* owner, TIOManager* manager) -> std::unique_ptr<TBaseMath> {
                return std::make_unique<ScriptedMath>(owner, manager);
            });
    };
    o.create_io_manager = [this] { return std::make_unique<TIOManager>(nullptr, true, Settings()); };
    core = std::make_unique<shell::TMultiCore>(o);
    ASSERT_EQ(core->ModuleCount(), 1);
    auto* game = dynamic_cast<Fendor::TGameApplication*>(core->Modules(0));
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
        if (game->State() == slot::gsTakeOrRisk && !risked) {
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
        ASSERT_TRUE(until([&] { return game->Focused() && game->State() == slot::gsIdle; }, 5000)) << rounds;
    }
    EXPECT_TRUE(risked);
    EXPECT_TRUE(keyed);
    EXPECT_TRUE(bonuses);
    EXPECT_TRUE(m.bonus_draws.empty());
    EXPECT_TRUE(m.box_draws.empty());
    EXPECT_GE(m.FGameCounter, 1);

    const int32_t credit = CashOutBalanced(m);
    const std::vector<int32_t> meters = emulator->Meters(0);
    EXPECT_EQ(meters[0], 2000);
    EXPECT_EQ(meters[1], credit);
}

}  // namespace

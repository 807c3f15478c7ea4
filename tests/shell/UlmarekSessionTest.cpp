// A whole session of game 4 on the core with its real archive: entered from the selector, credit
// in, spins, a double-up, the climbing bonus reached by the reels, cash-out; the controller's meters
// must balance at the end.
#include <filesystem>
#include <memory>
#include <vector>

#include "CoreFixture.h"
#include "games/slot/DoubleUp.h"
#include "games/ulmarek/Ulmarek_Bonus.h"
#include "games/ulmarek/Ulmarek_GameApp.h"
#include "math/Random.h"

namespace {

using Ulmarek::TBonus;

class UlmarekSessionTest : public CoreTest {
  protected:
    void StartWithUlmarek() {
        std::filesystem::copy_file(std::string(KALVERO_BIN_DIR) + "/Ulmarek.dat", folder + "/Ulmarek.dat");
        StartEmulator();
        shell::TCoreOptions o;
        o.program_folder = folder;
        o.games = shell::StandardGames();
        o.create_io_manager = [this] { return std::make_unique<TIOManager>(nullptr, true, Settings()); };
        core = std::make_unique<shell::TMultiCore>(o);
    }
    // Credit = money in - money out - stakes + wins, as the controller keeps them.
    void ExpectCreditIdentity(const slot::TSlotGame& game) {
        TIOManager& link = *core->FIOManager;
        ASSERT_TRUE(
            app->RunUntil([&] { return link.QueueCount() == 0 && link.Packet().FLinkState == psIdle; }, 500));
        const std::vector<int32_t> m = emulator->Meters(0);
        EXPECT_EQ(m[2], m[0] - m[1] - m[4] + m[3]) << "credit " << m[2];
        EXPECT_EQ(m[2], game.FMath->FCredit);
    }
};

TEST_F(UlmarekSessionTest, FromTheSelectorThroughADoubleUpAndTheBonusToTheCashOut) {
    StartWithUlmarek();
    auto* game = dynamic_cast<Ulmarek::TGameApplication*>(core->Modules(0));
    ASSERT_NE(game, nullptr);
    Press('P');
    ASSERT_TRUE(Selector().FActive);
    Press(platform::VK_DOWN);
    ASSERT_TRUE(game->FActive);

    emulator->InsertCredit(0, 2000);
    ASSERT_TRUE(app->RunUntil([&] { return game->FMath->FCredit == 2000; }, 500));
    Press('5');  // nine lines
    RandSeed = 8;

    auto& bonus = static_cast<TBonus&>(*game->FBonus);
    auto& dbl = static_cast<slot::TDoubleUp&>(*game->FDouble);
    bool doubled = false;
    auto settled = [&] {
        const slot::TGameState s = game->State();
        return bonus.Focused() || (game->Focused() && (s == slot::gsIdle || s == slot::gsTakeOrRisk));
    };
    int spins = 0;
    for (; spins < 600 && !bonus.Focused(); ++spins) {
        Press(slot::kStart);
        ASSERT_NE(game->State(), slot::gsIdle) << "spin " << spins << " refused";
        ASSERT_TRUE(app->RunUntil(settled, 3000));
        if (game->State() == slot::gsTakeOrRisk && !bonus.Focused()) {
            if (!doubled) {
                // One risk: the second card; a win or a tie is taken at the next deal.
                doubled = true;
                Press(slot::kDouble);
                ASSERT_TRUE(app->RunUntil([&] { return dbl.State() == slot::dsPick; }, 200));
                Press('2');
                ASSERT_TRUE(
                    app->RunUntil([&] { return dbl.State() == slot::dsPick || game->Focused(); }, 1000));
                if (!game->Focused()) Press(slot::kStart);
                ASSERT_TRUE(app->RunUntil([&] { return game->Focused(); }, 2000));
            } else {
                Press(slot::kStart);
            }
        }
        if (game->State() == slot::gsCountUp) Press(slot::kStart);
        ASSERT_TRUE(bonus.Focused() || game->State() == slot::gsIdle) << "spin " << spins;
    }
    ASSERT_TRUE(doubled);
    ASSERT_TRUE(bonus.Focused()) << "no bonus in " << spins << " spins";
    ExpectCreditIdentity(*game);

    // The climb: the leftmost open rope at every ledge, until the bonus hands back.
    for (int i = 0; i < 40000 && bonus.Focused(); ++i) {
        if (bonus.Stage() == TBonus::phChoosing) {
            for (int32_t c = 0; c < TBonus::columns; ++c) {
                if (bonus.ColumnOpen(c)) {
                    Press(static_cast<uint16_t>(slot::kHold1 + c));
                    break;
                }
            }
        }
        app->RunTicks(1);
    }
    ASSERT_FALSE(bonus.Focused());
    ASSERT_EQ(game->State(), slot::gsCountUp);
    EXPECT_EQ(game->FCount->FTotal, bonus.TotalPrize());
    Press(slot::kStart);
    ExpectCreditIdentity(*game);

    emulator->CashOut(0);
    ASSERT_TRUE(app->RunUntil([&] { return game->FMath->FCredit == 0; }, 500));
    ExpectCreditIdentity(*game);
    const std::vector<int32_t> m = emulator->Meters(0);
    EXPECT_EQ(m[0], 2000);
    EXPECT_GT(m[1], 0) << "the cash-out";
}

}  // namespace

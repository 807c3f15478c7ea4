// Whole sessions of one game in the real multi-game core: the game alone, built on the test's
// scripted mathematics, entered from the selector; the steps every session repeats.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../shell/CoreFixture.h"
#include "games/slot/DoubleUp.h"
#include "games/slot/SlotGame.h"

class SessionTest : public CoreTest {
  protected:
    // Starts the core with game `id` alone, its archive copied from the build, made by `create`;
    // the game, or null (with a failure) when the core did not build it.
    template <class Game>
    Game* StartGameAlone(int32_t id, const std::string& archive,
                         std::function<std::unique_ptr<TGameModule>(TIOManager*)> create) {
        std::filesystem::copy_file(std::string(KALVERO_BIN_DIR) + "/" + archive, folder + "/" + archive);
        StartEmulator();
        shell::TCoreOptions o;
        o.program_folder = folder;
        o.games[static_cast<size_t>(id)].create = std::move(create);
        o.create_io_manager = [this] { return std::make_unique<TIOManager>(nullptr, true, Settings()); };
        core = std::make_unique<shell::TMultiCore>(o);
        EXPECT_EQ(core->ModuleCount(), 1);
        auto* game = core->ModuleCount() == 1 ? dynamic_cast<Game*>(core->Modules(0)) : nullptr;
        EXPECT_NE(game, nullptr);
        return game;
    }

    // The same for a game whose constructor takes the mathematics' factory: Math scripts its draws.
    template <class Game, class Math>
    Game* StartScriptedGame(int32_t id, const std::string& archive) {
        return StartGameAlone<Game>(id, archive, [](TIOManager* io) -> std::unique_ptr<TGameModule> {
            return std::make_unique<Game>(
                io, [](TGameModule* owner, TIOManager* manager) -> std::unique_ptr<TBaseMath> {
                    return std::make_unique<Math>(owner, manager);
                });
        });
    }

    // In take-or-risk: the first time the win is risked once on the template's double-up (the third
    // card, then taken if it won; `on_pick` sees the double-up waiting for the pick), every other
    // time it is taken. Returns with the game focused.
    void TakeOrRiskOnce(slot::TSlotGame& game, bool& risked, const std::function<void()>& on_pick = {}) {
        if (game.State() != slot::gsTakeOrRisk) return;
        if (!risked) {
            risked = true;
            Press(platform::VK_UP);
            auto& dbl = static_cast<slot::TDoubleUp&>(*game.FDouble);
            ASSERT_TRUE(app->RunUntil([&] { return dbl.State() == slot::dsPick; }, 200));
            if (on_pick) on_pick();
            Press('3');
            ASSERT_TRUE(app->RunUntil([&] { return game.Focused() || dbl.State() == slot::dsPick; }, 600));
            if (!game.Focused()) Press(platform::VK_DOWN);
            ASSERT_TRUE(app->RunUntil([&] { return game.Focused(); }, 2000));
        } else {
            Press(platform::VK_DOWN);
            Press(platform::VK_DOWN);
        }
    }

    // How PlayRounds plays a bonus the reels bring and what it checks on the way.
    struct TRoundPlay {
        // Called while the bonus has the focus, every `bonus_ticks` ticks, at most 400 times: it
        // presses the bonus's keys.
        std::function<void()> bonus_step;
        int bonus_ticks = 50;
        // The bonus has given the focus back (before its count-up is taken).
        std::function<void()> after_bonus = {};
        // The double-up waits for the pick, and the risked win is back on the main screen.
        std::function<void()> on_pick = {};
        std::function<void()> after_risk = {};
    };

    // Spins from the main screen until `done` holds (at most 1,500 rounds, while the credit
    // lasts), taking every win but risking the first one once; every round ends in idle.
    void PlayRounds(slot::TSlotGame& game, TBaseMath& m, TGameObject& bonus, const TRoundPlay& play,
                    const std::function<bool()>& done, bool& risked, int& rounds) {
        auto settled = [&] {
            return game.Focused() && (game.State() == slot::gsIdle || game.State() == slot::gsTakeOrRisk);
        };
        for (rounds = 0; rounds < 1500 && !(risked && done()) && m.FCredit >= m.TotalBet(); ++rounds) {
            Press(platform::VK_DOWN);
            ASSERT_TRUE(app->RunUntil([&] { return settled() || bonus.Focused(); }, 5000))
                << "round " << rounds;
            if (bonus.Focused()) {
                for (int k = 0; k < 400 && bonus.Focused(); ++k) {
                    play.bonus_step();
                    app->RunTicks(static_cast<uint64_t>(play.bonus_ticks));
                }
                ASSERT_FALSE(bonus.Focused()) << "round " << rounds;
                if (play.after_bonus) play.after_bonus();
                Press(platform::VK_DOWN);  // the count-up
            } else {
                const bool risking = !risked;
                ASSERT_NO_FATAL_FAILURE(TakeOrRiskOnce(game, risked, play.on_pick));
                if (risking && risked && play.after_risk) play.after_risk();
            }
            ASSERT_TRUE(app->RunUntil(settled, 5000)) << "round " << rounds;
            ASSERT_EQ(game.State(), slot::gsIdle) << "round " << rounds;
        }
    }

    // Cashes the credit out and checks the controller's meters: `inserted` in, all of it that was
    // left paid out, nothing on the credit.
    void CashOutAndCheckMeters(TBaseMath& m, int32_t inserted) {
        const int32_t credit = CashOutBalanced(m);
        const std::vector<int32_t> meters = emulator->Meters(0);
        ASSERT_GE(meters.size(), 3u);
        EXPECT_EQ(meters[0], inserted);
        EXPECT_EQ(meters[1], credit);
        EXPECT_EQ(meters[2], 0);
    }
};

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

// One slot game on the headless backend with a manual clock, its controller emulator in the same
// process on 127.0.0.1 and the IO manager registered, the game's archive read from the build's
// program folder. Tests drive it with keys and ticks and look at its state, sounds and frames.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../link/LinkFixture.h"
#include "engine/Errors.h"
#include "games/GameRegistry.h"
#include "games/slot/SlotGame.h"

// A game the shared suite runs: its name and how to build its module.
struct GameCase {
    const char* name;
    std::function<std::unique_ptr<slot::TSlotGame>(TIOManager*)> create;
};

inline void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }

// Every registered slot game with a module in this build.
inline std::vector<GameCase> SlotGames() {
    std::vector<GameCase> cases;
    for (const games::TGameInfo& game : games::Games()) {
        if (!game.CreateModule || !game.Slot) continue;
        cases.push_back({game.Name, [create = game.CreateModule, name = game.Name](TIOManager* io) {
                             std::unique_ptr<TGameModule> module = create(io);
                             auto* slot_game = dynamic_cast<slot::TSlotGame*>(module.get());
                             if (!slot_game) throw EGameError(std::string(name) + " is no slot game");
                             module.release();
                             return std::unique_ptr<slot::TSlotGame>(slot_game);
                         }});
    }
    return cases;
}

// Draws screens from the math's reels until one is wanted (at most 200000 draws); found is its
// evaluation. The math's played lines and bet decide the wins.
inline bool FindScreen(TBaseMath& m, const std::function<bool(const TSpinResult&)>& wanted,
                       TSpinResult& found) {
    for (int i = 0; i < 200000; ++i) {
        m.DrawReels();
        TSpinResult r;
        m.Evaluate(m.Screen(), r);
        if (wanted(r)) {
            found = r;
            return true;
        }
    }
    return false;
}

class GameTest : public LinkTest {
  protected:
    void SetUp() override {
        LinkTest::SetUp();
        // Parameterised tests' names hold a slash; the database file name may not.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        database = TempDatabase(name);
        RemoveDatabase(database);
        options.database = database;
        setenv("KALVERO_HOME", KALVERO_BIN_DIR, 1);
        UseArchive = true;
    }

    void TearDown() override {
        game.reset();
        LinkTest::TearDown();
        unsetenv("KALVERO_HOME");
    }

    // Starts the emulator, registers the terminal and starts the game as the core starts the first
    // game. before_start runs on the emulator before the terminal registers (settings, meters).
    void Start(const GameCase& c, const std::function<void()>& before_start = {}) {
        StartEmulator();
        if (before_start) before_start();
        StartTerminal();
        io->Register(1, {0});
        Restart(c);
    }

    // Builds the game anew on the running link, as a terminal starting again would.
    void Restart(const GameCase& c) {
        game.reset();
        game = c.create(io.get());
        game->FFileName = std::string(c.name) + ".dat";
        game->DoStart();
        app->RunTicks(2);
    }

    slot::TSlotGame& G() { return *game; }
    TBaseMath& M() { return game->Math(); }

    void Press(uint16_t key) {
        headless->InjectKey(key);
        app->ProcessMessages();
    }
    // Runs ticks until done holds (at most max_ticks); returns done().
    bool Until(const std::function<bool()>& done, int max_ticks = 5000) { return app->RunUntil(done, max_ticks); }
    bool UntilState(slot::TGameState state, int max_ticks = 5000) {
        return Until([&] { return G().State() == state; }, max_ticks);
    }
    // The controller inserts money and the game counts it.
    void Insert(int32_t amount) {
        const int32_t before = M().FCredit;
        emulator->InsertCredit(0, amount);
        ASSERT_TRUE(Until([&] { return M().FCredit >= before + amount; }, 500)) << "credit did not arrive";
    }
    // The sound-bank events of one kind for one sound since the last ClearEvents.
    int Count(TSoundEvent::Kind kind, int index) const {
        int n = 0;
        for (const TSoundEvent& e : DXApplication->FSounds->Events()) n += e.kind == kind && e.index == index;
        return n;
    }
    // The index of the game's sound of this name.
    int Sound(const char* name) const { return game->FSoundTable->Index(name); }
    // Ticks at which the sound of the game with this index, or this name, was asked to play.
    std::vector<uint64_t> Plays(int index) const {
        std::vector<uint64_t> ticks;
        for (const TSoundEvent& e : DXApplication->FSounds->Events())
            if (e.kind == TSoundEvent::Play && e.index == index) ticks.push_back(e.tick);
        return ticks;
    }
    std::vector<uint64_t> Plays(const char* name) const { return Plays(Sound(name)); }
    // Plays a game's own features through (a bonus screen, a pick on the main screen) with Start and
    // the number keys; nothing while the game holds the focus outside such a pick.
    void PlayOwnFeatures() {
        if (game->Focused() && game->State() != slot::gsMultiply) return;
        for (uint16_t key : {uint16_t(slot::kStart), uint16_t('1'), uint16_t('2'), uint16_t('3'),
                             uint16_t('4'), uint16_t('5'), uint16_t('6')})
            Press(key);
    }
    // The presented frame after a forced redraw.
    std::vector<uint32_t> Frame() {
        game->Redraw(true);
        return headless->Screen().LastFrame();
    }
    uint32_t Pixel(int x, int y) { return headless->Screen().FramePixel(x, y); }

    std::unique_ptr<slot::TSlotGame> game;
};

class SlotGameTest : public GameTest, public ::testing::WithParamInterface<GameCase> {
  protected:
    void StartGame(const std::function<void()>& before_start = {}) { Start(GetParam(), before_start); }
    void RestartGame() { Restart(GetParam()); }
};

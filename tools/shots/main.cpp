// Saves one frame of a slot game in each state of its round, as a player would see it, from the
// build's archives on the headless backend with the controller emulator in the process:
//
//   kalvero-shots [--game Kolvat|Pelunda] [--seed N] DIR
//
// idle, spinning, prize lines, take or risk, count-up, the double-up's states, attendant, help,
// demo, locked.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Harness.h"
#include "engine/DXCore.h"
#include "games/kolvat/Kolvat_GameApp.h"
#include "games/pelunda/Pelunda_GameApp.h"
#include "games/slot/DoubleUp.h"
#include "math/Random.h"
#include "platform/headless/Headless.h"

namespace {

using namespace slot;

struct Shooter {
    harness::Terminal& t;
    TSlotGame& g;
    std::string dir;
    int saved = 0;

    bool Until(const std::function<bool()>& done, int max_ticks) { return t.App().RunUntil(done, max_ticks); }
    void Press(uint16_t key) {
        t.Headless().InjectKey(key);
        t.App().ProcessMessages();
    }
    void Save(const std::string& name) {
        // The object that holds the focus draws the whole screen.
        t.App().RepaintAll();
        const std::string path = dir + "/" + std::to_string(++saved) + "-" + name + ".png";
        t.Headless().Screen().SaveFrame(path);
        std::printf("%s\n", path.c_str());
    }
    void Insert(int32_t amount) {
        const int32_t before = g.Math().FCredit;
        t.Controller().InsertCredit(0, amount);
        Until([&] { return g.Math().FCredit >= before + amount; }, 500);
    }
    // Spins until a round shows at least `wins` prize lines (bounded).
    bool SpinToWin(int wins) {
        for (int round = 0; round < 2000; ++round) {
            Until([&] { return g.State() == gsIdle; }, 5000);
            if (g.Math().FCredit < g.Math().TotalBet()) Insert(500);
            Press(kStart);
            Until([&] { return g.State() != gsStarting && g.State() != gsSpinning && g.State() != gsReelsStopped; },
                  2000);
            if (g.State() == gsPrizeLines && g.Math().FWinCount >= wins && !g.Math().HasFlag(rfBonus)) return true;
            // Take whatever came and go on.
            for (int i = 0; i < 20000 && g.State() != gsIdle; ++i) {
                if (g.State() == gsTakeOrRisk || g.State() == gsCountUp) Press(kStart);
                t.App().RunTicks(1);
            }
        }
        return false;
    }
    // Spins until a round brings the bonus (bounded); true with the bonus intro running.
    bool SpinToBonus() {
        for (int round = 0; round < 3000; ++round) {
            Until([&] { return g.State() == gsIdle; }, 5000);
            if (g.Math().FCredit < g.Math().TotalBet()) Insert(500);
            Press(kStart);
            Until([&] { return g.State() == gsBonusIntro || g.State() == gsIdle || g.State() == gsTakeOrRisk; }, 5000);
            if (g.State() == gsBonusIntro) return true;
            for (int i = 0; i < 20000 && g.State() != gsIdle; ++i) {
                if (g.State() == gsTakeOrRisk || g.State() == gsCountUp) Press(kStart);
                t.App().RunTicks(1);
            }
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Saves a slot game's screen in each state of its round"};
    std::string dir, name = "Kolvat";
    cli.add_option("DIR", dir, "folder for the PNG files")->required();
    cli.add_option("--game", name, "the game (Kolvat, Pelunda)")->check(CLI::IsMember({"Kolvat", "Pelunda"}));
    CLI11_PARSE(cli, argc, argv);
    std::filesystem::create_directories(dir);

    const uint8_t id = name == "Pelunda" ? 1 : 0;
    harness::Terminal t(harness::Options{.games = {id}});
    t.App().ExitProcess = [&t](int) {
        std::fprintf(stderr, "kalvero-shots: %s\n",
                     t.Headless().MessageBoxes().empty() ? "critical error" : t.Headless().MessageBoxes().back().text.c_str());
        std::exit(1);
    };
    UseArchive = true;
    std::unique_ptr<TSlotGame> game;
    if (id == 1) {
        game = std::make_unique<Pelunda::TGameApplication>(&t.IO());
    } else {
        game = std::make_unique<Kolvat::TGameApplication>(&t.IO());
    }
    game->FFileName = name + ".dat";
    game->DoStart();
    Shooter s{t, *game, dir};

    s.Insert(500);
    s.Press('5');
    s.Press(kBet);
    s.Save("idle");
    s.Press(kStart);
    s.Until([&] { return game->State() == gsSpinning; }, 10);
    t.App().RunTicks(30);
    s.Save("spinning");
    if (s.SpinToWin(2)) {
        t.App().RunTicks(150);
        s.Save("prize-lines");
        s.Until([&] { return game->State() == gsTakeOrRisk; }, 5000);
        s.Save("take-or-risk");
        s.Press(kStart);
        t.App().RunTicks(40);
        s.Save("count-up");
        s.Press(kStart);
    }
    // The double-up: one risk through its states, then a take of what is left.
    if (s.SpinToWin(1)) {
        s.Until([&] { return game->State() == gsTakeOrRisk; }, 5000);
        s.Press(kDouble);
        auto& dbl = static_cast<TDoubleUp&>(*game->FDouble);
        t.App().RunTicks(4);
        s.Save("double-dealing");
        s.Until([&] { return dbl.State() == dsPick; }, 100);
        t.App().RunTicks(60);
        s.Save("double-pick");
        s.Press('4');
        t.App().RunTicks(20);
        s.Save("double-picked");
        s.Until([&] { return dbl.State() == dsResult; }, 100);
        t.App().RunTicks(40);
        s.Save("double-result");
        s.Until([&] { return dbl.State() == dsOpenAll; }, 200);
        t.App().RunTicks(4);
        s.Save("double-open-all");
        s.Until([&] { return dbl.State() == dsPick || dbl.State() == dsClosed; }, 200);
        if (dbl.State() == dsPick) {
            s.Press(kStart);
            t.App().RunTicks(60);
            s.Save("double-count-up");
            s.Press(kStart);
        }
        t.App().RunTicks(4);
        s.Save("double-closed");
        s.Until([&] { return game->Focused(); }, 100);
    }
    // The bonus: its intro on the main screen, then its screen every few seconds until it hands back.
    if (s.SpinToBonus()) {
        t.App().RunTicks(100);
        s.Save("bonus-intro");
        s.Until([&] { return game->FBonus->Focused(); }, 5000);
        for (int shot = 0; shot < 8 && game->FBonus->Focused(); ++shot) {
            t.App().RunTicks(shot == 0 ? 60 : 170);
            if (game->FBonus->Focused()) s.Save("bonus-" + std::to_string(shot + 1));
        }
        s.Until([&] { return game->Focused(); }, 60000);
        t.App().RunTicks(20);
        s.Save("bonus-count-up");
        s.Press(kStart);
    }
    s.Press(kHelp);
    t.App().RunTicks(40);
    s.Save("help");
    s.Press(kStart);
    // The attendant is called when the credit reaches its limit; a cash-out (a hand pay) ends it.
    s.Insert(game->Math().CreditLimit() - game->Math().FCredit);
    s.Save("attendant");
    t.Controller().CashOut(0);
    s.Until([&] { return game->Math().FCredit == 0; }, 500);
    s.Until([&] { return game->FDemo && game->State() == gsSpinning; }, 1000);
    t.App().RunTicks(20);
    s.Save("demo");
    game->Math().FTotalIn = -1;
    s.Until([&] { return game->State() == gsLocked; }, 200);
    game->Math().FCredit = TSlotGame::max_shown_credit + 1;
    game->FDirty = true;
    s.Save("locked");
    game->Math().FCredit = 0;
    game->Math().FTotalIn = 0;
    return 0;
}

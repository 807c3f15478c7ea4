// Game 0 on the headless backend with its controller emulator on loopback, from the build's own
// archives (run it from build/bin or with KALVERO_HOME pointing there):
//   BM_RedrawWhileSpinning   a full redraw of the main screen during a spin, presented
//   BM_SpinTick              a spin's work per tick: the reels' motion
//   BM_SpinTickWithRedraw    a whole engine tick of a running spin, the 2-tick redraw included
// and, after the benchmarks, on the real clock: the whole terminal idle in the game for a few
// seconds (CPU share of one core) and the resident size with the game and the selector loaded.
//
//   kalvero-bench-game [--benchmark_repetitions=N] [--idle-seconds=S]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "Harness.h"
#include "Measure.h"
#include "platform/CommandLine.h"
#include "engine/DXCore.h"
#include "games/kolvat/Kolvat_GameApp.h"
#include "platform/headless/Headless.h"
#include "selector/Selector.h"

namespace {

// A terminal running game 0 with credit, so it stays out of its demonstration.
struct World {
    explicit World(bool manual_clock) : terminal(harness::Options{.manual_clock = manual_clock, .games = {0}}) {
        UseArchive = true;
        game = std::make_unique<Kolvat::TGameApplication>(&terminal.IO());
        game->FFileName = "Kolvat.dat";
        game->DoStart();
        terminal.Controller().InsertCredit(0, 5000);
        terminal.App().RunUntil([&] { return game->Math().FCredit >= 5000; }, 1000);
    }
    // The credit stays below the credit limit, so the game never waits for the attendant.
    // Starts a spin and runs it until the reels are moving.
    void Spin() {
        // Finish the round in progress: Start takes a win and ends a count-up, Hold2..Hold5 play a
        // bonus that holds the focus (bounded).
        for (int i = 0; i < 100000 && !(game->Focused() && game->State() == slot::gsIdle); ++i) {
            terminal.Headless().InjectKey(game->Focused() ? slot::kStart : static_cast<uint16_t>('2' + i % 4));
            terminal.App().RunTicks(1);
        }
        if (game->Math().FCredit < 1000) {
            terminal.Controller().InsertCredit(0, 5000);
            terminal.App().RunUntil([&] { return game->Math().FCredit >= 5000; }, 1000);
        }
        terminal.Headless().InjectKey(slot::kStart);
        terminal.App().RunUntil([&] { return game->State() == slot::gsSpinning; }, 10);
    }
    harness::Terminal terminal;
    std::unique_ptr<Kolvat::TGameApplication> game;
};

World& ManualWorld() {
    static World world(true);
    return world;
}

void BM_RedrawWhileSpinning(benchmark::State& state) {
    World& w = ManualWorld();
    w.Spin();
    w.terminal.App().RunTicks(8);
    for (auto _ : state) w.game->Redraw(true);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RedrawWhileSpinning)->Unit(benchmark::kMicrosecond);

// Runs step once per iteration over spins that follow one another, starting the next spin (not
// timed) whenever the reels have settled.
template <class TStep>
void OverSpins(benchmark::State& state, World& w, TStep step) {
    w.Spin();
    for (auto _ : state) {
        if (w.game->State() != slot::gsSpinning) {
            state.PauseTiming();
            w.Spin();
            state.ResumeTiming();
        }
        step();
    }
}

// The reels' motion of one tick (what a spin adds to a tick before drawing), over spins that follow
// one another on game 0's reel configuration.
void BM_SpinTick(benchmark::State& state) {
    slot::TReelSet reels(Kolvat::kSlot, {});
    TScreen screen{};
    bool settled = false;
    reels.OnAllSettled = [&] { settled = true; };
    reels.LoadResult(screen, Kolvat::kSlot.motion.speed);
    for (auto _ : state) {
        if (settled) {
            settled = false;
            reels.LoadResult(screen, Kolvat::kSlot.motion.speed);
        }
        reels.SpinStep(Kolvat::kSlot.motion.speed);
    }
}
BENCHMARK(BM_SpinTick)->Unit(benchmark::kMicrosecond);

void BM_SpinTickWithRedraw(benchmark::State& state) {
    World& w = ManualWorld();
    OverSpins(state, w, [&] { w.terminal.App().RunTicks(1); });
}
BENCHMARK(BM_SpinTickWithRedraw)->Unit(benchmark::kMicrosecond);

// The whole terminal idle in game 0 on the real clock: ticks, redraw timer, the link's polling and
// keep-alive and the emulator's service, all in this process.
void IdleReport(double seconds) {
    const long before_kb = bench::ResidentKb();
    World w(false);
    TSelector selector(&w.terminal.IO());
    selector.FFileName = "Selector.dat";
    selector.SetIcon(0, w.game->GetIcon());
    selector.SetIconGrey(0, w.game->GetIconGrey());
    selector.FCount = 1;
    w.terminal.App().RunTicks(50);
    const double cpu0 = bench::CpuSeconds();
    const uint64_t wall0 = w.terminal.App().Platform().NowUs();
    w.terminal.App().RunTicks(static_cast<int>(seconds * 100));
    const double wall = static_cast<double>(w.terminal.App().Platform().NowUs() - wall0) / 1e6;
    const double cpu = bench::CpuSeconds() - cpu0;
    std::printf("idle in game 0 for %.1f s (real clock, emulator on loopback in-process): %.2f %% of one core\n",
                wall, 100.0 * cpu / wall);
    std::printf("resident size: %ld KiB before the terminal, %ld KiB with game 0 active and the selector built\n",
                before_kb, bench::ResidentKb());
}

}  // namespace

int main(int argc, char** argv) {
    double idle_seconds = 5;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s\n", cmdline::VersionText("kalvero-bench-game").c_str());
            return cmdline::exit_success;
        }
        if (std::strncmp(argv[i], "--idle-seconds=", 15) == 0) {
            idle_seconds = std::atof(argv[i] + 15);
            if (!(idle_seconds > 0 && idle_seconds <= 3600)) {
                std::fprintf(stderr, "kalvero-bench-game: --idle-seconds must be above 0 and at most 3600\n");
                return cmdline::exit_usage;
            }
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return cmdline::exit_usage;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    IdleReport(idle_seconds);
    return cmdline::exit_success;
}

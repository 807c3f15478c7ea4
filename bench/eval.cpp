// Draw-and-evaluate rates of one core, as ratios to the plain rule-by-rule evaluator measured in the
// same run: the reference, TBaseMath::DrawReels one round at a time and batched, and a whole
// regulated round of the simulator (batched). The paths take turns in short bursts, so a load that comes and
// goes on the machine weighs on all of them alike; each rate is the median of its bursts.
//
// Usage: kalvero-bench-eval [seconds per path and game (default 2)] [game ids... (default 0 7 6)]
//        kalvero-bench-eval count PATH GAME ROUNDS
// The count form plays ROUNDS rounds of one path (ref, one, batch, round) and nothing else, for
// instruction counts: run it under callgrind with ROUNDS and with 0 and divide the difference.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ReferenceEval.h"
#include "games/GameMaths.h"
#include "math/Random.h"
#include "sim/Simulation.h"

namespace {

// One way of playing rounds of a game, prepared once; Run(n) plays n rounds and returns a sum of
// their wins, which keeps the work from being optimised away.
struct TPath {
    const char* Name;
    std::function<int64_t(int64_t)> Run;
};

std::unique_ptr<TBaseMath> Prepare(int game) {
    auto m = games::CreateMath(game, nullptr, nullptr);
    m->FPlayedLines = m->FLineCount;
    m->FLineBet = 1;
    m->FCreditLimitIndex = 7;
    m->FDoubleLimitIndex = 7;
    return m;
}

// Reel draws of m, each evaluated, on a generator state of their own.
std::function<int64_t(int64_t)> Draws(TBaseMath& m) {
    return [&m, s = uint32_t{1}](int64_t n) mutable {
        RandSeed = s;
        int64_t won = 0;
        for (int64_t i = 0; i < n; ++i) {
            m.DrawReels();
            won += m.FCandidateWin;
        }
        s = RandSeed;
        return won;
    };
}

struct TGameBench {
    int Game;
    std::unique_ptr<TBaseMath> RefMath, OneMath, BatchMath, RoundMath;
    reference::TDraw RefDraw;
    sim::TTally Tally;
    std::vector<TPath> Paths;

    explicit TGameBench(int game)
        : Game(game),
          RefMath(Prepare(game)),
          OneMath(Prepare(game)),
          BatchMath(Prepare(game)),
          RoundMath(Prepare(game)),
          RefDraw(*RefMath) {
        // Each path keeps its own generator state, so taking turns does not mix their sequences.
        Paths.push_back({"reference", [this, s = uint32_t{1}](int64_t n) mutable {
                             RandSeed = s;
                             int64_t won = 0;
                             for (int64_t i = 0; i < n; ++i) {
                                 RefDraw.Next(*RefMath);
                                 won += RefDraw.Result.Win;
                             }
                             s = RandSeed;
                             return won;
                         }});
        Paths.push_back({"one round", Draws(*OneMath)});
        BatchMath->FBatchDraws = true;
        Paths.push_back({"batched", Draws(*BatchMath)});
        RoundMath->FBatchDraws = true;
        Paths.push_back({"regulated round", [this, s = uint32_t{1}](int64_t n) mutable {
                             RandSeed = s;
                             const int64_t before = Tally.Won;
                             for (int64_t i = 0; i < n; ++i) sim::PlayRound(*RoundMath, Game, {}, 0, Tally);
                             s = RandSeed;
                             return Tally.Won - before;
                         }});
        // The simulator's default policy plays all of the game's lines at 1.
        RoundMath->FPlayedLines = RoundMath->FLineCount;
    }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

int Count(const std::string& path, int game, int64_t rounds) {
    TGameBench b(game);
    // One round of every path first, so the tables the mathematics builds on first use are built
    // in the run of no rounds as well.
    for (const TPath& p : b.Paths) p.Run(1);
    for (const TPath& p : b.Paths) {
        if ((path == "ref" && p.Name == std::string("reference")) ||
            (path == "one" && p.Name == std::string("one round")) ||
            (path == "batch" && p.Name == std::string("batched")) ||
            (path == "round" && p.Name == std::string("regulated round"))) {
            std::printf("%s: %lld rounds, won %lld\n", p.Name, static_cast<long long>(rounds),
                        static_cast<long long>(p.Run(rounds)));
            return 0;
        }
    }
    std::fprintf(stderr, "no path %s\n", path.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && std::string(argv[1]) == "count")
        return Count(argv[2], std::atoi(argv[3]), std::atoll(argv[4]));
    const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
    std::vector<int> ids;
    for (int i = 2; i < argc; ++i) ids.push_back(std::atoi(argv[i]));
    if (ids.empty()) ids = {0, 7, 6};

    using clock = std::chrono::steady_clock;
    constexpr int bursts = 21;
    std::printf("%-8s %5s  %-16s %10s %7s\n", "game", "lines", "path", "M rounds/s", "ratio");
    for (const int id : ids) {
        TGameBench b(id);
        std::vector<std::vector<double>> rates(b.Paths.size());
        std::vector<int64_t> burst(b.Paths.size(), 1000);
        int64_t sink = 0;
        // Sizes each path's burst to about 1/bursts of the time given.
        for (size_t p = 0; p < b.Paths.size(); ++p) {
            for (;;) {
                const auto t0 = clock::now();
                sink += b.Paths[p].Run(burst[p]);
                const double s = std::chrono::duration<double>(clock::now() - t0).count();
                if (s > seconds / bursts / 4) {
                    burst[p] = std::max<int64_t>(
                        1, static_cast<int64_t>(static_cast<double>(burst[p]) * (seconds / bursts) / s));
                    break;
                }
                burst[p] *= 4;
            }
        }
        for (int k = 0; k < bursts; ++k) {
            for (size_t p = 0; p < b.Paths.size(); ++p) {
                const auto t0 = clock::now();
                sink += b.Paths[p].Run(burst[p]);
                const double s = std::chrono::duration<double>(clock::now() - t0).count();
                rates[p].push_back(static_cast<double>(burst[p]) / s / 1e6);
            }
        }
        const double ref = Median(rates[0]);
        for (size_t p = 0; p < b.Paths.size(); ++p) {
            const double rate = Median(rates[p]);
            std::printf("%-8s %5d  %-16s %10.2f %7.2f\n", games::Games()[static_cast<size_t>(id)].Name,
                        b.OneMath->FLineCount, b.Paths[p].Name, rate, rate / ref);
        }
        if (sink == 42) std::printf(" \n");
    }
    return 0;
}

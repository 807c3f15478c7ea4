// Rounds per second of the game mathematics on one core: a reel draw with its evaluation (all of
// the game's lines played), and a regulated spin with its stake and collect.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "games/GameMaths.h"
#include "math/Random.h"

namespace {

std::unique_ptr<TBaseMath> Prepare(int id) {
    auto m = games::CreateMath(id, nullptr, nullptr);
    RandSeed = 1;
    m->FPlayedLines = m->FLineCount;
    m->FLineBet = 1;
    return m;
}

void DrawAndEvaluate(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    auto m = Prepare(id);
    int64_t won = 0;
    for (auto _ : state) {
        m->DrawReels();
        won += m->FCandidateWin;
    }
    benchmark::DoNotOptimize(won);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::string(games::Games()[static_cast<size_t>(id)].Name) + ", " +
                   std::to_string(m->FLineCount) + " lines");
}

void RegulatedSpin(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    auto m = Prepare(id);
    m->FCreditLimitIndex = 7;
    for (auto _ : state) {
        if (m->FCredit < m->TotalBet()) m->AddCredit(1000);
        m->Spin();
        m->CollectWin();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(games::Games()[static_cast<size_t>(id)].Name);
}

}  // namespace

BENCHMARK(DrawAndEvaluate)->DenseRange(0, games::game_count - 1);
BENCHMARK(RegulatedSpin)->DenseRange(0, games::game_count - 1);

KALVERO_BENCHMARK_MAIN("kalvero-bench-math")

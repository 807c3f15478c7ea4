// How long the art generator takes: the selector's archive and a sample game of 110 assets (every
// picture kind and sound shape, 53 cards, full-screen backgrounds and help pages).
// Run: build/bin/kalvero-bench-artgen (taskset -c 0,1 for two cores).
#include <benchmark/benchmark.h>

#include "../tests/artgen/FixtureArt.h"
#include "BenchMain.h"
#include "artgen/Generator.h"
#include "artgen/Modules.h"

static void BM_SelectorArchive(benchmark::State& state) {
    const artgen::ModuleArt& m = artgen::AllModules().front();
    const auto registered = m.registered();
    for (auto _ : state) benchmark::DoNotOptimize(artgen::GenerateModule(m, registered));
}
BENCHMARK(BM_SelectorArchive)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_SampleGame(benchmark::State& state) {
    const artgen::ModuleArt m = fixture::Module();
    const auto registered = m.registered();
    state.counters["assets"] = static_cast<double>(registered.size());
    for (auto _ : state) benchmark::DoNotOptimize(artgen::GenerateModule(m, registered));
}
BENCHMARK(BM_SampleGame)->Unit(benchmark::kMillisecond)->UseRealTime();

KALVERO_BENCHMARK_MAIN("kalvero-bench-artgen")

// The main of a Google Benchmark program, keeping the conventions of every Kalvero program:
// --version prints the version and build, an option the library does not know is a usage error
// (status 2, on standard error).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "platform/CommandLine.h"

#define KALVERO_BENCHMARK_MAIN(program)                                                     \
    int main(int argc, char** argv) {                                                       \
        for (int i = 1; i < argc; ++i) {                                                    \
            if (std::strcmp(argv[i], "--version") == 0) {                                   \
                std::printf("%s\n", cmdline::VersionText(program).c_str());                 \
                return cmdline::exit_success;                                               \
            }                                                                               \
        }                                                                                   \
        benchmark::Initialize(&argc, argv);                                                 \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return cmdline::exit_usage; \
        benchmark::RunSpecifiedBenchmarks();                                                \
        benchmark::Shutdown();                                                              \
        return cmdline::exit_success;                                                       \
    }

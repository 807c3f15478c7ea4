// Thread scaling of the simulator: the same regulated run (one seed) on 1, 2, 4 and 8 threads and
// on one per core, with its rate, its speed-up over one thread and its payout, which must be the
// same on every line.
// On a machine others share, the speed-up also shows how many cores were free; the CPU time per
// round (all threads together) against one thread's shows what the threads themselves cost.
// Usage: kalvero-bench-sim [rounds (default 50000000)] [game ids... (default 0 7 6)]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

#include "games/GameMaths.h"
#include "sim/Simulation.h"

namespace {

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    const int64_t rounds = argc > 1 ? std::atoll(argv[1]) : 50000000;
    std::vector<int> ids;
    for (int i = 2; i < argc; ++i) ids.push_back(std::atoi(argv[i]));
    if (ids.empty()) ids = {0, 7, 6};
    std::printf("%-8s %5s %7s %10s %8s %10s %10s %12s\n", "game", "lines", "threads", "M rounds/s",
                "speed-up", "CPU ns/rd", "CPU eff.", "payout %");
    for (const int id : ids) {
        sim::TSimOptions o;
        o.GameId = id;
        o.PercentIndex = 2;
        o.Rounds = rounds;
        o.Seed = 2026;
        o.Policy.Lines = games::CreateMath(id, nullptr, nullptr)->FLineCount;
        double one = 0, one_cpu = 0;
        std::vector<int> counts{1, 2, 4, 8};
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        if (cores > 1 && std::find(counts.begin(), counts.end(), cores) == counts.end())
            counts.push_back(cores);
        for (const int threads : counts) {
            o.Threads = threads;
            const double cpu0 = CpuSeconds();
            const sim::TSimResult r = sim::Simulate(o);
            const double cpu_ns = (CpuSeconds() - cpu0) / static_cast<double>(r.Total.Rounds) * 1e9;
            const double rate = static_cast<double>(r.Total.Rounds) / r.Seconds / 1e6;
            if (threads == 1) {
                one = rate;
                one_cpu = cpu_ns;
            }
            std::printf("%-8s %5d %7d %10.2f %8.2f %10.1f %10.2f %12.6f\n",
                        games::Games()[static_cast<size_t>(id)].Name, o.Policy.Lines, threads, rate,
                        rate / one, cpu_ns, one_cpu / cpu_ns, r.Percent());
        }
    }
    return 0;
}

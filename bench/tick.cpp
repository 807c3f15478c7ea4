// Runs an idle module with its 2-tick redraw on the real clock and reports how regular the 10 ms tick
// is and what it costs: mean tick period, p99 lateness against the schedule the loop keeps, how
// often it had to move that schedule on after a missed period, CPU use. Each tick is measured
// against the time it was due, so one hiccup counts once, not for every tick after it.
// Usage: kalvero-bench-tick [seconds]   (default 10)
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Measure.h"
#include "engine/DXCore.h"
#include "platform/CommandLine.h"
#include "platform/headless/Headless.h"

namespace {

class IdleModule : public TGameModule {
  public:
    void Redraw(bool full) override {
        if (!full && !dirty) return;
        dirty = false;
        DXApplication->Flip();
    }
    bool dirty = true;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s\n", cmdline::VersionText("kalvero-bench-tick").c_str());
        return cmdline::exit_success;
    }
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    const int ticks = static_cast<int>(seconds * 100.0);
    TDXApplication app(platform::CreateHeadlessPlatform(false), "kalvero-bench-tick");
    app.SetDisplayMode(640, 480);
    IdleModule module;
    module.FActive = true;
    module.TakeFocus();

    // When each tick ran, and when the loop then had the next one due.
    std::vector<uint64_t> stamps, next_due;
    stamps.reserve(static_cast<size_t>(ticks) + 1);
    next_due.reserve(static_cast<size_t>(ticks) + 1);
    TTimer probe(nullptr);
    probe.FInterval = 0;
    probe.OnTimer = [&](TTimer*) {
        stamps.push_back(app.Platform().NowUs());
        next_due.push_back(app.NextTickUs());
    };
    probe.SetEnabled(true);

    const double cpu0 = bench::CpuSeconds();
    const uint64_t wall0 = app.Platform().NowUs();
    app.RunTicks(ticks);
    const double wall = static_cast<double>(app.Platform().NowUs() - wall0) / 1e6;
    const double cpu = bench::CpuSeconds() - cpu0;

    if (stamps.size() < 2) return 1;
    const double mean_ms =
        static_cast<double>(stamps.back() - stamps.front()) / 1000.0 / static_cast<double>(stamps.size() - 1);
    std::vector<double> lateness;
    int rebased = 0;
    for (size_t i = 1; i < stamps.size(); ++i) {
        const uint64_t due = next_due[i - 1];
        lateness.push_back(
            std::max(0.0, (static_cast<double>(stamps[i]) - static_cast<double>(due)) / 1000.0));
        if (next_due[i] != due + TDXApplication::tick_us) ++rebased;
    }
    std::sort(lateness.begin(), lateness.end());
    const double p99 = lateness[static_cast<size_t>(0.99 * static_cast<double>(lateness.size() - 1))];
    std::printf("ticks: %zu over %.2f s\n", stamps.size(), wall);
    std::printf("mean tick period: %.3f ms\n", mean_ms);
    std::printf("p99 lateness: %.3f ms (against the loop's schedule)\n", p99);
    std::printf("schedule moved on after a missed period: %d times\n", rebased);
    std::printf("CPU use: %.2f %% of one core\n", 100.0 * cpu / wall);
    return 0;
}

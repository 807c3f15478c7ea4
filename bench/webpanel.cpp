// What the web panel adds to the terminal: game 0 on the real clock (its emulator in-process), first
// without the panel, then with the panel and a page connected to its stream, each idle and with the
// reels spinning one spin after another. Reports per phase the tick's p99 lateness against the
// loop's 10 ms schedule, the terminal's CPU use (the process's, encoder and server threads included,
// less the page's reading thread, which a browser runs in a process of its own) and the frames the
// page received.
//
//   kalvero-bench-webpanel [seconds per phase]   (default 5; run from build/bin or with KALVERO_HOME)
#include "shell/WebPanel.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Harness.h"
#include "Measure.h"
#include "engine/DXCore.h"
#include "games/kolvat/Kolvat_GameApp.h"
#include "platform/CommandLine.h"
#include "platform/headless/Headless.h"

namespace {

// A page on the panel's stream: reads every event and counts the frames.
class Page {
  public:
    explicit Page(uint16_t port) : client_("127.0.0.1", port) {
        client_.set_read_timeout(2, 0);
        thread_ = std::thread([this] {
            while (!stop_) {
                client_.Get("/events", [this](const char* data, size_t size) {
                    const std::string_view text(data, size);
                    for (size_t at = 0; (at = text.find("event: frame", at)) != std::string_view::npos; ++at)
                        ++frames_;
                    timespec t{};
                    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
                    cpu_ns_ =
                        static_cast<uint64_t>(t.tv_sec) * 1000000000u + static_cast<uint64_t>(t.tv_nsec);
                    return !stop_.load();
                });
            }
        });
    }
    ~Page() {
        stop_ = true;
        client_.stop();
        thread_.join();
    }
    uint64_t Frames() const { return frames_; }
    // CPU time the page's reading thread used so far; a browser spends it in a process of its own.
    double CpuSeconds() const { return static_cast<double>(cpu_ns_) / 1e9; }

  private:
    httplib::Client client_;
    std::atomic<bool> stop_{false};
    std::atomic<uint64_t> frames_{0};
    std::atomic<uint64_t> cpu_ns_{0};
    std::thread thread_;
};

struct Result {
    double p99_ms = 0;
    double cpu_percent = 0;
};

// Runs the terminal for `seconds`; spinning: a new spin whenever the game is idle again.
// page: the connected page, whose reading thread's CPU time is not the terminal's.
Result Phase(harness::Terminal& t, Kolvat::TGameApplication& game, double seconds, bool spinning,
             const Page* page = nullptr) {
    std::vector<uint64_t> stamps;
    TTimer probe(nullptr);
    probe.FInterval = 0;
    probe.OnTimer = [&](TTimer*) {
        stamps.push_back(t.App().Platform().NowUs());
        if (!spinning) return;
        // Take a win, end a count-up or play a bonus through, then start again.
        if (!game.Focused()) {
            t.Headless().InjectKey(static_cast<uint16_t>('2' + stamps.size() % 4));
        } else if (game.State() == slot::gsIdle || game.State() == slot::gsTakeOrRisk ||
                   game.State() == slot::gsCountUp) {
            t.Headless().InjectKey(slot::kStart);
        }
        if (game.Math().FCredit < 1000) t.Controller().InsertCredit(0, 5000);
    };
    probe.SetEnabled(true);
    const double cpu0 = bench::CpuSeconds() - (page ? page->CpuSeconds() : 0.0);
    const uint64_t wall0 = t.App().Platform().NowUs();
    t.App().RunTicks(static_cast<int>(seconds * 100));
    const double wall = static_cast<double>(t.App().Platform().NowUs() - wall0) / 1e6;
    const double cpu = bench::CpuSeconds() - (page ? page->CpuSeconds() : 0.0) - cpu0;
    probe.SetEnabled(false);
    // Each tick against the time it was due, on the loop's own schedule: a tick is due one period
    // after the previous one was due, or one period after it fired when it fired later than that.
    std::vector<double> lateness;
    uint64_t due = stamps.empty() ? 0 : stamps.front();
    for (const uint64_t stamp : stamps) {
        lateness.push_back(stamp > due ? static_cast<double>(stamp - due) / 1000.0 : 0.0);
        due += TDXApplication::tick_us;
        if (due <= stamp) due = stamp + TDXApplication::tick_us;
    }
    std::sort(lateness.begin(), lateness.end());
    Result r;
    if (!lateness.empty())
        r.p99_ms = lateness[static_cast<size_t>(0.99 * static_cast<double>(lateness.size() - 1))];
    r.cpu_percent = 100.0 * cpu / wall;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s\n", cmdline::VersionText("kalvero-bench-webpanel").c_str());
        return cmdline::exit_success;
    }
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    if (!(seconds > 0 && seconds <= 3600)) {
        std::fprintf(stderr,
                     "kalvero-bench-webpanel: the seconds per phase must be above 0 and at most 3600\n");
        return cmdline::exit_usage;
    }
    harness::Terminal t(harness::Options{.manual_clock = false, .games = {0}});
    UseArchive = true;
    Kolvat::TGameApplication game(&t.IO());
    game.FFileName = "Kolvat.dat";
    game.DoStart();
    t.Controller().InsertCredit(0, 5000);
    t.App().RunUntil([&] { return game.Math().FCredit >= 5000; }, 1000);

    std::printf("phase                      p99 lateness   CPU (one core)   frames to the page\n");
    const auto report = [](const char* name, const Result& r, uint64_t frames) {
        std::printf("%-26s %9.3f ms %13.2f %% %15llu\n", name, r.p99_ms, r.cpu_percent,
                    static_cast<unsigned long long>(frames));
    };
    report("idle, no panel", Phase(t, game, seconds, false), 0);
    report("spinning, no panel", Phase(t, game, seconds, true), 0);
    // Back to idle before the panel comes.
    t.App().RunUntil([&] { return game.Focused() && game.State() == slot::gsIdle; }, 3000);
    {
        shell::WebPanel panel(t.App(), {"127.0.0.1", 0}, "");
        Page page(panel.Port());
        t.App().RunTicks(50);
        uint64_t frames = page.Frames();
        const Result idle = Phase(t, game, seconds, false, &page);
        report("idle, page connected", idle, page.Frames() - frames);
        frames = page.Frames();
        const Result spin = Phase(t, game, seconds, true, &page);
        report("spinning, page connected", spin, page.Frames() - frames);
    }
    return cmdline::exit_success;
}

// The link under a flood of garbage datagrams on loopback: the terminal (main thread, real clock)
// registered with the controller emulator (its own thread), while flooder threads send random
// bytes from other ports of 127.0.0.1 to the terminal's port, or to the emulator's.
//
// Reports the rate sent, the terminal's tick lateness against its 10 ms schedule (p50, p99, max),
// the intervals between its periodic meter saves, and for a credit-in sent every half second the
// ticks from its send to its count; for the emulator target, how late an attendant's insert runs.
//
// Usage: kalvero-bench-flood [terminal|controller] [seconds] [rate per second, 0 = as fast as
//        possible] [flooder threads]          (defaults: terminal 10 0 2)
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "EmulatorThread.h"
#include "engine/DXCore.h"
#include "link/IOManage.h"
#include "platform/headless/Headless.h"

namespace {

using steady = std::chrono::steady_clock;

// Sends random datagrams of 12..80 bytes to 127.0.0.1:port in batches until stop, at most rate
// per second across all threads (0: no limit); counts what the socket took.
void Flood(uint16_t port, double rate, int threads, const std::atomic<bool>& stop,
           std::atomic<uint64_t>& sent, int id) {
    // The lowest priority: an attacker normally sits on another machine, so the flooders should
    // not take the terminal's processor time from it, only send it datagrams.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    constexpr int batch = 64;
    std::vector<std::vector<uint8_t>> bytes(batch);
    std::vector<iovec> iov(batch);
    std::vector<mmsghdr> msgs(batch);
    uint64_t x = 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(id + 1);
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    for (int i = 0; i < batch; ++i) {
        bytes[i].resize(12 + next() % 69);
        for (uint8_t& b : bytes[i]) b = static_cast<uint8_t>(next());
        iov[i] = {bytes[i].data(), bytes[i].size()};
        msgs[i] = {};
        msgs[i].msg_hdr.msg_name = &to;
        msgs[i].msg_hdr.msg_namelen = sizeof to;
        msgs[i].msg_hdr.msg_iov = &iov[i];
        msgs[i].msg_hdr.msg_iovlen = 1;
    }
    const double per_thread = rate / threads;
    const steady::time_point start = steady::now();
    uint64_t mine = 0;
    while (!stop.load(std::memory_order_relaxed)) {
        if (per_thread > 0) {
            const auto due =
                start + std::chrono::duration_cast<steady::duration>(
                            std::chrono::duration<double>(static_cast<double>(mine) / per_thread));
            if (steady::now() < due) {
                std::this_thread::sleep_until(std::min(due, steady::now() + std::chrono::milliseconds(1)));
                continue;
            }
        }
        const int n = sendmmsg(fd, msgs.data(), batch, 0);
        if (n > 0) {
            mine += static_cast<uint64_t>(n);
            sent.fetch_add(static_cast<uint64_t>(n), std::memory_order_relaxed);
        }
    }
    close(fd);
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    const std::string target = argc > 1 ? argv[1] : "terminal";
    const double seconds = std::clamp(argc > 2 ? std::atof(argv[2]) : 10.0, 1.0, 120.0);
    const double rate = std::max(0.0, argc > 3 ? std::atof(argv[3]) : 0.0);
    const int threads = std::clamp(argc > 4 ? std::atoi(argv[4]) : 2, 1, 8);
    if (target != "terminal" && target != "controller") {
        std::fprintf(stderr, "usage: kalvero-bench-flood [terminal|controller] [seconds] [rate] [threads]\n");
        return 2;
    }
    const std::string db = "/tmp/kalvero-bench-flood-" + std::to_string(getpid()) + ".db";
    int status = 0;
    {
        controller::EmulatorOptions options;
        options.port = 0;
        options.database = db;
        options.raw = controller::RawMode::Off;
        controller::EmulatorThread emulator(options);
        emulator.Call([](controller::Emulator& e) {
            e.OnEvent = [](const std::string& line) {
                std::fprintf(stderr, "controller: %s\n", line.c_str());
            };
        });
        TDXApplication app(platform::CreateHeadlessPlatform(false), "kalvero-bench-flood");
        udplink::TLinkSettings settings;
        settings.controller_address = "127.0.0.1";
        settings.controller_port = emulator.Port();
        settings.destination_port = udplink::TDestinationPort::Header;
        TIOManager io(nullptr, true, settings);
        io.Register(1, {0});
        int32_t meters[17] = {};
        io.SetBlockCount(17);
        for (int i = 0; i < 17; ++i) io.SetBlock(i, &meters[i]);
        io.LoadMemory();

        // Tick lateness against the schedule the loop keeps (a missed period is not made up).
        std::atomic<bool> stop{false};
        std::atomic<uint64_t> sent{0};
        // Periodic saves: the poll's counter starts again at each one (this timer runs after it).
        std::vector<double> lateness;
        std::vector<uint64_t> periodic;
        int32_t last_polls = io.FPollCount;
        uint64_t due = 0;
        TTimer probe(nullptr);
        probe.FInterval = 0;
        probe.OnTimer = [&](TTimer*) {
            const uint64_t now = app.Platform().NowUs();
            if (io.FPollCount < last_polls) periodic.push_back(now);
            last_polls = io.FPollCount;
            if (due != 0 && !stop.load())
                lateness.push_back(now > due ? static_cast<double>(now - due) / 1000.0 : 0.0);
            due = (due == 0 ? now : due) + 10000;
            if (due <= now) due = now + 10000;
        };
        probe.SetEnabled(true);

        // Every meter write the terminal sends (periodic saves and those after each credit).
        std::vector<uint64_t> saves;
        const uint16_t controller_port = emulator.Port();
        io.Packet().OnSent = [&](const std::string&, uint16_t, const std::vector<uint8_t>& sent_bytes) {
            std::vector<uint8_t> d = sent_bytes;
            udplink::TPacketHeader h;
            if (udplink::DecodeDatagram(d.data(), d.size(), controller_port, settings.constants, h) ==
                    udplink::TDecodeResult::Ok &&
                !h.is_reply && h.type == mtWriteMemory && h.attempt == 0) {
                saves.push_back(app.Platform().NowUs());
            }
        };

        // Credits: sent by the attendant every half second, counted by the terminal.
        uint64_t credit_sent_tick = 0, credit_sent_us = 0;
        bool credit_pending = false;
        std::vector<double> credit_ticks, credit_ms, insert_late_ms;
        int credits_sent = 0, credits_counted = 0;
        io.OnCreditIn = [&](int32_t amount, const std::vector<uint8_t>&) {
            meters[0] += amount;
            meters[2] += amount;
            io.SaveMemory();
            ++credits_counted;
            if (credit_pending) {
                credit_ticks.push_back(static_cast<double>(app.TickCount() - credit_sent_tick));
                credit_ms.push_back(static_cast<double>(app.Platform().NowUs() - credit_sent_us) / 1000.0);
                credit_pending = false;
            }
        };
        TTimer credit_timer(nullptr);
        credit_timer.FInterval = 50;
        credit_timer.OnTimer = [&](TTimer*) {
            if (credit_pending) return;  // the previous one is still on its way
            const uint64_t asked = app.Platform().NowUs();
            credit_sent_tick = app.TickCount();
            credit_sent_us = asked;
            credit_pending = true;
            ++credits_sent;
            // The call runs on the emulator's thread between its services: how long it waited
            // there is how late an attendant's command runs.
            emulator.Call([&](controller::Emulator& e) { e.InsertCredit(0, 1); });
            insert_late_ms.push_back(static_cast<double>(app.Platform().NowUs() - asked) / 1000.0);
        };
        credit_timer.SetEnabled(true);

        const uint16_t flood_port =
            target == "terminal" ? static_cast<uint16_t>(io.Packet().FLocalPort) : emulator.Port();
        std::vector<std::thread> flooders;
        const steady::time_point start = steady::now();
        for (int i = 0; i < threads; ++i) {
            flooders.emplace_back(Flood, flood_port, rate, threads, std::cref(stop), std::ref(sent), i);
        }
        app.RunTicks(static_cast<int>(seconds * 100));
        stop = true;
        for (std::thread& t : flooders) t.join();
        const double elapsed = std::chrono::duration<double>(steady::now() - start).count();
        credit_timer.SetEnabled(false);
        app.RunTicks(300);  // the last credit and save settle

        std::vector<double> save_intervals;
        for (size_t i = 1; i < periodic.size(); ++i) {
            save_intervals.push_back(static_cast<double>(periodic[i] - periodic[i - 1]) / 1000.0);
        }
        std::printf("target: %s, %d flooder thread(s), %.1f s\n", target.c_str(), threads, elapsed);
        std::printf("flood sent: %.0f datagrams/s (%llu in all)\n",
                    static_cast<double>(sent.load()) / elapsed, static_cast<unsigned long long>(sent.load()));
        std::printf("terminal dropped as foreign: %llu, emulator counted from strangers: %llu\n",
                    static_cast<unsigned long long>(io.ForeignDropped()),
                    static_cast<unsigned long long>([&] {
                        uint64_t n = 0;
                        emulator.Call([&](controller::Emulator& e) { n = e.stranger_datagrams; });
                        return n;
                    }()));
        std::printf("ticks during the flood: %zu; lateness p50 %.3f ms, p99 %.3f ms, max %.3f ms\n",
                    lateness.size(), Percentile(lateness, 0.5), Percentile(lateness, 0.99),
                    Percentile(lateness, 1.0));
        std::printf(
            "periodic saves: %zu, interval min %.0f ms, max %.0f ms (schedule: 202 ticks); meter writes "
            "sent: %zu\n",
            periodic.size(), Percentile(save_intervals, 0.0), Percentile(save_intervals, 1.0), saves.size());
        std::printf(
            "credits: %d sent, %d counted; ticks from send to count p50 %.0f, max %.0f (%.1f ms max)\n",
            credits_sent, credits_counted, Percentile(credit_ticks, 0.5), Percentile(credit_ticks, 1.0),
            Percentile(credit_ms, 1.0));
        std::printf("attendant insert on the emulator's thread: p50 %.3f ms, max %.3f ms late\n",
                    Percentile(insert_late_ms, 0.5), Percentile(insert_late_ms, 1.0));
        status = io.FConnectionFailed || io.FMemoryWriteFailed ? 1 : 0;
        app.OnClose = nullptr;
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((db + suffix).c_str());
    return status;
}

// Controller link timings: datagram build+scramble and unscramble+validate on one core, and the
// credit-in latency from the emulator's send to the terminal's OnCreditIn on loopback.
//
//   build/bin/kalvero-bench-link
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "BenchMain.h"
#include "EmulatorThread.h"
#include "engine/DXCore.h"
#include "link/IOManage.h"
#include "platform/headless/Headless.h"

namespace {

// The most frequent datagram: the 68-byte meter image with its address.
const std::vector<uint8_t> meter_write = [] {
    // Two address bytes and the 68 of the image.
    std::vector<uint8_t> p(70);
    // The cast keeps the low byte, so the pattern wraps: index 19 gives 247 and index 20 gives 260
    // - 256 = 4.
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(i * 13);
    return p;
}();

void BM_BuildAndScramble(benchmark::State& state) {
    const udplink::TLinkConstants c;
    udplink::TLinkRandom random(1);
    std::vector<uint8_t> out;
    uint8_t seq = 0;
    for (auto _ : state) {
        // A new key for each datagram; drawing it is part of the measured time.
        const auto key = static_cast<uint16_t>(random.Draw(65535) + 1);
        // The increment comes before the mask, so the sequence starts at 1 and stays within 7
        // bits: after 127 comes 0.
        udplink::BuildDatagram(out, {1, false, static_cast<uint8_t>(++seq & 0x7F), 0, 6002},
                               meter_write.data(), meter_write.size(), key, c);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildAndScramble);

void BM_UnscrambleAndValidate(benchmark::State& state) {
    const udplink::TLinkConstants c;
    std::vector<uint8_t> datagram;
    udplink::BuildDatagram(datagram, {1, false, 5, 0, 6002}, meter_write.data(), meter_write.size(), 4242, c);
    std::vector<uint8_t> work(datagram.size());
    for (auto _ : state) {
        // The copy is inside the timed loop, so the result includes it.
        std::memcpy(work.data(), datagram.data(), datagram.size());  // decoding works in place
        udplink::TPacketHeader h;
        const auto result = udplink::DecodeDatagram(work.data(), work.size(), 6002, c, h);
        benchmark::DoNotOptimize(result);
        if (result != udplink::TDecodeResult::Ok) state.SkipWithError("datagram rejected");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnscrambleAndValidate);

// The emulator on its own thread, the terminal on the main thread with a real clock, as deployed.
void BM_CreditInLatency(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    // The process id keeps runs at the same time from sharing a database file.
    const std::string db = "/tmp/kalvero-bench-link-" + std::to_string(getpid()) + ".db";
    controller::EmulatorOptions options;
    options.port = 0;
    options.database = db;
    options.raw = controller::RawMode::Off;
    {
        // Declared before the application and the link, so it is destroyed after both; the block
        // closes before the database files are removed.
        controller::EmulatorThread emulator(options);
        TDXApplication app(platform::CreateHeadlessPlatform(false), "kalvero-bench-link");
        udplink::TLinkSettings settings;
        settings.controller_address = "127.0.0.1";
        settings.controller_port = emulator.Port();
        settings.destination_port = udplink::TDestinationPort::Header;
        TIOManager io(nullptr, true, settings);
        io.Register(1, {0});
        clock::time_point sent, credited;
        bool got = false;
        io.OnCreditIn = [&](int32_t, const std::vector<uint8_t>&) {
            credited = clock::now();
            got = true;
        };
        std::vector<double> latencies;
        for (auto _ : state) {
            // The previous credit's acknowledgement is in, so this one leaves at once.
            for (size_t pending = 1; pending > 0;) {
                // Starting pending at 1 makes this run at least once. Call must have run the
                // function by the time it returns, since pending, and later sent, are locals read
                // right after it.
                emulator.Call([&](controller::Emulator& e) {
                    e.Service();
                    pending = e.Terminal(0)->pending_requests;
                });
            }
            // Cleared before the send: a flag left from the previous credit would end the wait at
            // once with an old time in credited.
            got = false;
            emulator.Call([&](controller::Emulator& e) {
                // Stamped on the emulator's side, so handing the call to its thread is not
                // counted.
                sent = clock::now();
                e.InsertCredit(0, 1);
            });
            // The second test of got accepts a credit that arrived just as the wait ran out.
            if (!app.RunUntil([&] { return got; }, 1000) && !got) {
                state.SkipWithError("credit-in did not arrive");
                break;
            }
            const double seconds = std::chrono::duration<double>(credited - sent).count();
            // Kept in microseconds for the counters, while SetIterationTime takes seconds: 0.00025
            // s is stored as 250.
            latencies.push_back(seconds * 1e6);
            state.SetIterationTime(seconds);
        }
        // Empty when the first credit already failed; back() needs at least one element.
        if (!latencies.empty()) {
            std::sort(latencies.begin(), latencies.end());
            state.counters["p50_us"] = latencies[latencies.size() / 2];
            // With 2000 samples this is index 1980, and p50 is index 1000; size * 99 / 100 is
            // below size for any non-empty list.
            state.counters["p99_us"] = latencies[latencies.size() * 99 / 100];
            state.counters["max_us"] = latencies.back();
        }
        app.OnClose = nullptr;
    }
    // A file that does not exist only makes remove fail, and that result is ignored.
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((db + suffix).c_str());
}
// Manual time counts only what SetIterationTime reports, leaving out the wait for the
// acknowledgement.
BENCHMARK(BM_CreditInLatency)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

KALVERO_BENCHMARK_MAIN("kalvero-bench-link")

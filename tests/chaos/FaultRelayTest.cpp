// The fault relay on its own: it readdresses what it passes on, so both ends accept it; its
// decisions follow the seed and are logged; a rate of 1 drops everything.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FaultRelay.h"

namespace {

struct Ends {
    platform::UdpSocket terminal, controller;
    Ends() {
        terminal.Open("127.0.0.1", 0);
        controller.Open("127.0.0.1", 0);
    }
};

// Sends n requests from the terminal's end through a relay with these rates and returns what the
// controller's end decoded (payload first bytes) and the relay's log.
struct Passage {
    std::vector<int> delivered;
    std::vector<std::string> log;
    faultrelay::RelayCounts counts;
};

Passage Relay(const faultrelay::FaultRates& rates, uint64_t seed, int n) {
    Ends ends;
    uint64_t now = 0;
    faultrelay::RelayOptions o;
    o.controller_port = ends.controller.LocalPort();
    o.seed = seed;
    o.rates = rates;
    o.now_us = [&now] { return now; };
    faultrelay::Relay relay(o);
    Passage run;
    relay.OnLog = [&run](const std::string& line) { run.log.push_back(line); };
    udplink::TLinkRandom keys(1);
    platform::Datagram d;
    auto collect = [&] {
        while (ends.controller.Receive(d)) {
            udplink::TPacketHeader got;
            if (udplink::DecodeDatagram(d.bytes.data(), d.bytes.size(), ends.controller.LocalPort(), {}, got) ==
                udplink::TDecodeResult::Ok)
                run.delivered.push_back(d.bytes[udplink::header_size + 1]);
        }
    };
    for (int i = 0; i < n; ++i) {
        udplink::TPacketHeader h;
        h.type = 27;
        h.seq = static_cast<uint8_t>(i % 128);
        h.port = relay.Port();
        const uint8_t payload[] = {0, static_cast<uint8_t>(i), 0};
        std::vector<uint8_t> bytes;
        udplink::BuildDatagram(bytes, h, payload, sizeof payload, static_cast<uint16_t>(keys.Draw(65535) + 1), {});
        ends.terminal.SendTo("127.0.0.1", relay.Port(), bytes);
        relay.Service();
        now += 10'000;  // 10 ms between datagrams
        relay.Service();
        collect();
    }
    now += 1'000'000;
    relay.Service();
    collect();
    run.counts = relay.Counts();
    return run;
}

TEST(FaultRelayTest, CleanLinkPassesEverythingInOrderReaddressed) {
    const Passage run = Relay({}, 1, 50);
    ASSERT_EQ(run.delivered.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(run.delivered[static_cast<size_t>(i)], i);
    EXPECT_EQ(run.counts.Faults(), 0u);
}

TEST(FaultRelayTest, FaultsFollowTheSeedAndAreLogged) {
    faultrelay::FaultRates rates{.drop = 0.1, .duplicate = 0.1, .reorder = 0.1, .delay = 0.1, .corrupt = 0.1};
    const Passage a = Relay(rates, 77, 200), b = Relay(rates, 77, 200), c = Relay(rates, 78, 200);
    EXPECT_EQ(a.log, b.log);
    EXPECT_EQ(a.delivered, b.delivered);
    EXPECT_NE(a.log, c.log);
    EXPECT_EQ(a.log.size(), a.counts.Faults());
    EXPECT_GT(a.counts.dropped, 0u);
    EXPECT_GT(a.counts.duplicated, 0u);
    EXPECT_GT(a.counts.reordered, 0u);
    EXPECT_GT(a.counts.delayed, 0u);
    EXPECT_GT(a.counts.corrupted, 0u);
    // Corrupted datagrams are refused by the receiver: what arrives is the rest, some twice.
    EXPECT_EQ(a.delivered.size(), 200 - a.counts.dropped - a.counts.corrupted + a.counts.duplicated);
    EXPECT_FALSE(std::is_sorted(a.delivered.begin(), a.delivered.end())) << "reordered";
}

TEST(FaultRelayTest, DropOfOneCutsTheLink) {
    const Passage run = Relay({.drop = 1}, 5, 20);
    EXPECT_TRUE(run.delivered.empty());
    EXPECT_EQ(run.counts.dropped, 20u);
}

}  // namespace

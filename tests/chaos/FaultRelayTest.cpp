// The fault relay on its own: it readdresses what it passes on, so both ends accept it; its
// decisions follow the seed and are logged; a rate of 1 drops everything.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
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

namespace {

// The program: it tells its port, passes on for the seconds it was given, logs every decision
// and sums them up at its end.
TEST(FaultRelayProgramTest, RelaysForItsSecondsAndSumsUp) {
    platform::UdpSocket controller, terminal;
    controller.Open("127.0.0.1", 0);
    terminal.Open("127.0.0.1", 0);
    const std::string log = ::testing::TempDir() + "faultrelay-" + std::to_string(getpid()) + ".log";
    const std::string cmd = std::string(KALVERO_BIN_DIR) + "/kalvero-faultrelay --seconds 1 --seed 3 --drop 1 " +
                            "--controller-port " + std::to_string(controller.LocalPort()) + " --log " + log;
    FILE* out = popen(cmd.c_str(), "r");
    ASSERT_NE(out, nullptr);
    char line[512] = {};
    ASSERT_NE(fgets(line, sizeof line, out), nullptr);
    const std::string first = line;
    const size_t colon = first.find("127.0.0.1:");
    ASSERT_NE(colon, std::string::npos) << first;
    const auto port = static_cast<uint16_t>(std::stoi(first.substr(colon + 10)));
    udplink::TPacketHeader h;
    h.type = 10;
    h.port = port;
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 4; ++i) {
        h.seq = static_cast<uint8_t>(i + 1);
        udplink::BuildDatagram(bytes, h, nullptr, 0, 77, {});
        terminal.SendTo("127.0.0.1", port, bytes);
    }
    std::string rest;
    while (fgets(line, sizeof line, out)) rest += line;
    EXPECT_EQ(pclose(out), 0);
    EXPECT_NE(rest.find("seen 4, forwarded 0, dropped 4"), std::string::npos) << rest;
    std::ifstream in(log);
    int lines = 0;
    for (std::string l; std::getline(in, l);) lines += l.find("dropped") != std::string::npos;
    EXPECT_EQ(lines, 4);
    std::remove(log.c_str());
}

}  // namespace

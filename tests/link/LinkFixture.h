// The terminal's link and the controller emulator in one process on loopback: a fresh headless
// application (manual clock) and an emulator on 127.0.0.1 whose sockets the application watches,
// so both ends run on the test's thread.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Emulator.h"
#include "Harness.h"
#include "engine/DXCore.h"
#include "link/IOManage.h"
#include "platform/headless/Headless.h"

// A temporary SQLite database path, removed with its WAL files.
inline std::string TempDatabase(const std::string& tag) {
    return ::testing::TempDir() + "kalvero-" + tag + "-" + std::to_string(getpid()) + ".db";
}
inline void RemoveDatabase(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
}

class LinkTest : public ::testing::Test {
  protected:
    // One datagram the terminal sent, decoded as the controller sees it.
    struct Sent {
        uint16_t type;
        bool is_reply;
        uint8_t seq;
        uint8_t attempt;
        std::vector<uint8_t> payload;
    };

    void SetUp() override {
        auto platform = platform::CreateHeadlessPlatform(true);
        headless = platform.get();
        app = std::make_unique<TDXApplication>(std::move(platform), "/opt/kalvero/kalvero");
        app->ExitProcess = [this](int code) { exit_code = code; };
        database = TempDatabase(::testing::UnitTest::GetInstance()->current_test_info()->name());
        RemoveDatabase(database);
        options.listen_address = "127.0.0.1";
        options.port = 0;
        options.database = database;
        options.raw = controller::RawMode::Off;
        options.now_us = [this] { return headless->NowUs(); };
    }

    void TearDown() override {
        io.reset();
        StopEmulator();
        app.reset();
        RemoveDatabase(database);
    }

    void StartEmulator() {
        emulator = std::make_unique<controller::Emulator>(options);
        service = std::make_unique<harness::EmulatorService>(*headless, *emulator);
    }

    void StopEmulator() {
        service.reset();
        emulator.reset();
    }

    udplink::TLinkSettings Settings() {
        udplink::TLinkSettings s;
        s.controller_address = "127.0.0.1";
        s.controller_port = emulator ? emulator->Port() : 9;
        s.destination_port = udplink::TDestinationPort::Header;
        return s;
    }

    // Creates the IO manager (discovery runs in its constructor) and watches what it sends.
    TIOManager& StartTerminal(std::optional<udplink::TLinkSettings> settings = std::nullopt) {
        io = std::make_unique<TIOManager>(nullptr, true, settings ? *settings : Settings());
        Observe();
        return *io;
    }

    void Observe() {
        const uint16_t port = static_cast<uint16_t>(io->Packet().FAddresseePort);
        io->Packet().OnSent = [this, port](const std::string&, uint16_t, const std::vector<uint8_t>& bytes) {
            std::vector<uint8_t> d = bytes;
            udplink::TPacketHeader h;
            if (udplink::DecodeDatagram(d.data(), d.size(), port, udplink::TLinkConstants{}, h) ==
                udplink::TDecodeResult::Ok) {
                sent.push_back({h.type, h.is_reply, h.seq, h.attempt, {d.begin() + 12, d.end()}});
            }
        };
    }

    // A terminal registered as index 1 with three games and the 17 meter cells declared and loaded.
    void StartRegistered(int local_index = 1) {
        StartEmulator();
        StartTerminal();
        io->Register(local_index, {0, 4, 8});
        io->SetBlockCount(17);
        for (int i = 0; i < 17; ++i) io->SetBlock(i, &meters[i]);
        io->LoadMemory();
        io->OnCreditIn = [this](int32_t amount, const std::vector<uint8_t>&) { credits.push_back(amount); };
        io->OnCashOutRequest = [this](int32_t index) { cash_outs.push_back(index); };
        io->OnSystemCommand = [this](uint8_t command) { commands.push_back(command); };
        sent.clear();
    }

    // Runs ticks until the queue is drained and nothing is outstanding (bounded).
    bool Drain(int max_ticks = 500) {
        return app->RunUntil([this] { return io->QueueCount() == 0 && io->Packet().FLinkState == psIdle; },
                             max_ticks);
    }

    size_t SentCount(uint16_t type, bool is_reply = false) const {
        size_t n = 0;
        for (const Sent& s : sent) n += (s.type == type && s.is_reply == is_reply) ? 1 : 0;
        return n;
    }

    std::string LastMessageBox() const {
        return headless->MessageBoxes().empty() ? std::string() : headless->MessageBoxes().back().text;
    }

    std::unique_ptr<TDXApplication> app;
    platform::HeadlessPlatform* headless = nullptr;
    std::optional<int> exit_code;
    std::string database;
    controller::EmulatorOptions options;
    std::unique_ptr<controller::Emulator> emulator;
    std::unique_ptr<harness::EmulatorService> service;
    std::unique_ptr<TIOManager> io;
    std::vector<Sent> sent;
    int32_t meters[17] = {};
    std::vector<int32_t> credits;
    std::vector<int32_t> cash_outs;
    std::vector<int> commands;
};

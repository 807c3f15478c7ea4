// Game 0 on the headless terminal whose link to the controller emulator runs through the fault
// relay, all on the test's thread: the relay's sockets are watched like the emulator's. The
// terminal can be powered up again as a fresh process image would be, against the same controller.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "../games/GameFixture.h"
#include "FaultRelay.h"
#include "math/Random.h"

inline GameCase KolvatCase() {
    for (const GameCase& c : SlotGames())
        if (std::string(c.name) == "Kolvat") return c;
    throw std::runtime_error("no Kolvat in this build");
}

class RelayGameTest : public GameTest {
  protected:
    void TearDown() override {
        StopTerminalAndRelay();
        GameTest::TearDown();
    }

    // The game, the terminal's link and the relay gone; the emulator stays.
    void StopTerminalAndRelay() {
        game.reset();
        io.reset();
        relay_service.reset();
        relay.reset();
    }

    // The emulator and the relay before it (a clean link until the rates are set).
    void StartRelay(uint64_t seed) {
        StartEmulator();
        faultrelay::RelayOptions r;
        r.controller_port = emulator->Port();
        r.seed = seed;
        r.now_us = [this] { return headless->NowUs(); };
        relay = std::make_unique<faultrelay::Relay>(r);
        relay->OnLog = [this](const std::string&) { ++log_lines; };
        WatchRelay();
    }

    // The terminal registered through the relay, game 0 started as after power-up. Raises what the
    // start-up raises.
    void ConnectTerminal() {
        udplink::TLinkSettings s = Settings();
        s.controller_port = relay->Port();
        StartTerminal(s);
        io->Register(1, {0});
        Restart(KolvatCase());
    }

    // The terminal after a power-up: a fresh process image (application, link, game) whose clock
    // goes on from the old one's. With clean, it starts on a clean link and the rates come back
    // once it is up; the draws go on from the generator's state.
    void PowerUpAgain(bool clean = true) {
        const uint64_t now = headless->NowUs();
        const uint32_t seed = RandSeed;
        game.reset();
        io.reset();
        relay_service.reset();
        service.reset();
        app.reset();
        auto platform = platform::CreateHeadlessPlatform(true);
        headless = platform.get();
        headless->AdvanceUs(now);
        app = std::make_unique<TDXApplication>(std::move(platform), "/opt/kalvero/kalvero");
        app->ExitProcess = [this](int code) { exit_code = code; };
        exit_code.reset();
        service = std::make_unique<harness::EmulatorService>(*headless, *emulator);
        WatchRelay();
        const faultrelay::FaultRates rates = relay->Rates();
        if (clean) relay->SetRates({});
        ConnectTerminal();
        RandSeed = seed * 31u + 7u;
        Drain(3000);
        relay->SetRates(rates);
    }

    void WatchRelay() {
        relay_service =
            std::make_unique<harness::EmulatorService>(*headless, relay->Fds(), [this] { relay->Service(); });
    }

    std::unique_ptr<faultrelay::Relay> relay;
    std::unique_ptr<harness::EmulatorService> relay_service;
    int64_t log_lines = 0;
};

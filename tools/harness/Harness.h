// A whole terminal in one process: the application on the headless platform, the controller
// emulator on 127.0.0.1 whose sockets the application's waits watch (so both ends run on one
// thread), and the IO manager registered with it. The tests, the art generator and the benchmarks
// build their terminals from it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Emulator.h"

class TDXApplication;
class TIOManager;
class TTimer;

namespace platform {
class HeadlessPlatform;
}

namespace harness {

struct Options {
    // Time moves only when the application waits or ticks (tests); else the real clock (timings).
    bool manual_clock = true;
    // The emulator's SQLite database; ":memory:" keeps nothing.
    std::string database = ":memory:";
    // The terminal registers with these game ids; empty: it does not register.
    std::vector<uint8_t> games = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    int local_index = 1;
    std::string caption = "/opt/kalvero/kalvero";
};

// Watches the emulator's sockets from the platform's waits and services its retransmissions on
// every tick, for as long as the returned object lives.
class EmulatorService {
  public:
    EmulatorService(platform::HeadlessPlatform& headless, controller::Emulator& emulator);
    // The same for any peer that is pollable like the emulator (the fault relay): service runs
    // when one of fds is readable and on every tick.
    EmulatorService(platform::HeadlessPlatform& headless, const std::vector<int>& fds,
                    std::function<void()> service);
    ~EmulatorService();
    EmulatorService(const EmulatorService&) = delete;
    EmulatorService& operator=(const EmulatorService&) = delete;

  private:
    platform::HeadlessPlatform& headless_;
    std::vector<int> watches_;
    std::unique_ptr<TTimer> timer_;
};

class Terminal {
  public:
    // Raises what the application, the emulator or the IO manager raise.
    explicit Terminal(const Options& options = {});
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    TDXApplication& App() { return *app_; }
    platform::HeadlessPlatform& Headless() { return *headless_; }
    controller::Emulator& Controller() { return *emulator_; }
    TIOManager& IO() { return *io_; }

  private:
    platform::HeadlessPlatform* headless_ = nullptr;
    std::unique_ptr<TDXApplication> app_;
    std::unique_ptr<controller::Emulator> emulator_;
    std::unique_ptr<EmulatorService> service_;
    std::unique_ptr<TIOManager> io_;
};

}  // namespace harness

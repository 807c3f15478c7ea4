// Runs an Emulator on a thread of its own (benchmarks, demos): the thread polls the emulator's
// sockets and timers; Call runs a function on that thread and waits for it to finish.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Emulator.h"

namespace controller {

class EmulatorThread {
  public:
    // Creates the emulator on the new thread; raises what its constructor raises.
    explicit EmulatorThread(EmulatorOptions options);
    ~EmulatorThread();
    EmulatorThread(const EmulatorThread&) = delete;
    EmulatorThread& operator=(const EmulatorThread&) = delete;

    // Runs fn(emulator) on the emulator's thread; rethrows what it raises.
    void Call(const std::function<void(Emulator&)>& fn);
    uint16_t Port();

  private:
    void Run();
    void Wake();

    std::unique_ptr<Emulator> emulator_;
    int wake_fd_ = -1;
    std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
    bool stop_ = false;
    std::exception_ptr start_error_;
    std::thread thread_;
};

}  // namespace controller

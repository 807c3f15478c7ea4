/*
 * Keeps an Emulator on a thread that does all the work on it until the join. Other threads pass
 * closures through a list guarded by a mutex, and an eventfd interrupts poll so that they run
 * soon; each caller blocks on a future that brings back completion or the exception. Stopping sets
 * a flag, wakes the loop and joins before the emulator is destroyed.
 */
#include "EmulatorThread.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <future>

namespace controller {

EmulatorThread::EmulatorThread(EmulatorOptions options) {
    wake_fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake_fd_ < 0) throw std::runtime_error("eventfd failed");
    std::promise<void> started;
    auto ready = started.get_future();
    thread_ = std::thread([this, options = std::move(options), &started]() mutable {
        try {
            emulator_ = std::make_unique<Emulator>(std::move(options));
            started.set_value();
        } catch (...) {
            started.set_exception(std::current_exception());
            return;
        }
        Run();
    });
    try {
        ready.get();
    } catch (...) {
        // No destructor runs when the constructor throws, and destroying a joinable std::thread
        // ends the process, so the join happens here.
        thread_.join();
        ::close(wake_fd_);
        throw;
    }
}

EmulatorThread::~EmulatorThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    Wake();
    thread_.join();
    emulator_.reset();
    ::close(wake_fd_);
}

void EmulatorThread::Wake() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(wake_fd_, &one, sizeof one);
}

void EmulatorThread::Run() {
    for (;;) {
        std::vector<std::function<void()>> calls;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_) return;
            calls.swap(calls_);
        }
        // Run without the lock, so others can queue meanwhile, and before the due time is read, so
        // that requests these calls queue count in the timeout.
        for (auto& call : calls) call();
        std::vector<pollfd> fds;
        for (int fd : emulator_->Fds()) fds.push_back({fd, POLLIN, 0});
        fds.push_back({wake_fd_, POLLIN, 0});
        const uint64_t due = emulator_->NextDueUs();
        const uint64_t now = emulator_->Now();
        // Rounded up so that poll does not wake early: 2500 us ahead gives 3 ms.
        const int timeout_ms = due == UINT64_MAX ? 1000
                               : due <= now      ? 0
                                                 : static_cast<int>((due - now) / 1000 + 1);
        poll(fds.data(), fds.size(), timeout_ms);
        if (fds.back().revents & POLLIN) {
            uint64_t count = 0;
            // Resets the counter; left set, it would make every later poll return at once.
            [[maybe_unused]] const ssize_t n = read(wake_fd_, &count, sizeof count);
        }
        emulator_->Service();
    }
}

void EmulatorThread::Call(const std::function<void(Emulator&)>& fn) {
    std::promise<void> done;
    auto finished = done.get_future();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Capturing by reference holds because Call waits below; on the emulator's own thread it
        // would wait for itself forever.
        calls_.push_back([&] {
            try {
                fn(*emulator_);
                done.set_value();
            } catch (...) {
                done.set_exception(std::current_exception());
            }
        });
    }
    Wake();
    finished.get();
}

uint16_t EmulatorThread::Port() {
    uint16_t port = 0;
    Call([&](Emulator& e) { port = e.Port(); });
    return port;
}

}  // namespace controller

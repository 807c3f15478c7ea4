/*
 * Joins an application on the headless platform, a controller emulator and an IO manager over
 * loopback. Terminal builds them in order of dependence, so the emulator is already being serviced
 * when the IO manager registers. EmulatorService runs one callback from two sources, readable
 * sockets and a timer, so the emulator can answer while the application waits.
 */
#include "Harness.h"

#include "engine/DXCore.h"
#include "link/IOManage.h"
#include "platform/headless/Headless.h"

namespace harness {

EmulatorService::EmulatorService(platform::HeadlessPlatform& headless, controller::Emulator& emulator)
    : EmulatorService(headless, emulator.Fds(), [&emulator] { emulator.Service(); }) {}

EmulatorService::EmulatorService(platform::HeadlessPlatform& headless, const std::vector<int>& fds,
                                 std::function<void()> service)
    : headless_(headless) {
    for (int fd : fds) watches_.push_back(headless.Watch(platform::WatchedFd{fd, service}));
    // The peer's own timed work (retransmissions, held datagrams) runs on the ticks.
    timer_ = std::make_unique<TTimer>(nullptr);
    timer_->FInterval = 1;
    timer_->OnTimer = [service](TTimer*) { service(); };
    timer_->SetEnabled(true);
}

EmulatorService::~EmulatorService() {
    for (int id : watches_) headless_.Unwatch(id);
}

Terminal::Terminal(const Options& options) {
    auto platform = platform::CreateHeadlessPlatform(options.manual_clock);
    // Taken before the move on the next line, which hands the platform to the application.
    headless_ = platform.get();
    app_ = std::make_unique<TDXApplication>(std::move(platform), options.caption);
    controller::EmulatorOptions e;
    e.listen_address = "127.0.0.1";
    e.port = 0;
    e.database = options.database;
    e.raw = controller::RawMode::Off;
    e.now_us = [h = headless_] { return h->NowUs(); };
    emulator_ = std::make_unique<controller::Emulator>(e);
    service_ = std::make_unique<EmulatorService>(*headless_, *emulator_);
    udplink::TLinkSettings settings;
    settings.controller_address = "127.0.0.1";
    settings.controller_port = emulator_->Port();
    settings.destination_port = udplink::TDestinationPort::Header;
    io_ = std::make_unique<TIOManager>(nullptr, true, settings);
    if (!options.games.empty()) io_->Register(options.local_index, options.games);
}

Terminal::~Terminal() {
    // Reverse order of construction: the watches and the timer must go before the emulator their
    // callbacks refer to, and before the application that was given the platform.
    io_.reset();
    service_.reset();
    emulator_.reset();
    app_.reset();
}

}  // namespace harness

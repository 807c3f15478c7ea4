#include "artgen/Headless.h"

#include <stdexcept>

#include "Emulator.h"
#include "engine/DXCore.h"
#include "link/IOManage.h"
#include "platform/headless/Headless.h"

namespace artgen {

struct HeadlessWorld::Parts {
    platform::HeadlessPlatform* headless = nullptr;
    std::unique_ptr<TDXApplication> app;
    std::unique_ptr<controller::Emulator> emulator;
    std::vector<int> watches;
    std::unique_ptr<TTimer> service;
    std::unique_ptr<TIOManager> io;
};

HeadlessWorld::HeadlessWorld() : parts_(std::make_unique<Parts>()) {
    auto platform = platform::CreateHeadlessPlatform(true);
    parts_->headless = platform.get();
    parts_->app = std::make_unique<TDXApplication>(std::move(platform), "artgen");
    // A critical error while a module is built ends the generator with its message, not the process.
    parts_->app->ExitProcess = [h = parts_->headless](int) {
        throw std::runtime_error(h->MessageBoxes().empty() ? "critical error"
                                                           : h->MessageBoxes().back().text);
    };
    controller::EmulatorOptions options;
    options.listen_address = "127.0.0.1";
    options.port = 0;
    options.database = ":memory:";
    options.raw = controller::RawMode::Off;
    options.now_us = [h = parts_->headless] { return h->NowUs(); };
    parts_->emulator = std::make_unique<controller::Emulator>(options);
    for (int fd : parts_->emulator->Fds())
        parts_->watches.push_back(
            parts_->headless->Watch(platform::WatchedFd{fd, [e = parts_->emulator.get()] { e->Service(); }}));
    parts_->service = std::make_unique<TTimer>(nullptr);
    parts_->service->FInterval = 1;
    parts_->service->OnTimer = [e = parts_->emulator.get()](TTimer*) { e->Service(); };
    parts_->service->SetEnabled(true);
    udplink::TLinkSettings settings;
    settings.controller_address = "127.0.0.1";
    settings.controller_port = parts_->emulator->Port();
    settings.destination_port = udplink::TDestinationPort::Header;
    parts_->io = std::make_unique<TIOManager>(nullptr, true, settings);
    // Registered as terminal 1 with every game, so the modules' math may read and write meters.
    parts_->io->Register(1, {0, 1, 2, 3, 4, 5, 6, 7, 8});
}

HeadlessWorld::~HeadlessWorld() {
    parts_->io.reset();
    for (int id : parts_->watches) parts_->headless->Unwatch(id);
    parts_->emulator.reset();
    parts_->service.reset();
    parts_->app.reset();
}

TDXApplication& HeadlessWorld::App() { return *parts_->app; }
TIOManager& HeadlessWorld::IO() { return *parts_->io; }

std::vector<Registered> WalkRegistrations(const TGameModule* module) {
    std::vector<Registered> out;
    const TDXBitmapStack& bitmaps = DXApplication->FBitmaps;
    for (int i = 0; i < bitmaps.Count(); ++i) {
        const TDXBitmap* b = bitmaps.Items(i)->FObject;
        if (!b || b->FModule != module || b->FFileName.empty())
            continue;  // pictures built in memory have no asset
        out.push_back({.type = Registered::Type::Picture,
                       .path = b->FFileName,
                       .frames = 1,
                       .transparent = b->FTransparent,
                       .key = b->FTransparentColor});
    }
    const TDXAnimStack& anims = DXApplication->FAnims;
    for (int i = 0; i < anims.Count(); ++i) {
        const TDXAnim* a = anims.Items(i)->FObject;
        if (!a || a->FModule != module || !a->FHasFile || a->FFileName.empty()) continue;
        out.push_back({.type = Registered::Type::Anim,
                       .path = a->FFileName,
                       .frames = a->FFrameCount,
                       .transparent = a->FTransparent,
                       .key = a->FTransparentColor});
    }
    TSounds& sounds = *DXApplication->FSounds;
    for (const auto& item : sounds.FWaveList)
        if (item && item->FModule == module)
            out.push_back({.type = Registered::Type::Sound, .path = item->FFileName});
    return out;
}

std::vector<Registered> RegisteredBy(
    const std::function<std::unique_ptr<TGameModule>(HeadlessWorld&)>& build) {
    HeadlessWorld world;
    std::unique_ptr<TGameModule> module = build(world);
    std::vector<Registered> out = WalkRegistrations(module.get());
    module.reset();
    return out;
}

}  // namespace artgen

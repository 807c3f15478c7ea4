/*
 * Runs a module's own start-up code inside a headless application and copies out what it
 * registered as a list of assets. RegisteredBy creates the world, lets the caller build the module
 * in it and passes that module to WalkRegistrations, which reads the registries of the global
 * DXApplication and so needs a live application.
 */
#include "artgen/Headless.h"

#include <stdexcept>

#include "engine/DXCore.h"
#include "platform/headless/Headless.h"

namespace artgen {

HeadlessWorld::HeadlessWorld() : harness::Terminal(harness::Options{.caption = "artgen"}) {
    // Code that asks to exit the process lands here and unwinds as an exception carrying the
    // latest message box's text, or a fixed text when no box was shown.
    App().ExitProcess = [h = &Headless()](int) {
        throw std::runtime_error(h->MessageBoxes().empty() ? "critical error" : h->MessageBoxes().back().text);
    };
}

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
    // The module goes before the world it was built in; out holds values of its own, so it
    // outlives both.
    module.reset();
    return out;
}

}  // namespace artgen

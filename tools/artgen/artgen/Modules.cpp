#include "artgen/Modules.h"

#include "artgen/GameIcons.h"
#include "artgen/Headless.h"
#include "games/kolvat/Kolvat_Art.h"
#include "games/kolvat/Kolvat_DblArt.h"
#include "games/kolvat/Kolvat_GameApp.h"
#include "games/lurra/Lurra_Art.h"
#include "games/lurra/Lurra_GameApp.h"
#include "selector/Selector.h"
#include "selector/Selector_Art.h"

namespace artgen {
namespace {

// The selector, built headless, reports what it registers.
std::vector<Registered> SelectorRegistered() {
    return RegisteredBy([](HeadlessWorld& world) { return std::make_unique<TSelector>(&world.IO()); });
}

std::vector<Registered> KolvatRegistered() {
    return RegisteredBy([](HeadlessWorld& world) { return std::make_unique<Kolvat::TGameApplication>(&world.IO()); });
}

std::vector<Registered> LurraRegistered() {
    return RegisteredBy([](HeadlessWorld& world) { return std::make_unique<Lurra::TGameApplication>(&world.IO()); });
}

}  // namespace

const std::vector<ModuleArt>& AllModules() {
    static const std::vector<ModuleArt> modules = [] {
        std::vector<ModuleArt> m;
        m.push_back(ModuleArt{.name = "Selector",
                              .archive = "Selector.dat",
                              .tables = {Selector::art::kArt},
                              .previews = Selector::art::kPreviews,
                              .registered = SelectorRegistered});
        m.push_back(ModuleArt{.name = "Kolvat",
                              .archive = "Kolvat.dat",
                              .tables = {Kolvat::art::kArt, Kolvat::art::kDoubleArt, GameIconArt(0)},
                              .previews = Kolvat::art::kPreviews,
                              .registered = KolvatRegistered});
        m.push_back(ModuleArt{.name = "Lurra",
                              .archive = "Lurra.dat",
                              .tables = {Lurra::art::kArt, GameIconArt(6)},
                              .previews = Lurra::art::kPreviews,
                              .registered = LurraRegistered});
        return m;
    }();
    return modules;
}

std::span<const Art> ExtraPreviewArt() { return kGameIconArt; }

}  // namespace artgen

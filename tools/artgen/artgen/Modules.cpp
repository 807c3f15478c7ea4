#include "artgen/Modules.h"

#include "artgen/GameIcons.h"
#include "artgen/Headless.h"
#include "games/kolvat/Kolvat_Art.h"
#include "games/kolvat/Kolvat_BonusArt.h"
#include "games/kolvat/Kolvat_DblArt.h"
#include "games/kolvat/Kolvat_GameApp.h"
#include "selector/Selector.h"
#include "selector/Selector_Art.h"

namespace artgen {
namespace {

// The selector, built headless, reports what it registers.
std::vector<Registered> SelectorRegistered() {
    return RegisteredBy([](HeadlessWorld& world) { return std::make_unique<TSelector>(&world.IO()); });
}

// Game 0, built headless, reports what it registers.
std::vector<Registered> KolvatRegistered() {
    return RegisteredBy(
        [](HeadlessWorld& world) { return std::make_unique<Kolvat::TGameApplication>(&world.IO()); });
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
        std::vector<std::span<const Art>> kolvat(std::begin(Kolvat::art::kTables),
                                                 std::end(Kolvat::art::kTables));
        kolvat.push_back(GameIconArt(0));
        m.push_back(ModuleArt{.name = "Kolvat",
                              .archive = "Kolvat.dat",
                              .tables = std::move(kolvat),
                              .previews = Kolvat::art::kPreviews,
                              .registered = KolvatRegistered});
        return m;
    }();
    return modules;
}

std::span<const Art> ExtraPreviewArt() { return kGameIconArt; }

}  // namespace artgen

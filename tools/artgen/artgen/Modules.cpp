#include "artgen/Modules.h"

#include "artgen/GameIcons.h"
#include "selector/Selector_Art.h"

namespace artgen {
namespace {

// What the selector module registers: its background, highlight bar, credit font and its two
// sounds, in registration order.
std::vector<Registered> SelectorRegistered() {
    using T = Registered::Type;
    return {
        {.type = T::Picture, .path = "Selector\\Graphics\\Back.bmp"},
        {.type = T::Picture, .path = "Selector\\Graphics\\Bar.bmp", .transparent = true, .key = kKeyColourBGR},
        {.type = T::Anim, .path = "Selector\\Graphics\\CreditFnt.bmp", .frames = 10},
        {.type = T::Sound, .path = "Selector\\Sounds\\Bet.wav"},
        {.type = T::Sound, .path = "Selector\\Sounds\\Credit.wav"},
    };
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
        return m;
    }();
    return modules;
}

std::span<const Art> ExtraPreviewArt() { return kGameIconArt; }

}  // namespace artgen

/*
 * Builds the list of modules the generator works on: the selector first, then the games of the
 * registry that can create a module. An entry holds its art as spans, which refer to the tables
 * rather than copy them, and a callback that builds the module in a fresh headless world when it
 * is called.
 */
#include "artgen/Modules.h"

#include "artgen/GameIcons.h"
#include "artgen/Headless.h"
#include "games/GameRegistry.h"
#include "selector/Selector.h"
#include "selector/Selector_Art.h"

namespace artgen {
namespace {

// The selector, built headless, reports what it registers.
std::vector<Registered> SelectorRegistered() {
    return RegisteredBy([](HeadlessWorld& world) { return std::make_unique<TSelector>(&world.IO()); });
}

}  // namespace

const std::vector<ModuleArt>& AllModules() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<ModuleArt> modules = [] {
        std::vector<ModuleArt> m;
        m.push_back(ModuleArt{.name = "Selector",
                              .archive = "Selector.dat",
                              .tables = {Selector::art::kArt},
                              .previews = Selector::art::kPreviews,
                              .registered = SelectorRegistered});
        // Every registered game with a module in this build, with its art and its selector icons.
        for (const games::TGameInfo& game : games::Games()) {
            if (!game.CreateModule) continue;
            std::vector<std::span<const Art>> tables;
            for (const std::span<const Art> table : game.Art) {
                if (!table.empty()) tables.push_back(table);
            }
            tables.push_back(GameIconArt(game.Id));
            m.push_back(ModuleArt{.name = game.Name,
                                  .archive = game.FileName,
                                  .tables = std::move(tables),
                                  .previews = game.Previews,
                                  .registered = [create = game.CreateModule] {
                                      // Runs when the callback is called, not while the list is
                                      // built; create is held by value because game is only a loop
                                      // reference.
                                      return RegisteredBy(
                                          [create](HeadlessWorld& world) { return create(&world.IO()); });
                                  }});
        }
        return m;
    }();
    return modules;
}

std::span<const Art> ExtraPreviewArt() { return kGameIconArt; }

}  // namespace artgen

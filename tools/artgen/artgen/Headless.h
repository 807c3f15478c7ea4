// A headless terminal in which modules are built to learn what they register: the application on
// the headless platform (manual clock), a controller emulator on 127.0.0.1 in the same process
// (memory in an in-memory database), and the IO manager connected to it, as the modules' math needs.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Harness.h"
#include "artgen/Generator.h"

class TDXApplication;
class TGameModule;
class TIOManager;

namespace artgen {

// The shared headless terminal, registered with every game; a critical error while a module is
// built ends the generator with its message instead of the process.
class HeadlessWorld : public harness::Terminal {
  public:
    // Raises what the application, the emulator or the IO manager raise.
    HeadlessWorld();
};

// What module registered in the engine's registries: its pictures (with transparency and key),
// its animation strips and digit fonts (with frame counts) and its sounds, each in registration
// order (pictures, then animations, then sounds).
std::vector<Registered> WalkRegistrations(const TGameModule* module);

// Builds a world, lets build create the module in it, walks the module's registrations and tears
// everything down again (so that no application outlives the call).
std::vector<Registered> RegisteredBy(
    const std::function<std::unique_ptr<TGameModule>(HeadlessWorld&)>& build);

}  // namespace artgen

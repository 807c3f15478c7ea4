// The nine games' mathematics by game id, for whoever needs a game's TMath without its module:
// the simulator, the tests and the benchmarks.
#pragma once

#include <memory>

#include "games/GameRegistry.h"
#include "math/BaseMath.h"

namespace games {

// A new mathematics object of game id 0..8; raises ERangeError for another id.
std::unique_ptr<TBaseMath> CreateMath(int id, TGameModule* owner, TIOManager* io);

}  // namespace games

// The nine games' mathematics by game id, for whoever needs a game's TMath without its module:
// the simulator, the tests and the benchmarks.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "math/BaseMath.h"
#include "math/MathConfig.h"

namespace games {

inline constexpr int game_count = 9;

struct TGameInfo {
    int Id = 0;
    const char* Name = "";
    const math::TMathConfig* Math = nullptr;
};

// The games in id order (0 Kolvat .. 8 Pomaro).
const std::array<TGameInfo, game_count>& Games();
// The game with this id (0..8) or name (any letter case); nullptr when there is none.
const TGameInfo* FindGame(std::string_view id_or_name);
// A new mathematics object of game id 0..8; raises ERangeError for another id.
std::unique_ptr<TBaseMath> CreateMath(int id, TGameModule* owner, TIOManager* io);

}  // namespace games

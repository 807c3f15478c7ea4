// Game 2, Drovan: the standard mathematics with the game's tables and bonus rules.
#pragma once

#include "games/drovan/Drovan_GameConfig.h"
#include "math/StandardMath.h"

namespace Drovan {

// Bonus: five picks; no protection; bonus-table prizes kept 1 in 2 (always in demo), super-table
// prizes 1 in 3.
class TMath final : public math::TStandardMath {
  public:
    TMath(TGameModule* owner, TIOManager* io) : TStandardMath(owner, io, GameConfig.Math, GameConfig.Bonus) {}
};

}  // namespace Drovan

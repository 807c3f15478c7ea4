// Game 8, Pomaro: the standard mathematics with the game's tables and bonus rules.
#pragma once

#include "games/pomaro/Pomaro_GameConfig.h"
#include "math/StandardMath.h"

namespace Pomaro {

// Bonus: five picks; no protection; bounded draws (nothing when the smallest prize exceeds the
// limit, the budget never below 0), bonus-table prizes kept 1 in 2, super-table prizes 1 in 3.
class TMath final : public math::TStandardMath {
  public:
    TMath(TGameModule* owner, TIOManager* io) : TStandardMath(owner, io, GameConfig.Math, GameConfig.Bonus) {}
};

}  // namespace Pomaro

// Game 3, Tabbun: the standard mathematics with the game's tables and bonus rules.
#pragma once

#include "games/tabbun/Tabbun_GameConfig.h"
#include "math/StandardMath.h"

namespace Tabbun {

// Bonus: five picks; one protection at a high bet; prizes drawn from the bonus table (kept 1 in 3
// at a high bet, else 1 in 2) and the super table (kept 1 in 4 at a high bet, else 1 in 3).
class TMath final : public math::TStandardMath {
  public:
    TMath(TGameModule* owner, TIOManager* io) : TStandardMath(owner, io, GameConfig.Math, GameConfig.Bonus) {}
};

}  // namespace Tabbun

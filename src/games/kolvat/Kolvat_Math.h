// Game 0, Kolvat: the standard mathematics with the game's tables and bonus rules.
#pragma once

#include "games/kolvat/Kolvat_GameConfig.h"
#include "math/StandardMath.h"

namespace Kolvat {

// Not final: tests script its draws by overriding them.
// Bonus: four picks; one protection at a high bet; prizes drawn from the bonus table (kept 1 in 3
// at a high bet, else 1 in 2) and the super table (kept 1 in 4 at a high bet, else 1 in 3).
class TMath : public math::TStandardMath {
  public:
    TMath(TGameModule* owner, TIOManager* io) : TStandardMath(owner, io, GameConfig.Math, GameConfig.Bonus) {}
};

}  // namespace Kolvat

// Game 4, Ulmarek: the standard mathematics with the game's tables and bonus rules.
#pragma once

#include "games/ulmarek/Ulmarek_GameConfig.h"
#include "math/StandardMath.h"

namespace Ulmarek {

// Not final: tests script its draws by overriding them.
// Bonus: five picks; no protection; bonus-table prizes kept 1 in 2, super-table prizes always.
class TMath : public math::TStandardMath {
  public:
    TMath(TGameModule* owner, TIOManager* io) : TStandardMath(owner, io, GameConfig.Math, GameConfig.Bonus) {}
};

}  // namespace Ulmarek

// Game 0, Kolvat: the mathematics object with the game's tables and bonus draws.
#pragma once

#include "math/BaseMath.h"

namespace Kolvat {

// Bonus: one protection at a high bet; prizes drawn from the bonus table (kept 1 in 3 at a high bet,
// else 1 in 2) and the super table (kept 1 in 4 at a high bet, else 1 in 3).
class TMath : public TBaseMath {
  public:
    // The base creation, then the game's symbol roles and tables.
    TMath(TGameModule* owner, TIOManager* io);

    void BeginBonus() override;
    void DrawBonusPrize() override;
    void DrawSuperPrize() override;
};

}  // namespace Kolvat

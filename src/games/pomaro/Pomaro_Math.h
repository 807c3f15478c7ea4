// Game 8, Pomaro: the mathematics object with the game's tables and bonus draws.
#pragma once

#include "math/BaseMath.h"

namespace Pomaro {

// Bonus: no protection; bounded draws (nothing when the smallest prize exceeds the limit, the budget
// never below 0), bonus-table prizes kept 1 in 2, super-table prizes 1 in 3.
class TMath : public TBaseMath {
  public:
    // The base creation, then the game's symbol roles and tables.
    TMath(TGameModule* owner, TIOManager* io);

    void BeginBonus() override;
    void DrawBonusPrize() override;
    void DrawSuperPrize() override;
};

}  // namespace Pomaro

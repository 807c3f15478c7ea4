// Game 4, Ulmarek: the mathematics object with the game's tables and bonus draws.
#pragma once

#include "math/BaseMath.h"

namespace Ulmarek {

// Bonus: no protection; bonus-table prizes kept 1 in 2, super-table prizes always.
class TMath : public TBaseMath {
  public:
    // The base creation, then the game's symbol roles and tables.
    TMath(TGameModule* owner, TIOManager* io);

    void BeginBonus() override;
    void DrawBonusPrize() override;
    void DrawSuperPrize() override;
};

}  // namespace Ulmarek

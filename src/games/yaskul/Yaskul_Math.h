// Game 7, Yaskul: the mathematics object with the game's tables and its guessing bonus.
#pragma once

#include <cstdint>

#include "math/BaseMath.h"

namespace Yaskul {

// Bonus: one hidden winning position per bonus; a pick pays its prize only when it is the hidden
// one. In demo the picks are plain random draws. The second stage draws its single super prize
// with a bounded draw (nothing when it exceeds the limit), kept 1 in 3, so that stage ends.
class TMath : public TBaseMath {
  public:
    // The base creation, then the game's symbol roles and tables.
    TMath(TGameModule* owner, TIOManager* io);

    void BeginBonus() override;
    void DrawBonusPrize() override;
    void TakeBonusPrize() override;
    void DrawSuperPrize() override;

    int32_t FHiddenPick = 0;
};

}  // namespace Yaskul

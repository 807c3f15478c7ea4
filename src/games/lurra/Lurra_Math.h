// Game 6, Lurra: the mathematics object with the game's tables, its guessing bonus, the extra
// prizes and the immediate super prizes.
#pragma once

#include <cstdint>

#include "math/BaseMath.h"

namespace Lurra {

// Bonus: one hidden winning position per bonus; a pick pays its prize only when it is the hidden
// one. Extra and super prizes are added to the win as soon as they are drawn.
class TMath : public TBaseMath {
  public:
    // The extra-table entry worth nothing, drawn 1 in 10 regardless of the limit.
    static constexpr int32_t empty_extra_index = 10;

    // The base creation, then the game's symbol roles and tables.
    TMath(TGameModule* owner, TIOManager* io);

    void BeginBonus() override;
    void DrawBonusPrize() override;
    void TakeBonusPrize() override;

    void RestartBonus();
    void DrawExtraPrize();
    void DrawSuperPrizeNow();
    void CollectBonusWin();

    int32_t FHiddenPick = 0;
};

}  // namespace Lurra

/*
 * A high bet gives the bonus one life and raises the draw's number from 2 to 3 for ptBonus, 3 to 4
 * for ptSuper.
 */
#include "games/kolvat/Kolvat_Math.h"

#include "games/kolvat/Kolvat_GameConfig.h"

namespace Kolvat {

TMath::TMath(TGameModule* owner, TIOManager* io) : TBaseMath(owner, io) { ApplyConfig(GameConfig.Math); }

void TMath::BeginBonus() { BeginBonusWithLives(IsHighBet() ? 1 : 0); }

void TMath::DrawBonusPrize() { RuleDraw(ptBonus, IsHighBet() ? 3 : 2, true); }

void TMath::DrawSuperPrize() { RuleDraw(ptSuper, IsHighBet() ? 4 : 3, true); }

}  // namespace Kolvat

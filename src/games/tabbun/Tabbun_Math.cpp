/*
 * Loads the configured tables into the shared math and makes the bonus lives and both prize draws
 * depend on a high bet.
 */
#include "games/tabbun/Tabbun_Math.h"

#include "games/tabbun/Tabbun_GameConfig.h"

namespace Tabbun {

TMath::TMath(TGameModule* owner, TIOManager* io) : TBaseMath(owner, io) { ApplyConfig(GameConfig.Math); }

void TMath::BeginBonus() { BeginBonusWithLives(IsHighBet() ? 1 : 0); }

void TMath::DrawBonusPrize() { RuleDraw(ptBonus, IsHighBet() ? 3 : 2, true); }

void TMath::DrawSuperPrize() { RuleDraw(ptSuper, IsHighBet() ? 4 : 3, true); }

}  // namespace Tabbun

/*
 * Applies the game's tables through ApplyConfig and answers the bonus calls with fixed arguments,
 * starting the bonus with 0 lives.
 */
#include "games/pomaro/Pomaro_Math.h"

#include "games/pomaro/Pomaro_GameConfig.h"

namespace Pomaro {

TMath::TMath(TGameModule* owner, TIOManager* io) : TBaseMath(owner, io) { ApplyConfig(GameConfig.Math); }

void TMath::BeginBonus() { BeginBonusWithLives(0); }

void TMath::DrawBonusPrize() { RuleDraw(ptBonus, 2, false, true); }

void TMath::DrawSuperPrize() { RuleDraw(ptSuper, 3, true, true); }

}  // namespace Pomaro

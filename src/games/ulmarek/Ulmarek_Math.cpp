/*
 * Binds the bonus rules to the shared math; the literals repeat values from GameConfig.Bonus, so
 * change both together.
 */
#include "games/ulmarek/Ulmarek_Math.h"

#include "games/ulmarek/Ulmarek_GameConfig.h"

namespace Ulmarek {

TMath::TMath(TGameModule* owner, TIOManager* io) : TBaseMath(owner, io) { ApplyConfig(GameConfig.Math); }

void TMath::BeginBonus() { BeginBonusWithLives(0); }

void TMath::DrawBonusPrize() { RuleDraw(ptBonus, 2, true); }

void TMath::DrawSuperPrize() { RuleDraw(ptSuper, 1, false); }

}  // namespace Ulmarek

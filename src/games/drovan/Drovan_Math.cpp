/*
 * Starts the bonus without lives and draws its prizes by fixed rules: 2 for the bonus table, 3 for
 * the super table.
 */
#include "games/drovan/Drovan_Math.h"

#include "games/drovan/Drovan_GameConfig.h"

namespace Drovan {

TMath::TMath(TGameModule* owner, TIOManager* io) : TBaseMath(owner, io) { ApplyConfig(GameConfig.Math); }

void TMath::BeginBonus() { BeginBonusWithLives(0); }

void TMath::DrawBonusPrize() { RuleDraw(ptBonus, 2, false); }

void TMath::DrawSuperPrize() { RuleDraw(ptSuper, 3, true); }

}  // namespace Drovan

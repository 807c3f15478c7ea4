/*
 * Runs the three bonus steps through the base class's guessing routines, which all work on the one
 * FHiddenPick, and applies the game's configuration at construction.
 */
#include "games/yaskul/Yaskul_Math.h"

#include "games/yaskul/Yaskul_GameConfig.h"

namespace Yaskul {

TMath::TMath(TGameModule* owner, TIOManager* io) : TBaseMath(owner, io) { ApplyConfig(GameConfig.Math); }

void TMath::BeginBonus() { BeginGuessBonus(FHiddenPick); }

void TMath::DrawBonusPrize() { GuessDraw(FHiddenPick, false); }

void TMath::TakeBonusPrize() { TakeGuessPrize(FHiddenPick); }

void TMath::DrawSuperPrize() { RuleDraw(ptSuper, 3, true, true); }

}  // namespace Yaskul

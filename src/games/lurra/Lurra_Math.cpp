/*
 * Runs Lurra's guessing bonus and draws its extra and super prizes. The bonus hands the one field
 * FHiddenPick to the base class at the start, at each draw and when a prize is taken, so it has to
 * begin before a draw. Extra and super prizes take one of two paths: a plain draw over the table,
 * or a draw bounded by the prize limit, which also charges FBonusBudget and saves.
 */
#include "games/lurra/Lurra_Math.h"

#include "games/lurra/Lurra_GameConfig.h"
#include "math/Random.h"

namespace Lurra {

// The base object must exist before ApplyConfig runs, since the tables are applied to its state.
TMath::TMath(TGameModule* owner, TIOManager* io) : TBaseMath(owner, io) { ApplyConfig(GameConfig.Math); }

void TMath::BeginBonus() { BeginGuessBonus(FHiddenPick); }

void TMath::DrawBonusPrize() { GuessDraw(FHiddenPick, true); }

void TMath::TakeBonusPrize() { TakeGuessPrize(FHiddenPick); }

void TMath::RestartBonus() { BeginBonus(); }

void TMath::DrawExtraPrize() {
    // A plain draw returns early, so it neither touches FBonusBudget nor calls Save here.
    if (PlainDraws()) {
        FPrizeIndex = Random(FExtraCount);
        AddPrize(ExtraPrize(FPrizeIndex));
        return;
    }
    const int32_t n = WalkTable(PrizeTable(ptExtra), BonusPrizeLimit());
    FPrizeIndex = Random(n);
    // This second draw overrides the first: with n = 3, each of the first three prizes keeps 9/10
    // of its share and the empty entry takes the remaining tenth.
    if (Random(10) == 0) FPrizeIndex = empty_extra_index;
    // The charge uses the final index, so an empty draw costs the budget 0. It must stay below the
    // override, or a prize that is not paid would be charged.
    FBonusBudget -= ExtraPrize(FPrizeIndex);
    AddPrize(ExtraPrize(FPrizeIndex));
    Save();
}

void TMath::DrawSuperPrizeNow() {
    if (PlainDraws()) {
        FPrizeIndex = Random(FSuperCount);
        AddPrize(SuperPrize(FPrizeIndex));
        return;
    }
    // No empty entry is forced here, unlike in DrawExtraPrize; the zero is an ordinary entry of
    // the table, at index 0.
    const int32_t n = WalkTable(PrizeTable(ptSuper), BonusPrizeLimit());
    FPrizeIndex = Random(n);
    FBonusBudget -= SuperPrize(FPrizeIndex);
    AddPrize(SuperPrize(FPrizeIndex));
    Save();
}

void TMath::CollectBonusWin() {
    // In demo mode the win is neither collected nor saved.
    if (FDemoMode) return;
    CollectWin();
    Save();
}

}  // namespace Lurra

#include "games/fendor/Fendor_Math.h"

#include "engine/Errors.h"
#include "games/fendor/Fendor_GameConfig.h"
#include "math/Random.h"

namespace Fendor {

TMath::TMath(TGameModule* owner, TIOManager* io)
    : TStandardMath(owner, io, GameConfig.Math, GameConfig.Bonus) {}

void TMath::DrawBonusPrize() {
    // While the game counter is high the bonus-table prizes are kept only 1 in 4.
    const math::TPrizeDrawRule& rule = Bonus().BonusDraw;
    RuleDraw(ptBonus, GameCountHigh() ? 4 : rule.KeepOneIn, rule.DemoDropOneInThree);
}

int32_t TMath::BoxPrize(int i) const {
    CheckIndex(i, static_cast<long long>(BoxPrizes.size()), "box prize");
    return BoxPrizes[static_cast<size_t>(i)];
}

void TMath::BeginBoxBonus() {
    // The boxes start from the plain base, not from the locks' start with its protections.
    TBaseMath::BeginBonus();  // NOLINT(bugprone-parent-virtual-call)
    BonusLives = 0;
    FBoxStreak = 0;
    if (!FDemoMode) Save();
}

void TMath::DrawBoxPrize() {
    if (PlainDraws()) {
        DemoDraw(static_cast<int32_t>(BoxPrizes.size()), true);
    } else {
        TableDraw(BoxPrizes, 3);
    }
    FBoxStreak = FPrizeIndex < 0 ? 0 : FBoxStreak + 1;
    // A fifth prize in a row is turned into an empty draw; the streak returns to 0 only when the
    // draw itself gives nothing.
    if (FBoxStreak >= max_box_streak) FPrizeIndex = -1;
}

void TMath::TakeBoxPrize() {
    if (FDemoMode) return;
    if (FPrizeIndex >= 0) {
        AddPrize(BoxPrize(FPrizeIndex));
        if (FPrizeIndex <= 2) {
            // Index 0 adds 4 total bets to box 2, index 2 adds 2 total bets to box 0.
            const int box = 2 - FPrizeIndex;
            SetGameByte(box, GameByte(box) + 1);
            SetGameValue(box, GameValue(box) + (4 - FPrizeIndex) * TotalBet());
        }
    } else if (BonusLives > 0) {
        --BonusLives;
    }
    Save();
}

void TMath::CollectBox(int k) {
    CheckIndex(k, 3, "box indicator");
    if (FDemoMode) return;
    FWin += GameValue(k);
    SetGameByte(k, 0);
    SetGameValue(k, 0);
    // Saved at once: an indicator kept full after its payment would be paid again.
    Save();
}

void TMath::EndBoxBonus() {
    if (!FDemoMode) {
        // The win is collected before FWin is cleared below, or it would be lost.
        CollectWin();
        BonusLives = 0;
    }
    FWin = 0;
    if (!FDemoMode) Save();
}

void TMath::CountGame() {
    if (FDemoMode) return;
    ++FGameCounter;
    Save();
}

void TMath::ResetGameCount() {
    if (FDemoMode) return;
    FGameCounter = 0;
    Save();
}

}  // namespace Fendor

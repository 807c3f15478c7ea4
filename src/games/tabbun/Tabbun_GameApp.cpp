#include "games/tabbun/Tabbun_GameApp.h"

#include "games/tabbun/Tabbun_Bonus.h"
#include "games/tabbun/Tabbun_DblGame.h"
#include "games/tabbun/Tabbun_Math.h"

namespace Tabbun {

TGameApplication::TGameApplication(TIOManager* io, const TMathFactory& math)
    : slot::TSlotGame(io, kSlot, slot::PartsOf<TMath, TDouble, TBonus>(math)) {
    FCharacter = std::make_unique<TTabbun>(this, FMath.get());
    FCharacter->OnRedraw = [this] { FDirty = true; };
    Finish();
}

TGameApplication::~TGameApplication() = default;

void TGameApplication::OnBonusIntroEnded() {
    FCharacter->Idle();
    SetMessage(slot::bmInfo);
}

void TGameApplication::DrawCharacter() {
    // The helmet follows the lines and bet on the screen, even before they are staked.
    FMath->FPlayedLines = FLines;
    FMath->FLineBet = FBet;
    FCharacter->Draw();
}

}  // namespace Tabbun

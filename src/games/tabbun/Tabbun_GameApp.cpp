#include "games/tabbun/Tabbun_GameApp.h"

#include "games/tabbun/Tabbun_Bonus.h"
#include "games/tabbun/Tabbun_DblGame.h"
#include "games/tabbun/Tabbun_Math.h"

namespace Tabbun {

namespace {
slot::TSlotParts Parts(const TGameApplication::TMathFactory& math) {
    return {
        .math = math ? math : [](TGameModule* owner, TIOManager* manager) -> std::unique_ptr<TBaseMath> {
            return std::make_unique<TMath>(owner, manager);
        },
        .double_up = [](slot::TSlotGame& game) -> std::unique_ptr<slot::TFeature> {
            return std::make_unique<TDouble>(game);
        },
        .bonus = [](slot::TSlotGame& game) -> std::unique_ptr<slot::TFeature> {
            return std::make_unique<TBonus>(game);
        },
    };
}
}  // namespace

TGameApplication::TGameApplication(TIOManager* io, const TMathFactory& math)
    : slot::TSlotGame(io, kSlot, Parts(math)) {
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

void TGameApplication::DrawScreen() {
    DrawBackground();
    FReels->Draw(FSymbols);
    DrawBonusSymbols();
    DrawNumbers();
    DrawLinePictures();
    DrawLineLamps();
    DrawCharacter();
    FBottomMessage->Draw();
}

}  // namespace Tabbun

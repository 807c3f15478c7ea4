/*
 * Ties the borrowed character to the card game: a new double switches its mode, a deal resets it,
 * the outcome picks its reaction.
 */
#include "games/pelunda/Pelunda_DblGame.h"

#include "games/pelunda/Pelunda_StrawBerry.h"
#include "math/BaseMath.h"

namespace Pelunda {

void TDouble::OnBegin() {
    // Replaces the game's own callback, so the character's frames redraw this screen until
    // TakeCharacterBack sets the other one again.
    FStrawBerry->OnFrame = [this] { FDirty = true; };
    FStrawBerry->SetMode(TStrawBerry::mDouble);
}

void TDouble::OnDeal() { FStrawBerry->Reset(); }

void TDouble::OnResult(uint8_t outcome) {
    switch (outcome) {
        case doWin:
            FStrawBerry->ShowWin();
            break;
        case doTie:
            FStrawBerry->ShowTie();
            break;
        default:
            FStrawBerry->ShowLoss();
            break;
    }
}

void TDouble::DrawScreen() {
    DrawBackground();
    DrawNumbers();
    Cards().Draw();
    DrawPickMarker();
    DrawCharacter();
    DrawBottomMessage();
}

void TDouble::DrawCharacter() { FStrawBerry->Draw(); }

}  // namespace Pelunda

/*
 * Lends the man to the double-up: OnBegin points his redraw callback at this screen, and OnClose
 * gives it back through OnManReturned before sending him idle.
 */
#include "games/ulmarek/Ulmarek_DblGame.h"

#include "math/BaseMath.h"

namespace Ulmarek {

uint8_t TDouble::Phrase(uint8_t outcome) {
    if (outcome == doWin) return 1;
    return outcome == doTie ? 2 : 3;
}

void TDouble::OnBegin() {
    FMan->OnRedraw = [this] { FDirty = true; };
}

void TDouble::OnClose() {
    if (OnManReturned) OnManReturned();
    FMan->Idle();
}

void TDouble::DrawScreen() {
    DrawBackground();
    DrawNumbers();
    FCards->Draw();
    DrawPickMarker();
    FMan->Draw();
    DrawBottomMessage();
}

}  // namespace Ulmarek

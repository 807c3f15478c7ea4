#include "games/fendor/Fendor_DblGame.h"

#include "games/fendor/Fendor_FendorMan.h"
#include "games/fendor/Fendor_GameApp.h"
#include "math/BaseMath.h"

namespace Fendor {

TFendorMan& TDouble::Man() { return *static_cast<TGameApplication&>(Game()).FMan; }

void TDouble::OnBegin() {
    // The man now redraws the double-up; the game takes him back when it ends.
    Man().OnRedraw = [this] { FDirty = true; };
}

void TDouble::OnDeal() { Man().Reset(); }

void TDouble::OnResult(uint8_t outcome) {
    Man().Speak(outcome == doWin   ? TFendorMan::phWon
                : outcome == doTie ? TFendorMan::phTie
                                   : TFendorMan::phLost);
}

void TDouble::OnKey(uint16_t /*key*/) {
    if (!FDemo) Man().Wake();
}

void TDouble::OnDeactivated() { Man().Reset(); }

void TDouble::DrawCharacter() { Man().Draw(); }

}  // namespace Fendor

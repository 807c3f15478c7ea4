/*
 * Assembles the game from the template and its own math, double-up and bonus, and passes spin
 * starts and drawing on to the desk character.
 */
#include "games/kolvat/Kolvat_GameApp.h"

#include "games/kolvat/Kolvat_Bonus.h"
#include "games/kolvat/Kolvat_DblGame.h"
#include "games/kolvat/Kolvat_Math.h"

namespace Kolvat {

TGameApplication::TGameApplication(TIOManager* io)
    : slot::TSlotGame(io, kSlot, slot::PartsOf<TMath, TDouble, TBonus>()) {
    FCharacter = std::make_unique<TKolvatMan>(this);
    // Character frames only set the redraw flag.
    FCharacter->OnFrame = [this] { FDirty = true; };
    Finish();
}

TGameApplication::~TGameApplication() = default;

void TGameApplication::OnSpinStarted() { FCharacter->Reset(); }

void TGameApplication::DrawCharacter() { FCharacter->Draw(); }

}  // namespace Kolvat

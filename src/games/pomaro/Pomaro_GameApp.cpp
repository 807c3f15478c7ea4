/*
 * Builds the game from the slot template with its own mathematics, double-up and bonus, then adds
 * the man, whose redraw requests mark the screen dirty.
 */
#include "games/pomaro/Pomaro_GameApp.h"

#include "games/pomaro/Pomaro_Bonus.h"
#include "games/pomaro/Pomaro_DblGame.h"
#include "games/pomaro/Pomaro_Math.h"

namespace Pomaro {

TGameApplication::TGameApplication(TIOManager* io, const TMathFactory& math)
    : slot::TSlotGame(io, kSlot, slot::PartsOf<TMath, TDouble, TBonus>(math)) {
    FMan = std::make_unique<TMan>(this);
    FMan->OnRedraw = [this] { FDirty = true; };
    Finish();
}

TGameApplication::~TGameApplication() = default;

}  // namespace Pomaro

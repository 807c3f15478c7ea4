/*
 * Assembles the game from the slot template: Parts supplies factories for the math, the double-up
 * and the bonus, and the constructor adds the desk character before calling Finish. The
 * character's frames set FDirty, and the template's hooks reset and draw him.
 */
#include "games/kolvat/Kolvat_GameApp.h"

#include "games/kolvat/Kolvat_Bonus.h"
#include "games/kolvat/Kolvat_DblGame.h"
#include "games/kolvat/Kolvat_Math.h"

namespace Kolvat {

namespace {
// The factories capture nothing and hand ownership of each new object to their caller.
slot::TSlotParts Parts() {
    return {
        .math = [](TGameModule* owner, TIOManager* manager) -> std::unique_ptr<TBaseMath> {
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

TGameApplication::TGameApplication(TIOManager* io) : slot::TSlotGame(io, kSlot, Parts()) {
    FCharacter = std::make_unique<TKolvatMan>(this);
    FCharacter->OnFrame = [this] { FDirty = true; };
    Finish();
}

TGameApplication::~TGameApplication() = default;

// Reset leaves the steam alone, so its rhythm carries on across spins.
void TGameApplication::OnSpinStarted() { FCharacter->Reset(); }

void TGameApplication::DrawCharacter() { FCharacter->Draw(); }

}  // namespace Kolvat

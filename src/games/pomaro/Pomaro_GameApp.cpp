/*
 * Builds the game from the slot template: factories for the mathematics, the double-up and the
 * bonus go to the base constructor, then the man is made and Finish is called.
 */
#include "games/pomaro/Pomaro_GameApp.h"

#include "games/pomaro/Pomaro_Bonus.h"
#include "games/pomaro/Pomaro_DblGame.h"
#include "games/pomaro/Pomaro_Math.h"

namespace Pomaro {

namespace {
// An empty math counts as false, so TMath is made unless the caller passes a factory of its own.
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
    FMan = std::make_unique<TMan>(this);
    // This is the callback that TDouble saves when it borrows the man and puts back afterwards.
    FMan->OnRedraw = [this] { FDirty = true; };
    Finish();
}

TGameApplication::~TGameApplication() = default;

}  // namespace Pomaro

#include "games/kolvat/Kolvat_GameApp.h"

#include "games/kolvat/Kolvat_DblGame.h"
#include "games/kolvat/Kolvat_Math.h"

namespace Kolvat {

TGameApplication::TGameApplication(TIOManager* io)
    : slot::TSlotGame(io, kSlot,
                      {.math = [](TGameModule* owner, TIOManager* manager) -> std::unique_ptr<TBaseMath> {
                           return std::make_unique<TMath>(owner, manager);
                       },
                       .double_up = [](slot::TSlotGame& game) -> std::unique_ptr<slot::TFeature> {
                           return std::make_unique<TDouble>(game);
                       }}) {
    Finish();
}

}  // namespace Kolvat

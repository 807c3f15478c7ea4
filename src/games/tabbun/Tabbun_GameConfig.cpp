// Checks of the configuration that the compiler can make.
#include "games/tabbun/Tabbun_GameConfig.h"

namespace Tabbun {

static_assert(GameConfig.Math.Lines.size() >= 1 && GameConfig.Math.Lines.size() <= 20);
static_assert(GameConfig.Math.Lines.size() <= 100 && GameConfig.Math.PayTable.size() <= 100);
static_assert(GameConfig.Math.SymbolCount > 0 && GameConfig.Math.SymbolCount <= 16);

}  // namespace Tabbun

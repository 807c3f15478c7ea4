// Checks of the configuration that the compiler can make.
#include "games/yaskul/Yaskul_GameConfig.h"

namespace Yaskul {

static_assert(GameConfig.Math.Lines.size() >= 1 && GameConfig.Math.Lines.size() <= 20);
static_assert(GameConfig.Math.Lines.size() <= 100 && GameConfig.Math.PayTable.size() <= 100);
static_assert(GameConfig.Math.SymbolCount > 0 && GameConfig.Math.SymbolCount <= 16);

}  // namespace Yaskul

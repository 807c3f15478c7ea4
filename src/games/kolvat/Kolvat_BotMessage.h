// Game 0's bottom message bar: the template's, on the reference layout.
#pragma once

#include "games/slot/BottomMessage.h"

namespace Kolvat {
using TBottomMessage = slot::TBottomMessage;
}

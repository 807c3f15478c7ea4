// Game 1's bottom message bar: the template's, on the game's own layout (kSlot.message).
#pragma once

#include "games/slot/BottomMessage.h"

namespace Pelunda {
using TBottomMessage = slot::TBottomMessage;
}

// Game 8's bottom message bar: the template's, with the game's number places (kSlot.message).
#pragma once

#include "games/slot/BottomMessage.h"

namespace Pomaro {
using TBottomMessage = slot::TBottomMessage;
}

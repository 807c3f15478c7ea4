// Game 2's bottom message bar: the template's, at the game's places (kSlot.message).
#pragma once

#include "games/slot/BottomMessage.h"

namespace Drovan {
using TBottomMessage = slot::TBottomMessage;
}

// Game 3's bottom message bar: the template's, drawn over its frame at the game's places
// (kSlot.message).
#pragma once

#include "games/slot/BottomMessage.h"

namespace Tabbun {
using TBottomMessage = slot::TBottomMessage;
}

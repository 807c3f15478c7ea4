// Game 3's help pages: the template's five pages with the game's refresh delay (kSlot.help).
#pragma once

#include "games/slot/Help.h"

namespace Tabbun {
using THelp = slot::THelp;
}

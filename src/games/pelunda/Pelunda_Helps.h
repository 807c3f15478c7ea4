// Game 1's help pages: the template's five pages, refreshed every 10 ticks (kSlot.help).
#pragma once

#include "games/slot/Help.h"

namespace Pelunda {
using THelp = slot::THelp;
}

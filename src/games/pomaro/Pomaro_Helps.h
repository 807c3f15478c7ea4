// Game 8's help pages: the template's five pages, with the game's delays (kSlot.help).
#pragma once

#include "games/slot/Help.h"

namespace Pomaro {
using THelp = slot::THelp;
}

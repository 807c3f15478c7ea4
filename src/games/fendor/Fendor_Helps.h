// Game 5's help pages: the template's pages, six of them, with the game's delays (kSlot.help).
#pragma once

#include "games/slot/Help.h"

namespace Fendor {
using THelp = slot::THelp;
}

// Game 4's help pages: the template's five pages, refreshed 10 ticks after the blank phase.
#pragma once

#include "games/slot/Help.h"

namespace Ulmarek {
using THelp = slot::THelp;
}

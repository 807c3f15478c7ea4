// Game 0's help pages: the template's five pages.
#pragma once

#include "games/slot/Help.h"

namespace Kolvat {
using THelp = slot::THelp;
}

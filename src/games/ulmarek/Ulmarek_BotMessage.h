// Game 4's bottom message bar: the template's, 16 pixels higher (Ulmarek_GameApp's configuration).
#pragma once

#include "games/slot/BottomMessage.h"

namespace Ulmarek {
using TBottomMessage = slot::TBottomMessage;
}

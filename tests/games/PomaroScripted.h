// Game 8's mathematics with scripted bonus draws, for the tests that need a given dolphin, shark or
// ham: the listed draws come out first, then the math's own.
#pragma once

#include "ScriptedDraws.h"
#include "games/pomaro/Pomaro_GameConfig.h"

namespace pomaro_test {
using ScriptedMath = game_test::ScriptedDraws<Pomaro::GameConfig>;
}

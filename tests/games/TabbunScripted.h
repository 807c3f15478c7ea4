// Game 3's mathematics with scripted bonus draws, for the tests that need a given banana, knock or
// super prize: the listed draws come out first, then the math's own.
#pragma once

#include "ScriptedDraws.h"
#include "games/tabbun/Tabbun_GameConfig.h"

namespace tabbun_test {
using ScriptedMath = game_test::ScriptedDraws<Tabbun::GameConfig>;
}

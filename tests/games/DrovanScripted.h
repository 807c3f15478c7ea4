// Game 2's math with scripted bonus and super draws, for the game's tests and its session test.
#pragma once

#include "ScriptedDraws.h"
#include "games/drovan/Drovan_GameConfig.h"

namespace drovan_test {
using ScriptedMath = game_test::ScriptedDraws<Drovan::GameConfig>;
}

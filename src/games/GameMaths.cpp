/*
 * Checks a game id against the registry, then calls that entry's mathematics factory.
 */
#include "games/GameMaths.h"

#include "engine/Errors.h"

namespace games {

std::unique_ptr<TBaseMath> CreateMath(int id, TGameModule* owner, TIOManager* io) {
    CheckIndex(id, game_count, "game");
    return Games()[static_cast<size_t>(id)].CreateMath(owner, io);
}

}  // namespace games

// The registry of games: one descriptor per game, in id order. Everything that lists the games
// reads it: the core's module factories, the mathematics factory, the art generator and the
// simulator. A game joins by adding its one entry in GameRegistry.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "art/ArtTable.h"
#include "games/GameConfig.h"
#include "games/slot/SlotConfig.h"
#include "math/MathConfig.h"

class TBaseMath;
class TGameModule;
class TIOManager;

namespace games {

inline constexpr int game_count = 9;
// Most art tables one game has (its main screen, double-up, bonus, character, ...).
inline constexpr size_t art_table_capacity = 8;

// A new mathematics object of the game, owned by owner (or none) on the IO manager io (or none).
using TMathFactory = std::unique_ptr<TBaseMath> (*)(TGameModule* owner, TIOManager* io);
// A new module of the game on the IO manager; the core sets its archive name afterwards.
using TModuleFactory = std::unique_ptr<TGameModule> (*)(TIOManager* io);

// One game's descriptor: its configuration (identity, screen and numbers), its factories and its
// art. An entry gives Config, CreateMath and, once the game has them, CreateModule, Slot, Art and
// Previews; the registry fills in the rest from Config. Config and CreateMath have no default, so
// an entry without them draws the compiler's missing-initializer warning.
struct TGameInfo {
    const TGameConfig* Config;
    TMathFactory CreateMath;
    // nullptr while this build has no module for the game: the core then leaves it out.
    TModuleFactory CreateModule = nullptr;
    // The slot template's configuration of the game's main screen (layout, timers, lines, sounds);
    // its identity and screen agree with Config's (the registry checks it).
    std::optional<slot::SlotConfig> Slot{};
    // The game's art tables and previews for the art generator (empty while it has no module); the
    // tables in use come first, the rest stay empty.
    std::array<std::span<const artgen::Art>, art_table_capacity> Art{};
    std::span<const artgen::Preview> Previews{};

    // Copied from Config.
    int32_t Id = 0;
    const char* Name = "";
    const char* FileName = "";  // the game's archive, "Kolvat.dat"
    const char* Version = "";   // the version text of the start-up banner
    TScreenSize Screen{};
    const math::TMathConfig* Math = nullptr;
};

// The games in id order (0 Kolvat .. 8 Pomaro).
const std::array<TGameInfo, game_count>& Games();
// The game with this id (0..8) or name (any letter case); nullptr when there is none.
const TGameInfo* FindGame(std::string_view id_or_name);

}  // namespace games

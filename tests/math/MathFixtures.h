// Small fixtures for the mathematics tests.
#pragma once

#include <memory>
#include <string>

#include "games/GameMaths.h"
#include "math/BaseMath.h"
#include "math/Random.h"

namespace mathtest {

// A game's mathematics with no IO manager, seeded, playing `lines` lines at `bet`.
inline std::unique_ptr<TBaseMath> Game(int id, int32_t lines = 9, int32_t bet = 1, uint32_t seed = 12345) {
    auto m = games::CreateMath(id, nullptr, nullptr);
    RandSeed = seed;
    m->FPlayedLines = lines;
    m->FLineBet = bet;
    return m;
}

// A screen written as 15 symbols row by row, top row first ("0 3 4 ..." with A..D for 10..13).
inline TScreen Screen(const std::string& text) {
    TScreen screen{};
    size_t i = 0;
    for (const char c : text) {
        if (c == ' ') continue;
        screen.at(i++) = static_cast<uint8_t>(c <= '9' ? c - '0' : c - 'A' + 10);
    }
    if (i != screen.size()) throw std::logic_error("a screen has 15 symbols");
    return screen;
}

// Steps of the generator between two states (bounded).
inline int DrawsBetween(uint32_t from, uint32_t to, int limit = 100000) {
    for (int n = 0; n < limit; ++n) {
        if (from == to) return n;
        from = from * 134775813u + 1u;
    }
    return -1;
}

}  // namespace mathtest

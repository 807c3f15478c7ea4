// The evaluation rules followed literally, line by line, with no precomputed tables: the yardstick
// the speed of TBaseMath::Evaluate and of the simulator's draws is measured against, in the same
// run on the same core. It stays this plain on purpose; a test keeps it equal to Evaluate.
#pragma once

#include <array>
#include <cstdint>

#include "math/BaseMath.h"
#include "math/Random.h"

namespace reference {

// The run followed from one end of a line: s holds the line's five symbols in the run's order.
inline void FollowRun(const TBaseMath& m, const uint8_t* s, int32_t& symbol, int32_t& count) {
    symbol = s[0];
    count = 0;
    for (int j = 0; j < math::reel_count; ++j) {
        const int32_t x = s[j];
        if (x == symbol) {
            ++count;
        } else if (x == m.FWild && m.FWildFor[static_cast<size_t>(symbol)]) {
            ++count;
        } else if (j < 3 && symbol == m.FWild && m.FWildFor[static_cast<size_t>(x)]) {
            ++count;
            symbol = x;
        } else {
            break;
        }
    }
}

// The multiplier of the first pay-table entry with this symbol and count, or -1.
inline int32_t PayLookup(const TBaseMath& m, int32_t symbol, int32_t count) {
    for (int32_t i = 0; i < m.FPayCount; ++i) {
        const math::TPayEntry& e = m.FPayTable[static_cast<size_t>(i)];
        if (e.Symbol == symbol && e.Count == count) return e.Multiplier;
    }
    return -1;
}

// Evaluates screen with m's lines, pay table, symbol roles, FPlayedLines and FLineBet.
inline void Evaluate(const TBaseMath& m, const TScreen& screen, TSpinResult& result) {
    result = TSpinResult{};
    result.Screen = screen;

    // The standing run of every defined line.
    struct TLineRun {
        int32_t Symbol = 0, Count = 0;
        bool Right = false;
    };
    std::array<TLineRun, TBaseMath::table_capacity> runs{};
    for (int32_t l = 0; l < m.FLineCount; ++l) {
        uint8_t s[math::reel_count];
        uint8_t reversed[math::reel_count];
        for (int r = 0; r < math::reel_count; ++r) {
            s[r] = screen[math::Cell(m.FLineShapes[static_cast<size_t>(l)][static_cast<size_t>(r)], r)];
            reversed[math::reel_count - 1 - r] = s[r];
        }
        TLineRun left, right;
        FollowRun(m, s, left.Symbol, left.Count);
        FollowRun(m, reversed, right.Symbol, right.Count);
        right.Right = true;
        runs[static_cast<size_t>(l)] =
            PayLookup(m, right.Symbol, right.Count) > PayLookup(m, left.Symbol, left.Count) ? right : left;
    }

    // Wins in pay-table order, then line order, at most 20.
    for (int32_t e = 0; e < m.FPayCount; ++e) {
        const math::TPayEntry& entry = m.FPayTable[static_cast<size_t>(e)];
        for (int32_t l = 0; l < m.FLineCount; ++l) {
            const TLineRun& run = runs[static_cast<size_t>(l)];
            if (run.Symbol != entry.Symbol || run.Count != entry.Count) continue;
            if (l >= m.FPlayedLines || result.WinCount >= TBaseMath::max_wins) continue;
            result.WinLines[result.WinCount] = static_cast<uint8_t>(l);
            result.WinEntries[result.WinCount] = static_cast<uint8_t>(e);
            ++result.WinCount;
            result.Win += entry.Multiplier * m.FLineBet;
            for (int j = 0; j < run.Count; ++j) {
                const int reel = run.Right ? math::reel_count - 1 - j : j;
                result.WinCells[math::Cell(m.FLineShapes[static_cast<size_t>(l)][static_cast<size_t>(reel)],
                                           reel)] = 1;
            }
        }
    }

    int bonus = 0, feature_b = 0, feature_c = 0;
    for (const uint8_t s : screen) {
        if (s == m.FBonusSymbol) ++bonus;
        if (s == m.FFeatureSymbolB) ++feature_b;
        if (s == m.FFeatureSymbolC) ++feature_c;
    }
    result.Bonus = bonus >= 3;
    result.TwoBonus = bonus == 2;
    result.FeatureB = feature_b >= 3;
    result.FeatureC = feature_c >= 3;
}

// A reel draw as TBaseMath::DrawReels makes it, on its own reel positions: each reel advances by
// Random(11) + 15 x (reel + 1) + 2 modulo 225 and shows three symbols of its strip.
struct TDraw {
    std::array<int32_t, math::reel_count> Pos{};
    TScreen Screen{};
    TSpinResult Result;

    void Next(const TBaseMath& m) {
        for (int i = 0; i < math::reel_count; ++i) {
            auto& pos = Pos[static_cast<size_t>(i)];
            pos = (pos + Random(11) + 15 * (i + 1) + 2) % math::strip_length;
            const auto& strip = m.FStrips[static_cast<size_t>(i)];
            Screen[math::Cell(2, i)] = strip[static_cast<size_t>(pos)];
            Screen[math::Cell(1, i)] = strip[static_cast<size_t>((pos + 1) % math::strip_length)];
            Screen[math::Cell(0, i)] = strip[static_cast<size_t>((pos + 2) % math::strip_length)];
        }
        Evaluate(m, Screen, Result);
    }
};

}  // namespace reference

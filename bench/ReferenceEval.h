// The evaluation rules followed literally, line by line, with no precomputed tables: the yardstick
// the speed of TBaseMath::Evaluate and of the simulator's draws is measured against, in the same
// run on the same core. It stays this plain on purpose; a test keeps it equal to Evaluate.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>

#include "math/BaseMath.h"
#include "math/Random.h"

namespace reference {

// A game's rules in plain form: its lines, its pay table indexed by symbol and count (the first
// entry of each pair, as the rules read it), its wild and its symbol roles.
struct TRules {
    int32_t Lines = 0, Played = 0, LineBet = 0;
    std::array<math::TLineShape, TBaseMath::table_capacity> Shapes{};
    int32_t PayCount = 0;
    std::array<math::TPayEntry, TBaseMath::table_capacity> Pay{};
    // First pay-table entry with (symbol, count), -1 for none, and each entry's next one with the
    // same symbol and count: the pay table grouped by run.
    std::array<std::array<int16_t, 6>, 256> First{};
    std::array<int16_t, TBaseMath::table_capacity> Next{};
    int32_t Wild = 0;
    std::bitset<256> WildFor;
    int32_t BonusSymbol = 0, FeatureB = 0, FeatureC = 0;

    explicit TRules(const TBaseMath& m)
        : Lines(m.FLineCount),
          Played(m.FPlayedLines),
          LineBet(m.FLineBet),
          Shapes(m.FLineShapes),
          PayCount(m.FPayCount),
          Pay(m.FPayTable),
          Wild(m.FWild),
          WildFor(m.FWildFor),
          BonusSymbol(m.FBonusSymbol),
          FeatureB(m.FFeatureSymbolB),
          FeatureC(m.FFeatureSymbolC) {
        for (auto& row : First) row.fill(-1);
        Next.fill(-1);
        for (int32_t i = PayCount - 1; i >= 0; --i) {
            const math::TPayEntry& e = Pay[static_cast<size_t>(i)];
            if (e.Symbol < 0 || e.Symbol > 255 || e.Count < 0 || e.Count > 5) continue;
            int16_t& first = First[static_cast<size_t>(e.Symbol)][static_cast<size_t>(e.Count)];
            Next[static_cast<size_t>(i)] = first;
            first = static_cast<int16_t>(i);
        }
    }

    int32_t PayLookup(int32_t symbol, int32_t count) const {
        const int16_t e = First[static_cast<size_t>(symbol)][static_cast<size_t>(count)];
        return e < 0 ? -1 : Pay[static_cast<size_t>(e)].Multiplier;
    }

    // The run followed from one end of a line: s holds the line's five symbols in the run's order.
    void FollowRun(const uint8_t* s, int32_t& symbol, int32_t& count) const {
        symbol = s[0];
        count = 0;
        for (int j = 0; j < math::reel_count; ++j) {
            const int32_t x = s[j];
            if (x == symbol) {
                ++count;
            } else if (x == Wild && WildFor[static_cast<size_t>(symbol)]) {
                ++count;
            } else if (j < 3 && symbol == Wild && WildFor[static_cast<size_t>(x)]) {
                ++count;
                symbol = x;
            } else {
                break;
            }
        }
    }

    // Evaluates a screen line by line.
    void Evaluate(const TScreen& screen, TSpinResult& result) const {
        result = TSpinResult{};
        result.Screen = screen;

        struct TWin {
            int32_t Entry = 0, Line = 0, Count = 0;
            bool Right = false;
        };
        std::array<TWin, TBaseMath::table_capacity * 2> wins;
        int found = 0;
        const int32_t lines = std::min(Lines, Played);
        for (int32_t l = 0; l < lines; ++l) {
            uint8_t s[math::reel_count];
            uint8_t reversed[math::reel_count];
            for (int r = 0; r < math::reel_count; ++r) {
                s[r] = screen[math::Cell(Shapes[static_cast<size_t>(l)][static_cast<size_t>(r)], r)];
                reversed[math::reel_count - 1 - r] = s[r];
            }
            int32_t symbol, count, right_symbol, right_count;
            FollowRun(s, symbol, count);
            FollowRun(reversed, right_symbol, right_count);
            // The right run stands only when it pays strictly more.
            const bool right = PayLookup(right_symbol, right_count) > PayLookup(symbol, count);
            if (right) {
                symbol = right_symbol;
                count = right_count;
            }
            // Every entry with the run's symbol and count pays, in table order.
            for (int32_t e = First[static_cast<size_t>(symbol)][static_cast<size_t>(count)]; e >= 0;
                 e = Next[static_cast<size_t>(e)]) {
                if (found < static_cast<int>(wins.size()))
                    wins[static_cast<size_t>(found++)] = {e, l, count, right};
            }
        }
        // Pay-table order, then line order; at most 20 are taken.
        for (int i = 1; i < found; ++i) {
            const TWin w = wins[static_cast<size_t>(i)];
            int j = i;
            for (; j > 0 && wins[static_cast<size_t>(j - 1)].Entry > w.Entry; --j)
                wins[static_cast<size_t>(j)] = wins[static_cast<size_t>(j - 1)];
            wins[static_cast<size_t>(j)] = w;
        }
        for (int i = 0; i < found && i < TBaseMath::max_wins; ++i) {
            const TWin& w = wins[static_cast<size_t>(i)];
            result.WinLines[result.WinCount] = static_cast<uint8_t>(w.Line);
            result.WinEntries[result.WinCount] = static_cast<uint8_t>(w.Entry);
            ++result.WinCount;
            result.Win += Pay[static_cast<size_t>(w.Entry)].Multiplier * LineBet;
            for (int j = 0; j < w.Count; ++j) {
                const int reel = w.Right ? math::reel_count - 1 - j : j;
                result.WinCells[math::Cell(Shapes[static_cast<size_t>(w.Line)][static_cast<size_t>(reel)],
                                           reel)] = 1;
            }
        }

        int bonus = 0, feature_b = 0, feature_c = 0;
        for (const uint8_t s : screen) {
            if (s == BonusSymbol) ++bonus;
            if (s == FeatureB) ++feature_b;
            if (s == FeatureC) ++feature_c;
        }
        result.Bonus = bonus >= 3;
        result.TwoBonus = bonus == 2;
        result.FeatureB = feature_b >= 3;
        result.FeatureC = feature_c >= 3;
    }
};

// Evaluates screen with m's lines, pay table, symbol roles, FPlayedLines and FLineBet.
inline void Evaluate(const TBaseMath& m, const TScreen& screen, TSpinResult& result) {
    TRules(m).Evaluate(screen, result);
}

// A reel draw as TBaseMath::DrawReels makes it, on its own reel positions: each reel advances by
// Random(11) + 15 x (reel + 1) + 2 modulo 225 and shows three symbols of its strip.
struct TDraw {
    explicit TDraw(const TBaseMath& m) : Rules(m) {}
    TRules Rules;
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
        Rules.Evaluate(Screen, Result);
    }
};

}  // namespace reference

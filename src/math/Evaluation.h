// Precomputed lookups for the win evaluation. The line rules (left and right runs, the wild rules,
// which run stands) depend only on the five symbols of a line, so every five-symbol combination of
// the game's symbols is resolved once into its standing run; an evaluation then costs one table
// read per line. Results are exactly those of the rules, which Resolve applies directly.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include "math/MathConfig.h"

namespace math {

// Lookups by symbol * 6 + count, for every byte value of a symbol.
inline constexpr size_t run_lookup_size = size_t{256} * 6;
using TRunLookup = std::array<int32_t, run_lookup_size>;

// The run a line pays: Count of Symbol, counted from reel 0 (left) or from reel 4 (right).
struct TStandingRun {
    uint8_t Symbol = 0;
    uint8_t Count = 0;
    bool Right = false;
};

struct TEvalTable {
    // Symbols below Radix (at most 16) use RunTable; a line showing any other symbol is resolved
    // directly.
    int32_t Radix = 1;
    // Standing run per combination s0..s4 (key = s0 * R^4 + ... + s4): bits 0-2 the count,
    // bits 3-6 the symbol, bit 7 set for a right run.
    std::shared_ptr<const std::vector<uint8_t>> RunTable;
    // PayLookup by symbol * 6 + count (-1 for none).
    TRunLookup Multiplier{};
    // First pay-table entry with (symbol, count), by symbol * 6 + count; -1 for none.
    std::array<int16_t, run_lookup_size> EntryHead{};
    // EntryHead by run-table code (bits 0-6: symbol * 8 + count).
    std::array<int16_t, 128> CodeEntry{};
    // The next entry with the same symbol and count, -1 for none.
    std::array<int16_t, 100> EntryNext{};
    // Screen cells of each line along reels 0..4.
    std::array<std::array<uint8_t, reel_count>, 100> LineCells{};
    // Role bits per symbol: 1 bonus symbol, 2 feature symbol B, 4 feature symbol C, and 8 for a
    // symbol at or above Radix.
    std::array<uint8_t, 256> Roles{};
    // Wild data, for the direct path.
    int32_t Wild = -1;
    std::bitset<256> WildFor;

    // The standing run of a line showing s[0..4] on reels 0..4, by the rules.
    TStandingRun Resolve(const uint8_t* s) const;
};

// Follows one run along five symbols given in the run's own order.
void FollowRun(const uint8_t* s, int32_t wild, const std::bitset<256>& wild_for, uint8_t& symbol,
               uint8_t& count);

// The run table for the given radix, wild rules and multipliers; shared between all objects with
// the same rules (built once per process and rules).
std::shared_ptr<const std::vector<uint8_t>> SharedRunTable(int32_t radix, int32_t wild,
                                                           const std::bitset<256>& wild_for,
                                                           const TRunLookup& multiplier);

}  // namespace math

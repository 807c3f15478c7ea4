// Precomputed lookups for the win evaluation. The line rules (left and right runs, the wild rules,
// which run stands) depend only on the five symbols of a line, so every five-symbol combination of
// the game's symbols is resolved once into its standing run; an evaluation then costs one table
// read per line. What a run pays and which cells it marks, the columns each reel position shows,
// their symbol roles and their share of the lines' table keys are precomputed too, so a reel draw
// is evaluated with table reads and additions only. Results are exactly those of the rules, which
// Resolve applies directly.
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

// The counts of the symbol roles over some cells, one byte each: the bonus symbol, feature
// symbols B and C, and symbols at or above the run table's radix. Sums of these words never carry
// from one byte into the next (at most 15 cells).
inline constexpr uint32_t role_bonus = 1u, role_feature_b = 1u << 8, role_feature_c = 1u << 16,
                          role_outside = 1u << 24;
inline constexpr uint32_t RoleCount(uint32_t roles, int byte) { return (roles >> (8 * byte)) & 0xFFu; }

// One reel at one strip position: the symbols of its rows, top first, and their role counts.
struct TColumn {
    std::array<uint8_t, row_count> Rows{};
    uint32_t Roles = 0;
};

// An evaluation reduced to what the simulator and the regulation read, with what it takes to list
// the wins later: the standing run code of every played line.
struct TCompactResult {
    // Sum of the multipliers of every win (times the bet per line gives the win).
    int32_t Multiplier = 0;
    // Wins found (may exceed the 20 a result lists; then Full is set).
    int32_t Wins = 0;
    uint32_t Roles = 0;
    // Win cells, bit i for screen index i (the reel draws leave them to be made from the codes).
    uint32_t Cells = 0;
    // The fast path could not evaluate this screen exactly (a symbol outside the run table, or
    // more than 20 wins): the result is a complete evaluation kept elsewhere.
    bool Full = false;
    // Run codes of the played lines (see TEvalTable::RunTable), kept by the evaluator; or, when
    // null, the lines' run-table keys, line l's at Keys[l * key_stride], to read the codes from.
    const uint8_t* Codes = nullptr;
    const uint32_t* Keys = nullptr;
    static constexpr size_t key_stride = 16;
};

// Consecutive reel draws evaluated ahead, for the simulator: draw k starts from generator state
// Seeds[k] and reel positions Pos[k] and leaves Seeds[k + 1] and Pos[k + 1]. A draw is taken only
// while the generator and the reels are where the previous draw left them, so any other use of
// the generator in between discards the rest.
struct TDrawBatch {
    static constexpr int size = 16;
    static constexpr int max_lines = 100;
    int Count = 0;
    int Next = 0;
    uint64_t Generation = 0;
    int32_t Lines = 0;
    std::array<uint32_t, size + 1> Seeds{};
    std::array<std::array<int32_t, reel_count>, size + 1> Pos{};
    // Per draw: its multiplier sum in bits 0-31 and its number of wins from bit 48 (as
    // TEvalTable::PackedWins), and its role counts.
    std::array<uint64_t, size> Sums{};
    std::array<uint32_t, size> Roles{};
    // The run-table keys of every line of every draw: Keys[line][draw].
    alignas(64) std::array<std::array<uint32_t, size>, max_lines> Keys{};
    static_assert(TCompactResult::key_stride == size);
};

// A batch's generator states and reel positions are computed with the processor's vector
// instructions where it has them, else the portable way; both give the same batches. Selects the
// vector way (when the processor has it) or the portable one; returns the previous choice.
bool UseVectorPositions(bool on);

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
    // Per run code: the sum of the multipliers of every entry the run pays, how many entries, and
    // its slot in LineMask: 0 when it pays nothing, else its count + 6 for a right run.
    struct TCodeInfo {
        int32_t Multiplier = 0;
        uint16_t Wins = 0;
        uint16_t Slot = 0;
    };
    std::array<TCodeInfo, 256> Codes{};
    // The cells a paying run marks on each line, by slot.
    std::array<std::array<uint16_t, 12>, 100> LineMask{};
    // Role counts of one cell per symbol.
    std::array<uint32_t, 256> Roles{};
    // Per reel and strip position: the column shown and the run-table key parts of its rows
    // (symbol x Radix^(4 - reel)), rows top first.
    std::array<std::array<TColumn, strip_length>, reel_count> Columns{};
    // The fourth of a position's words is its column's role counts, read with the parts.
    std::array<std::array<std::array<uint32_t, 4>, strip_length>, reel_count> KeyParts{};
    // Per reel and strip position: the screen bytes its column fills (cell row x 5 + reel) as two
    // little-endian words, the other bytes 0, so the five reels' words OR'd together are the screen.
    std::array<std::array<std::array<uint64_t, 2>, strip_length>, reel_count> ScreenParts{};
    // Every strip symbol is below Radix: no draw needs the direct path for its symbols.
    bool StripsInRadix = true;
    // Rows of each line along reels 0..4, and the same as byte offsets into a batch's key parts,
    // laid out [reel x 4 + row][draw] (see TDrawBatch).
    std::array<std::array<uint8_t, reel_count>, 100> LineRows{};
    std::array<std::array<uint16_t, reel_count>, 100> LineParts{};
    // Per run code, for sums of many codes in one add: the multiplier sum in bits 0-31 and the
    // number of entries from bit 48 (carries out of the low half stay in bits 32-47 for up to
    // 65535 lines); and the code's slot in LineMask.
    std::array<uint64_t, 256> PackedWins{};
    std::array<uint8_t, 256> Slot{};
    // Wild data, for the direct path.
    int32_t Wild = -1;
    std::bitset<256> WildFor;

    // The standing run of a line showing s[0..4] on reels 0..4, by the rules.
    TStandingRun Resolve(const uint8_t* s) const;

    // The taken wins of a compact result in order (pay-table entry, then line), at most 20:
    // lines and entries into the given arrays; returns how many.
    int ListWins(const uint8_t* codes, int32_t lines, uint8_t* win_lines, uint8_t* win_entries) const;
    // Distinguishes tables built at different times (a batch evaluated with an older one is void).
    uint64_t Generation = 0;
    // Adds one line's run code to a compact result.
    void AddLine(TCompactResult& c, int32_t line, uint8_t code) const {
        const TCodeInfo& info = Codes[code];
        c.Multiplier += info.Multiplier;
        c.Wins += info.Wins;
        c.Cells |= LineMask[static_cast<size_t>(line)][info.Slot];
    }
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

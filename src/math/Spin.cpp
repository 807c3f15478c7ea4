// The reel draw, the win evaluation and the initial screen of TBaseMath.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KALVERO_AVX2_POSITIONS 1
#endif

#include "math/BaseMath.h"
#include "math/Evaluation.h"
#include "math/Random.h"

using math::cell_count;
using math::reel_count;
using math::row_count;
using math::strip_length;

// The batch evaluation is compiled twice on x86-64, once for AVX2 (eight lanes where the baseline
// has four), and the loader picks the one the processor runs; elsewhere once, for the baseline.
#ifdef KALVERO_AVX2_POSITIONS
#define KALVERO_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KALVERO_VECTOR_CLONES
#endif

namespace {

// Must match the multiplier in Random, since FillDrawBatch steps the generator itself instead of
// calling it.
constexpr uint32_t lcg_multiplier = 134775813u;

// The generator advanced by five steps at once: S := S x A5 + C5.
constexpr uint32_t lcg_multiplier5 = [] {
    uint32_t a = 1;
    for (int i = 0; i < reel_count; ++i) a *= lcg_multiplier;
    return a;
}();
constexpr uint32_t lcg_increment5 = [] {
    uint32_t c = 0;
    for (int i = 0; i < reel_count; ++i) c = c * lcg_multiplier + 1u;
    return c;
}();

// Numbers each built table, so that TakeBatchedDraw recognises a batch made from an earlier one as
// stale; atomic so that builds on several threads get different numbers.
std::atomic<uint64_t> table_generation{0};

constexpr int batch_size = math::TDrawBatch::size;

// The generator's state S(k) after k steps from S(0) is a_k x S(0) + c_k. Draw d of a batch takes
// the states S(5d + 1) .. S(5d + 5), one per reel: by reel and draw, those a_k and c_k, so every
// state of a batch comes straight from the state it starts with.
struct TBatchJumps {
    std::array<std::array<uint32_t, batch_size>, reel_count> Mul{}, Add{};
};
constexpr TBatchJumps batch_jumps = [] {
    TBatchJumps j;
    uint32_t a = 1, c = 0;
    for (int k = 1; k <= reel_count * batch_size; ++k) {
        a *= lcg_multiplier;
        c = c * lcg_multiplier + 1u;
        const auto d = static_cast<size_t>((k - 1) / reel_count);
        const auto r = static_cast<size_t>((k - 1) % reel_count);
        j.Mul[r][d] = a;
        j.Add[r][d] = c;
    }
    return j;
}();

// A reel's fixed part of its step: Random(11) + 15 x (reel + 1) + 2.
constexpr int32_t StepBase(int r) { return 15 * (r + 1) + 2; }

// A batch's positions before wrapping are below 225 + 16 steps of at most 87; below that bound,
// x mod 225 is x - 225 x ((x x 4661) >> 20), without a division.
constexpr int32_t unwrapped_bound = strip_length + batch_size * (10 + StepBase(reel_count - 1));
constexpr uint32_t wrap_multiplier = 4661, wrap_shift = 20;
static_assert([] {
    for (uint32_t x = 0; x < unwrapped_bound; ++x)
        if ((x * wrap_multiplier) >> wrap_shift != x / strip_length) return false;
    return true;
}());

#ifdef KALVERO_AVX2_POSITIONS
// Runs in a static constructor, so the processor's features are read here first.
const bool has_avx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#else
constexpr bool has_avx2 = false;
#endif
std::atomic<bool> vector_positions{has_avx2};

// The batch's generator states, positions, transposed key parts (parts[reel x 4 + row][draw]) and
// role counts, one draw after the other: the portable way.
void BatchPositionsPortable(const math::TEvalTable& t, math::TDrawBatch& b, uint32_t (*parts)[batch_size],
                            uint32_t* roles) {
    uint32_t state[reel_count];
    int32_t pos[reel_count];
    uint32_t s = b.Seeds[0];
    for (int r = 0; r < reel_count; ++r) {
        state[r] = s = s * lcg_multiplier + 1u;
        pos[r] = b.Pos[0][static_cast<size_t>(r)];
    }
    // Five chains that advance five steps at a time, independent of each other.
    for (int d = 0; d < batch_size; ++d) {
        b.Seeds[static_cast<size_t>(d) + 1] = state[reel_count - 1];
        roles[d] = 0;
#pragma GCC unroll 5
        for (int r = 0; r < reel_count; ++r) {
            const int32_t step = static_cast<int32_t>((uint64_t{11} * state[r]) >> 32) + StepBase(r);
            int32_t p = pos[r] + step;
            if (p >= strip_length) p -= strip_length;
            pos[r] = p;
            b.Pos[static_cast<size_t>(d) + 1][static_cast<size_t>(r)] = p;
            const auto& kp = t.KeyParts[static_cast<size_t>(r)][static_cast<size_t>(p)];
            parts[r * 4 + 0][d] = kp[0];
            parts[r * 4 + 1][d] = kp[1];
            parts[r * 4 + 2][d] = kp[2];
            roles[d] += kp[row_count];
            state[r] = state[r] * lcg_multiplier5 + lcg_increment5;
        }
    }
}

#ifdef KALVERO_AVX2_POSITIONS
// The same with AVX2, eight draws to a register: every state from the batch's first by its jump,
// the steps' high products, the positions as running sums of the steps wrapped once, and the key
// parts of eight draws of a reel read as rows of a 4 x 4 block and transposed.
[[gnu::target("avx2")]] void BatchPositionsAvx2(const math::TEvalTable& t, math::TDrawBatch& b,
                                                uint32_t (*parts)[batch_size], uint32_t* roles) {
    static_assert(batch_size == 16);
    const __m256i seed = _mm256_set1_epi32(static_cast<int>(b.Seeds[0]));
    const __m256i eleven = _mm256_set1_epi32(11);
    const __m256i strip = _mm256_set1_epi32(strip_length);
    const __m256i wrap = _mm256_set1_epi32(static_cast<int>(wrap_multiplier));
    alignas(32) int32_t pos[reel_count][batch_size];
#pragma GCC unroll 5
    for (int r = 0; r < reel_count; ++r) {
        __m256i x[2];
#pragma GCC unroll 2
        for (int h = 0; h < 2; ++h) {
            const auto* mul = reinterpret_cast<const __m256i*>(batch_jumps.Mul[static_cast<size_t>(r)].data() + 8 * h);
            const auto* add = reinterpret_cast<const __m256i*>(batch_jumps.Add[static_cast<size_t>(r)].data() + 8 * h);
            const __m256i state =
                _mm256_add_epi32(_mm256_mullo_epi32(seed, _mm256_loadu_si256(mul)), _mm256_loadu_si256(add));
            if (r == reel_count - 1)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(b.Seeds.data() + 1 + 8 * h), state);
            // (11 x state) >> 32 for the even lanes and the odd ones, each a 64-bit product.
            const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(state, eleven), 32);
            const __m256i odd = _mm256_mul_epu32(_mm256_srli_epi64(state, 32), eleven);
            __m256i step = _mm256_add_epi32(_mm256_blend_epi32(even, odd, 0xAA), _mm256_set1_epi32(StepBase(r)));
            // Running sums within each half, then the low half's last carried into the high half.
            step = _mm256_add_epi32(step, _mm256_slli_si256(step, 4));
            step = _mm256_add_epi32(step, _mm256_slli_si256(step, 8));
            const __m256i last = _mm256_shuffle_epi32(step, 0xFF);
            x[h] = _mm256_add_epi32(step, _mm256_permute2x128_si256(last, last, 0x08));
        }
        x[0] = _mm256_add_epi32(x[0], _mm256_set1_epi32(b.Pos[0][static_cast<size_t>(r)]));
        x[1] = _mm256_add_epi32(x[1], _mm256_permutevar8x32_epi32(x[0], _mm256_set1_epi32(7)));
#pragma GCC unroll 2
        for (int h = 0; h < 2; ++h) {
            const __m256i q = _mm256_srli_epi32(_mm256_mullo_epi32(x[h], wrap), static_cast<int>(wrap_shift));
            const __m256i p = _mm256_sub_epi32(x[h], _mm256_mullo_epi32(q, strip));
            _mm256_store_si256(reinterpret_cast<__m256i*>(&pos[r][8 * h]), p);
        }
    }
    // The positions are read back from memory as scalars: loads, where taking each lane out of its
    // register (which the compiler would do, knowing the values) costs twice the operations.
    asm volatile("" ::: "memory");
    __m256i role_sum[2] = {_mm256_setzero_si256(), _mm256_setzero_si256()};
#pragma GCC unroll 5
    for (int r = 0; r < reel_count; ++r) {
        const auto& kp = t.KeyParts[static_cast<size_t>(r)];
#pragma GCC unroll 2
        for (int h = 0; h < 2; ++h) {
            __m256i v[4];
#pragma GCC unroll 4
            for (int j = 0; j < 4; ++j) {
                const auto d = static_cast<size_t>(8 * h + j);
                b.Pos[d + 1][static_cast<size_t>(r)] = pos[r][d];
                b.Pos[d + 5][static_cast<size_t>(r)] = pos[r][d + 4];
                const auto p0 = static_cast<uint32_t>(pos[r][d]), p1 = static_cast<uint32_t>(pos[r][d + 4]);
                const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kp[p0].data()));
                const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kp[p1].data()));
                v[j] = _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
            }
            // v[j] holds draws j and j + 4; the transpose gives each word of the eight draws in order.
            const __m256i t0 = _mm256_unpacklo_epi32(v[0], v[1]);
            const __m256i t1 = _mm256_unpackhi_epi32(v[0], v[1]);
            const __m256i t2 = _mm256_unpacklo_epi32(v[2], v[3]);
            const __m256i t3 = _mm256_unpackhi_epi32(v[2], v[3]);
            _mm256_store_si256(reinterpret_cast<__m256i*>(&parts[r * 4 + 0][8 * h]), _mm256_unpacklo_epi64(t0, t2));
            _mm256_store_si256(reinterpret_cast<__m256i*>(&parts[r * 4 + 1][8 * h]), _mm256_unpackhi_epi64(t0, t2));
            _mm256_store_si256(reinterpret_cast<__m256i*>(&parts[r * 4 + 2][8 * h]), _mm256_unpacklo_epi64(t1, t3));
            role_sum[h] = _mm256_add_epi32(role_sum[h], _mm256_unpackhi_epi64(t1, t3));
        }
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(roles), role_sum[0]);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(roles + 8), role_sum[1]);
}
#endif

// Eight bits spread to eight bytes of 0 or 1, byte i from bit i.
constexpr std::array<uint64_t, 256> spread_bits = [] {
    std::array<uint64_t, 256> table{};
    for (size_t v = 0; v < table.size(); ++v)
        for (int i = 0; i < 8; ++i) table[v] |= uint64_t{(v >> i) & 1u} << (8 * i);
    return table;
}();

// The 15 win-cell bytes of a cell mask.
void ExpandCells(uint32_t mask, std::array<uint8_t, cell_count>& cells) {
    if constexpr (std::endian::native != std::endian::little) {
        for (int i = 0; i < cell_count; ++i)
            cells[static_cast<size_t>(i)] = static_cast<uint8_t>((mask >> i) & 1u);
        return;
    }
    // Bytes 0-7 and 7-14 as two words that overlap in byte 7 (both hold cell 7 there): two stores,
    // where the last seven bytes alone would take three.
    const uint64_t low = spread_bits[mask & 0xFFu];
    const uint64_t high = spread_bits[(mask >> 7) & 0xFFu];
    std::memcpy(cells.data(), &low, 8);
    std::memcpy(cells.data() + cell_count - 8, &high, 8);
}

}  // namespace

bool math::UseVectorPositions(bool on) { return vector_positions.exchange(on && has_avx2); }

const math::TEvalTable& TBaseMath::BuildEvalTable() const {
    auto t = std::make_shared<math::TEvalTable>();
    t->Generation = ++table_generation;
    t->Radix = std::clamp(FSymbolCount, 1, 16);
    t->Wild = FWild;
    t->WildFor = FWildFor;
    t->Multiplier.fill(-1);
    t->EntryHead.fill(-1);
    t->EntryNext.fill(-1);
    std::array<int16_t, math::run_lookup_size> tail;
    tail.fill(-1);
    for (int32_t i = 0; i < FPayCount; ++i) {
        const auto& e = FPayTable[static_cast<size_t>(i)];
        // Entries with a symbol or count no run can have never pay.
        if (e.Symbol < 0 || e.Symbol > 255 || e.Count < 1 || e.Count > 5) continue;
        const size_t key = static_cast<size_t>(e.Symbol) * 6 + static_cast<size_t>(e.Count);
        if (t->Multiplier[key] == -1 && t->EntryHead[key] == -1) t->Multiplier[key] = e.Multiplier;
        if (t->EntryHead[key] < 0) {
            t->EntryHead[key] = static_cast<int16_t>(i);
        } else {
            t->EntryNext[static_cast<size_t>(tail[key])] = static_cast<int16_t>(i);
        }
        tail[key] = static_cast<int16_t>(i);
    }
    for (int32_t l = 0; l < FLineCount; ++l) {
        for (int r = 0; r < reel_count; ++r) {
            const uint8_t row = FLineShapes[static_cast<size_t>(l)][static_cast<size_t>(r)];
            t->LineRows[static_cast<size_t>(l)][static_cast<size_t>(r)] = row;
            t->LineParts[static_cast<size_t>(l)][static_cast<size_t>(r)] =
                static_cast<uint16_t>((r * 4 + row) * math::TDrawBatch::size * sizeof(uint32_t));
            t->LineCells[static_cast<size_t>(l)][static_cast<size_t>(r)] =
                static_cast<uint8_t>(row * reel_count + r);
        }
    }
    const auto role = [&](int32_t symbol, uint32_t bit) {
        if (symbol >= 0 && symbol < 256) t->Roles[static_cast<size_t>(symbol)] |= bit;
    };
    for (int32_t symbol = t->Radix; symbol < 256; ++symbol)
        t->Roles[static_cast<size_t>(symbol)] |= math::role_outside;
    role(FBonusSymbol, math::role_bonus);
    role(FFeatureSymbolB, math::role_feature_b);
    role(FFeatureSymbolC, math::role_feature_c);

    // Run codes: what each pays and which cells it marks on every line.
    t->CodeEntry.fill(-1);
    for (int32_t symbol = 0; symbol < t->Radix; ++symbol) {
        for (int count = 0; count < 6; ++count) {
            const size_t code = static_cast<size_t>(symbol) * 8 + static_cast<size_t>(count);
            const int16_t head = t->EntryHead[static_cast<size_t>(symbol) * 6 + static_cast<size_t>(count)];
            t->CodeEntry[code] = head;
            int32_t multiplier = 0;
            int wins = 0;
            for (int16_t e = head; e >= 0; e = t->EntryNext[static_cast<size_t>(e)]) {
                multiplier += FPayTable[static_cast<size_t>(e)].Multiplier;
                ++wins;
            }
            for (const size_t right : {size_t{0}, size_t{0x80}}) {
                t->Codes[code | right] = {multiplier, static_cast<uint16_t>(wins),
                                          static_cast<uint16_t>(wins > 0 ? count + (right ? 6 : 0) : 0)};
                t->PackedWins[code | right] =
                    uint64_t{static_cast<uint32_t>(multiplier)} | (uint64_t(wins) << 48);
                t->Slot[code | right] = static_cast<uint8_t>(t->Codes[code | right].Slot);
            }
        }
    }
    for (int32_t l = 0; l < FLineCount; ++l) {
        const auto& cells = t->LineCells[static_cast<size_t>(l)];
        for (int count = 1; count <= reel_count; ++count) {
            uint16_t left = 0, right = 0;
            for (int j = 0; j < count; ++j) {
                left = static_cast<uint16_t>(left | (1u << cells[static_cast<size_t>(j)]));
                right = static_cast<uint16_t>(right | (1u << cells[static_cast<size_t>(reel_count - 1 - j)]));
            }
            t->LineMask[static_cast<size_t>(l)][static_cast<size_t>(count)] = left;
            t->LineMask[static_cast<size_t>(l)][static_cast<size_t>(count) + 6] = right;
        }
    }

    // Columns and key parts of every reel position.
    uint32_t place = 1;
    for (int r = reel_count - 1; r >= 0; --r) {
        const auto& strip = FStrips[static_cast<size_t>(r)];
        for (int pos = 0; pos < strip_length; ++pos) {
            math::TColumn& column = t->Columns[static_cast<size_t>(r)][static_cast<size_t>(pos)];
            auto& parts = t->KeyParts[static_cast<size_t>(r)][static_cast<size_t>(pos)];
            auto& screen = t->ScreenParts[static_cast<size_t>(r)][static_cast<size_t>(pos)];
            for (int row = 0; row < row_count; ++row) {
                // The bottom row shows the strip at the position, the rows above the next positions.
                const uint8_t s = strip[static_cast<size_t>((pos + 2 - row) % strip_length)];
                column.Rows[static_cast<size_t>(row)] = s;
                const size_t cell = math::Cell(row, r);
                screen[cell / 8] |= uint64_t{s} << (8 * (cell % 8));
                column.Roles += t->Roles[s];
                if (s >= t->Radix) t->StripsInRadix = false;
                parts[static_cast<size_t>(row)] = s < t->Radix ? s * place : 0;
            }
            parts[row_count] = column.Roles;
        }
        place *= static_cast<uint32_t>(t->Radix);
    }
    t->RunTable = math::SharedRunTable(t->Radix, FWild, FWildFor, t->Multiplier);
    FEvalTable = t;
    return *FEvalTable;
}

namespace {

// Takes the wins of line l, entries from first along the chain next, into the ordered list of at
// most 20 (pay-table entry, then line; lines come in order). Returns the new count.
int TakeWins(int count, int32_t l, int16_t first, const std::array<int16_t, 100>& next, uint8_t* win_lines,
             uint8_t* win_entries) {
    for (int16_t e = first; e >= 0; e = next[static_cast<size_t>(e)]) {
        // Insert after every taken win of the same or an earlier entry.
        int at = count;
        while (at > 0 && win_entries[at - 1] > e) --at;
        // A chain runs in ascending entry order, so once one entry lands past the end of a full
        // list the rest would too.
        if (at >= TBaseMath::max_wins) break;
        // With 20 wins taken, end is 19 and the shift overwrites the last one, so the list keeps
        // the 20 earliest in its order.
        const int end = std::min(count, TBaseMath::max_wins - 1);
        for (int k = end; k > at; --k) {
            win_lines[k] = win_lines[k - 1];
            win_entries[k] = win_entries[k - 1];
        }
        win_lines[at] = static_cast<uint8_t>(l);
        win_entries[at] = static_cast<uint8_t>(e);
        count = std::min(count + 1, TBaseMath::max_wins);
    }
    return count;
}

}  // namespace

int math::TEvalTable::ListWins(const uint8_t* codes, int32_t lines, uint8_t* win_lines,
                               uint8_t* win_entries) const {
    int count = 0;
    for (int32_t l = 0; l < lines; ++l) {
        const uint8_t code = codes[l];
        // CodeEntry is filled for codes without the right-run bit, hence the mask with 0x7f.
        if (Codes[code].Wins != 0)
            count = TakeWins(count, l, CodeEntry[code & 0x7f], EntryNext, win_lines, win_entries);
    }
    return count;
}

// The complete evaluation, which also handles symbols outside the run table and screens with more
// than 20 wins. Evaluate and DrawReels fall back on it, so a change to the rules here must be
// matched in the run-code tables, or the two paths would pay differently.
void TBaseMath::EvaluateDirect(const TScreen& screen, TSpinResult& result) const {
    const math::TEvalTable& t = EvalTable();
    result.Screen = screen;
    result.WinCells.fill(0);
    result.WinLines.fill(0);
    result.WinEntries.fill(0);
    result.Win = 0;
    uint32_t roles = 0;
    for (const uint8_t s : screen) roles += t.Roles[s];
    result.Bonus = math::RoleCount(roles, 0) >= 3;
    result.TwoBonus = math::RoleCount(roles, 0) == 2;
    result.FeatureB = math::RoleCount(roles, 1) >= 3;
    result.FeatureC = math::RoleCount(roles, 2) >= 3;

    // Every line resolved by the rules, its run as a code over the symbol's own entries.
    const int32_t lines = std::min(FPlayedLines, FLineCount);
    std::array<math::TStandingRun, table_capacity> runs{};
    for (int32_t l = 0; l < lines; ++l) {
        const auto& cells = t.LineCells[static_cast<size_t>(l)];
        const uint8_t s[reel_count] = {screen[cells[0]], screen[cells[1]], screen[cells[2]], screen[cells[3]],
                                       screen[cells[4]]};
        runs[static_cast<size_t>(l)] = t.Resolve(s);
    }
    // Taken wins in order (entry, then line), at most 20.
    int count = 0;
    std::array<uint8_t, max_wins> taken_lines{}, taken_entries{};
    for (int32_t l = 0; l < lines; ++l) {
        const math::TStandingRun& run = runs[static_cast<size_t>(l)];
        count = TakeWins(count, l, t.EntryHead[run.Symbol * 6u + run.Count], t.EntryNext, taken_lines.data(),
                         taken_entries.data());
    }
    for (int i = 0; i < count; ++i) {
        const uint8_t line = taken_lines[static_cast<size_t>(i)];
        const uint8_t entry = taken_entries[static_cast<size_t>(i)];
        result.WinLines[static_cast<size_t>(i)] = line;
        result.WinEntries[static_cast<size_t>(i)] = entry;
        // Win and cells come from the taken list and not from the runs, so a win dropped past the
        // twentieth neither pays nor marks cells by itself.
        result.Win += FPayTable[entry].Multiplier * FLineBet;
        const math::TStandingRun& run = runs[line];
        const auto& cells = t.LineCells[line];
        for (int j = 0; j < run.Count; ++j)
            result.WinCells[cells[static_cast<size_t>(run.Right ? 4 - j : j)]] = 1;
    }
    result.WinCount = static_cast<uint8_t>(count);
}

void TBaseMath::Evaluate(const TScreen& screen, TSpinResult& result) const {
    const math::TEvalTable& t = EvalTable();
    uint32_t roles = 0;
    for (const uint8_t s : screen) roles += t.Roles[s];
    const int32_t lines = std::min(FPlayedLines, FLineCount);
    // Must come before the lookups: a symbol of Radix or more would form the key of another run or
    // one past the end of the table.
    if (math::RoleCount(roles, 3) != 0) return EvaluateDirect(screen, result);

    const uint32_t radix = static_cast<uint32_t>(t.Radix);
    const uint8_t* runs = t.RunTable->data();
    std::array<uint8_t, table_capacity> codes;
    math::TCompactResult c;
    c.Roles = roles;
    for (int32_t l = 0; l < lines; ++l) {
        const auto& cells = t.LineCells[static_cast<size_t>(l)];
        // Reel 0 is the leading digit: with a radix of 12, symbols 1 0 2 0 3 give key 20736 + 288
        // + 3 = 21027.
        uint32_t key = screen[cells[0]];
        key = key * radix + screen[cells[1]];
        key = key * radix + screen[cells[2]];
        key = key * radix + screen[cells[3]];
        key = key * radix + screen[cells[4]];
        const uint8_t code = runs[key];
        codes[static_cast<size_t>(l)] = code;
        t.AddLine(c, l, code);
    }
    // The sums in c cover all wins, while at most 20 pay, so a fuller screen needs the ordered
    // choice EvaluateDirect makes.
    if (c.Wins > max_wins) return EvaluateDirect(screen, result);

    result.Screen = screen;
    ExpandCells(c.Cells, result.WinCells);
    result.WinLines.fill(0);
    result.WinEntries.fill(0);
    result.WinCount = static_cast<uint8_t>(
        c.Wins == 0 ? 0 : t.ListWins(codes.data(), lines, result.WinLines.data(), result.WinEntries.data()));
    result.Win = c.Multiplier * FLineBet;
    result.Bonus = math::RoleCount(roles, 0) >= 3;
    result.TwoBonus = math::RoleCount(roles, 0) == 2;
    result.FeatureB = math::RoleCount(roles, 1) >= 3;
    result.FeatureC = math::RoleCount(roles, 2) >= 3;
}

// Evaluates the screen the columns at the given reel positions show into c, its run codes into
// codes; false when the fast path cannot (then the caller evaluates the screen in full).
static inline bool EvaluateColumns(const math::TEvalTable& t, const uint8_t* pos, int32_t lines,
                                   math::TCompactResult& c, uint8_t* codes) {
    const uint32_t* parts[reel_count];
    uint32_t roles = 0;
    for (int r = 0; r < reel_count; ++r) {
        parts[r] = t.KeyParts[static_cast<size_t>(r)][pos[r]].data();
        roles += parts[r][row_count];
    }
    c.Roles = roles;
    c.Codes = codes;
    c.Full = false;
    if (math::RoleCount(roles, 3) != 0) return false;
    // Sums in locals: the code stores may alias anything, so sums kept in c would be reloaded.
    int32_t multiplier = 0, wins = 0;
    const uint8_t* runs = t.RunTable->data();
    for (int32_t l = 0; l < lines; ++l) {
        const auto& rows = t.LineRows[static_cast<size_t>(l)];
        const uint32_t key =
            parts[0][rows[0]] + parts[1][rows[1]] + parts[2][rows[2]] + parts[3][rows[3]] + parts[4][rows[4]];
        const uint8_t code = runs[key];
        codes[l] = code;
        const uint64_t packed = t.PackedWins[code];
        multiplier += static_cast<int32_t>(static_cast<uint32_t>(packed));
        wins += static_cast<int32_t>(packed >> 48);
    }
    c.Multiplier = multiplier;
    c.Wins = wins;
    return wins <= TBaseMath::max_wins;
}

// The screen the columns at the given reel positions show.
static inline void FillScreen(const math::TEvalTable& t, const std::array<int32_t, reel_count>& pos,
                              TScreen& screen) {
    if constexpr (std::endian::native == std::endian::little) {
        uint64_t low = 0, high = 0;
#pragma GCC unroll 5
        for (int r = 0; r < reel_count; ++r) {
            const auto& part = t.ScreenParts[static_cast<size_t>(r)][static_cast<size_t>(pos[static_cast<size_t>(r)])];
            low |= part[0];
            high |= part[1];
        }
        // Bytes 7-14 as one word overlapping the first in byte 7, as for the win cells.
        const uint64_t top = (low >> 56) | (high << 8);
        std::memcpy(screen.data(), &low, 8);
        std::memcpy(screen.data() + cell_count - 8, &top, 8);
        return;
    }
#pragma GCC unroll 5
    for (int r = 0; r < reel_count; ++r) {
        const math::TColumn& column = t.Columns[static_cast<size_t>(r)][static_cast<size_t>(pos[static_cast<size_t>(r)])];
        screen[math::Cell(0, r)] = column.Rows[0];
        screen[math::Cell(1, r)] = column.Rows[1];
        screen[math::Cell(2, r)] = column.Rows[2];
    }
}

void TBaseMath::DrawReels() {
    const math::TEvalTable& t = EvalTable();
    if (FBatchDraws && TakeBatchedDraw(t)) return;
    DrawOne(t);
}

// Kept out of DrawReels, so that taking a batched draw (most draws of a simulation) does not pay
// for saving and restoring the registers this one uses.
[[gnu::noinline]] void TBaseMath::DrawOne(const math::TEvalTable& t) {
    uint8_t pos[reel_count];
    for (int i = 0; i < reel_count; ++i) {
        const int32_t step = Random(11) + 15 * (i + 1) + 2;
        int32_t p = FReelPos[static_cast<size_t>(i)] + step;
        if (p >= strip_length) p -= strip_length;
        // Positions stay in 0..224 even when a caller stored one out of range.
        if (p < 0 || p >= strip_length) p = ((p % strip_length) + strip_length) % strip_length;
        FReelPos[static_cast<size_t>(i)] = p;
        pos[i] = static_cast<uint8_t>(p);
    }
    const int32_t lines = std::min(FPlayedLines, FLineCount);
    if (EvaluateColumns(t, pos, lines, FDraw, FDrawCodes.data())) {
        FCandidateWin = FDraw.Multiplier * FLineBet;
        ShowReels();
    } else {
        FillScreen(t, FReelPos, FScreen);
        FLazy &= static_cast<uint8_t>(~lazy_screen);
        EvaluateDirect(FScreen, FFullDraw);
        FDraw.Full = true;
        FCandidateWin = FFullDraw.Win;
    }
}

KALVERO_VECTOR_CLONES void TBaseMath::FillDrawBatch(const math::TEvalTable& t) {
    constexpr int n = math::TDrawBatch::size;
    if (!FBatch) FBatch = std::make_unique<math::TDrawBatch>();
    // The standing result's codes may still be in this batch's keys.
    if (FLazy & lazy_codes) MakeCodes();
    math::TDrawBatch& b = *FBatch;
    b.Count = 0;
    b.Next = 0;
    b.Generation = t.Generation;
    b.Lines = std::min(FPlayedLines, FLineCount);
    for (int r = 0; r < reel_count; ++r) {
        const int32_t p = FReelPos[static_cast<size_t>(r)];
        if (p < 0 || p >= strip_length) return;  // the scalar draw puts it right first
        b.Pos[0][static_cast<size_t>(r)] = p;
    }
    b.Seeds[0] = RandSeed;
    // The key parts of every draw, transposed: parts[reel x 4 + row][draw]. A line's key for all
    // draws is then five rows of this added up, which the compiler does in vector registers.
    alignas(64) uint32_t parts[reel_count * 4][n];
    uint32_t* roles = b.Roles.data();
#ifdef KALVERO_AVX2_POSITIONS
    if (vector_positions.load(std::memory_order_relaxed)) {
        BatchPositionsAvx2(t, b, parts, roles);
    } else {
        BatchPositionsPortable(t, b, parts, roles);
    }
#else
    BatchPositionsPortable(t, b, parts, roles);
#endif
    const uint8_t* runs = t.RunTable->data();
    // Within the key rows even for a line count out of range (none below 0).
    const int32_t lines = std::clamp(b.Lines, 0, math::TDrawBatch::max_lines);
    // The keys of every line for every draw, five rows of the parts added up in vector registers.
    for (int32_t l = 0; l < lines; ++l) {
        const auto& at = t.LineParts[static_cast<size_t>(l)];
        const auto* base = reinterpret_cast<const unsigned char*>(parts);
        const auto* p0 = reinterpret_cast<const uint32_t*>(base + at[0]);
        const auto* p1 = reinterpret_cast<const uint32_t*>(base + at[1]);
        const auto* p2 = reinterpret_cast<const uint32_t*>(base + at[2]);
        const auto* p3 = reinterpret_cast<const uint32_t*>(base + at[3]);
        const auto* p4 = reinterpret_cast<const uint32_t*>(base + at[4]);
        uint32_t* __restrict keys = b.Keys[static_cast<size_t>(l)].data();
#pragma GCC unroll 16
        for (int d = 0; d < n; ++d) keys[d] = p0[d] + p1[d] + p2[d] + p3[d] + p4[d];
    }
    // Then eight draws at a time over their lines, their sums in registers. Only the win and the
    // number of wins are summed: the regulation reads no more, and the result's cells and flags are
    // made from the keys and positions of the draw that stands.
    const uint64_t* packed_wins = t.PackedWins.data();
    uint64_t* sums = b.Sums.data();
    for (int d = 0; d < n; d += 8) {
        uint64_t s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
        const uint32_t* key = &b.Keys[0][static_cast<size_t>(d)];
        const uint32_t* const end = key + static_cast<ptrdiff_t>(lines) * n;
        for (; key != end; key += n) {
            s0 += packed_wins[runs[key[0]]];
            s1 += packed_wins[runs[key[1]]];
            s2 += packed_wins[runs[key[2]]];
            s3 += packed_wins[runs[key[3]]];
            s4 += packed_wins[runs[key[4]]];
            s5 += packed_wins[runs[key[5]]];
            s6 += packed_wins[runs[key[6]]];
            s7 += packed_wins[runs[key[7]]];
        }
        sums[d] = s0;
        sums[d + 1] = s1;
        sums[d + 2] = s2;
        sums[d + 3] = s3;
        sums[d + 4] = s4;
        sums[d + 5] = s5;
        sums[d + 6] = s6;
        sums[d + 7] = s7;
    }
    // The batch ends before the first draw the fast path cannot evaluate: one showing a symbol
    // outside the run table, or one with more wins than a result lists.
    uint32_t cut = 1u << n;
    for (int d = 0; d < n; ++d) {
        const bool full = (sums[d] >> 48) > uint64_t{max_wins} || math::RoleCount(roles[d], 3) != 0;
        cut |= static_cast<uint32_t>(full) << d;
    }
    b.Count = std::countr_zero(cut);
}

// The batch's next draw starts where the generator and the reels are now, with these tables and lines.
static inline bool FollowsOn(const math::TDrawBatch& b, const math::TEvalTable& t, int32_t lines,
                             const std::array<int32_t, reel_count>& reels) {
    if (b.Next >= b.Count || b.Generation != t.Generation || b.Lines != lines ||
        RandSeed != b.Seeds[static_cast<size_t>(b.Next)])
        return false;
    // The five positions compared as three words, without a branch per reel.
    static_assert(sizeof(reels) == 20);
    const auto& pos = b.Pos[static_cast<size_t>(b.Next)];
    uint64_t a0, a1, p0, p1;
    uint32_t a2, p2;
    std::memcpy(&a0, reels.data(), 8);
    std::memcpy(&a1, reels.data() + 2, 8);
    std::memcpy(&a2, reels.data() + 4, 4);
    std::memcpy(&p0, pos.data(), 8);
    std::memcpy(&p1, pos.data() + 2, 8);
    std::memcpy(&p2, pos.data() + 4, 4);
    return ((a0 ^ p0) | (a1 ^ p1) | (a2 ^ p2)) == 0;
}

[[gnu::always_inline]] inline bool TBaseMath::TakeBatchedDraw(const math::TEvalTable& t) {
    const int32_t lines = std::min(FPlayedLines, FLineCount);
    if (!FBatch || !FollowsOn(*FBatch, t, lines, FReelPos)) {
        FillDrawBatch(t);
        if (!FollowsOn(*FBatch, t, lines, FReelPos)) return false;
    }
    math::TDrawBatch& b = *FBatch;
    const size_t k = static_cast<size_t>(b.Next++);
    FReelPos = b.Pos[k + 1];
    RandSeed = b.Seeds[k + 1];
    // No cells (they are made from the codes), never complete, codes read from the keys.
    const uint64_t sum = b.Sums[k];
    FDraw.Multiplier = static_cast<int32_t>(static_cast<uint32_t>(sum));
    FDraw.Wins = static_cast<int32_t>(sum >> 48);
    FDraw.Roles = b.Roles[k];
    FDraw.Full = false;
    FDraw.Codes = nullptr;
    FDraw.Keys = &b.Keys[0][k];
    FCandidateWin = FDraw.Multiplier * FLineBet;
    ShowReels();
    return true;
}

namespace {

// What a draw's count of bonus, feature B and feature C symbols sets: the result flags in the low
// byte, the bytes of FFeatures (bonus, feature B, two bonus, feature C) in the high half. A count
// is looked up at most 15 (a screen has 15 cells), which stands for every count from 3 on.
constexpr uint64_t Marks(uint8_t flags, std::array<bool, 4> features) {
    return flags | uint64_t{std::bit_cast<uint32_t>(features)} << 32;
}
constexpr int max_role_count = 15;
using TRoleMarks = std::array<uint64_t, max_role_count + 1>;
constexpr TRoleMarks bonus_marks = [] {
    TRoleMarks marks{};
    for (int c = 0; c <= max_role_count; ++c) {
        const bool bonus = c >= 3, two = c == 2;
        marks[static_cast<size_t>(c)] =
            Marks(static_cast<uint8_t>((bonus ? 1u << rfBonus : 0u) | (two ? 1u << rfTwoBonus : 0u)),
                  {bonus, false, two, false});
    }
    return marks;
}();
constexpr TRoleMarks feature_b_marks = [] {
    TRoleMarks marks{};
    for (int c = 3; c <= max_role_count; ++c)
        marks[static_cast<size_t>(c)] = Marks(1u << rfFeatureB, {false, true, false, false});
    return marks;
}();
constexpr TRoleMarks feature_c_marks = [] {
    TRoleMarks marks{};
    for (int c = 3; c <= max_role_count; ++c)
        marks[static_cast<size_t>(c)] = Marks(1u << rfFeatureC, {false, false, false, true});
    return marks;
}();

}  // namespace

[[gnu::always_inline]] inline void TBaseMath::ApplyDraw() {
    if (FDraw.Full) return ApplyResult(FFullDraw);
    // The screen is pending since the draw; the flags come from the roles, the cells are made
    // from the codes when read.
    const uint32_t roles = FDraw.Roles;
    const int32_t lines = std::min(FPlayedLines, FLineCount);
    const auto count = [roles](int role) {
        return static_cast<size_t>(std::min<uint32_t>(math::RoleCount(roles, role), max_role_count));
    };
    const uint64_t marks = bonus_marks[count(0)] | feature_b_marks[count(1)] | feature_c_marks[count(2)];
    FWin = FDraw.Multiplier * FLineBet;
    FFlags = static_cast<uint8_t>(static_cast<uint8_t>(marks) | (FWin > 0 ? 1u << rfLineWin : 0u));
    const uint32_t features = static_cast<uint32_t>(marks >> 32);
    std::memcpy(FFeatures.data(), &features, sizeof features);
    FBonusSymbols = static_cast<int32_t>(math::RoleCount(roles, 0));
    FWinCount = FDraw.Wins;
    // The ordered list of the wins is made when it is read (WinLine, WinEntry).
    FWinListLines = FWinCount > 0 ? lines : 0;
    FCellLines = FWinListLines;
    FLazy |= lazy_cells;
    FLazy &= static_cast<uint8_t>(~lazy_codes);
    if (FWinListLines > 0 && FDraw.Codes == nullptr) {
        // A batched draw: its codes are read from its keys when first needed.
        FCodeKeys = FDraw.Keys;
        FLazy |= lazy_codes;
        return;
    }
    // Every code array holds table_capacity codes, so a fixed-size copy is a few moves; most games
    // play at most 32 lines, whose codes are two.
    constexpr size_t short_list = 32;
    if (FWinListLines > 0) {
        if (static_cast<size_t>(FWinListLines) <= short_list) {
            std::memcpy(FWinListCodes.data(), FDraw.Codes, short_list);
        } else {
            std::memcpy(FWinListCodes.data(), FDraw.Codes, table_capacity);
        }
    }
}

void TBaseMath::MakeScreen() const {
    FillScreen(EvalTable(), FShownPos, FScreen);
    FLazy &= static_cast<uint8_t>(~lazy_screen);
}

void TBaseMath::MakeCodes() const {
    const uint8_t* runs = EvalTable().RunTable->data();
    const uint32_t* keys = FCodeKeys;
    uint8_t* codes = FWinListCodes.data();
    const int32_t lines = std::max(FWinListLines, FCellLines);
    for (int32_t l = 0; l < lines; ++l)
        codes[l] = runs[keys[static_cast<size_t>(l) * math::TCompactResult::key_stride]];
    FLazy &= static_cast<uint8_t>(~lazy_codes);
}

void TBaseMath::MakeCells() const {
    if (FLazy & lazy_codes) MakeCodes();
    const math::TEvalTable& t = EvalTable();
    uint32_t cells = 0;
    for (int32_t l = 0; l < FCellLines; ++l)
        cells |= t.LineMask[static_cast<size_t>(l)][t.Slot[FWinListCodes[static_cast<size_t>(l)]]];
    ExpandCells(cells, FWinCells);
    FLazy &= static_cast<uint8_t>(~lazy_cells);
}

const TScreen& TBaseMath::Screen() const {
    if (FLazy & lazy_screen) MakeScreen();
    return FScreen;
}

TScreen& TBaseMath::Screen() {
    if (FLazy & lazy_screen) MakeScreen();
    return FScreen;
}

const std::array<uint8_t, cell_count>& TBaseMath::WinCells() const {
    if (FLazy & lazy_cells) MakeCells();
    return FWinCells;
}

std::array<uint8_t, cell_count>& TBaseMath::WinCells() {
    if (FLazy & lazy_cells) MakeCells();
    return FWinCells;
}

void TBaseMath::InvalidateEval() {
    if (FEvalTable) {
        if (FLazy & lazy_screen) MakeScreen();
        if (FLazy & lazy_cells) MakeCells();
        MakeWinList();
    }
    FEvalTable.reset();
}

void TBaseMath::MakeWinList() const {
    if (FWinListLines == 0) return;
    if (FLazy & lazy_codes) MakeCodes();
    const math::TEvalTable& t = EvalTable();
    std::fill(FWinLines.begin(), FWinLines.begin() + max_wins, uint8_t{0});
    std::fill(FWinEntries.begin(), FWinEntries.begin() + max_wins, uint8_t{0});
    t.ListWins(FWinListCodes.data(), FWinListLines, FWinLines.data(), FWinEntries.data());
    FWinListLines = 0;
}

void TBaseMath::ApplyResult(const TSpinResult& result) {
    FLazy = 0;
    FScreen = result.Screen;
    FFlags = 0;
    if (result.Bonus) FFlags |= 1u << rfBonus;
    if (result.FeatureB) FFlags |= 1u << rfFeatureB;
    if (result.TwoBonus) FFlags |= 1u << rfTwoBonus;
    if (result.FeatureC) FFlags |= 1u << rfFeatureC;
    FWinCells = result.WinCells;
    FWin = result.Win;
    FWinCount = result.WinCount;
    FWinListLines = 0;
    std::copy(result.WinLines.begin(), result.WinLines.end(), FWinLines.begin());
    std::copy(result.WinEntries.begin(), result.WinEntries.end(), FWinEntries.begin());
    if (FWin > 0) FFlags |= 1u << rfLineWin;
    FFeatures = {result.Bonus, result.FeatureB, result.TwoBonus, result.FeatureC};
    FBonusSymbols = 0;
    for (const uint8_t s : FScreen) FBonusSymbols += s == FBonusSymbol ? 1 : 0;
}

void TBaseMath::DrawResult() { RegulatedDraw(); }

[[gnu::always_inline]] inline void TBaseMath::RegulatedDraw() {
    const bool regulated = !PlainDraws();
    if (regulated) {
        FPayback = PaybackPercent();
        FBank = ComputeBank();
    }
    DrawReels();
    if (regulated) {
        // The terms ComputeBank made current above: the draw changes no setting.
        const TSpinTerms& terms = FSpinTerms;
        DecideSpin(terms.Target, terms.WinInterval, terms.LossInterval);
        if (FRegulate) RegulateSpin();
    }
    // The result is the evaluation of the screen the last draw left.
    ApplyDraw();
}

// Here rather than with the money, so that the draw above is made within it.
void TBaseMath::Spin() {
    RegulatedDraw();
    if (!FDemoMode) {
        // The stake is taken once the outcome is fixed; the game saves after the round.
        math::MeterAdd(FTotalBet, TotalBet());
        FCredit -= TotalBet();
    }
}

// Draws random screens until one shows no win, no feature and no repeated symbol within a reel.
// Cells are drawn one by one and not from the strips, so the screen need not match any reel
// positions. At least three symbols are needed: with fewer, no reel could show three different
// ones and the loop would not end.
void TBaseMath::InitialScreen(TSpinResult& result) const {
    TScreen screen{};
    for (;;) {
        for (auto& cell : screen) cell = static_cast<uint8_t>(Random(FSymbolCount));
        Evaluate(screen, result);
        // WinCount is tested besides Win because a listed win is worth nothing while the line bet
        // is zero, yet still marks cells.
        if (result.Win > 0 || result.WinCount > 0 || result.Bonus || result.FeatureB || result.TwoBonus ||
            result.FeatureC) {
            continue;
        }
        bool distinct = true;
        for (int reel = 0; reel < reel_count && distinct; ++reel) {
            const uint8_t a = screen[math::Cell(0, reel)];
            const uint8_t b = screen[math::Cell(1, reel)];
            const uint8_t c = screen[math::Cell(2, reel)];
            distinct = a != b && b != c && a != c;
        }
        if (distinct) return;
    }
}

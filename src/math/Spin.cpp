// The reel draw, the win evaluation and the initial screen of TBaseMath.
#include <algorithm>

#include "math/BaseMath.h"
#include "math/Evaluation.h"
#include "math/Random.h"

using math::cell_count;
using math::reel_count;
using math::strip_length;

const math::TEvalTable& TBaseMath::EvalTable() const {
    if (FEvalTable) return *FEvalTable;
    auto t = std::make_shared<math::TEvalTable>();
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
            t->LineCells[static_cast<size_t>(l)][static_cast<size_t>(r)] = static_cast<uint8_t>(
                FLineShapes[static_cast<size_t>(l)][static_cast<size_t>(r)] * reel_count + r);
        }
    }
    const auto role = [&](int32_t symbol, uint8_t bit) {
        if (symbol >= 0 && symbol < 256) t->Roles[static_cast<size_t>(symbol)] |= bit;
    };
    for (int32_t symbol = t->Radix; symbol < 256; ++symbol) t->Roles[static_cast<size_t>(symbol)] |= 8;
    t->CodeEntry.fill(-1);
    for (int32_t symbol = 0; symbol < t->Radix; ++symbol) {
        for (int count = 0; count < 6; ++count) {
            t->CodeEntry[static_cast<size_t>(symbol) * 8 + static_cast<size_t>(count)] =
                t->EntryHead[static_cast<size_t>(symbol) * 6 + static_cast<size_t>(count)];
        }
    }
    role(FBonusSymbol, 1);
    role(FFeatureSymbolB, 2);
    role(FFeatureSymbolC, 4);
    t->RunTable = math::SharedRunTable(t->Radix, FWild, FWildFor, t->Multiplier);
    FEvalTable = t;
    return *FEvalTable;
}

void TBaseMath::Evaluate(const TScreen& screen, TSpinResult& result) const {
    const math::TEvalTable& t = EvalTable();
    result.Screen = screen;
    result.WinCells.fill(0);
    result.WinCount = 0;
    result.Win = 0;

    int bonus = 0, feature_b = 0, feature_c = 0;
    uint8_t any_roles = 0;
    for (const uint8_t s : screen) {
        const uint8_t roles = t.Roles[s];
        bonus += roles & 1;
        feature_b += (roles >> 1) & 1;
        feature_c += (roles >> 2) & 1;
        any_roles |= roles;
    }
    result.Bonus = bonus >= 3;
    result.TwoBonus = bonus == 2;
    result.FeatureB = feature_b >= 3;
    result.FeatureC = feature_c >= 3;

    // Lines at or above FPlayedLines can never be taken, so they are not followed at all.
    const int32_t lines = std::min(FPlayedLines, FLineCount);
    const bool fast = (any_roles & 8) == 0;

    // The taken wins so far, ordered by pay-table entry, then by line: at most 20.
    struct TCandidate {
        uint8_t Entry, Line, Count;
        bool Right;
    };
    std::array<TCandidate, max_wins> taken;
    int taken_count = 0;
    const auto take = [&](int16_t first, int32_t l, const math::TStandingRun& run) {
        for (int16_t e = first; e >= 0; e = t.EntryNext[static_cast<size_t>(e)]) {
            // Insert after every taken win of the same or an earlier entry (lines come in order).
            int at = taken_count;
            while (at > 0 && taken[static_cast<size_t>(at - 1)].Entry > e) --at;
            if (at >= max_wins) break;
            const int end = std::min(taken_count, max_wins - 1);
            for (int k = end; k > at; --k) taken[static_cast<size_t>(k)] = taken[static_cast<size_t>(k - 1)];
            taken[static_cast<size_t>(at)] = {static_cast<uint8_t>(e), static_cast<uint8_t>(l), run.Count,
                                              run.Right};
            taken_count = std::min(taken_count + 1, max_wins);
        }
    };

    if (fast) {
        // All lines' runs first (independent table reads), then the few that pay.
        const uint32_t radix = static_cast<uint32_t>(t.Radix);
        const uint8_t* runs = t.RunTable->data();
        std::array<uint8_t, table_capacity> codes;
        for (int32_t l = 0; l < lines; ++l) {
            const auto& cells = t.LineCells[static_cast<size_t>(l)];
            uint32_t key = screen[cells[0]];
            key = key * radix + screen[cells[1]];
            key = key * radix + screen[cells[2]];
            key = key * radix + screen[cells[3]];
            key = key * radix + screen[cells[4]];
            codes[static_cast<size_t>(l)] = runs[key];
        }
        for (int32_t l = 0; l < lines; ++l) {
            const uint8_t code = codes[static_cast<size_t>(l)];
            const int16_t first = t.CodeEntry[code & 0x7f];
            if (first < 0) continue;
            const math::TStandingRun run{static_cast<uint8_t>((code >> 3) & 15),
                                         static_cast<uint8_t>(code & 7), (code & 0x80) != 0};
            take(first, l, run);
        }
    } else {
        for (int32_t l = 0; l < lines; ++l) {
            const auto& cells = t.LineCells[static_cast<size_t>(l)];
            const uint8_t s[reel_count] = {screen[cells[0]], screen[cells[1]], screen[cells[2]],
                                           screen[cells[3]], screen[cells[4]]};
            const math::TStandingRun run = t.Resolve(s);
            take(t.EntryHead[run.Symbol * 6u + run.Count], l, run);
        }
    }

    for (int i = 0; i < taken_count; ++i) {
        const TCandidate& c = taken[static_cast<size_t>(i)];
        result.WinLines[static_cast<size_t>(i)] = c.Line;
        result.WinEntries[static_cast<size_t>(i)] = c.Entry;
        result.Win += FPayTable[c.Entry].Multiplier * FLineBet;
        const auto& cells = t.LineCells[c.Line];
        for (int j = 0; j < c.Count; ++j)
            result.WinCells[cells[static_cast<size_t>(c.Right ? 4 - j : j)]] = 1;
    }
    result.WinCount = static_cast<uint8_t>(taken_count);
}

inline void TBaseMath::FillReel(int reel) {
    const auto& strip = FStrips[static_cast<size_t>(reel)];
    const int32_t pos = FReelPos[static_cast<size_t>(reel)];
    const int32_t p1 = pos + 1 >= strip_length ? pos + 1 - strip_length : pos + 1;
    const int32_t p2 = pos + 2 >= strip_length ? pos + 2 - strip_length : pos + 2;
    FScreen[math::Cell(2, reel)] = strip[static_cast<size_t>(pos)];
    FScreen[math::Cell(1, reel)] = strip[static_cast<size_t>(p1)];
    FScreen[math::Cell(0, reel)] = strip[static_cast<size_t>(p2)];
}

void TBaseMath::DrawReels() {
    for (int i = 0; i < reel_count; ++i) {
        const int32_t step = Random(11) + 15 * (i + 1) + 2;
        int32_t pos = FReelPos[static_cast<size_t>(i)] + step;
        if (pos >= strip_length) pos -= strip_length;
        // Positions stay in 0..224 even when a caller stored one out of range.
        if (pos < 0 || pos >= strip_length) pos = ((pos % strip_length) + strip_length) % strip_length;
        FReelPos[static_cast<size_t>(i)] = pos;
        FillReel(i);
    }
    Evaluate(FScreen, FLastDraw);
    FCandidateWin = FLastDraw.Win;
}

void TBaseMath::ApplyResult(const TSpinResult& result) {
    FScreen = result.Screen;
    FFlags = 0;
    if (result.Bonus) FFlags |= 1u << rfBonus;
    if (result.FeatureB) FFlags |= 1u << rfFeatureB;
    if (result.TwoBonus) FFlags |= 1u << rfTwoBonus;
    if (result.FeatureC) FFlags |= 1u << rfFeatureC;
    FWinCells = result.WinCells;
    FWin = result.Win;
    FWinCount = result.WinCount;
    std::copy(result.WinLines.begin(), result.WinLines.end(), FWinLines.begin());
    std::copy(result.WinEntries.begin(), result.WinEntries.end(), FWinEntries.begin());
    if (FWin > 0) FFlags |= 1u << rfLineWin;
    FFeatures = {result.Bonus, result.FeatureB, result.TwoBonus, result.FeatureC};
}

void TBaseMath::DrawResult() {
    if (!PlainDraws()) {
        FPayback = PaybackPercent();
        FBank = ComputeBank();
    }
    DrawReels();
    if (!PlainDraws()) {
        DecideSpin();
        RegulateSpin();
    }
    // FLastDraw is the evaluation of the screen the last draw left.
    ApplyResult(FLastDraw);
}

void TBaseMath::InitialScreen(TSpinResult& result) const {
    TScreen screen{};
    for (;;) {
        for (auto& cell : screen) cell = static_cast<uint8_t>(Random(FSymbolCount));
        Evaluate(screen, result);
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

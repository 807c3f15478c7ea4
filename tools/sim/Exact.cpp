#include "sim/Exact.h"

#include <algorithm>
#include <map>
#include <utility>

#include "math/Evaluation.h"

namespace sim {

namespace {

// Probability of each count 0..15 of `symbol` on the screen: per reel the count within three
// consecutive strip positions, then the five reels combined.
std::array<double, math::cell_count + 1> SymbolCounts(const TBaseMath& m, int32_t symbol) {
    std::array<double, math::cell_count + 1> total{};
    total[0] = 1;
    for (int reel = 0; reel < math::reel_count; ++reel) {
        std::array<double, math::row_count + 1> window{};
        for (int pos = 0; pos < math::strip_length; ++pos) {
            int n = 0;
            for (int k = 0; k < math::row_count; ++k)
                n += m.StripSymbol(reel, (pos + k) % math::strip_length) == symbol;
            window[static_cast<size_t>(n)] += 1.0 / math::strip_length;
        }
        std::array<double, math::cell_count + 1> next{};
        for (size_t a = 0; a < total.size(); ++a) {
            for (size_t b = 0; b < window.size() && a + b < next.size(); ++b)
                next[a + b] += total[a] * window[b];
        }
        total = next;
    }
    return total;
}

double AtLeastThree(const TBaseMath& m, int32_t symbol) {
    if (symbol < 0) return 0;
    const auto counts = SymbolCounts(m, symbol);
    double p = 0;
    for (size_t c = 3; c < counts.size(); ++c) p += counts[c];
    return p;
}

}  // namespace

TExactResult ComputeExact(const TBaseMath& m) {
    // Symbol frequencies per reel.
    std::array<std::array<double, 256>, math::reel_count> freq{};
    std::vector<int> symbols;
    for (int reel = 0; reel < math::reel_count; ++reel) {
        for (int pos = 0; pos < math::strip_length; ++pos) {
            const int s = m.StripSymbol(reel, pos);
            freq[static_cast<size_t>(reel)][static_cast<size_t>(s)] += 1.0 / math::strip_length;
            if (std::find(symbols.begin(), symbols.end(), s) == symbols.end()) symbols.push_back(s);
        }
    }
    const auto pay = [&](uint8_t symbol, uint8_t count) { return std::max(0, m.PayLookup(symbol, count)); };

    // Expected multiplier of one line over every combination of the five reels' symbols, and what
    // each paying run contributes to it.
    double expected = 0;
    std::map<std::pair<int32_t, int32_t>, TLineCombination> runs;
    const size_t n = symbols.size();
    std::array<size_t, math::reel_count> digit{};
    for (;;) {
        uint8_t s[math::reel_count];
        double p = 1;
        for (int r = 0; r < math::reel_count; ++r) {
            s[r] = static_cast<uint8_t>(symbols[digit[static_cast<size_t>(r)]]);
            p *= freq[static_cast<size_t>(r)][s[r]];
        }
        if (p > 0) {
            const uint8_t reversed[math::reel_count] = {s[4], s[3], s[2], s[1], s[0]};
            uint8_t ls, lc, rs, rc;
            math::FollowRun(s, m.FWild, m.FWildFor, ls, lc);
            math::FollowRun(reversed, m.FWild, m.FWildFor, rs, rc);
            // The right run stands only when it pays strictly more.
            const int32_t left = m.PayLookup(ls, lc);
            const int32_t right = m.PayLookup(rs, rc);
            const bool use_right = right > left;
            const int32_t paid = use_right ? pay(rs, rc) : pay(ls, lc);
            expected += p * paid;
            if (paid > 0) {
                const int32_t symbol = use_right ? rs : ls, count = use_right ? rc : lc;
                TLineCombination& c = runs[{symbol, count}];
                c.Symbol = symbol;
                c.Count = count;
                c.Multiplier = paid;
                c.Probability += p;
                c.Return += p * paid;
            }
        }
        int r = math::reel_count - 1;
        while (r >= 0 && ++digit[static_cast<size_t>(r)] == n) digit[static_cast<size_t>(r--)] = 0;
        if (r < 0) break;
    }

    TExactResult result;
    // Each played line stakes one bet per line and returns the same expectation; the 20-win cap
    // never binds with at most 20 lines and one pay entry per symbol and count.
    result.LineReturn.assign(static_cast<size_t>(m.FLineCount), expected);
    result.BonusSymbols = SymbolCounts(m, m.FBonusSymbol);
    result.FeatureB = AtLeastThree(m, m.FFeatureSymbolB);
    result.FeatureC = AtLeastThree(m, m.FFeatureSymbolC);
    for (const auto& [key, c] : runs) result.Combinations.push_back(c);
    return result;
}

}  // namespace sim

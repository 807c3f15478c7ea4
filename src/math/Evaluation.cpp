/*
 * Reduces the five symbols of a line to the one run that stands. FollowRun reads a run from one
 * end, and ResolveWith calls it in both directions and compares what the two runs pay.
 * SharedRunTable stores that outcome for every combination of symbols below the radix, while
 * Resolve computes it on demand through the same function, so both routes agree.
 */
#include "math/Evaluation.h"

#include <map>
#include <mutex>

namespace math {

void FollowRun(const uint8_t* s, int32_t wild, const std::bitset<256>& wild_for, uint8_t& symbol,
               uint8_t& count) {
    int32_t current = s[0];
    int n = 0;
    for (int j = 0; j < reel_count; ++j) {
        const int32_t x = s[j];
        if (x == current || (x == wild && wild_for[static_cast<size_t>(current)])) {
            // The same symbol, or the wild standing in for it.
            ++n;
        } else if (j < 3 && current == wild && wild_for[static_cast<size_t>(x)]) {
            // A run that opened with wilds takes the first symbol they may stand for, at the third
            // position at the latest: wild, wild, 5, 5, 7 gives 5 with count 4, but wild, wild,
            // wild, 5, 5 stays a wild run of 3.
            ++n;
            current = x;
        } else {
            break;
        }
    }
    symbol = static_cast<uint8_t>(current);
    count = static_cast<uint8_t>(n);
}

namespace {

TStandingRun ResolveWith(const uint8_t* s, int32_t wild, const std::bitset<256>& wild_for,
                         const TRunLookup& multiplier) {
    const uint8_t reversed[reel_count] = {s[4], s[3], s[2], s[1], s[0]};
    TStandingRun left;
    TStandingRun right;
    FollowRun(s, wild, wild_for, left.Symbol, left.Count);
    FollowRun(reversed, wild, wild_for, right.Symbol, right.Count);
    right.Right = true;
    // The right run stands only when it pays strictly more.
    return multiplier[right.Symbol * 6u + right.Count] > multiplier[left.Symbol * 6u + left.Count] ? right
                                                                                                   : left;
}

}  // namespace

TStandingRun TEvalTable::Resolve(const uint8_t* s) const { return ResolveWith(s, Wild, WildFor, Multiplier); }

std::shared_ptr<const std::vector<uint8_t>> SharedRunTable(int32_t radix, int32_t wild,
                                                           const std::bitset<256>& wild_for,
                                                           const TRunLookup& multiplier) {
    // Only what the table depends on goes into the key: symbols below the radix.
    std::vector<int32_t> key{radix, wild};
    for (int32_t s = 0; s < radix; ++s) {
        key.push_back(wild_for[static_cast<size_t>(s)] ? 1 : 0);
        for (int c = 0; c < 6; ++c)
            key.push_back(multiplier[static_cast<size_t>(s) * 6 + static_cast<size_t>(c)]);
    }
    static std::mutex mutex;
    static std::map<std::vector<int32_t>, std::shared_ptr<const std::vector<uint8_t>>> cache;
    // Held through the build, so a second caller with the same rules waits and then finds the
    // finished table.
    std::lock_guard lock(mutex);
    auto& slot = cache[key];
    if (slot) return slot;

    size_t size = 1;
    for (int i = 0; i < reel_count; ++i) size *= static_cast<size_t>(radix);
    auto table = std::make_shared<std::vector<uint8_t>>(size);
    uint8_t s[reel_count] = {};
    for (size_t k = 0; k < size; ++k) {
        size_t rest = k;
        // The last reel is the lowest digit: with radix 10, k = 1234 gives 0, 1, 2, 3, 4.
        for (int r = reel_count - 1; r >= 0; --r) {
            s[r] = static_cast<uint8_t>(rest % static_cast<size_t>(radix));
            rest /= static_cast<size_t>(radix);
        }
        const TStandingRun run = ResolveWith(s, wild, wild_for, multiplier);
        (*table)[k] = static_cast<uint8_t>(run.Count | (run.Symbol << 3) | (run.Right ? 0x80 : 0));
    }
    // Stored only once filled; if building throws, the slot stays empty and the next call builds
    // again.
    slot = table;
    return slot;
}

}  // namespace math

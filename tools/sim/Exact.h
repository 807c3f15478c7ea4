// The exact unregulated return of a game's line wins and the exact distribution of bonus symbols
// on the screen, computed from the reel strips alone. Every stop position of a reel is equally
// likely in the long run, the five reels stop independently, and a line takes one symbol from
// each reel, so a line's pay is a function of five independent symbols with the strips' symbol
// frequencies. The line rules are applied directly (not through the evaluation's lookups), so a
// simulation agreeing with these figures confirms the evaluation.
#pragma once

#include <array>
#include <vector>

#include "math/BaseMath.h"

namespace sim {

// One paying combination of a line: Count of Symbol (wilds standing in) from one end of the line.
struct TLineCombination {
    int32_t Symbol = 0;
    int32_t Count = 0;
    int32_t Multiplier = 0;  // x the bet per line
    double Probability = 0;  // of a line showing it (as the line's paying run)
    double Return = 0;       // its share of the line's expected return per unit staked
};

struct TExactResult {
    // Expected line-win return per unit staked, for 1 .. FLineCount played lines.
    std::vector<double> LineReturn;
    // Probability of each number 0..15 of bonus symbols on the screen.
    std::array<double, math::cell_count + 1> BonusSymbols{};
    // Probability of 3 or more feature-B, and feature-C symbols (0 when the role is off).
    double FeatureB = 0;
    double FeatureC = 0;
    // Every combination a line pays, by symbol and count; their returns add up to LineReturn.
    std::vector<TLineCombination> Combinations;
};

TExactResult ComputeExact(const TBaseMath& math);

}  // namespace sim

// The payout simulation: N rounds of one game at one percent setting, played by a fixed player
// policy against an in-memory meter store, with the regulation on (as the terminal plays) or off
// (pure chance). The rounds are cut into fixed blocks of 65536, each a player session of its own
// with a generator seeded from the base seed and the block number; worker threads take blocks as
// they free up and the blocks are combined in order, so a seed gives the same figures, to the
// last digit, on any number of threads.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "math/BaseMath.h"

namespace sim {

struct TPolicy {
    int32_t Lines = 9;
    int32_t Bet = 1;
    // Risk each win in the double-up up to this many times (0: take every win).
    int DoubleSteps = 0;
    // Cash the credit out before a round once it has reached this many total bets (0: never).
    // The bank follows the money paid out against the money put in, so a player who never cashes
    // out leaves it at its ceiling and it never bounds a win or a bonus budget.
    int32_t CashOutAt = 0;
};

struct TSimOptions {
    int GameId = 0;
    int PercentIndex = 0;
    int64_t Rounds = 1000000;
    bool Regulation = true;
    TPolicy Policy;
    // Worker threads; 0 means one per core.
    int Threads = 0;
    // Base seed of the blocks' generators; 0 draws one from the clock.
    uint32_t Seed = 0;
    // Settings cells: high-bet threshold index (cell 11) and the credit and double-up limit
    // indexes (cells 8 and 9; 7 means no limit).
    int32_t HighBetIndex = 0;
    int32_t CreditLimitIndex = 7;
    int32_t DoubleLimitIndex = 7;
    // Credits inserted whenever the credit no longer covers the stake; 0 means 100 total bets.
    int32_t TopUp = 0;
    // Points of the convergence record.
    int Checkpoints = 200;
};

// Bands of a round's win in multiples of the total bet: band 0 holds the rounds without a win,
// band 1 wins under 1 x the total bet, then [1, 2), [2, 5), ... up to 500 x and more.
inline constexpr std::array<double, 8> win_band_edges{1, 2, 5, 10, 20, 50, 100, 500};
inline constexpr size_t win_band_count = win_band_edges.size() + 2;
// The band of a round that won `won` credits on a total bet of `stake` credits.
size_t WinBand(int64_t won, int32_t stake);

// Sums over played rounds. Money in credits; Returns in total bets per round.
struct TTally {
    int64_t Rounds = 0;
    int64_t Bet = 0;
    int64_t Won = 0;
    int64_t LineWon = 0;
    int64_t BonusWon = 0;
    int64_t DoubleWon = 0;  // net: wins doubled minus wins lost in the double-up
    int64_t Hits = 0;
    int64_t Bonuses = 0;
    int64_t MaxWin = 0;
    // Credits put in (top-ups) and cashed out.
    int64_t MoneyIn = 0;
    int64_t MoneyOut = 0;
    // Of the bank each round's spin was regulated with, in credits.
    double BankSum = 0;
    double SumSquares = 0;  // of each round's collected win in total bets
    double LineSumSquares = 0;
    // Rounds by the number of bonus symbols on the spin's screen.
    std::array<int64_t, math::cell_count + 1> BonusSymbolRounds{};
    // Rounds, and credits won by them, by the band of the round's win (WinBand).
    std::array<int64_t, win_band_count> BandRounds{};
    std::array<int64_t, win_band_count> BandWon{};

    void Add(const TTally& other);
    // The rounds of this tally that are not in `earlier` (MaxWin stays this tally's).
    TTally Minus(const TTally& earlier) const;
};

struct TConvergencePoint {
    int64_t Rounds = 0;
    double Percent = 0;
};

struct TSimResult {
    TSimOptions Options;
    TTally Total;
    // Left empty: every block's seed follows from the base seed (Options.Seed) and its number.
    std::vector<uint32_t> Seeds;
    std::vector<TConvergencePoint> Convergence;
    // Independent stretches of rounds: every block when there are at least 20, else every eighth
    // of a block. Consecutive rounds are correlated (the reels advance from where they stopped),
    // so the confidence intervals come from the spread of the batch means.
    std::vector<TTally> Batches;
    double Seconds = 0;

    double Percent() const;  // payout in percent of the stakes
    double LinePercent() const;
    double BonusPercent() const;
    double DoublePercent() const;
    // Half width of the 95 % confidence interval of Percent (and of LinePercent), from the batch
    // means when there are at least 20 batches, else from the rounds as if independent.
    double Confidence95() const;
    double LineConfidence95() const;
    double StdDevPerRound() const;  // in total bets
    // Half width of the 95 % interval of the mean of a per-batch figure (0 with under 2 batches).
    double BatchInterval95(const std::function<double(const TTally&)>& figure) const;
    double HitFrequency() const;
    double BonusFrequency() const;
    double MeanBank() const;        // in credits
    double OutPercentOfIn() const;  // money cashed out in percent of the money put in
};

// Plays one round: cash out when the policy says, insert credit when needed, spin, play the features, risk
// the win as the policy says, collect. Adds it to tally.
void PlayRound(TBaseMath& math, int game_id, const TPolicy& policy, int32_t top_up, TTally& tally);

// Runs the simulation; progress (if given) is called now and then from the calling thread with
// the rounds done so far.
TSimResult Simulate(const TSimOptions& options, const std::function<void(int64_t)>& progress = {});

}  // namespace sim

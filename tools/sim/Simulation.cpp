#include "sim/Simulation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "games/GameMaths.h"
#include "math/Random.h"
#include "sim/BonusPlay.h"

namespace sim {

void TTally::Add(const TTally& o) {
    Rounds += o.Rounds;
    Bet += o.Bet;
    Won += o.Won;
    LineWon += o.LineWon;
    BonusWon += o.BonusWon;
    DoubleWon += o.DoubleWon;
    Hits += o.Hits;
    Bonuses += o.Bonuses;
    MaxWin = std::max(MaxWin, o.MaxWin);
    MoneyIn += o.MoneyIn;
    MoneyOut += o.MoneyOut;
    BankSum += o.BankSum;
    SumSquares += o.SumSquares;
    LineSumSquares += o.LineSumSquares;
    for (size_t i = 0; i < BonusSymbolRounds.size(); ++i) BonusSymbolRounds[i] += o.BonusSymbolRounds[i];
    for (size_t i = 0; i < win_band_count; ++i) {
        BandRounds[i] += o.BandRounds[i];
        BandWon[i] += o.BandWon[i];
    }
}

TTally TTally::Minus(const TTally& o) const {
    TTally d = *this;
    d.Rounds -= o.Rounds;
    d.Bet -= o.Bet;
    d.Won -= o.Won;
    d.LineWon -= o.LineWon;
    d.BonusWon -= o.BonusWon;
    d.DoubleWon -= o.DoubleWon;
    d.Hits -= o.Hits;
    d.Bonuses -= o.Bonuses;
    d.MoneyIn -= o.MoneyIn;
    d.MoneyOut -= o.MoneyOut;
    d.BankSum -= o.BankSum;
    d.SumSquares -= o.SumSquares;
    d.LineSumSquares -= o.LineSumSquares;
    for (size_t i = 0; i < BonusSymbolRounds.size(); ++i) d.BonusSymbolRounds[i] -= o.BonusSymbolRounds[i];
    for (size_t i = 0; i < win_band_count; ++i) {
        d.BandRounds[i] -= o.BandRounds[i];
        d.BandWon[i] -= o.BandWon[i];
    }
    return d;
}

namespace {

double Ratio(int64_t a, int64_t b) { return b == 0 ? 0.0 : static_cast<double>(a) / static_cast<double>(b); }

// Half width of the 95 % interval of a mean return (in percent) from the sums of a per-round ratio.
double Interval95(double sum_squares, int64_t won, const TTally& t) {
    if (t.Rounds < 2 || t.Bet == 0) return 0;
    const double n = static_cast<double>(t.Rounds);
    const double stake = static_cast<double>(t.Bet) / n;
    const double mean = static_cast<double>(won) / stake / n;
    const double variance = std::max(0.0, sum_squares / n - mean * mean) * n / (n - 1);
    return 196.0 * std::sqrt(variance / n);
}

constexpr size_t min_batches = 20;

}  // namespace

double TSimResult::Percent() const { return 100.0 * Ratio(Total.Won, Total.Bet); }
double TSimResult::LinePercent() const { return 100.0 * Ratio(Total.LineWon, Total.Bet); }
double TSimResult::BonusPercent() const { return 100.0 * Ratio(Total.BonusWon, Total.Bet); }
double TSimResult::DoublePercent() const { return 100.0 * Ratio(Total.DoubleWon, Total.Bet); }
double TSimResult::BatchInterval95(const std::function<double(const TTally&)>& figure) const {
    const size_t k = Batches.size();
    if (k < 2) return 0;
    double mean = 0;
    for (const TTally& b : Batches) mean += figure(b);
    mean /= static_cast<double>(k);
    double variance = 0;
    for (const TTally& b : Batches) variance += std::pow(figure(b) - mean, 2);
    variance /= static_cast<double>(k - 1);
    return 1.96 * std::sqrt(variance / static_cast<double>(k));
}

double TSimResult::Confidence95() const {
    if (Batches.size() < min_batches) return Interval95(Total.SumSquares, Total.Won, Total);
    return BatchInterval95([](const TTally& b) { return 100.0 * Ratio(b.Won, b.Bet); });
}

double TSimResult::LineConfidence95() const {
    if (Batches.size() < min_batches) return Interval95(Total.LineSumSquares, Total.LineWon, Total);
    return BatchInterval95([](const TTally& b) { return 100.0 * Ratio(b.LineWon, b.Bet); });
}
double TSimResult::HitFrequency() const { return Ratio(Total.Hits, Total.Rounds); }
double TSimResult::BonusFrequency() const { return Ratio(Total.Bonuses, Total.Rounds); }
double TSimResult::MeanBank() const {
    return Total.Rounds == 0 ? 0.0 : Total.BankSum / static_cast<double>(Total.Rounds);
}
double TSimResult::OutPercentOfIn() const { return 100.0 * Ratio(Total.MoneyOut, Total.MoneyIn); }

double TSimResult::StdDevPerRound() const {
    if (Total.Rounds == 0) return 0;
    const double n = static_cast<double>(Total.Rounds);
    const double mean = Percent() / 100.0;
    return std::sqrt(std::max(0.0, Total.SumSquares / n - mean * mean));
}

namespace {

// The band edges as whole numbers (they all are).
constexpr std::array<int64_t, win_band_edges.size()> whole_edges = [] {
    std::array<int64_t, win_band_edges.size()> edges{};
    for (size_t i = 0; i < edges.size(); ++i) edges[i] = static_cast<int64_t>(win_band_edges[i]);
    return edges;
}();
static_assert(whole_edges[0] == win_band_edges[0] && whole_edges.back() == win_band_edges.back());

}  // namespace

size_t WinBand(int64_t won, int32_t stake) {
    if (won <= 0) return 0;
    size_t band = 1;
    if (stake > 0) {
        // won / stake >= edge exactly when won >= edge x stake: a quotient below a whole edge is at
        // least 1 / stake below it, too far to round up to it. Compared in integers, the band (an
        // index of the tally's next stores) does not wait for a division.
        while (band - 1 < whole_edges.size() && won >= whole_edges[band - 1] * stake) ++band;
        return band;
    }
    const double times = static_cast<double>(won) / stake;
    while (band - 1 < win_band_edges.size() && times >= win_band_edges[band - 1]) ++band;
    return band;
}

void PlayRound(TBaseMath& m, int game_id, const TPolicy& policy, int32_t top_up, TTally& t) {
    const int32_t stake = m.TotalBet();
    if (policy.CashOutAt > 0 && int64_t{m.FCredit} >= int64_t{policy.CashOutAt} * stake) {
        t.MoneyOut += m.FCredit;
        m.Payout();
    }
    if (m.FCredit < stake) {
        const int32_t amount = top_up > 0 ? top_up : 100 * stake;
        t.MoneyIn += amount;
        m.AddCredit(amount);
    }
    const int32_t won_before = m.FTotalWon;
    m.Spin();
    // Read before the features and the double-up change them.
    const double bank = m.FBank;
    const int32_t line = m.FWin;
    const size_t bonus_symbols = static_cast<size_t>(m.FBonusSymbols);
    const bool bonus = m.HasFlag(rfBonus);

    PlayFeatures(m, game_id);
    const int32_t before_double = m.FWin;
    if (policy.DoubleSteps > 0 && m.FWin > 0) {
        m.ResetDoubleSteps();
        for (int k = 0; k < policy.DoubleSteps && m.FWin > 0 && !m.DoubleLimitReached(); ++k) {
            m.DealDouble();
            m.ResolveDouble();
        }
    }
    const int32_t doubled = m.FWin - before_double;
    m.CollectWin();

    // The tally is written once the mathematics is done with, from locals: every store into it
    // could otherwise be a store into m, and m's fields would be read again after each.
    const int64_t won = int64_t{m.FTotalWon} - won_before;
    t.BankSum += bank;
    t.BonusSymbolRounds[bonus_symbols] += 1;
    t.Bonuses += bonus ? 1 : 0;
    ++t.Rounds;
    t.Bet += stake;
    t.Won += won;
    t.LineWon += line;
    t.DoubleWon += doubled;
    t.BonusWon += won - line - doubled;
    t.Hits += won > 0 ? 1 : 0;
    t.MaxWin = std::max(t.MaxWin, won);
    // Most rounds win nothing: they fall in band 0 and add nothing to the squares, so the band
    // search and the divisions are left to the others.
    if (won == 0 && line == 0) {
        ++t.BandRounds[0];
        return;
    }
    const size_t band = WinBand(won, stake);
    ++t.BandRounds[band];
    t.BandWon[band] += won;
    // Wins in total bets by the stake's reciprocal, taken again only when the stake changes: two
    // divisions a round cost more than the rest of the tally.
    thread_local int32_t reciprocal_of = 0;
    thread_local double reciprocal = 0;
    if (stake != reciprocal_of) {
        reciprocal_of = stake;
        reciprocal = 1.0 / stake;
    }
    const double r = static_cast<double>(won) * reciprocal;
    const double rl = static_cast<double>(line) * reciprocal;
    t.SumSquares += r * r;
    t.LineSumSquares += rl * rl;
}

namespace {

// Rounds of one block: one player session, with its own generator and a fresh mathematics object.
constexpr int64_t block_rounds = int64_t{1} << 16;
// Equal pieces of a block, recorded for the convergence and, with few blocks, the batches.
constexpr int pieces_per_block = 8;

struct TBlock {
    uint32_t Seed = 0;
    int64_t Rounds = 0;
    // Cumulative within the block at the end of each piece (the last one is the block's total).
    std::vector<TTally> Pieces;
};

// Keeps the meters of a long run inside their 32-bit cells: once the stakes pass this, the
// session's totals move into its tally and the meters restart with the same balance.
constexpr int32_t meter_rebase_at = 1 << 30;

// The generator seed of block k: the base and the block number mixed (splitmix64), so blocks'
// streams start far apart whatever the base.
uint32_t BlockSeed(uint32_t base, int64_t block) {
    uint64_t z = (uint64_t{base} << 32) + static_cast<uint64_t>(block) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

void RunBlock(const TSimOptions& o, TBlock& block, std::atomic<int64_t>& done) {
    std::unique_ptr<TBaseMath> m = games::CreateMath(o.GameId, nullptr, nullptr);
    RandSeed = block.Seed;
    m->FPercentIndex = o.PercentIndex;
    m->FHighBetIndex = o.HighBetIndex;
    m->FCreditLimitIndex = o.CreditLimitIndex;
    m->FDoubleLimitIndex = o.DoubleLimitIndex;
    m->FRegulationOff = !o.Regulation;
    m->FBatchDraws = true;
    m->FLineBet = o.Policy.Bet;
    m->FPlayedLines = o.Policy.Lines;
    TTally tally;
    int64_t since_report = 0;
    for (int64_t i = 0; i < block.Rounds; ++i) {
        PlayRound(*m, o.GameId, o.Policy, o.TopUp, tally);
        // Piece p ends after round (p + 1) x Rounds / pieces.
        const size_t piece = block.Pieces.size();
        if ((i + 1) * pieces_per_block >= static_cast<int64_t>(piece + 1) * block.Rounds)
            block.Pieces.push_back(tally);
        if (++since_report == 4096) {
            done += since_report;
            since_report = 0;
        }
        if (m->FTotalBet > meter_rebase_at || m->FTotalIn > meter_rebase_at ||
            m->FTotalWon > meter_rebase_at) {
            // Payback and bank depend on ratios and differences of the meters; scale them down
            // together so both stay as they were.
            m->FTotalBet /= 2;
            m->FTotalWon /= 2;
            m->FTotalIn /= 2;
            m->FTotalOut /= 2;
            m->FCredit /= 2;
            m->FCountedIn = m->FTotalIn;
            m->FCountedOut = m->FTotalOut;
        }
    }
    done += since_report;
}

}  // namespace

TSimResult Simulate(const TSimOptions& options, const std::function<void(int64_t)>& progress) {
    TSimResult result;
    result.Options = options;
    const int threads = options.Threads > 0
                            ? options.Threads
                            : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    uint32_t base = options.Seed;
    if (base == 0) {
        base = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        result.Options.Seed = base;
    }
    // Fixed blocks, whatever the number of threads: the figures of a seed are the same on any.
    const int64_t block_count = (options.Rounds + block_rounds - 1) / block_rounds;
    std::vector<TBlock> blocks(static_cast<size_t>(block_count));
    for (int64_t k = 0; k < block_count; ++k) {
        TBlock& b = blocks[static_cast<size_t>(k)];
        b.Seed = BlockSeed(base, k);
        b.Rounds = std::min(block_rounds, options.Rounds - k * block_rounds);
        b.Pieces.reserve(pieces_per_block);
    }
    const auto start = std::chrono::steady_clock::now();
    std::atomic<int64_t> done{0};
    std::atomic<int64_t> next{0};
    int running = threads;
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(threads));
    for (int i = 0; i < threads; ++i) {
        // Each worker takes the next block as soon as it is free.
        pool.emplace_back([&] {
            for (int64_t k = next++; k < block_count; k = next++)
                RunBlock(options, blocks[static_cast<size_t>(k)], done);
            std::lock_guard lock(mutex);
            if (--running == 0) finished.notify_one();
        });
    }
    {
        // Progress every 100 ms, and the end noticed at once (the run's time is measured to it).
        std::unique_lock lock(mutex);
        while (!finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; })) {
            if (progress) progress(done.load());
        }
    }
    for (auto& t : pool) t.join();
    if (progress) progress(done.load());
    result.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Combined in block order. Blocks are independent sessions, so with enough of them each is a
    // batch; with fewer, their pieces are (consecutive rounds of a session are correlated).
    const bool block_batches = blocks.size() >= min_batches;
    std::vector<TTally> cumulative;
    for (const TBlock& b : blocks) {
        TTally previous;
        for (const TTally& piece : b.Pieces) {
            TTally running_total = result.Total;
            running_total.Add(piece);
            cumulative.push_back(running_total);
            if (!block_batches && piece.Rounds > previous.Rounds)
                result.Batches.push_back(piece.Minus(previous));
            previous = piece;
        }
        if (block_batches) result.Batches.push_back(previous);
        result.Total.Add(previous);
    }
    // The convergence record at no more than the points asked for, evenly spread, ending at the end.
    const size_t points = std::min(cumulative.size(), static_cast<size_t>(std::max(1, options.Checkpoints)));
    for (size_t p = 1; p <= points && !cumulative.empty(); ++p) {
        const TTally& c = cumulative[p * cumulative.size() / points - 1];
        result.Convergence.push_back({c.Rounds, 100.0 * Ratio(c.Won, c.Bet)});
    }
    return result;
}

}  // namespace sim

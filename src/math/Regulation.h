// The steps of the payout regulation taken on every regulated spin, inline: the spin runs them
// between its draws, and calls into another unit would save and restore registers around each.
// Included at the end of math/BaseMath.h.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "math/BaseMath.h"

namespace math::regulation {

constexpr std::array<int32_t, 5> target_percents{92, 93, 94, 95, 96};
// Win and loss intervals by k = min(4, (lines - 1) div 2).
constexpr std::array<int32_t, 5> win_interval{20, 11, 8, 6, 4};
constexpr std::array<int32_t, 5> loss_interval{19, 21, 17, 15, 15};
constexpr int32_t max_bank = 999999;

constexpr size_t LineClass(int32_t lines) { return static_cast<size_t>(std::clamp((lines - 1) / 2, 0, 4)); }

// A setting's entry in its table, or the first entry for an index outside it.
template <size_t N>
constexpr int32_t EntryOrFirst(const std::array<int32_t, N>& table, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(N) ? table[static_cast<size_t>(index)] : table[0];
}

}  // namespace math::regulation

inline int32_t TBaseMath::TargetPercent() const {
    return math::regulation::EntryOrFirst(math::regulation::target_percents, FPercentIndex);
}

[[gnu::always_inline]] inline int32_t TBaseMath::PaybackPercent() const {
    if (FTotalBet == 0) return 100;
    const int64_t percent = FPaybackQuotient.Rounded(int64_t{FTotalWon} * 100, FTotalBet);
    return math::Clamp32(std::min<int64_t>(percent, 100));
}

inline int32_t TBaseMath::ComputeBank() const {
    const TSpinTerms& terms = FSpinTerms;
    // The aim moves only with money put in and the percent setting, the minimum only with the
    // stake: all are looked at together, and the terms made again when one moved.
    if (!terms.Known | (terms.TotalIn != FTotalIn) | (terms.PercentIndex != FPercentIndex) |
        (terms.LineBet != FLineBet) | (terms.Lines != FPlayedLines)) [[unlikely]]
        RefreshSpinTerms();
    const int64_t aim = terms.Aim;
    const int64_t minimum = terms.Minimum;
    const int64_t paid = int64_t{FTotalOut} + FCredit + 1000;
    // Which case holds changes from spin to spin at random, so every case is computed and one
    // chosen without a branch.
    constexpr int64_t max_bank = math::regulation::max_bank;
    const int64_t d = std::min<int64_t>(std::min<int64_t>(max_bank, aim - paid) + minimum, max_bank);
    // A smaller allowance takes effect at once; a larger one grows the bank by at most 250 per spin.
    const int64_t grown = int64_t{FBank} + std::min<int64_t>(d, 250);
    const int64_t bank = paid > aim ? minimum : d < FBank ? d : grown;
    return math::Clamp32(bank);
}

inline void TBaseMath::DecideSpin() {
    const size_t lc = math::regulation::LineClass(FPlayedLines);
    DecideSpin(TargetPercent(), math::regulation::win_interval[lc], math::regulation::loss_interval[lc]);
}

[[gnu::always_inline]] inline void TBaseMath::DecideSpin(int32_t p, int32_t t1, int32_t t2) {
    const int32_t y = FPayback;
    const int32_t k = FBank;
    const int32_t x = FCandidateWin;

    const auto no_regulation = [&] {
        FTarget = 0;
        FRegulate = false;
    };
    const auto force_win = [&] {
        FTarget = std::max(k, 100);
        FRegulate = true;
    };
    const auto force_loss = [&] {
        FForceLossCountA = 0;
        FTarget = 0;
        FRegulate = true;
    };
    const auto keep = [&] { FRegulate = false; };

    if (x == 0) {
        if (p < y + 3) return no_regulation();
        if (p > 94) {
            ++FForceWinCountA;
            if (FForceWinCountA > (t1 + 98 - p) * 2) {
                FForceWinCountA = 0;
                return force_win();
            }
        }
        if (p < y + 10) return no_regulation();
        ++FForceWinCountB;
        if (FForceWinCountB == t1) {
            FForceWinCountB = 0;
            return force_win();
        }
        if (FForceWinCountB > t1) FForceWinCountB /= 2;
        return no_regulation();
    }

    if (p >= y + 8) {
        const bool loss = k < 8000 ? 2 * int64_t{k} < x : x > k;
        return loss ? force_loss() : keep();
    }
    if (p < 94) {
        ++FForceLossCountB;
        if (FForceLossCountB > (4 - (94 - p)) * 2 + t2 / 2) {
            FForceLossCountB = 0;
            return force_loss();
        }
    }
    if (p < y + 2) {
        ++FForceLossCountA;
        if (FForceLossCountA > t2) return force_loss();
    }
    return x > k ? force_loss() : keep();
}

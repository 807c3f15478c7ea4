// The payout regulation of TBaseMath: payback, bank, the spin decision and redraw, the double-up
// decision and the bonus budget and prize limit.
#include <algorithm>
#include <cstdlib>

#include "math/BaseMath.h"
#include "math/Random.h"
#include "math/Rounding.h"

namespace {

// The decision marker of a forced or drawn loss.
constexpr int32_t loss_marker = 15;

// Position of the highest set bit of the low 16 bits (15 down to 1); 0 for 0 and 1.
int32_t HighBit(int32_t v) {
    const uint32_t low = static_cast<uint32_t>(v) & 0xFFFFu;
    int32_t bit = 0;
    for (int32_t b = 15; b >= 1; --b) {
        if (low & (1u << b)) {
            bit = b;
            break;
        }
    }
    return bit;
}

}  // namespace

int32_t TBaseMath::MinimumBank() const {
    const int64_t tb = TotalBet();
    const int64_t m = 16 * tb;
    int64_t value = (tb <= 0 || m > 9999) ? 2 * m : m + 250;
    if (FPlayedLines == 5) {
        value = math::RoundHalfEven(value * 3, 2);
    } else if (FPlayedLines == 1) {
        value *= 2;
    }
    return math::Clamp32(value);
}

void TBaseMath::RefreshSpinTerms() const {
    TSpinTerms& terms = FSpinTerms;
    if (!terms.Known || terms.TotalIn != FTotalIn || terms.PercentIndex != FPercentIndex) {
        terms.Aim = math::RoundHalfEven(int64_t{BankPercent()} * (int64_t{FTotalIn} + 1500), 100);
        terms.TotalIn = FTotalIn;
        terms.PercentIndex = FPercentIndex;
    }
    if (!terms.Known || terms.LineBet != FLineBet || terms.Lines != FPlayedLines) {
        terms.Minimum = MinimumBank();
        terms.LineBet = FLineBet;
        terms.Lines = FPlayedLines;
    }
    terms.Target = TargetPercent();
    const size_t lc = math::regulation::LineClass(FPlayedLines);
    terms.WinInterval = math::regulation::win_interval[lc];
    terms.LossInterval = math::regulation::loss_interval[lc];
    terms.Known = true;
}

void TBaseMath::RegulateSpin() {
    if (!FRegulate) return;
    const int32_t stake = TotalBet();
    if (FTarget > 0) {
        // The first six redraws must give a win of at least the stake below the target; after that
        // any draw below the target stands.
        for (int i = 0;; ++i) {
            if (i > 5 && FCandidateWin < FTarget) return;
            DrawReels();
            if (stake <= FCandidateWin && FCandidateWin < FTarget) return;
        }
    }
    // The first five redraws must pay nothing; from the sixth on, a win up to the stake also ends
    // the search.
    for (int i = 0;; ++i) {
        DrawReels();
        if (FCandidateWin == 0 || (i >= 5 && FCandidateWin <= stake)) return;
    }
}

bool TBaseMath::DecideDouble() {
    const int64_t w = FWin;
    const int64_t tb = TotalBet();
    const int32_t s = FDoubleSteps;
    const int32_t p = TargetPercent();
    const int32_t y = FPayback;
    const int64_t k = FBank;

    const auto note = [&](int32_t marker) {
        if (marker == FDoubleMarker) {
            ++FDoubleStreak;
        } else {
            FDoubleMarker = marker;
            FDoubleStreak = 0;
        }
    };

    if (w > 6 * tb && (2 * w >= 200 || s > 4) && 2 * w >= k) {
        note(loss_marker);
        return false;
    }
    int32_t d;
    if (p <= y) {
        d = 45 - std::min(26, 4 * HighBit(y - p) + 1);
    } else if (p <= y + 2) {
        d = 45 - std::min(26, 4 * HighBit(y + 2 - p) + 1);
    } else if (p <= y + 8) {
        d = 46;
    } else {
        d = 46 + Random((p - y - 8) / 16 + 1);
    }
    // Larger wins lower the chance: a win of 800 gives 8, whose highest bit is 3, so d drops by 3.
    const int32_t h = HighBit(static_cast<int32_t>(w / 100));
    d = h < d ? d - h : 0;
    const int32_t r = std::min(31, FDoubleStreak);
    if (FDoubleMarker == loss_marker) {
        d += r;
    } else if (FDoubleMarker == FPendingWin && r / 2 < d) {
        d -= r / 2;
    }
    d = d > s ? d - s : 0;
    d += 1;
    if (Random(100) < d) {
        note(FPendingWin);
        return true;
    }
    note(loss_marker);
    return false;
}

void TBaseMath::PrepareBonusBudget() {
    const int32_t p = TargetPercent();
    const int32_t y = FPayback;
    FSlack = p <= y ? 4 : p < y + 9 ? 2 : 0;
    // A bonus always starts with a stake; a zero stake is read as one so the budget stays defined.
    const int32_t tb = std::max(TotalBet(), 1);
    int32_t b = FBank / tb;
    if (tb > 65535) {
        FBonusBudget = 65535;
        return;
    }
    if (FPlayedLines < 4) {
        b /= 2;
        if (FPlayedLines > 1 && b < 256) b = static_cast<int32_t>(math::RoundHalfEven(int64_t{b} * 3, 2));
    }
    if (b > 256) {
        FBonusBudget = b;
        return;
    }
    // The three steps feed one another: 6 becomes 7, then 15, then 27, so small budgets end at 27
    // or more.
    if (b < 10) b = b / 2 + 4;
    if (b < 20) b = b / 2 + 12;
    if (b < 30) b = b / 2 + 20;
    FBonusBudget = b;
}

int32_t TBaseMath::BonusPrizeLimit() {
    ++FBonusPicks;
    const int32_t b = FBonusBudget;
    // A budget overdrawn by the last prize allows nothing more.
    if (b < 0) return 0;
    if (b >= 63) {
        const int32_t t = b >= 512 ? 15 : b / 32;
        // With b = 100, the first pick and a slack of 2, the sum is 3 + 2 + 2 + 12 = 19, so 20 of
        // 256 draws allow nothing.
        if (Random(256) <= t + 2 * FBonusPicks + FSlack + 12) return 0;
    }
    int32_t c = b < 256 ? b : 255;
    if ((Random(256) & 2) == 0 && c > 112) c /= 2;
    const int32_t v = Random(c);
    if (v >= 244) return b & 32767;
    if (v > 23) return v;
    return c > 23 ? 32 : c;
}

// The table must ascend, as the walk stops at the first entry above limit. Zero stands both for a
// fit of the first entry alone and for no fit, so TableDraw tests table[0] itself when bounded.
int32_t TBaseMath::WalkTable(std::span<const int32_t> table, int32_t limit) {
    int32_t n = 0;
    for (size_t i = 0; i < table.size() && table[i] <= limit; ++i) n = static_cast<int32_t>(i);
    return n;
}

void TBaseMath::TableDraw(std::span<const int32_t> table, int32_t keep_one_in, bool bounded) {
    const int32_t limit = BonusPrizeLimit();
    const int32_t n = WalkTable(table, limit);
    if (bounded && (table.empty() || table[0] > limit)) {
        FPrizeIndex = -1;
    } else {
        FPrizeIndex = Random(n);
        if (keep_one_in > 1 && Random(keep_one_in) != 0) FPrizeIndex = -1;
    }
    if (FPrizeIndex < 0 || static_cast<size_t>(FPrizeIndex) >= table.size()) {
        // Drawing no prize also ends the run of picks, so BonusPrizeLimit counts from one again.
        FPrizeIndex = -1;
        FBonusPicks = 0;
    } else {
        FBonusBudget -= table[static_cast<size_t>(FPrizeIndex)];
        if (bounded && FBonusBudget < 0) FBonusBudget = 0;
    }
    Save();
}

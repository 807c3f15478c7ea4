#include "games/pelunda/Pelunda_Math.h"

#include "engine/Errors.h"
#include "games/pelunda/Pelunda_GameConfig.h"
#include "math/Random.h"

namespace Pelunda {

namespace {

constexpr int wheel_size = static_cast<int>(Wheel.size());
// The screen cells of the middle row on reels 2, 3 and 4.
constexpr std::array<int, 3> middle_cells{6, 7, 8};
// The symbol a missed wheel turn falls back to: it pays nothing.
constexpr int32_t no_prize_symbol = 2;

}  // namespace

TMath::TMath(TGameModule* owner, TIOManager* io) : TBaseMath(owner, io) { ApplyConfig(GameConfig.Math); }

int32_t TMath::WheelSymbol(int position) const {
    CheckIndex(position, wheel_size, "wheel position");
    return Wheel[static_cast<size_t>(position)];
}

void TMath::SpinMiddleReels() {
    for (int i = 1; i <= 3; ++i) {
        const int32_t step = Random(7) + 19 * i - 2;
        auto& pos = FReelPos[static_cast<size_t>(i)];
        pos = (pos + step) % math::strip_length;
        for (int row = 0; row < math::row_count; ++row) {
            // The bottom row shows the strip at the position, the rows above the next positions.
            Screen()[math::Cell(row, i)] =
                static_cast<uint8_t>(StripSymbol(i, (pos + 2 - row) % math::strip_length));
        }
    }
}

int32_t TMath::WheelSpin(int32_t limit) {
    FPrizeIndex = -1;
    FWheelMatches = 0;
    int32_t misses = 0;
    for (;;) {
        // Each turn is judged on its own: a turn over the limit is retried, and what is paid is the
        // sum that was checked. Carried over, an overshoot could never be undone and the take would
        // multiply matches gathered over several turns.
        FWheelMatches = 0;
        int32_t sum = 0;
        FWheelPos = FWheelPos + 1 > wheel_size - 1 ? 0 : FWheelPos + 1;
        FWheelPos += 5;
        if (FWheelPos > wheel_size - 1) FWheelPos -= wheel_size;
        int32_t s = WheelSymbol(FWheelPos);
        int32_t matches = 0;
        if (s != 0) {
            for (const int cell : middle_cells) matches += Screen()[static_cast<size_t>(cell)] == s ? 1 : 0;
            if (matches == 0) {
                ++misses;
                if (misses < 3 && Random(256) >= 32 * misses + 46) continue;
                s = no_prize_symbol;
            }
        }
        if (s == 0) return wheel_end;
        if (s != no_prize_symbol) {
            FWheelMatches += matches;
            sum += BonusPrize(s) * matches;
        }
        if (sum <= limit) {
            if (s != no_prize_symbol) FPrizeIndex = s;
            return sum;
        }
        ++misses;
    }
}

void TMath::DrawBonusPrize() {
    SpinMiddleReels();
    if (PlainDraws()) {
        DemoDraw(FBonusCount, true);
        FWheelMatches = Random(3) + 1;
        FWheelEnd = Random(5) == 0;
    } else {
        const int32_t limit = BonusPrizeLimit();
        FWheelPos += Random(13);
        if (FWheelPos > wheel_size - 1) FWheelPos -= wheel_size;
        const int32_t v = WheelSpin(limit);
        FWheelEnd = v == wheel_end;
        if (v == wheel_end) {
            FBonusPicks = 0;
        } else {
            FBonusBudget -= v;
        }
        Save();
    }
    if (FPrizeIndex == no_prize_symbol) FPrizeIndex = -1;
    if (FPrizeIndex == 0) FWheelEnd = true;
}

void TMath::TakeBonusPrize() {
    if (FWheelEnd) {
        if (BonusLives > 0) --BonusLives;
    } else if (FPrizeIndex >= 0) {
        FWin += BonusPrize(FPrizeIndex) * TotalBet() * FWheelMatches;
    }
    if (!FDemoMode) Save();
}

}  // namespace Pelunda

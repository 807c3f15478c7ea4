/*
 * Drains a win from FRemaining on one timer: Start loads it, Step shortens the interval and takes
 * shares, and Finish, reached from Step or called early, fires OnDone.
 */
#include "games/slot/CountUp.h"

#include <algorithm>

namespace slot {

TCountUp::TCountUp(TGameModule* module) : FTimer(std::make_unique<TTimer>(module)) {
    FTimer->FInterval = first_interval;
    FTimer->OnTimer = [this](TTimer*) { Step(); };
}

void TCountUp::Start(int32_t amount) {
    FTotal = FRemaining = amount;
    FStepsLeft = steps;
    FTimer->FInterval = first_interval;
    FTimer->SetEnabled(true);
}

void TCountUp::Step() {
    int32_t step = 1;
    if (FTimer->FInterval <= last_interval) {
        // With 1013, 13 single steps leave 1000 over 37 steps, so this takes 27; the last step
        // divides by 1 and takes all.
        step = std::max(FRemaining / std::max(FStepsLeft, 1), 1);
    } else {
        --FTimer->FInterval;
    }
    --FStepsLeft;
    FRemaining -= step;
    if (FRemaining <= 0 || FStepsLeft <= 0) {
        Finish();
    } else if (OnStep) {
        OnStep();
    }
    if (OnChange) OnChange();
}

void TCountUp::Finish() {
    FRemaining = 0;
    FTimer->SetEnabled(false);
    if (OnDone) OnDone();
}

}  // namespace slot

// The one rule by which every win is counted into the credit on screen: 50 steps, the step timer
// starting at 16 ticks and shortening by one per step down to 3; the first steps move 1 each, the
// rest spread what remains over the remaining steps. The amount is already credited; the count-up
// only shows it arriving.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/DXCore.h"

namespace slot {

class TCountUp {
  public:
    static constexpr int32_t steps = 50, first_interval = 16, last_interval = 3;

    explicit TCountUp(TGameModule* module);

    // Starts counting amount (the previous count, if any, is dropped).
    void Start(int32_t amount);
    // Ends the count at once: nothing remains; OnDone fires.
    void Finish();
    bool Running() const { return FTimer->Enabled(); }

    int32_t FTotal = 0;
    int32_t FRemaining = 0;
    int32_t FStepsLeft = 0;
    std::unique_ptr<TTimer> FTimer;
    // Every step but the last (the game plays its Money sound here).
    std::function<void()> OnStep;
    // After the last step or Finish.
    std::function<void()> OnDone;
    // After every step, the last included (the owner redraws).
    std::function<void()> OnChange;

  private:
    void Step();
};

}  // namespace slot

// Game 5's math with scripted locks and boxes draws, for the game's tests and its session test: the
// listed draws come out first, then the math's own.
#pragma once

#include <deque>
#include <functional>

#include "games/fendor/Fendor_Math.h"

namespace fendor_test {

class ScriptedMath : public Fendor::TMath {
  public:
    using Fendor::TMath::TMath;
    void DrawBonusPrize() override {
        Next(bonus_draws, [this] { Fendor::TMath::DrawBonusPrize(); });
    }
    void DrawSuperPrize() override {
        Next(super_draws, [this] { Fendor::TMath::DrawSuperPrize(); });
    }
    void DrawBoxPrize() override {
        Next(box_draws, [this] { Fendor::TMath::DrawBoxPrize(); });
    }

    std::deque<int32_t> bonus_draws, super_draws, box_draws;

  private:
    void Next(std::deque<int32_t>& script, const std::function<void()>& otherwise) {
        if (script.empty()) return otherwise();
        FPrizeIndex = script.front();
        script.pop_front();
    }
};

}  // namespace fendor_test

// Game 5's math with scripted locks and boxes draws, for the game's tests and its session test: the
// listed draws come out first, then the math's own.
#pragma once

#include <deque>

#include "ScriptedDraws.h"
#include "games/fendor/Fendor_Math.h"

namespace fendor_test {

class ScriptedMath : public game_test::Scripted<Fendor::TMath> {
  public:
    using Scripted::Scripted;
    void DrawBoxPrize() override {
        Next(box_draws, [this] { Fendor::TMath::DrawBoxPrize(); });
    }

    std::deque<int32_t> box_draws;
};

}  // namespace fendor_test

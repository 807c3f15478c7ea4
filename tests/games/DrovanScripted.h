// Game 2's math with scripted bonus and super draws, for the game's tests and its session test.
#pragma once

#include <deque>
#include <functional>

#include "games/drovan/Drovan_GameConfig.h"
#include "math/StandardMath.h"

namespace drovan_test {

// Game 2's math, except that the bonus and super draws listed come out first.
class ScriptedMath : public math::TStandardMath {
  public:
    ScriptedMath(TGameModule* owner, TIOManager* io)
        : TStandardMath(owner, io, Drovan::GameConfig.Math, Drovan::GameConfig.Bonus) {}
    void DrawBonusPrize() override {
        Next(bonus_draws, [this] { TStandardMath::DrawBonusPrize(); });
    }
    void DrawSuperPrize() override {
        Next(super_draws, [this] { TStandardMath::DrawSuperPrize(); });
    }

    std::deque<int32_t> bonus_draws, super_draws;

  private:
    void Next(std::deque<int32_t>& script, const std::function<void()>& otherwise) {
        if (script.empty()) return otherwise();
        FPrizeIndex = script.front();
        script.pop_front();
    }
};

}  // namespace drovan_test

// Game 3's mathematics with scripted bonus draws, for the tests that need a given banana, knock or
// super prize: the listed draws come out first, then the math's own.
#pragma once

#include <deque>
#include <functional>

#include "games/tabbun/Tabbun_GameConfig.h"
#include "math/StandardMath.h"

namespace tabbun_test {

class ScriptedMath : public math::TStandardMath {
  public:
    ScriptedMath(TGameModule* owner, TIOManager* io)
        : TStandardMath(owner, io, Tabbun::GameConfig.Math, Tabbun::GameConfig.Bonus) {}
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

}  // namespace tabbun_test

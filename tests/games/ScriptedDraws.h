// A game's standard mathematics with scripted bonus and super draws, for the tests that need a
// given prize or loss: the listed draws come out first, then the math's own.
#pragma once

#include <deque>
#include <functional>

#include "games/GameConfig.h"
#include "math/StandardMath.h"

namespace game_test {

template <const games::TGameConfig& Config>
class ScriptedDraws : public math::TStandardMath {
  public:
    ScriptedDraws(TGameModule* owner, TIOManager* io) : TStandardMath(owner, io, Config.Math, Config.Bonus) {}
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

}  // namespace game_test

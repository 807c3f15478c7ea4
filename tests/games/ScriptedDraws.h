// A game's mathematics with scripted bonus and super draws, for the tests that need a given prize
// or loss: the listed draws come out first, then the math's own.
#pragma once

#include <deque>
#include <functional>

#include "games/GameConfig.h"
#include "math/StandardMath.h"

namespace game_test {

// Base, a math class, whose bonus and super draws are taken from the scripts while they last.
template <class Base>
class Scripted : public Base {
  public:
    using Base::Base;
    void DrawBonusPrize() override {
        Next(bonus_draws, [this] { Base::DrawBonusPrize(); });
    }
    void DrawSuperPrize() override {
        Next(super_draws, [this] { Base::DrawSuperPrize(); });
    }

    std::deque<int32_t> bonus_draws, super_draws;

  protected:
    // The script's next prize index, or the math's own draw once the script is spent.
    void Next(std::deque<int32_t>& script, const std::function<void()>& otherwise) {
        if (script.empty()) return otherwise();
        this->FPrizeIndex = script.front();
        script.pop_front();
    }
};

// A game's standard mathematics on its configuration, scripted.
template <const games::TGameConfig& Config>
class ScriptedDraws : public Scripted<math::TStandardMath> {
  public:
    ScriptedDraws(TGameModule* owner, TIOManager* io) : Scripted(owner, io, Config.Math, Config.Bonus) {}
};

}  // namespace game_test

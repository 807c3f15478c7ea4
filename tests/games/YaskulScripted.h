// Game 7's mathematics with scripted bonus draws and hidden pick, for the tests that need a given
// catch or side: the listed draws come out first, then the math's own.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "games/yaskul/Yaskul_GameApp.h"
#include "games/yaskul/Yaskul_Math.h"

namespace yaskul_test {

class ScriptedMath : public Yaskul::TMath {
  public:
    using Yaskul::TMath::TMath;
    void BeginBonus() override {
        Yaskul::TMath::BeginBonus();
        if (hidden_pick >= 0) FHiddenPick = hidden_pick;
    }
    void DrawBonusPrize() override {
        Next(bonus_draws, [this] { Yaskul::TMath::DrawBonusPrize(); });
    }
    void DrawSuperPrize() override {
        Next(super_draws, [this] { Yaskul::TMath::DrawSuperPrize(); });
    }

    std::deque<int32_t> bonus_draws, super_draws;
    int32_t hidden_pick = -1;  // >= 0: the bonus's hidden pick

  private:
    void Next(std::deque<int32_t>& script, const std::function<void()>& otherwise) {
        if (script.empty()) return otherwise();
        FPrizeIndex = script.front();
        script.pop_front();
    }
};

// Game 7 on the scripted math.
inline std::unique_ptr<Yaskul::TGameApplication> NewGame(TIOManager* io) {
    return std::make_unique<Yaskul::TGameApplication>(io, [](TGameModule* owner, TIOManager* manager) {
        return std::make_unique<ScriptedMath>(owner, manager);
    });
}

}  // namespace yaskul_test

// Game 7's mathematics with scripted bonus draws and hidden pick, for the tests that need a given
// catch or side: the listed draws come out first, then the math's own.
#pragma once

#include <memory>

#include "ScriptedDraws.h"
#include "games/yaskul/Yaskul_GameApp.h"
#include "games/yaskul/Yaskul_Math.h"

namespace yaskul_test {

class ScriptedMath : public game_test::Scripted<Yaskul::TMath> {
  public:
    using Scripted::Scripted;
    void BeginBonus() override {
        Yaskul::TMath::BeginBonus();
        if (hidden_pick >= 0) FHiddenPick = hidden_pick;
    }

    int32_t hidden_pick = -1;  // >= 0: the bonus's hidden pick
};

// Game 7 on the scripted math.
inline std::unique_ptr<Yaskul::TGameApplication> NewGame(TIOManager* io) {
    return std::make_unique<Yaskul::TGameApplication>(io, [](TGameModule* owner, TIOManager* manager) {
        return std::make_unique<ScriptedMath>(owner, manager);
    });
}

}  // namespace yaskul_test

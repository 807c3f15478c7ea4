// What a slot game hands the focus to and takes it back from: its double-up, its bonus and its
// help pages. Each is a game object that the game starts with Begin and that calls OnFinish when it
// is over, leaving behind the key to replay to the game (Exit in a demonstration), if any.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/DXCore.h"

namespace slot {

class TFeature : public TGameObject {
  public:
    using TGameObject::TGameObject;

    // Takes the focus and starts; demo: the game is demonstrating itself.
    virtual void Begin(bool demo) = 0;
    // What the feature paid into the math's win in all, line win included (bonus games).
    virtual int32_t TotalPrize() const { return 0; }

    bool FDemo = false;
    uint16_t FRememberedKey = 0;
    std::function<void()> OnFinish;
};

}  // namespace slot

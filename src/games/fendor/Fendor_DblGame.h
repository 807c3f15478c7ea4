// Game 5's double-up: the template's card game with the dealer's card a little further left, a
// slower demonstration and result, and the game's man beside the cards, who comments on each
// outcome in his speech bubble and is reset at every deal.
#pragma once

#include <cstdint>

#include "games/slot/DoubleUp.h"

namespace Fendor {

class TFendorMan;

using TCard = slot::TCard;
using TCards = slot::TCards;

inline constexpr slot::DoubleConfig kDouble{
    .dealer = {32, 112},
    .risk_step = {352, 64},
    .auto_pick = 200,
    .result = 100,
    .tie_sound = "Forward",
};

class TDouble final : public slot::TDoubleUp {
  public:
    // game must be Fendor's TGameApplication: its man is borrowed (looked up when used, since the
    // game makes him after its double-up).
    explicit TDouble(slot::TSlotGame& game) : slot::TDoubleUp(game, kDouble) {}

  protected:
    void OnBegin() override;
    void OnDeal() override;
    void OnResult(uint8_t outcome) override;
    void OnKey(uint16_t key) override;
    void OnDeactivated() override;
    void DrawCharacter() override;

  private:
    TFendorMan& Man();
};

}  // namespace Fendor

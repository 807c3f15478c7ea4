// Game 1's double-up: the template's card game with all five cards in one row, transparent card
// pictures, the glass character lent by the game (it reacts to the result and speaks a phrase),
// a shorter result and a slower auto-pick in a demonstration.
#pragma once

#include "games/slot/DoubleUp.h"

namespace Pelunda {

class TStrawBerry;

using TCard = slot::TCard;
using TCards = slot::TCards;

inline constexpr slot::DoubleConfig kDouble{
    .dealer = {48, 112},
    .cards_transparent = true,
    .risk_step = {386, 64},
    .auto_pick = 200,
    .result = 90,
    .win_sound = "OpenUser",
    .tie_sound = "Forward",
};

class TDouble final : public slot::TDoubleUp {
  public:
    explicit TDouble(slot::TSlotGame& game) : slot::TDoubleUp(game, kDouble) {}

    // The game's character, lent for the double-up (set by the game once it exists).
    TStrawBerry* FStrawBerry = nullptr;

  protected:
    void OnBegin() override;
    void OnDeal() override;
    void OnResult(uint8_t outcome) override;
    void DrawScreen() override;
    void DrawCharacter() override;
};

}  // namespace Pelunda

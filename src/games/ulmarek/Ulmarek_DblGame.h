// Game 4's double-up: the template's card game, a little lower on the screen, with the man by the
// fire lent to it: he idles at every deal and, once the picked card's result shows, says his phrase
// (won, tie, lost). He is drawn after the pick marker, under the bottom message.
#pragma once

#include <cstdint>
#include <functional>

#include "games/slot/DoubleUp.h"
#include "games/ulmarek/Ulmarek_Man.h"

namespace Ulmarek {

using TCard = slot::TCard;
using TCards = slot::TCards;

inline constexpr slot::DoubleConfig kDouble{
    .dealer = {32, 128},
    .card_y = 128,
    .pick = {160, 288},
    .risk_step = {384, 80},
    .auto_pick = 200,
    .result = 200,
};

class TDouble final : public slot::TDoubleUp {
  public:
    explicit TDouble(slot::TSlotGame& game) : slot::TDoubleUp(game, kDouble) {}

    // The phrase the man says for a double-up outcome (TDoubleOutcome): 1 won, 2 tie, 3 lost.
    static uint8_t Phrase(uint8_t outcome);

    // The game's man (set by the game once it has made him) and how the game takes him back.
    TMan* FMan = nullptr;
    std::function<void()> OnManReturned;

  protected:
    // The man's frames now redraw the double-up; his pose stays.
    void OnBegin() override;
    void OnDeal() override { FMan->Idle(); }
    void OnResult(uint8_t outcome) override { FMan->Speak(Phrase(outcome)); }
    // Handing back: the main screen redraws for him again and he goes idle.
    void OnClose() override;
    void DrawScreen() override;
};

}  // namespace Ulmarek

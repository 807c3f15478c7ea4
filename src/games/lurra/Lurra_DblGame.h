// Game 6's double-up: the template's card game on an 800 x 600 screen of its own. Face-down cards
// show their back, a message animation says the outcome, and there is no character, pick marker,
// risk step or black closing screen.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/DXCore.h"
#include "games/slot/DoubleUp.h"

namespace Lurra {

inline constexpr slot::DoubleConfig kDouble{
    .dealer = {32, 260},
    .card_x0 = 242,
    .card_dx = 140,
    .card_y = 260,
    .pick_marker = false,
    .show_risk_step = false,
    .auto_pick = 120,
    .deal = 20,
    .picked = 40,
    .result = 90,
    .open_all = 40,
    .close = 0,
    .win_sound = "Yes",
    .loss_sound = "DblLose",
};

// The card row with a back under every card.
class TCards final : public slot::TCards {
  public:
    // Also registers Lurra\Graphics\Double\Shirt.bmp.
    TCards(TGameModule* module, const slot::DoubleConfig& config);
    void DrawCard(slot::TCard& card) override;

    std::unique_ptr<TDXBitmap> FBack;
};

class TDouble final : public slot::TDoubleUp {
  public:
    // Registers Lurra\Graphics\Double\Messages.bmp besides the template's pieces.
    explicit TDouble(slot::TSlotGame& game);

    std::unique_ptr<TDXAnim> FMessages;

  protected:
    void DrawScreen() override;
};

}  // namespace Lurra

// Game 8's double-up: the template's card game with a caption over the dealer's card and no man of
// its own: it borrows the game's TMan, who says what he thinks of each outcome in a bubble (1 on a
// win, 3 on a tie, 2 on a loss) and swims again at every new deal.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/DXCore.h"
#include "games/slot/DoubleUp.h"

namespace Pomaro {

class TMan;

using TCard = slot::TCard;
using TCards = slot::TCards;

inline constexpr slot::DoubleConfig kDouble{
    .result = 90,
    .open_all = 40,
    .win_sound = "OpenUser",
    .tie_sound = "Forward",
};

class TDouble final : public slot::TDoubleUp {
  public:
    static constexpr int32_t bubble_win = 1, bubble_loss = 2, bubble_tie = 3;
    static constexpr int32_t dealer_caption_x = 34, dealer_caption_y = 80;

    // game must be Pomaro's TGameApplication: its man is borrowed (he is looked up at Begin, since
    // the game makes him after its double-up).
    explicit TDouble(slot::TSlotGame& game);

    std::unique_ptr<TDXBitmap> FDealer;

  protected:
    // Borrows the man: while the double-up runs his frames redraw the double-up's screen.
    void OnBegin() override;
    void OnDeal() override;
    void OnResult(uint8_t outcome) override;
    // The man goes back to the game's screen; he is never stopped (his gull keeps flying).
    void OnClose() override { GiveBack(); }
    void OnDeactivated() override { GiveBack(); }
    void DrawScreen() override;
    void DrawCharacter() override;

  private:
    TMan& Man();
    void GiveBack();

    std::function<void()> game_redraw_;
    bool borrowed_ = false;
};

}  // namespace Pomaro

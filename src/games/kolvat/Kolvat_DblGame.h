// Game 0's double-up: the template's card game on the reference screen, with the man beside the
// cards who idles, leans in while the player chooses and reacts to a win, a loss and a tie.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/DXCore.h"
#include "games/slot/DoubleUp.h"

namespace slot {
class TSlotGame;
}

namespace Kolvat {

using TCard = slot::TCard;
using TCards = slot::TCards;

inline constexpr slot::DoubleConfig kDouble{};

// The man beside the cards. Six animations at one place, each frame asking for a redraw. Idle
// cycle: he leans to select and back two or three times, then scratches his head (five runs, then
// the scratch-back), rests 500 ticks and starts over; the result poses stop on their last frame.
class TDoubleKolvat {
  public:
    enum TPose : uint8_t { kIdle = 0, kChoosing = 1, kWin = 2, kLoss = 3, kTie = 4 };
    static constexpr int32_t x = 210, y = 240;
    static constexpr int32_t rest_ticks = 500;

    // Registers Kolvat\Graphics\Double\Man\*.bmp; on_redraw is asked for on every frame.
    TDoubleKolvat(TGameModule* module, std::function<void()> on_redraw);

    // Starts the idle cycle from its first lean (two or three leans, drawn at random).
    void Idle();
    // Stands still on the first select frame while the player chooses; the idle cycle is not shown.
    void Choose();
    // The result poses: win and loss play once and stay on their last frame; the tie plays its
    // animation four times, back and forth, and stays still.
    void ShowWin();
    void ShowLoss();
    void ShowTie();
    // Stops all six animations and the rest timer.
    void StopAll();
    // Draws the pose onto the back buffer (the idle cycle's running animation, else its rest frame).
    void Draw();

    std::unique_ptr<TDXAnim> FScratch, FScratchBack, FSelect, FChange, FLoss, FWin;
    uint8_t FPose = kIdle;
    int32_t FRepeat = 0;       // select runs left in this idle cycle
    int32_t FScratchPass = 0;  // scratch runs ended
    int32_t FChangePass = 0;   // change runs ended
    std::unique_ptr<TTimer> FRestTimer;
    std::function<void()> OnRedraw;

  private:
    void SelectEnded();
    void ScratchEnded();
    void ScratchBackEnded();
    void ChangeEnded();
};

class TDouble final : public slot::TDoubleUp {
  public:
    explicit TDouble(slot::TSlotGame& game);

    std::unique_ptr<TDoubleKolvat> FMan;

  protected:
    void OnBegin() override { FMan->Idle(); }
    void OnDeal() override { FMan->Choose(); }
    void OnDealerShown() override { FMan->Idle(); }
    void OnPick(int) override { FMan->Choose(); }
    void OnResult(uint8_t outcome) override;
    void OnDeactivated() override { FMan->StopAll(); }
    void DrawCharacter() override { FMan->Draw(); }
};

}  // namespace Kolvat

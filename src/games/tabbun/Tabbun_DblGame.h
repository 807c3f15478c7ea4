// Game 3's double-up: the template's card game with key-coloured cards in one even row, a marker
// that always points at the dealer's card (and at the picked one once picked), and a character of
// its own: he breathes and looks about while the player chooses, clenches at the pick, then
// cheers, sulks or shrugs three times and says so in a speech bubble. His helmet is the bonus
// game's, shown while the math still holds one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/DXCore.h"
#include "games/slot/DoubleUp.h"

class TBaseMath;

namespace Tabbun {

using TCard = slot::TCard;
using TCards = slot::TCards;

inline constexpr slot::DoubleConfig kDouble{
    .dealer = {48, 112},
    .cards_transparent = true,
    .pick_marker = false,  // the game's own five-frame marker
    .brought_in = {192, 17},
    .current = {400, 17},
    .credit = {592, 17},
    .risk_step = {370, 85},
    .result = 90,
    .win_sound = "OpenUser",
    .tie_sound = "Forward",
};

namespace dbl {

// The double-up's character.
class TTabbun {
  public:
    enum TAction : uint8_t { acIdle = 0, acPicked = 1, acWon = 2, acLost = 3, acTie = 4 };
    enum TPhrase : int32_t { phWon = 0, phLost = 1, phTie = 2 };
    static constexpr int32_t idle_actions = 4, idle_pause = 200, tie_runs = 3;

    // Registers the pictures under Tabbun\Graphics\Double\Tabbun\ and the idle timer.
    explicit TTabbun(TGameModule* module);

    // No bubble, action 0, Breathe back and forth from its start and a new idle action. What ran
    // before (a look about, a result pose) stops first, so only one idle action is ever pending.
    void Idle();
    void Choose() { FAction = acPicked; }
    // Win from frame 1, then the bubble with phrase 0.
    void ShowWin();
    // Loss once, then the bubble with phrase 1.
    void ShowLoss();
    // Change three times, then the bubble with phrase 2.
    void ShowTie();
    void Draw();
    bool Helmet() const;

    uint8_t FAction = acIdle;
    int32_t FIdleAction = 0;
    int32_t FChangeRuns = 0;
    bool FShowPhrase = false;
    int32_t FPhrase = phWon;
    std::unique_ptr<TTimer> FIdleTimer;
    TBaseMath* FMath = nullptr;
    std::function<void()> OnRedraw;

    std::unique_ptr<TDXAnim> FBreathe, FEye, FEyeH, FWin, FWinH, FLoss, FChange, FAnmFrase, FFrases;
    std::unique_ptr<TDXBitmap> FBreatheH;

  private:
    void NextIdleAction();
    void OpenBubble();
    void Redraw();
};

}  // namespace dbl

class TDouble final : public slot::TDoubleUp {
  public:
    static constexpr int32_t marker_y = 256, dealer_marker_x = 64, picked_marker_x = 176;

    explicit TDouble(slot::TSlotGame& game);

    std::unique_ptr<dbl::TTabbun> FCharacter;
    std::unique_ptr<TDXAnim> FMarker;  // Pick.bmp: frame 0 the dealer's card, k + 1 the picked card k

  protected:
    void OnDeal() override { FCharacter->Idle(); }
    void OnDealerShown() override { FCharacter->Idle(); }
    void OnPick(int) override { FCharacter->Choose(); }
    void OnResult(uint8_t outcome) override;
    void DrawScreen() override;
    void DrawCharacter() override { FCharacter->Draw(); }

  private:
    void DrawMarker();
};

}  // namespace Tabbun

// What game 5's two bonus games (the locks and the boxes) share: the phases they pass through, the
// game's man and bottom message taken over at the start, the blank transition in and out, the
// demonstration's exit key, the count-up of prizes into the win and the bet/win/credit panel.
// Each game creates its own pictures, fonts and timers (in its own order, which sets the order
// they run in within a tick) with the helpers here, and keeps its own rules.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/DXCore.h"
#include "games/slot/CountUp.h"
#include "games/slot/Feature.h"

namespace slot {
class TSlotGame;
}

namespace Fendor {

class TMath;
class TFendorMan;
class TBottomMessage;

class TBonusScreen : public slot::TFeature {
  public:
    enum TPhase : uint8_t { phBlank = 0, phChoose = 1, phFinished = 2, phOpening = 3, phCounting = 4 };
    static constexpr uint16_t kExitKey = 'P';

    void KeyDown(uint16_t key) override;
    void Redraw(bool full) override;
    void Deactivated() override;
    int32_t TotalPrize() const override { return FWin; }

    // The win the panel shows now.
    int64_t ShownWin() const;

    uint8_t FPhase = phBlank;
    bool FEnding = false;
    int32_t FWin = 0;
    int32_t FCountPrize = 0;
    bool FDirty = false;

    std::unique_ptr<TDXBitmap> FRedBar;
    std::unique_ptr<TDigitFont> FPanelFont;
    std::unique_ptr<TTimer> FDemoTimer, FTransitionTimer, FFinishTimer, FEmptyTimer;
    std::unique_ptr<slot::TCountUp> FCount;

  protected:
    // game must be Fendor's TGameApplication (its man and bottom message are looked up at Begin).
    explicit TBonusScreen(slot::TSlotGame& game);

    TMath& Math() const { return *math_; }
    TFendorMan& Man() const;
    TBottomMessage& Message() const;
    void Play(int sound) const;

    // The start both games share: the man and the message bar now redraw this screen, the focus
    // is taken and the win so far is read from the math.
    void Enter(bool demo);
    // Blanks the screen and starts the transition into the game.
    void StartTransition();
    // Shows the final win, then the transition out of the game.
    void Finish();
    // Counts amount (in multiples of the total bet when CountingInBets) up into the shown win.
    void StartCount(int32_t amount);
    void TransitionEnded();
    // Stops the timers both games own.
    void StopTimers();
    // The bet, the win and the credit at the top of the screen (no bet or win in a demonstration).
    void DrawPanel();

    // Creators for what both games own, called in each game's own order.
    std::unique_ptr<TDigitFont> NewFont(const std::string& name, uint8_t align, bool transparent);
    std::unique_ptr<TTimer> NewTransitionTimer(int32_t ticks);
    std::unique_ptr<TTimer> NewFinishTimer(int32_t ticks);
    std::unique_ptr<slot::TCountUp> NewCount();

    slot::TSlotGame& game_;

  private:
    // The math's bonus round ends (the game is left or the demonstration is cut short).
    virtual void EndMath() = 0;
    // The transition into the game has ended: the first choice is awaited.
    virtual void Entered() = 0;
    virtual void StopAll() = 0;
    // The player's key during the game (not in a demonstration).
    virtual void PlayerKey(uint16_t key) = 0;
    // A count-up has ended.
    virtual void CountDone() = 0;
    // Whether the amount being counted is in multiples of the total bet.
    virtual bool CountingInBets() const = 0;
    // Everything but the blank screen and the flip.
    virtual void DrawScreen() = 0;

    TMath* math_;
};

}  // namespace Fendor

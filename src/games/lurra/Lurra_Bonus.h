// Game 6's animal bonus on a screen of its own: a highlight runs along six places until the
// player stops it (it always stops on the math's target, at its first pass after Start), then the
// player opens up to three places with '1'..'6'. The math decides what each opening draws; only the
// target's prize pays, and a paying opening ends the bonus at once.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "games/slot/Feature.h"

class TBaseMath;

namespace slot {
class TSlotGame;
}

namespace Lurra {

class TMath;

class TBonus final : public slot::TFeature {
  public:
    static constexpr int32_t places = 6;
    static constexpr int32_t attempts = 3;
    static constexpr int32_t closed = -1;
    enum TPhase : uint8_t { bpRunning = 0, bpChoosing = 1, bpOpening = 2 };

    // Registers Lurra\Graphics\Bonus\* and the fonts BnsFont and SkyFont.
    explicit TBonus(slot::TSlotGame& game);

    // Takes the focus, begins the math's bonus (which draws the target) and starts the highlight.
    void Begin(bool demo) override;
    void KeyDown(uint16_t key) override;
    void Redraw(bool full) override;
    // Stops all six timers.
    void Deactivated() override;
    // The win shown at the end: the line win and what the bonus added.
    int32_t TotalPrize() const override { return FShownWin; }

    // One highlight step: stops on the target when a stop was asked for, else moves on.
    void HighlightStep();
    // Asks the highlight to stop (phase 0 only).
    void RequestStop();
    // Opens place k (0..5) in the choosing phase; nothing for an opened place or another phase.
    void Open(int k);
    int32_t Target() const;

    std::unique_ptr<TTimer> FStepTimer, FRiseTimer, FBlinkTimer, FResultTimer, FDemoStopTimer, FDemoPickTimer;
    std::unique_ptr<TDXBitmap> FBackground, FHighlight, FStartHint, FForeground, FSky;
    std::array<std::unique_ptr<TDXBitmap>, places> FPrizes, FCovers;
    std::unique_ptr<TDigitFont> FPanelFont, FSkyFont;
    bool FDirty = false;
    uint8_t FPhase = bpRunning;
    int32_t FPosition = 0;
    bool FStopRequested = false;
    int32_t FAttemptsLeft = 0;
    int32_t FCurrent = 0;
    std::array<int32_t, places> FOpened{};
    int32_t FRise = 0;
    bool FBlink = false;
    int32_t FShownWin = 0;

  private:
    void RiseStep();
    void ResultPause();
    void Finish();
    bool Won() const;
    void FindSounds();

    slot::TSlotGame& game_;
    TMath& math_;
    int move_sound_ = -1, stop_sound_ = -1, up_sound_ = -1, yes_sound_ = -1, lose_sound_ = -1;
};

}  // namespace Lurra

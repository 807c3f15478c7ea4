// The character of game 3's main screen, below the reels: he breathes, frowns, yawns, blinks and
// rolls his eyes while idle, works a lever while the reels spin, cheers each prize line and waves
// the bonus in. He wears his helmet while the bet played earns the bonus game's helmet, which the
// game tests at every paint through the math it writes its lines and bet into first.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/DXCore.h"

class TBaseMath;

namespace Tabbun {

class TTabbun {
  public:
    enum TMode : uint8_t { mdIdle = 0, mdPlaying = 1, mdWinning = 2, mdBonus = 3 };
    static constexpr int32_t idle_actions = 7, idle_pause = 200;

    // Registers the pictures under Tabbun\Graphics\Tabbun\ and the idle timer; math gives the
    // helmet (IsHighBet).
    TTabbun(TGameModule* module, TBaseMath* math);

    // Every animation paused, mode 0, Breathe from its start and a new idle action.
    void Idle();
    // Every animation paused, mode 1, Play looping from its start.
    void Play();
    // Every animation paused, mode 2, Win from its start (it stays on its last frame).
    void ShowWin();
    // Mode 1 with nothing started: Play shows still on the frame where it stopped.
    void FreezePlay() { FMode = mdPlaying; }
    // Every animation paused, mode 3, Bonus back and forth from its start until stopped.
    void ShowBonus();
    // Paints the character for the mode, with the helmet while the math's bet is a high bet.
    void Draw();
    // Pauses every animation and the idle timer.
    void StopAll();
    bool Helmet() const;

    uint8_t FMode = mdIdle;
    int32_t FIdleAction = 0;
    int32_t FActionsDrawn = 0;  // idle actions drawn so far
    int32_t FZanoyRuns = 0;
    std::unique_ptr<TTimer> FIdleTimer;
    TBaseMath* FMath = nullptr;
    std::function<void()> OnRedraw;

    std::unique_ptr<TDXAnim> FBreathe, FCrease, FZanoy, FBlink, FRound, FPlay, FWin, FBonus;
    std::unique_ptr<TDXAnim> FZanoyH, FBlinkH, FRoundH, FWinH, FBonusH;
    std::unique_ptr<TDXBitmap> FHelmet, FPlayH;

  private:
    // Draws the next idle action at random and starts it (only in mode 0).
    void NextIdleAction();
    void Redraw();
};

}  // namespace Tabbun

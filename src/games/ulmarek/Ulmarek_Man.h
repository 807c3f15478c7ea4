// The man by the fire on game 4's main screen: the fire burns beside him all the time, and while
// idle he breathes, turns his head, puts on his glasses or drinks, one action at a time, each drawn
// at random when the last one ends. He cheers when the reels bring a win and, lent to the double-up,
// says a phrase after each card. Every frame of his asks whoever shows him (OnRedraw) for a redraw.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/DXCore.h"

namespace Ulmarek {

class TMan {
  public:
    enum TMode : uint8_t { kIdle = 0, kWinning = 1, kSpeaking = 2 };
    static constexpr int32_t idle_actions = 8;      // 0..4 breath, 5 turn, 6 glasses, 7 drink
    static constexpr int32_t drink_cap_frames = 4;  // the drinking cap shows Drink's frame, at most 3

    // Registers the pictures in the game's module and goes idle.
    explicit TMan(TGameModule* module);

    // No phrase, idle mode, the fire from its start, and a new idle action. The idle actions still
    // running are stopped first, so only the new one moves; a cheer (Win) runs on to its end.
    void Idle();
    // Stops the idle actions and cheers: Win forward and back, then Idle.
    void ShowWin();
    // Stops the idle actions and opens a speech bubble; once it is open, phrase 1 (double-up won),
    // 2 (tie) or 3 (lost) shows until the next Idle. Raises ERangeError outside 1..3.
    void Speak(uint8_t phrase);
    // The fire, then the man as his mode and idle action show him, with his cap on top.
    void Draw();

    // The frame of the turning and the drinking cap over Turn's and Drink's frame f.
    static int32_t TurnCapFrame(int32_t f) { return f; }
    static int32_t DrinkCapFrame(int32_t f) { return f < drink_cap_frames - 1 ? f : drink_cap_frames - 1; }

    uint8_t FMode = kIdle;
    int32_t FIdleAction = 0;
    bool FShowPhrase = false;
    uint8_t FPhrase = 1;
    std::function<void()> OnRedraw;

    std::unique_ptr<TDXAnim> FFlame, FBreath, FTurn, FGlasses, FDrink, FWin, FAnmFrase;
    std::unique_ptr<TDXAnim> FFrases, FTurnCap, FDrinkCap;  // never played: shown on a chosen frame
    std::unique_ptr<TDXBitmap> FCap;

  private:
    void NextAction();
    void PauseIdleActions();
    void BackAndForthEnded(TDXAnim& anim, const std::function<void()>& after);
};

}  // namespace Ulmarek

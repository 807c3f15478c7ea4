// Game 1's character: a glass with a strawberry, a hand on the glass and ice cubes. It lives on the
// main screen (mode 0) and is lent to the double-up (mode 1), where it also speaks a phrase in a
// bubble. Whoever holds it at the moment binds OnFrame (their dirty flag) and calls Draw.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/DXCore.h"

namespace Pelunda {

class TStrawBerry {
  public:
    enum : int32_t { mMain = 0, mDouble = 1 };
    enum : int32_t { pIdle = 0, pWin = 1, pLoss = 2, pTie = 3 };
    enum : int32_t { phWin = 1, phLoss = 2, phTie = 3 };
    static constexpr int32_t idle_ticks = 30;

    // Registers the character's animations with the module; the ice and the hand start moving.
    explicit TStrawBerry(TGameModule* module);

    // Changes the mode and resets.
    void SetMode(int32_t mode);
    // No phrase, idle pose; in the double-up the win is rewound and the hand shows its raised
    // frame; then a new idle choice.
    void Reset();
    // Main screen: the win runs forward, the win blink forward and back, the win back, then Reset;
    // a new call starts the sequence again. Double-up: phrase 1 and four runs of the win.
    void ShowWin();
    // Phrase 2; the hand comes down (plays backward from its last frame).
    void ShowLoss();
    // Phrase 3.
    void ShowTie();
    // Draws the character onto the back buffer in its fixed order.
    void Draw();

    // The idle choice: stops the idle animations and picks one of five at random (three wait for
    // the idle timer, one circles, one blinks forward and back); each ends in a new choice.
    void Idle();

    int32_t FMode = mMain;
    int32_t FPose = pIdle;
    int32_t FIdleChoice = 0;
    bool FPhraseOn = false;
    bool FPhraseShown = false;
    int32_t FPhraseNumber = 0;
    int32_t FDoubleWinPasses = 0;
    std::function<void()> OnFrame;

    std::unique_ptr<TDXAnim> FBubble, FPhrases, FIce, FDoubleIce, FWin, FDoubleWin, FHandUp, FCircle, FBlink,
        FWinBlink, FHandGlass;
    std::unique_ptr<TTimer> FIdleTimer;

  private:
    std::unique_ptr<TDXAnim> Anim(TGameModule* module, const char* file, int32_t frames, int32_t x, int32_t y,
                                  int32_t interval, bool transparent = false);
    void Phrase(int32_t n);
    void StopIdle();
};

}  // namespace Pelunda

// Game 5's character: a man in a cap with a cat beside him, in the bottom-left corner of the main
// screen. While nothing happens he smokes, drinks, looks up, looks around or tries to doze off, and
// when nobody has pressed a key for 1800 ticks a doze really becomes sleep; a key wakes him. He
// cheers a win in two halves and comments on the double-up in a speech bubble. The cat runs its
// own little routine whatever he does. The double-up and both bonus games show the same object:
// whoever shows him points OnRedraw at its own redraw request.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/DXCore.h"

namespace Fendor {

class TFendorMan {
  public:
    enum TMode : uint8_t { fmIdle = 0, fmWinFirst = 1, fmWinSecond = 2, fmSpeaking = 3, fmPhrase = 4 };
    enum TPhrase : uint8_t { phWon = 1, phTie = 2, phLost = 3 };
    static constexpr int32_t cat_rest_ticks = 60, awake_ticks = 1800, idle_ticks = 300;

    // Registers Fendor\Graphics\Man\*.bmp in module, creates the three timers (the awake timer
    // running), then Reset.
    explicit TFendorMan(TGameModule* module);

    // Idle afresh: the idle actions and the bubble stop, Rest, the cat starts its run; OnRedraw.
    void Reset();
    // Mode 0 and the pause before the next idle action; sleep ends; OnRedraw.
    void Rest();
    // The idle timer and every idle animation stop.
    void StopIdle();
    // The cat runs forward from its first frame.
    void StartCat();
    // The first half of the win (frames 0..4), held on its last frame until EndWin.
    void ShowWin();
    // The second half of the win (frames 5..10); Rest at its end.
    void EndWin();
    // Opens the bubble, then holds phrase (1 won, 2 tie, 3 lost) until the next Reset.
    void Speak(uint8_t phrase);
    // A key: the awake timer restarts; a character that had given up waiting (asleep or about to
    // be) is reset. OnRedraw.
    void Wake();
    // Paints the cat, then the man in his mode, onto the back buffer.
    void Draw();

    // The frame of the cap drawn over Smoke's frame f and over Sleep's frame f.
    static int32_t CapSmokeFrame(int32_t f);
    static int32_t CapSleepFrame(int32_t f);

    std::unique_ptr<TDXAnim> FCat, FSmoke, FDrink, FEyesUp, FEyesRun, FTrySleep, FSleep, FWin, FAnmFrase;
    std::unique_ptr<TDXAnim> FFrases, FCapSmoke, FCapDrink, FCapSleep;
    std::unique_ptr<TDXBitmap> FCap, FSource;
    std::unique_ptr<TTimer> FCatTimer, FAwakeTimer, FIdleTimer;
    uint8_t FMode = fmIdle;
    int32_t FIdleAction = 0;
    uint8_t FPhrase = 0;
    bool FAwake = false;
    int32_t FSmokeRepeats = 0;
    std::function<void()> OnRedraw;

  private:
    void Redraw() const {
        if (OnRedraw) OnRedraw();
    }
    void IdleTimer();
    void CatEnded();
    void SmokeEnded();
    void TrySleepEnded();
};

}  // namespace Fendor

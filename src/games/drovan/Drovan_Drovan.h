// Game 2's talking head below the reels: eyes that roll, blink or circle when he is left alone,
// a mouth and a pointing hand when he talks, and a speech bubble with a phrase after the talk.
// One object lent to three owners: the main screen (mode 0), the double-up (mode 1, with its own
// hand) and the bonus (mode 2); the owner binds OnFrame to its own dirty flag. Every frame of every
// one of his animations fires OnFrame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/DXCore.h"

namespace Drovan {

class TDrovan {
  public:
    static constexpr int32_t idle_ticks = 220;
    // Phrases: a double-up win, loss and tie, and the call for the attendant.
    static constexpr int32_t phrase_win = 1, phrase_loss = 2, phrase_tie = 3, phrase_attendant = 6;
    // The idle choice during a talk or gesture.
    static constexpr int32_t talking = -1;

    // Registers Drovan\Graphics\Drovan\*.bmp, AnmFrase.bmp and Frases.bmp; starts the idle timer.
    explicit TDrovan(TGameModule* module);

    // Stops the current hand and takes the hand of mode m (0 main screen, 1 double-up, 2 bonus).
    // A talk under way ends cleanly (see Reset).
    void SetMode(int32_t m);
    // Bubble, phrase, finger and gesture off, mouth and bubble stopped, not busy. A talk under way
    // (idle choice -1) also stops its hand, the idle choice returns to 0 and the idle timer starts
    // again, so the eyes come back; running eye animations are left alone.
    void Reset();
    // Talks (mouth twice open and shut with the hand raised), then lowers the hand while the bubble
    // opens on phrase n; the phrase stays up until the next Reset, Talk or Gesture.
    void Talk(int32_t n);
    // As Talk, with no bubble and the phrase number left as it is.
    void Gesture();
    // Eyes while they play, the mouth while it plays, the hand while busy, bubble and phrase while
    // on, and the finger on the main screen while shown.
    void Draw();

    std::unique_ptr<TDXAnim> FEyeRoll, FEyeBlink, FEyeRound, FMouth, FHand, FDblHand, FBubble, FPhrases;
    std::unique_ptr<TDXBitmap> FFinger;
    std::function<void()> OnFrame;
    std::unique_ptr<TTimer> FIdleTimer;
    bool FBusy = false;
    int32_t FIdleChoice = 0;  // 0 waiting, 1 eye roll, 2 eye blink, 3 eye circle, -1 talking
    TDXAnim* FCurrentHand = nullptr;
    bool FFingerShown = false;
    int32_t FMode = 0;
    bool FPhraseOn = false;
    bool FPhraseShown = false;
    int32_t FPhrase = 0;
    bool FGesture = false;
    int32_t FMouthRepeats = 0;

  private:
    void StartTalk();
    void EndCutTalk();
    void Frame(TDXAnim* anim);
    void MouthEnded();
    void HandEnded();
    void IdleTimer();
    void EyeEnded(TDXAnim* anim, bool back_again);
    void BackToIdle();
};

}  // namespace Drovan

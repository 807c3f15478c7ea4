// The man in the water below game 8's reels and the gull beside him. Two idle cycles run side by
// side: the gull's never stops; the man's swims, blinks, beats the water, fishes and kicks, and
// gives way to his spin pose and to his speech bubble. Every frame of every animation raises
// OnRedraw, which the owner of the screen he is on points at its dirty flag (the game, or the
// double-up that borrows him).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/DXCore.h"

namespace Pomaro {

class TMan {
  public:
    enum TPose : uint8_t { kIdle = 0, kSpinning = 1, kOpening = 3, kBubble = 4 };
    static constexpr int32_t phrases = 8;
    // Where the speech bubble opens, over the man.
    static constexpr int32_t bubble_x = 8, bubble_y = 280;

    // Registers Pomaro\Graphics\Man\*.bmp in the module and starts both idle cycles.
    explicit TMan(TGameModule* module);

    // Pose 0: the man's idle cycle starts afresh (the gull goes on with his).
    void Idle();
    // Pose 1: the man's idle animations stop and his spin pose plays frames 0..4 once.
    void Spin();
    // Pose 3: the man's idle animations stop and the bubble opens; at its end pose 4 shows bubble
    // text n (1..8) until the next pose. ERangeError for n outside 1..8.
    void Say(int32_t n);
    // The pose onto the back buffer, then the water, the gull and the cap, in that order.
    void Draw();

    TPose Pose() const { return FPose; }
    // Whether any of the gull's animations runs.
    bool GullPlaying() const;

    std::unique_ptr<TDXBitmap> FCap;
    std::unique_ptr<TDXAnim> FBotWater;
    std::unique_ptr<TDXAnim> FSitting, FBickUp, FRound, FWing, FBreak;  // the gull
    std::unique_ptr<TDXAnim> FSwim, FBlink, FBeat, FFish, FLeg;         // the man idle
    std::unique_ptr<TDXAnim> FWin;                                      // the spin pose
    std::unique_ptr<TDXAnim> FAnmFrase, FFrases;                        // the bubble
    TPose FPose = kIdle;
    int32_t FGullChoice = 0;  // Random(7) of the gull's cycle
    int32_t FManChoice = 0;   // Random(9) of the man's cycle
    int32_t FPhrase = 1;
    std::function<void()> OnRedraw;

  private:
    void NextGull();
    void NextMan();
    TDXAnim& GullAnim() const;
    TDXAnim& ManAnim() const;
    void StopMan();
};

}  // namespace Pomaro

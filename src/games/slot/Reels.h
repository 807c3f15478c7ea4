// The five reels of a slot screen. Each reel (TLine) is a 100-symbol strip that moves down one
// place per shift; a spin writes the result into the strip where, after the reel's shifts, it
// arrives in the visible rows, then the reel bounces and settles. Reels come to rest strictly
// from left to right.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/DXCore.h"
#include "games/slot/SlotConfig.h"
#include "math/BaseMath.h"

namespace slot {

class TLine {
  public:
    static constexpr int strip_size = 100;

    // reel_picture: the reel's work picture (already registered by the game).
    TLine(int index, TDXBitmap* reel_picture);

    // Composes the visible part of the strip into the work picture and draws it at the reel's place.
    // symbols: the game's symbol pictures; a strip symbol without a picture is a range error.
    void Draw(const ReelGeometry& geometry, const std::vector<std::unique_ptr<TDXBitmap>>& symbols) const;
    // Shifts the strip one place down (entry 99 becomes entry 0).
    void Shift();
    // Puts the reel at rest.
    void StopMotion();
    bool AtRest() const { return FShiftsLeft == 0 && FAmplitude <= 0 && FPosition == 0; }

    int FIndex = 0;
    TDXBitmap* FReelPicture = nullptr;
    int32_t FShiftsLeft = 0;
    int32_t FSpeed = 0;
    int32_t FPosition = 0;
    int32_t FPhase = 0;
    double FAmplitude = 0;
    std::array<uint8_t, strip_size> FStrip{};
};

// The five reels and the spin motion of one game.
class TReelSet {
  public:
    // Fills every strip with uniform random symbols of the game.
    TReelSet(const SlotConfig& config, std::array<TDXBitmap*, math::reel_count> reel_pictures);

    // Writes screen symbol (row, reel) into the strip entry from which it reaches the visible
    // rows and starts every reel with the given speed.
    void LoadResult(const TScreen& screen, int32_t speed);
    // One tick of motion for every reel, left to right. spin_speed is the running speed; returns
    // it as it stands after the step (lowered by the motion's decay once reel 0 has landed).
    // OnArrived(reel) fires on a reel's first tick at rest; OnAllSettled when the last reel's
    // bounce has died out.
    int32_t SpinStep(int32_t spin_speed);
    // Visible symbols, row-major, and putting them back with every reel at rest.
    TScreen Visible() const;
    void SetVisible(const TScreen& screen);
    void StopAll();
    void Draw(const std::vector<std::unique_ptr<TDXBitmap>>& symbols) const;

    TLine& Reel(int j);

    std::function<void(int)> OnArrived;
    std::function<void()> OnAllSettled;
    // A reel number: only that reel is waited for (a single reel spinning again), and OnAllSettled
    // fires when its bounce has died out; -1: every reel is waited for.
    int FSettleReel = -1;

  private:
    const SlotConfig& config_;
    std::vector<TLine> reels_;
};

// What one tick did to a reel.
struct TReelStep {
    bool arrived = false;  // its first tick at rest (the Stop sound's moment)
    bool settled = false;  // its bounce has just died out
};

// One tick of one reel's motion: it moves by its speed, shifts its strip once per cell_h pixels,
// runs at spin_speed while more than one shift is left and at last_speed for the last, and once
// arrived dips by up to bounce_pixels and settles. Every slot reel, main or bonus, moves by this.
TReelStep StepReel(TLine& reel, int32_t spin_speed, int32_t cell_h, int32_t last_speed, int32_t bounce_pixels);

// sin(phase) x pixels x amplitude, to the nearest integer with ties to the even one.
int32_t BounceOffset(int32_t phase_degrees, int32_t pixels, double amplitude);

}  // namespace slot

// Game 6's extra game: one big reel on a screen of its own, spun once with Start, whose symbol in
// the frame is the super prize the math drew. It follows the multiplier pick when the pick turned
// up the extra entry; the prize adds to everything won before.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "games/slot/Feature.h"
#include "games/slot/Reels.h"

namespace slot {
class TSlotGame;
}

namespace Lurra {

class TMath;

class TExtra final : public slot::TFeature {
  public:
    static constexpr int32_t symbols = 9;
    static constexpr int32_t drawn_entry = 60;  // reaches entry 2, inside the frame, after the shifts
    static constexpr int32_t shifts = 42;
    static constexpr int32_t speed = 40, last_speed = 12, bounce_pixels = 10;
    // The reel's cells and where it stands.
    static constexpr slot::ReelGeometry geometry = {.cell_w = 167,
                                                    .cell_h = 150,
                                                    .symbols = symbols,
                                                    .x0 = 316,
                                                    .dx = 0,
                                                    .y = 64,
                                                    .work_w = 167,
                                                    .work_h = 450};

    // Registers Lurra\Graphics\Extra\*, its symbols and Lurra\Fonts\ExtraFnt.bmp.
    explicit TExtra(slot::TSlotGame& game);

    // Takes the focus and waits for Start (in demo the spin comes by itself).
    void Begin(bool demo) override;
    void KeyDown(uint16_t key) override;
    void Redraw(bool full) override;
    // Stops the step and end-pause timers.
    void Deactivated() override;
    int32_t TotalPrize() const override { return FShownWin; }

    // Spins the reel once per extra game; nothing after the first spin.
    void Spin();

    std::unique_ptr<TTimer> FStepTimer, FEndTimer, FDemoTimer;
    std::unique_ptr<TDXBitmap> FBackground, FFrame, FWork;
    std::vector<std::unique_ptr<TDXBitmap>> FSymbols;
    std::unique_ptr<TDigitFont> FDigits;
    slot::TLine FReel;
    bool FSpinning = false;
    bool FSpun = false;
    bool FDirty = false;
    int32_t FShownWin = 0;
    int32_t FPrize = 0;
    int32_t FIndex = 0;

  private:
    void Step();
    void Finish();

    TMath& math_;
    int intro_sound_, rotate_sound_, stop_sound_, zero_sound_, win_sound_;
};

}  // namespace Lurra

// Game 1's bonus: an automatic bonus slot. Three bonus reels turn in the middle of the screen while
// a light runs round a ring of 26 symbols at the screen's edge, slows down and stops. A fruit pays
// its prize on every bonus reel that shows it, the reels highlighted and counted one by one; a
// corner exit costs a life, and the bonus ends at an exit with no life left. The player watches;
// the math decides every spin.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "games/pelunda/Pelunda_GameConfig.h"
#include "games/slot/Bonus.h"
#include "games/slot/CountUp.h"
#include "games/slot/Reels.h"

namespace slot {
class TSlotGame;
}

namespace Pelunda {

class TMath;

// Where the ring's 26 positions stand, position 0 at the top-left corner, clockwise.
struct RingPlace {
    int32_t x = 0, y = 0;
};
inline constexpr std::array<RingPlace, 26> kRing = {{
    {0, 32},    {80, 32},   {160, 32},  {240, 32},  {320, 32},  {400, 32},  {480, 32},
    {560, 32},  {560, 96},  {560, 160}, {560, 224}, {560, 288}, {560, 352}, {560, 416},
    {480, 416}, {400, 416}, {320, 416}, {240, 416}, {160, 416}, {80, 416},  {0, 416},
    {0, 352},   {0, 288},   {0, 224},   {0, 160},   {0, 96},
}};
// The ring picture's frame of each prize index (-1: no ring symbol); frame 0 is the exit.
inline constexpr std::array<int32_t, 9> kRingFrame = {0, 7, -1, 2, 6, 1, 5, 3, 4};
// The ring frame at a position: the frame of the math's wheel symbol there.
constexpr int32_t RingFrame(int position) {
    return kRingFrame[Wheel[static_cast<size_t>(position)]];
}
static_assert(RingFrame(0) == 0 && RingFrame(1) == 6 && RingFrame(19) == 7 && RingFrame(25) == 4);

// The shared bonus parts' numbers: 30 black ticks at the start and the end, a 16-tick ending, the
// panel's total bet, win and credit on the top row.
inline constexpr slot::BonusConfig kBonus{
    .blank_ticks = 30,
    .ending_ticks = 16,
    .blank_stage = 0,
    .ending_stage = 4,
    .total_bet = {158, 0},
    .win = {400, 0},
    .credit = {592, 0},
};

class TBonus : public slot::TBonusBase {
  public:
    enum TStage : uint8_t { bsBlank = 0, bsRunning = 1, bsResult = 2, bsCounting = 3, bsEnding = 4 };
    // Reel prize states.
    enum : int32_t { rpNone = -1, rpWon = 0, rpCounting = 1, rpCounted = 2 };
    static constexpr int32_t reels = 3;
    static constexpr int32_t next_spin_ticks = 200, blink_ticks = 30, highlight_ticks = 40;
    static constexpr int32_t min_light_steps = 60;
    static constexpr int32_t symbol_h = 112, symbol_w = 96, work_h = 128, spin_speed = 24, last_speed = 16;
    static constexpr int32_t reel_x0 = 160, reel_dx = 112, reel_y = 160;

    // Registers the bonus's pictures with the game's module; sounds are found in the game's bank.
    TBonus(slot::TSlotGame& game, TMath& math);

    // Takes the focus: a blank moment, then spins until the bonus ends, then a blank moment and
    // OnFinish with the math's win credited by EndBonus. The player only watches: keys do nothing,
    // but Exit in a demonstration, which ends the bonus at once.
    void Begin(bool demo) override;
    // Stops every timer and the light.
    void Deactivated() override;

    // One bonus spin: the math draws, the reels get their symbols, the light its target (60 to 99
    // steps from where it stands, to a place showing the spin's result).
    void StartBonusSpin();

    int32_t FTargetSymbol = -1;
    bool FReelsMoving = false;
    bool FStepSoundOn = false;
    bool FExit = false;
    int32_t FLightSteps = 0;
    int32_t FLightTarget = 0;
    int32_t FLightPosition = 0;
    bool FBlinkPhase = false;
    std::array<int32_t, reels> FReelPrize{};
    std::vector<slot::TLine> FReels;
    std::unique_ptr<TTimer> FReelTimer, FLightTimer, FNextSpinTimer, FBlinkTimer, FHighlightTimer;
    std::unique_ptr<slot::TCountUp> FCount;
    std::unique_ptr<TDXBitmap> FBackground, FPrizeFrame;
    std::array<std::unique_ptr<TDXBitmap>, reels> FWorkPictures;
    std::vector<std::unique_ptr<TDXBitmap>> FSymbols;
    std::unique_ptr<TDXAnim> FRingLight;
    std::unique_ptr<TDigitFont> FLivesDigits, FPrizeDigits;

  protected:
    void BlankEnded() override { StartBonusSpin(); }
    void DemoChoice() override {}
    void Choice(uint16_t) override {}
    void DemoExit() override;
    void DrawStage() override;

  private:
    // The light's steps to its stop from ring position `from`: an exit, a fruit the reels do not
    // show (prize < 0), or the prize's fruit; random where the result allows several.
    int32_t LightTarget(bool exit, int32_t prize, int32_t from) const;
    void ReelStep();
    void LightStep();
    void HighlightNext();
    void NextSpin();
    void CountNext();
    void CountDone();
    void DrawReel(int i);
    int32_t ReelPrize() const;
    int Sound(const char* name) const;

    slot::TSlotGame& game_;
    TMath& math_;
};

}  // namespace Pelunda

// Game 3's rope bonus. Five ropes swing from the top; the player pulls them one at a time with
// Hold1..Hold5. Each drops a banana (a prize in multiples of the total bet) that the character
// eats, its number bouncing up to the prize row, or an object that knocks him down. A knock ends
// the ropes unless he wears his helmet (a high bet), which takes one knock and is gone. Won prizes
// are counted into the win in the order pulled; when all five ropes came down with no knock left
// standing, a super game follows: of two boards, the one picked (Hold2 left, Hold4 right) shows a
// super prize or nothing. The math draws every outcome; this unit tells the story around it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/DXCore.h"
#include "games/slot/Bonus.h"
#include "games/slot/CountUp.h"

namespace slot {
class TSlotGame;
}

namespace Tabbun {

namespace bonus {

// The bonus character: his place under the ropes, his moves and every picture of the super game.
class TTabbun {
  public:
    enum TAction : uint8_t {
        acIdle = 0,
        acPulling = 1,
        acFalling = 2,
        acEating = 3,
        acRising = 4,
        acKnocked = 5,
        acSelecting = 6,
        acSuperWon = 7,
        acSuperLost = 8,
    };
    static constexpr int32_t places = 6;
    static constexpr int32_t fall_start = -20, prize_floor = 176, loss_floor = 240;
    static constexpr int32_t rise_start = 208, rise_top = 312, rise_base = 496;
    static constexpr int32_t eat_sound_frame = 5, board_left = 64, board_right = 416, board_y = 288;

    // Registers the pictures, fonts and timers; sounds are the game's (looked up by the bonus).
    explicit TTabbun(TGameModule* module);

    // Place 0, then Idle.
    void Reset();
    // Every idle picture rewound, only the current place's playing (back and forth); action 0.
    void Idle();
    // Goes to the place under rope r and pulls it (PullH with a helmet).
    void Pull(int32_t r);
    void Select();
    void ShowSuperWin(int32_t side);
    void ShowSuperLoss(int32_t side);
    void Draw();
    void StopAll();
    bool Helmet() const;

    int32_t FPosition = 0;
    uint8_t FAction = acIdle;
    int32_t FOutcome = -1;  // what the pulled rope drops: a prize index, or -1
    int32_t FObjectY = 0, FObjectFrame = 0;
    int32_t FPrizeValue = 0, FPrizeX = 0, FHeight = 0, FBounces = 0, FLastHeight = -1, FVelocity = 0;
    int32_t FSide = 0;
    TBaseMath* FMath = nullptr;
    std::function<void()> OnRedraw, OnRopeReached, OnRopeResolved;
    // Sound bank indices, set by the bonus.
    int FEatSound = -1, FLossSound = -1, FBonusWinSound = -1, FExtraWinSound = -1, FExtraLossSound = -1;

    std::array<std::unique_ptr<TDXAnim>, places> FIdles;
    std::array<std::unique_ptr<TDXBitmap>, places> FIdlesH;
    std::unique_ptr<TDXAnim> FPull, FPullH, FPrizes, FBanan, FBananH, FKill, FStars, FKillH;
    std::unique_ptr<TDXAnim> FSelect, FSelectH, FTabWin, FTabLoss, FLossL, FLossLH, FLossR, FLossRH;
    std::unique_ptr<TDXBitmap> FTablo, FWinR, FWinRH, FWinL, FWinLH;
    TDXAnim* FPulling = nullptr;  // Pull or PullH, whichever plays
    TDXAnim* FEating = nullptr;   // Banan or BananH
    std::unique_ptr<TTimer> FFallTimer, FRiseTimer;
    std::unique_ptr<TDigitFont> FPrizeFont, FExtraFont;

  private:
    void Redraw();
    void PullEnded();
    void FallStep();
    void Landed();
    void RiseStep();
    void Resolved();
    void Sway(TDXAnim& anim);
    TDXAnim& Idler() { return *FIdles[static_cast<size_t>(FPosition)]; }
    void DrawIdle();
};

}  // namespace bonus

inline constexpr slot::BonusConfig kBonusConfig{
    .blank_ticks = 30,
    .ending_ticks = 10,
    .demo_choice_ticks = 100,
    .blank_stage = 0,
    .ending_stage = 2,
    .total_bet = {176, 17},
    .win = {400, 17},
    .credit = {592, 17},
};

class TBonus final : public slot::TBonusBase {
  public:
    static constexpr int32_t ropes = 5, rope_frames = 9, rope_interval = 10, pulled_frame = 3;
    static constexpr int32_t super_win_hold = 300, super_loss_hold = 400;
    // The phases (the base's stages): black, a choice, the pause before the end, a rope's story,
    // a prize counted, the super result.
    enum TPhase : uint8_t {
        phBlank = 0,
        phChoice = 1,
        phEnding = 2,
        phRope = 3,
        phCounting = 4,
        phSuper = 5
    };
    enum TRopeState : int32_t {
        rsUntouched = 0,
        rsPulled = 1,
        rsResolved = 2,
        rsCounting = 3,
        rsCounted = 4
    };

    explicit TBonus(slot::TSlotGame& game);

    void Begin(bool demo) override;
    void Deactivated() override;

    // Pulls rope r (0..4); a rope already pulled is ignored.
    void ChooseRope(int32_t r);
    // Picks board s (0 left, 1 right); only the first pick counts.
    void ChooseSide(int32_t s);
    uint8_t Phase() const { return FStage; }
    bool Ending() const { return Finished(); }

    bool FSuperGame = false;
    int32_t FWin = 0;
    std::array<std::unique_ptr<TDXAnim>, ropes> FRopes;
    std::array<int32_t, ropes> FRopeState{}, FRopeOutcome{}, FWinners{};
    int32_t FCurrentRope = -1;
    int32_t FWinnerCount = 0, FCountPos = 0, FCountPrize = 0;
    bool FLost = false, FAllDone = false;
    int32_t FSuperChoice = -1;
    std::unique_ptr<bonus::TTabbun> FCharacter;
    std::unique_ptr<slot::TCountUp> FCount;  // FCountLeft and FCountSteps are its remainder and steps
    std::unique_ptr<TTimer> FSuperWinTimer, FSuperLossTimer;
    std::unique_ptr<TDXBitmap> FBack, FSuperBack;
    int FMoneySound = -1, FBnsBackSound = -1, FExtrOpenSound = -1;

    int32_t CountLeft() const { return FCount->FRemaining; }

  protected:
    void BlankEnded() override;
    void DemoChoice() override;
    void Choice(uint16_t key) override;
    // A demonstration's Exit leaves at once, with the key remembered for the game.
    void DemoExit() override;
    void DrawStage() override;

  private:
    void SetPhase(uint8_t phase);
    void AwaitChoice();
    void RopeReached();
    void RopeResolved();
    void CountNextPrize();
    void PrizeCounted();
    void SuperHeld();
    void StopEverything();

    slot::TSlotGame& game_;
};

}  // namespace Tabbun

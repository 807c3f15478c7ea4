// Game 4's bonus: a climb up a rock face taller than the screen. Five ledges rise above the
// ground, five ropes hang from each, one per column; the player picks a column with Hold1..Hold5
// and the climber goes up its rope. The math decides each climb: a prize takes him up the full
// rope to the next ledge (the view scrolls with him) and puts the column's prize on the panel; a
// failure ends the rope at a cave, from which a hand knocks him back to the ground, and the climb is
// over. Columns that gave a prize, and the one just climbed, have no rope at the next ledge. After
// the fifth ledge he plants a flag on the summit for the super prize. Then the prizes are counted
// into the win one by one, in climbing order, and the bonus hands back.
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

namespace Ulmarek {

namespace climb {

// The climber: his pictures, his height above the foot of the level and the moves of one climb.
class TMan {
  public:
    enum TAction : uint8_t { kStanding = 0, kClimbing = 1, kFalling = 2, kPlanting = 3, kLanded = 4 };
    static constexpr int32_t ledge_reach = 90;  // he pulls himself up this far below the rope's top
    static constexpr int32_t fall_step = 15;
    static constexpr int32_t hand_strike_frame = 20;

    // Registers the pictures and timers; sounds are looked up in table when first used.
    explicit TMan(TGameModule* module);

    // Starts a climb of column at level: outcome -1 fails at the cave, else reaches the ledge;
    // target is the rope's length. OnLevelDone fires on the ledge, or once he has landed.
    void StartClimb(int32_t column, int32_t level, int32_t outcome, int32_t target);
    // Standing at the foot of the level, height 0; redraws.
    void Reset();
    // Plants the flag on the summit; OnFlagDone fires when it stands.
    void PlantFlag();
    void Draw();
    // Every animation and timer stops.
    void StopAll();

    // Sound bank indices (-1: none), set by the bonus.
    int FClimbSound = -1, FSmplOpenSound = -1, FBonusWinSound = -1, FBeatSound = -1, FExtraWinSound = -1;

    int32_t FColumn = 0, FLevel = 0;
    int32_t FOutcome = -1;
    int32_t FTarget = 0;
    int32_t FHeight = 0;
    uint8_t FAction = kStanding;
    bool FFalling = false;
    std::unique_ptr<TDXAnim> FStand, FClimRope, FCrawl, FClimb, FHand, FBeat, FFall, FInsert, FPutFlag;
    std::unique_ptr<TTimer> FStepTimer, FLandingTimer;
    std::function<void()> OnRedraw, OnLevelDone, OnFlagDone;

  private:
    void Redraw();
    void Step();
    void CrawlFrame();
    void FallFrame();
    void Place(TDXAnim& anim, int32_t dx, int32_t y) const;
};

}  // namespace climb

inline constexpr slot::BonusConfig kBonusConfig{
    .ending_ticks = 60, .blank_stage = 0, .ending_stage = 2, .credit = {592, 0}};

class TBonus final : public slot::TBonusBase {
  public:
    static constexpr int32_t levels = 5, columns = 5;
    static constexpr int32_t start_scroll = 5120;
    static constexpr int32_t rope_h = 976, full_rope = 1024;
    static constexpr int32_t eye_cycle = 50;
    // The phases, as the base's stages (FStage): the black screen, waiting for a column, the finish
    // pause, a climb, a prize being counted.
    enum TPhase : uint8_t { phBlank = 0, phChoosing = 1, phFinished = 2, phClimbing = 3, phCounting = 4 };

    explicit TBonus(slot::TSlotGame& game);

    void Begin(bool demo) override;
    void Deactivated() override;

    // Chooses column c at the current level; a column without a rope there is ignored silently.
    void ChooseColumn(int32_t c);
    // The climber's end of a climb, and of the flag.
    void LevelDone();
    void FlagDone();

    // Where level k's rope hangs (top row on the rock), and where the cave of a rope of length
    // length at level k sits.
    static int32_t RopeTop(int32_t k);
    static int32_t CaveTop(int32_t k, int32_t length) { return 5440 - 1024 * k - length; }
    // The top row of the rock the view shows.
    int32_t ViewTop() const { return FScrollBase - FClimber->FHeight; }
    // Whether column c has a rope at the current level and can be chosen.
    bool ColumnOpen(int32_t c) const;

    int32_t FWin = 0;
    int32_t FLevel = 0;
    int32_t FScrollBase = start_scroll;
    std::array<std::array<int32_t, columns>, levels> FCellBlocked{}, FCellOutcome{}, FRopeLength{},
        FCavePicture{};
    std::array<int32_t, 6> FColumnOutcome{}, FWinners{}, FCountState{};
    int32_t FWinnerCount = 0, FCountPos = 0;
    int32_t FCountPrize = 0;
    int32_t FColumn = 0;
    int32_t FDemoColumn = 0;
    std::array<int32_t, columns> FEyeCounters{};
    bool FArrowOn = false;
    std::unique_ptr<climb::TMan> FClimber;
    std::unique_ptr<slot::TCountUp> FCount;  // FCountLeft and FCountSteps are its remainder and steps
    std::unique_ptr<TTimer> FEyesTimer, FArrowTimer;
    std::unique_ptr<TDXBitmap> FRock, FWork, FRopeMem, FArrow, FPanel, FMarks, FExtraC;
    std::array<std::unique_ptr<TDXBitmap>, columns> FFirstRopes, FSecondRopes, FLastRopes;
    std::array<std::unique_ptr<TDXBitmap>, 4> FCaves, FRCaves;
    std::unique_ptr<TDXAnim> FEyes, FEyesN, FNull;
    std::unique_ptr<TDigitFont> FPrizeFont, FExtraFont;

    int32_t CountLeft() const { return FCount->FRemaining; }

  protected:
    void BlankEnded() override { AwaitChoice(); }
    void DemoChoice() override;
    void Choice(uint16_t key) override;
    // A demonstration's Exit leaves at once: nothing was staked, nothing is ended in the math.
    void DemoExit() override;
    void DrawStage() override;

  private:
    void SetPhase(uint8_t phase);
    void AwaitChoice();
    void CountNextPrize();
    void PrizeCounted();
    void Finish();
    int32_t PrizeOf(int32_t winner) const;
    int32_t ShownPrize(int32_t winner) const;
    void DrawView(int32_t s);
    void DrawRopes(int32_t s);
    void DrawCaves(int32_t s);
    void DrawPanelPrizes();

    slot::TSlotGame& game_;
};

}  // namespace Ulmarek

// Game 8's bonus: five levels at sea. A man sits above the water with fins circling at five places;
// at each level the player picks a place (keys 1..5): a dolphin surfacing brings a prize (a multiple
// of the total bet) and the next level, a shark ends the bonus. The prizes are then counted into the
// win level by level. Clearing all five carries the man away to the extra stage: two hams, keys 2
// and 4, each cut revealing a super prize or nothing, again until one reveals nothing. What a place
// or a ham holds is the math's draw at the moment of the pick. At the end the math credits the whole
// win, line win included, and the game counts it up.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "games/slot/Bonus.h"
#include "games/slot/CountUp.h"

namespace slot {
class TSlotGame;
}

namespace Pomaro {

// The bonus's stages.
enum TBonusStage : uint8_t {
    bsBlank = 0,
    bsChoose = 1,
    bsEnding = 2,
    bsCounting = 3,
    bsExtraReveal = 4,
    bsExtraPrize = 5,
};

inline constexpr slot::BonusConfig kBonusConfig{
    .blank_ticks = 30,
    .ending_ticks = 10,
    .demo_choice_ticks = 60,
    .blank_stage = bsBlank,
    .ending_stage = bsEnding,
    .total_bet = {158, 0},
    .win = {400, 0},
    .credit = {592, 0},
};

namespace Bonus {

// The man of the main stage, with the waves, the fins and the pointers around him.
class TMan {
  public:
    enum TPose : uint8_t { psWaiting = 0, psRunUp = 1, psDiving = 2, psResult = 3, psAway = 4 };
    static constexpr int32_t places = 5;
    static constexpr int32_t seat_x = 256, seat_y = 96;
    static constexpr int32_t wait_ticks = 90, hold_ticks = 150, away_ticks = 5, away_steps = 10;
    static int32_t PointerX(int32_t place) { return 32 + 128 * place; }
    static constexpr int32_t pointer_y = 256, fin_y = 192, fin_down_y = 240, reaction_y = 320;

    // Registers Pomaro\Graphics\Bonus\*.bmp; the waves start rolling.
    explicit TMan(TGameModule* module);

    // Pose 0: the fins circle, the pointers play and the man passes the time.
    void Wait();
    // Pose 1: the run-up to place (0..4); prize: whether a dolphin will surface; shielded: a
    // protection remains (a miss shows the beaten shark). When the fins have dived OnReveal runs,
    // and after the reaction has been held OnHeld.
    void Pick(int32_t place, bool prize, bool shielded = false);
    // Pose 4: carried away from the picked place to his seat; OnAway after the tenth step.
    void Away();
    void StopAll();
    void Draw();

    std::unique_ptr<TDXAnim> FSitting, FMissL, FWipe, FRound, FStart, FScull, FSmile, FScare;
    std::unique_ptr<TDXBitmap> FSource, FSourceH, FRing;
    std::array<std::unique_ptr<TDXBitmap>, 11> FAway;
    std::unique_ptr<TDXAnim> FWaves, FPointers, FFlipper, FFlipperB, FFlipDown, FFlipDwnR, FShark, FSharkB,
        FDolphin;
    std::unique_ptr<TTimer> FWaitTimer, FHoldTimer, FAwayTimer;
    TPose FPose = psWaiting;
    int32_t FPlace = -1;
    bool FPrize = false;
    bool FShielded = false;
    int32_t FAwayStep = 0;
    TDXAnim* FIdle = nullptr;  // the waiting man's animation, none while he waits still
    std::function<void()> OnFrame, OnReveal, OnHeld, OnAway;
    std::function<void(int)> PlaySound;  // the sound by its role (TBonus::Sounds)

  private:
    void NextIdle();
    void Dive();
    void Revealed();
    void AwayStep();
    TDXAnim& Reaction() const;
    std::vector<TDXAnim*> Anims() const;
};

// The man of the extra stage, between the two hams.
class TExtraMan {
  public:
    static int32_t PlaceX(int32_t choice) { return 32 + 272 * choice; }
    static constexpr int32_t centre_x = 240, figure_y = 192, shadow_y = 416, result_ticks = 100;

    explicit TExtraMan(TGameModule* module);

    // Waits centred, blinking now and then.
    void Wait();
    // Cuts the ham at choice (0 left, 1 right): Finger, Pull, Cutting; at Cutting's end OnResult
    // runs and the result shows (prize: won), and OnRevealEnd 100 ticks later.
    void Reveal(int32_t choice);
    // The result picture once OnResult has decided.
    void ShowResult(bool won);
    void StopAll();
    void Draw();

    std::unique_ptr<TDXAnim> FCutting, FFinger, FPull, FBlink;
    std::unique_ptr<TDXBitmap> FGammon, FGammon1, FGammonDn, FGammonWn, FCap, FSource;
    std::unique_ptr<TDXBitmap> FCapL, FCapR, FManC, FManL, FManR;
    std::unique_ptr<TTimer> FBlinkTimer, FResultTimer;
    int32_t FChoice = -1;
    int32_t FResult = -1;  // -1 none yet, 0 nothing, 1 a prize
    std::function<void()> OnFrame, OnResult, OnRevealEnd;
    std::function<void(int)> PlaySound;
};

}  // namespace Bonus

class TBonus final : public slot::TBonusBase {
  public:
    static constexpr int32_t levels = 5;
    // The bonus's sounds by role, as indices of the game's table.
    enum TSound : int {
        sdSmplOpen,
        sdSmplWin,
        sdSmplLoss,
        sdScull,
        sdPull,
        sdAway,
        sdJackPot,
        sdExtraWin,
        sdExtrLoss,
        sdCount
    };

    explicit TBonus(slot::TSlotGame& game);

    void Begin(bool demo) override;
    void Deactivated() override;

    // The player's choices: a place 0..4 in the main stage, a side 0 (left) or 1 (right) in the
    // extra stage; ignored while one is pending.
    void PickPlace(int32_t p);
    void ChooseSide(int32_t c);

    // The frame of the progress picture for the levels cleared (none before the first).
    static int32_t ProgressFrame(int32_t level) { return (level < 4 ? level : 4) - 1; }
    // What the panel's win shows now: during counting the total shown plus what has been counted.
    int64_t ShownWin() const;

    // ---- Fields ----
    std::unique_ptr<TDXBitmap> FBackground, FExtraBackground, FCheck, FPaid;
    std::unique_ptr<TDXAnim> FProgress;
    std::unique_ptr<TDigitFont> FPrizeFont, FExtraFont;
    std::unique_ptr<slot::TCountUp> FCount;
    std::unique_ptr<Bonus::TMan> FMan;
    std::unique_ptr<Bonus::TExtraMan> FExtraMan;
    int32_t FLevel = 0;
    std::array<int32_t, levels> FLevelStates{};  // 0 not counted, 1 counting, 2 counted
    std::array<int32_t, levels> FLevelPrizes{};  // prize index, -1 none
    int32_t FCurrentPick = -1;
    std::vector<int32_t> FWonLevels;
    int32_t FCountPosition = 0;
    bool FLost = false, FExtraDue = false, FExtraStage = false, FExtraOpened = false;
    int32_t FExtraChoice = -1;
    int32_t FSuperIndex = -1;
    int32_t FCounted = 0;  // the amount of the count in progress

  protected:
    void BlankEnded() override;
    void DemoChoice() override;
    void Choice(uint16_t key) override;
    void DemoExit() override;
    void DrawStage() override;

  private:
    void ToChoose();
    void Reveal();
    void Continue();
    void CountNext();
    void CountEnded();
    void ExtraResult();
    void ExtraRevealEnded();
    void StopStory();
    void Play(int role) const;
    void DrawMainStage();
    void DrawExtraStage();

    slot::TSlotGame& game_;
    std::array<int, sdCount> sounds_{};
};

}  // namespace Pomaro

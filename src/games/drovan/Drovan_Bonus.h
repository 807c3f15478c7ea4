// Game 2's bonus: five corks in a row on a screen of their own. The player opens them one at a
// time with Hold1..Hold5; each holds a prize (a multiple of the total bet, added to the win) or the
// exit, which ends the bonus. Five prizes lead to the extra stage: two covered dishes and one choice
// (Hold2 left, Hold4 right); the chosen cover rises on a chicken, which wins a super prize, or on
// nothing. What a cork or dish holds is the math's draw at the moment of the pick. The bonus counts
// up what it won in the main stage; at the end the math credits the whole win, line win included,
// and the game counts that total up. The game's character stands by in mode 2 and never talks here.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "games/drovan/Drovan_Drovan.h"
#include "games/slot/Bonus.h"
#include "games/slot/BottomMessage.h"
#include "games/slot/CountUp.h"

namespace slot {
class TSlotGame;
}

namespace Drovan {

// The bonus's stages.
enum TBonusStage : uint8_t {
    bsBlank = 0,
    bsAllOpened = 1,
    bsChoosing = 2,
    bsOpening = 3,
    bsCountUp = 4,
    bsToExtra = 5,
    bsCoverRising = 6,
    bsExtraWin = 7,
    bsEnding = 8,
    bsNoPrize = 9,
};

inline constexpr slot::BonusConfig kBonusConfig{
    .demo_choice_ticks = 50, .blank_stage = bsBlank, .ending_stage = bsEnding};

class TBonus final : public slot::TBonusBase {
  public:
    static constexpr int corks = 5;
    static constexpr int32_t blank_ticks_demo = 1;
    static constexpr int32_t cover_start_y = 114, cover_step = 16, cover_top = -140;
    enum TCorkState : int32_t { csClosed = 0, csOpening = 1, csOpened = 2 };

    // Registers the bonus's pictures, fonts and animations under Drovan\Graphics\Bonus and \Extra;
    // the gramophone plays from here on.
    explicit TBonus(slot::TSlotGame& game);

    // The game's character and bottom message, which the bonus borrows while it runs.
    void Attach(TDrovan* character, slot::TBottomMessage* message);

    // Takes the character (mode 2) and the bottom message (bmInfo), then the black screen: 1 tick in
    // a demonstration, else 30; then the corks.
    void Begin(bool demo) override;
    void Deactivated() override;

    // Opens cork i (0..4) unless it is open or opening.
    void PickCork(int i);
    // Lifts the cover of side 0 (left) or 1 (right), once per extra stage.
    void PickSide(int side);

    TDrovan* FCharacter = nullptr;
    slot::TBottomMessage* FBottomMessage = nullptr;
    std::unique_ptr<TTimer> FToExtraTimer, FCoverTimer, FExtraWinTimer, FNoPrizeTimer, FCelebrationTimer;
    std::unique_ptr<TDXBitmap> FBackground, FExtraBackground;
    std::unique_ptr<TDXAnim> FGramophone, FCorkOpening, FArrow, FChickenAnim;
    std::unique_ptr<TDXBitmap> FChicken, FCover, FOpenedCork, FBetCaption, FExitCaption;
    std::unique_ptr<TDigitFont> FPrizeFont, FBonusWinFont;
    std::unique_ptr<slot::TCountUp> FCount;
    std::array<int32_t, corks> FCorkStates{};
    std::array<int32_t, corks> FCorkPrizes{};
    int32_t FExtraChoice = -1;
    int32_t FCurrentCork = 0;
    int32_t FDemoPicks = 0;
    bool FExtraStage = false;
    int32_t FCoverY = cover_start_y;
    bool FAllPrizes = false;
    bool FExtraDone = false;

  protected:
    void BlankEnded() override;
    void DemoChoice() override;
    void Choice(uint16_t key) override;
    // Exit in a demonstration hands back at once.
    void DemoExit() override;
    void DrawStage() override;

  private:
    void OpeningEnded();
    void CountUp(int32_t amount);
    void CountDone();
    void ToExtra();
    void CoverTimer();
    void DrawCorks();
    void DrawDishes();
    void DrawArrow();
    void DrawBonusWin();
    void Place(TDXBitmap& picture, int32_t x, int32_t y);
    void PlaySound(std::string_view name);

    slot::TSlotGame& game_;
};

}  // namespace Drovan

// What every game's bonus shares, whatever its story: the black screen before a stage's first
// choice and before the hand-back, the ending pause, the panel of total bet, win and credit, the
// demonstration's timed choices and its Exit, which is remembered and ends the stage. A game's bonus
// derives from TBonusBase, numbers its stages (two of them are the shared blank and ending stages)
// and tells its story in the hooks.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "games/slot/Feature.h"
#include "games/slot/SlotConfig.h"

class TBaseMath;

namespace slot {

struct BonusConfig {
    int32_t blank_ticks = 30;        // black screen before a stage's first choice and before the end
    int32_t ending_ticks = 100;      // pause between a stage's end and the last black screen
    int32_t demo_choice_ticks = 30;  // a demonstration's wait before each choice
    uint8_t blank_stage = 0;         // the game's number of the black-screen stage
    uint8_t ending_stage = 2;        // and of the ending pause
    // Panel digits, right-aligned: total bet and win (not in a demonstration), credit (always).
    Point total_bet = {176, 0}, win = {400, 0}, credit = {592, 1};
    std::string_view panel_font = "BnsFont";  // <prefix>\Fonts\<panel_font>.bmp
};

class TBonusBase : public TFeature {
  public:
    TBonusBase(TGameModule* module, TBaseMath* math, std::string_view prefix, const BonusConfig& config);

    int32_t TotalPrize() const override { return FTotalPrize; }
    // Only while the bonus holds the focus: in a demonstration Exit is remembered and DemoExit runs,
    // other keys are ignored; otherwise the key goes to Choice.
    void KeyDown(uint16_t key) final;
    // When forced or dirty: black in the blank stage, else DrawStage; then the frame is presented.
    void Redraw(bool full) final;
    // Stops the shared timers; the game's bonus stops its own story too.
    void Deactivated() override;

    uint8_t Stage() const { return FStage; }
    bool Finished() const { return FFinished; }

    TBaseMath* FMath = nullptr;
    std::unique_ptr<TTimer> FDemoTimer;
    std::unique_ptr<TTimer> FEndingTimer;
    std::unique_ptr<TTimer> FBlankTimer;
    std::unique_ptr<TDigitFont> FPanelFont;
    bool FDirty = false;
    uint8_t FStage = 0;
    bool FFinished = false;
    int32_t FTotalPrize = 0;  // the win the panel shows, line win included

  protected:
    // Begin's shared part: not finished, no remembered key, the focus, dirty; the total prize is the
    // math's win (the line win that came in) and the math begins its bonus.
    void Open(bool demo);
    // The blank stage for ticks (blank_ticks when 0); then BlankEnded, or, once finished, the end:
    // total prize = the math's win, the math ends the bonus (crediting it) and OnFinish fires.
    void ToBlank(int32_t ticks = 0);
    // The ending stage for ending_ticks, then the last blank stage and the end. Stops the
    // demonstration's pending choice. Does nothing once the bonus is finished.
    void EndStage();
    // In a demonstration, DemoChoice after demo_choice_ticks (once).
    void StartDemoChoice();
    // The panel: total bet and win (not in a demonstration), the math's credit.
    void DrawPanel(int64_t total_bet, int64_t win);
    // The win the panel shows: the math's win during the ending pause, else the total prize.
    int64_t PanelWin() const;
    void ClearScreen();

    // ---- Hooks ----
    // The blank stage is over and the bonus goes on (a stage's first choice).
    virtual void BlankEnded() = 0;
    // A demonstration's choice is due.
    virtual void DemoChoice() = 0;
    // A key outside a demonstration.
    virtual void Choice(uint16_t key) = 0;
    // Exit in a demonstration (remembered already): by default the stage ends.
    virtual void DemoExit() { EndStage(); }
    // Every stage but the blank one.
    virtual void DrawStage() = 0;

    const BonusConfig& config_;

  private:
    void BlankTimer();
};

}  // namespace slot

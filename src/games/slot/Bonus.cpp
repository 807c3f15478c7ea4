/*
 * Carries a bonus through the stages that games share. Open prepares it, ToBlank shows the black
 * screen, and EndStage starts the ending pause, after which a last black screen leads to the
 * hand-back. One-shot timers make these moves, and FFinished tells BlankTimer whether to go on or
 * to finish. State changes only set FDirty; the painting is left to Redraw.
 */
#include "games/slot/Bonus.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <string>

#include "games/slot/Objects.h"
#include "math/BaseMath.h"

namespace slot {

// The configuration is kept by reference, so it must outlive the bonus.
TBonusBase::TBonusBase(TGameModule* module, TBaseMath* math, std::string_view prefix,
                       const BonusConfig& config)
    : TFeature(module), FMath(math), config_(config) {
    FDemoTimer = OneShot(module, config.demo_choice_ticks, [this] { DemoChoice(); });
    FEndingTimer = OneShot(module, config.ending_ticks, [this] {
        // This must be set before the blank timer fires, or BlankTimer would call BlankEnded and
        // the bonus would go on instead of ending.
        FFinished = true;
        ToBlank();
    });
    FBlankTimer = OneShot(module, config.blank_ticks, [this] { BlankTimer(); });
    FPanelFont = std::make_unique<TDigitFont>(module);
    FPanelFont->SetFileName(std::string(prefix) + "\\Fonts\\" + std::string(config.panel_font) + ".bmp");
    FPanelFont->FAlignment = TDigitFont::faRight;
    FStage = config.blank_stage;
}

void TBonusBase::Open(bool demo) {
    FDemo = demo;
    FFinished = false;
    FRememberedKey = 0;
    TakeFocus();
    FDirty = true;
    FTotalPrize = FMath->FWin;
    FMath->BeginBonus();
}

void TBonusBase::ToBlank(int32_t ticks) {
    FStage = config_.blank_stage;
    FBlankTimer->FInterval = ticks > 0 ? ticks : config_.blank_ticks;
    FBlankTimer->SetEnabled(true);
    FDirty = true;
}

void TBonusBase::BlankTimer() {
    if (!FFinished) {
        BlankEnded();
        return;
    }
    // The win is read before EndBonus credits it, and OnFinish comes last, so its handler finds
    // the bonus already settled.
    FTotalPrize = FMath->FWin;
    FMath->EndBonus();
    if (OnFinish) OnFinish();
}

void TBonusBase::EndStage() {
    if (FFinished) return;
    // A demonstration's choice still pending would otherwise fire during the ending pause.
    FDemoTimer->SetEnabled(false);
    FEndingTimer->SetEnabled(true);
    FStage = config_.ending_stage;
    FDirty = true;
}

void TBonusBase::StartDemoChoice() {
    if (FDemo) FDemoTimer->SetEnabled(true);
}

void TBonusBase::KeyDown(uint16_t key) {
    if (!FFocused) return;
    if (FDemo) {
        if (key == 'P') {
            FRememberedKey = key;
            DemoExit();
        }
        return;
    }
    Choice(key);
}

void TBonusBase::Deactivated() {
    // A timer left running would call back into the bonus after it has lost the screen.
    for (TTimer* timer : {FDemoTimer.get(), FEndingTimer.get(), FBlankTimer.get()}) timer->SetEnabled(false);
}

int64_t TBonusBase::PanelWin() const { return FStage == config_.ending_stage ? FMath->FWin : FTotalPrize; }

// Negative amounts are shown as 0.
void TBonusBase::DrawPanel(int64_t total_bet, int64_t win) {
    if (!FDemo) {
        FPanelFont->DrawNumber(config_.total_bet.x, config_.total_bet.y, std::max<int64_t>(total_bet, 0));
        FPanelFont->DrawNumber(config_.win.x, config_.win.y, std::max<int64_t>(win, 0));
    }
    FPanelFont->DrawNumber(config_.credit.x, config_.credit.y, std::max<int64_t>(FMath->FCredit, 0));
}

void TBonusBase::ClearScreen() {
    if (SDL_Surface* screen = DXApplication->BackBuffer()) SDL_FillRect(screen, nullptr, 0);
}

void TBonusBase::Redraw(bool full) {
    if (!full && !FDirty) return;
    // The flag is cleared before drawing, so a change marked while DrawStage runs is kept for the
    // next redraw.
    FDirty = false;
    if (FStage == config_.blank_stage) {
        ClearScreen();
    } else {
        DrawStage();
    }
    DXApplication->Flip();
}

}  // namespace slot

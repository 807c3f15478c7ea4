/*
 * Drives the course shared by the two bonus games and leaves their rules to virtual calls. Enter
 * and StartTransition open a game on a blank screen, Entered hands control to the derived class,
 * and Finish leads through a pause and a second blank to OnFinish. The same transition timer
 * serves both ways, and FEnding tells TransitionEnded which one it is. Drawing waits for FDirty,
 * which state changes set and Redraw clears.
 */
#include "games/fendor/Fendor_BonusScreen.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>

#include "games/fendor/Fendor_BotMessage.h"
#include "games/fendor/Fendor_FendorMan.h"
#include "games/fendor/Fendor_GameApp.h"
#include "games/fendor/Fendor_Math.h"
#include "games/slot/Objects.h"
#include "games/slot/SoundTable.h"

namespace Fendor {

namespace {
const std::string fonts = "Fendor\\Fonts\\";
}  // namespace

TBonusScreen::TBonusScreen(slot::TSlotGame& game)
    : slot::TFeature(&game), game_(game), math_(static_cast<TMath*>(&game.Math())) {}

TFendorMan& TBonusScreen::Man() const { return *static_cast<TGameApplication&>(game_).FMan; }
TBottomMessage& TBonusScreen::Message() const { return static_cast<TGameApplication&>(game_).Message(); }

void TBonusScreen::Play(int sound) const {
    if (sound >= 0) slot::TSoundTable::Play(sound);
}

// ---- Creation --------------------------------------------------------------------------------------

std::unique_ptr<TDigitFont> TBonusScreen::NewFont(const std::string& name, uint8_t align, bool transparent) {
    auto f = std::make_unique<TDigitFont>(&game_);
    f->SetFileName(fonts + name);
    f->FAlignment = align;
    if (transparent) {
        f->SetTransparentColor(clTransparentKey);
        f->SetTransparent(true);
    }
    return f;
}

std::unique_ptr<TTimer> TBonusScreen::NewTransitionTimer(int32_t ticks) {
    return slot::OneShot(&game_, ticks, [this] { TransitionEnded(); });
}

std::unique_ptr<TTimer> TBonusScreen::NewFinishTimer(int32_t ticks) {
    return slot::OneShot(&game_, ticks, [this] {
        FEnding = true;
        FPhase = phBlank;
        FTransitionTimer->SetEnabled(true);
        FDirty = true;
    });
}

std::unique_ptr<slot::TCountUp> TBonusScreen::NewCount() {
    auto count = std::make_unique<slot::TCountUp>(&game_);
    count->OnStep = [this] { slot::TSoundTable::Play(game_.FMoneySound); };
    count->OnChange = [this] { FDirty = true; };
    count->OnDone = [this] { CountDone(); };
    return count;
}

// ---- The course of a game --------------------------------------------------------------------------

void TBonusScreen::Enter(bool demo) {
    FDemo = demo;
    // The game's man and message bar now redraw this screen.
    Man().OnRedraw = [this] { FDirty = true; };
    Message().OnChange = [this] { FDirty = true; };
    Message().SetKind(slot::bmInfo);
    Man().Reset();
    // FEnding is still true after a game that ran to its end, so it must be cleared before the
    // transition starts, or TransitionEnded would leave at once.
    FEnding = false;
    FRememberedKey = 0;
    TakeFocus();
    FWin = Math().FWin;
}

void TBonusScreen::StartTransition() {
    FPhase = phBlank;
    FTransitionTimer->SetEnabled(true);
    FDirty = true;
}

void TBonusScreen::TransitionEnded() {
    if (!FEnding) {
        Entered();
        return;
    }
    // The math's win replaces the sum built up by the counts, and it is read before EndMath closes
    // the round. OnFinish comes last, so TotalPrize already gives the final figure.
    FWin = Math().FWin;
    EndMath();
    if (OnFinish) OnFinish();
}

void TBonusScreen::KeyDown(uint16_t key) {
    if (!FFocused) return;
    if (FDemo) {
        if (key == kExitKey) {
            FRememberedKey = key;
            // The timers stop first, so none can fire into the round that EndMath closes; the
            // finish pause and the transition are skipped.
            StopAll();
            EndMath();
            if (OnFinish) OnFinish();
        }
        return;
    }
    Man().Wake();
    PlayerKey(key);
}

void TBonusScreen::Finish() {
    FPhase = phFinished;
    FFinishTimer->SetEnabled(true);
    FDirty = true;
}

// FCountPrize keeps the whole amount while FCount runs down, because ShownWin needs it to tell how
// much has been counted.
void TBonusScreen::StartCount(int32_t amount) {
    FCountPrize = amount;
    FCount->Start(amount);
    FPhase = phCounting;
    FDirty = true;
}

// The derived class must have created all four timers and FCount before this runs, as no pointer
// is tested.
void TBonusScreen::StopTimers() {
    for (TTimer* t : {FDemoTimer.get(), FTransitionTimer.get(), FFinishTimer.get(), FEmptyTimer.get(),
                      FCount->FTimer.get()})
        t->SetEnabled(false);
}

void TBonusScreen::Deactivated() { StopAll(); }

int64_t TBonusScreen::ShownWin() const {
    if (FPhase == phFinished) return Math().FWin;
    if (FPhase == phCounting) {
        // With FWin 100, a prize of 4 and 1 remaining, 3 are counted: 160 is shown at a bet of 20,
        // or 103 when the amount is not in bets.
        const int64_t counted = FCountPrize - FCount->FRemaining;
        return CountingInBets() ? FWin + counted * Math().TotalBet() : FWin + counted;
    }
    return FWin;
}

// ---- Drawing ---------------------------------------------------------------------------------------

void TBonusScreen::Redraw(bool full) {
    if (!full && !FDirty) return;
    // Cleared before drawing, so a change reported during drawing asks for another redraw.
    FDirty = false;
    if (FPhase == phBlank) {
        if (SDL_Surface* screen = DXApplication->BackBuffer()) SDL_FillRect(screen, nullptr, 0);
        DXApplication->Flip();
        return;
    }
    DrawScreen();
    DXApplication->Flip();
}

void TBonusScreen::DrawPanel() {
    TMath& m = Math();
    if (!FDemo) {
        FPanelFont->DrawNumber(176, 0, m.TotalBet());
        FPanelFont->DrawNumber(400, 0, std::max<int64_t>(ShownWin(), 0));
    }
    FPanelFont->DrawNumber(592, 0, std::max<int32_t>(m.FCredit, 0));
}

}  // namespace Fendor

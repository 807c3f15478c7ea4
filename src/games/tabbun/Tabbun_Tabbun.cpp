/*
 * Runs the main screen's character in one mode at a time; Idle, Play, ShowWin and ShowBonus each
 * stop what ran before they start their own animation. In idle mode a random small action joins
 * the looping breath, and its end event or the idle timer draws the next, so the chain keeps going
 * until the mode changes. Draw works from the mode, the action and the animations' current frames,
 * and asks the math at each paint whether the helmet shows.
 */
#include "games/tabbun/Tabbun_Tabbun.h"

#include <string>

#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "math/BaseMath.h"
#include "math/Random.h"

namespace Tabbun {

using slot::DrawFrame;

namespace {
const std::string kFolder = "Tabbun\\Graphics\\Tabbun\\";
}  // namespace

TTabbun::TTabbun(TGameModule* module, TBaseMath* math) : FMath(math) {
    auto anim = [&](const char* name, int32_t frames, int32_t interval, int32_t x, int32_t y,
                    bool transparent = false, bool looped = false) {
        auto a =
            slot::NewAnim(module, kFolder + name, frames, interval > 0 ? interval : 1, transparent, looped);
        a->X = x;
        a->Y = y;
        a->OnFrame = [this](TDXAnim*) { Redraw(); };
        return a;
    };
    FBreathe = anim("Breathe.bmp", 9, 16, 224, 448, false, true);
    FCrease = anim("Crease.bmp", 5, 14, 224, 416);
    FZanoy = anim("Zanoy.bmp", 8, 14, 160, 384);
    FBlink = anim("Blink.bmp", 5, 14, 240, 400);
    FRound = anim("Round.bmp", 7, 14, 240, 400);
    FPlay = anim("Play.bmp", 5, 14, 160, 384, false, true);
    FWin = anim("Win.bmp", 2, 18, 160, 384);
    FBonus = anim("Bonus.bmp", 3, 15, 160, 384);
    // The helmet versions only show their base animation's frame.
    FZanoyH = anim("ZanoyH.bmp", 8, 0, 240, 368, true);
    FBlinkH = anim("BlinkH.bmp", 5, 0, 240, 400);
    FRoundH = anim("RoundH.bmp", 7, 0, 240, 400);
    FWinH = anim("WinH.bmp", 2, 0, 224, 368, true);
    FBonusH = anim("BonusH.bmp", 3, 0, 240, 368, true);
    FHelmet = slot::NewPicture(module, kFolder + "Helmet.bmp", true);
    FHelmet->X = 240;
    FHelmet->Y = 368;
    FPlayH = slot::NewPicture(module, kFolder + "PlayH.bmp", true);
    FPlayH->X = 224;
    FPlayH->Y = 368;
    FIdleTimer = slot::OneShot(module, idle_pause, [this] { NextIdleAction(); });

    auto next = [this](TDXAnim*) { NextIdleAction(); };
    FCrease->OnEnd = next;
    FBlink->OnEnd = next;
    FZanoy->OnEnd = [this](TDXAnim* a) {
        // The first end counts 1 and plays it again, the second counts 2 and moves on: two runs
        // per action.
        if (++FZanoyRuns > 1) {
            NextIdleAction();
        } else {
            slot::PlayFromStart(*a);
        }
    };
    FRound->OnEnd = [this](TDXAnim* a) {
        // Forward first, then the same frames backwards; only the end of the backward run draws
        // the next action.
        if (a->FForward) {
            slot::PlayFromStart(*a, false);
        } else {
            NextIdleAction();
        }
    };
}

void TTabbun::Redraw() {
    if (OnRedraw) OnRedraw();
}

bool TTabbun::Helmet() const { return FMath && FMath->IsHighBet(); }

void TTabbun::StopAll() {
    for (TDXAnim* a : {FBreathe.get(), FCrease.get(), FZanoy.get(), FBlink.get(), FRound.get(), FPlay.get(),
                       FWin.get(), FBonus.get()})
        a->SetPlaying(false);
    // A pause left running could fire into a later idle spell and start a second chain of actions
    // beside the new one.
    FIdleTimer->SetEnabled(false);
}

void TTabbun::Idle() {
    StopAll();
    // Set before NextIdleAction, which does nothing outside idle mode.
    FMode = mdIdle;
    slot::PlayFromStart(*FBreathe);
    NextIdleAction();
}

void TTabbun::NextIdleAction() {
    if (FMode != mdIdle) return;
    // Values 3 to 6 play an animation; 0, 1 and 2 reach the default case and only wait idle_pause
    // ticks.
    FIdleAction = Random(idle_actions);
    ++FActionsDrawn;
    switch (FIdleAction) {
        case 3:
            slot::PlayFromStart(*FCrease);
            break;
        case 4:
            FZanoyRuns = 0;
            slot::PlayFromStart(*FZanoy);
            break;
        case 5:
            slot::PlayFromStart(*FBlink);
            break;
        case 6:
            slot::PlayFromStart(*FRound, true);
            break;
        default:
            FIdleTimer->SetEnabled(true);
            break;
    }
    Redraw();
}

void TTabbun::Play() {
    StopAll();
    FMode = mdPlaying;
    slot::PlayFromStart(*FPlay);
}

void TTabbun::ShowWin() {
    StopAll();
    FMode = mdWinning;
    slot::PlayFromStart(*FWin);
}

void TTabbun::ShowBonus() {
    StopAll();
    FMode = mdBonus;
    slot::PlayPingPong(*FBonus, 0);
}

void TTabbun::Draw() {
    const bool helmet = Helmet();
    switch (FMode) {
        case mdIdle:
            // Zanoy is drawn in place of the breath; the other actions are painted over it.
            if (FIdleAction == 4) {
                FZanoy->Draw();
                if (helmet) DrawFrame(*FZanoyH, FZanoy->FFrame);
                break;
            }
            FBreathe->Draw();
            // With the helmet on, action 3 has no picture of its own: only breath and helmet show,
            // while FCrease still runs unseen so that its end draws the next action.
            if (helmet) {
                FHelmet->Draw();
                // Takes the frame of the bare animation, which is the one that runs, so both
                // versions keep the same time.
                if (FIdleAction == 5) DrawFrame(*FBlinkH, FBlink->FFrame);
                if (FIdleAction == 6) DrawFrame(*FRoundH, FRound->FFrame);
            } else if (FIdleAction == 3) {
                FCrease->Draw();
            } else if (FIdleAction == 5) {
                FBlink->Draw();
            } else if (FIdleAction == 6) {
                FRound->Draw();
            }
            break;
        case mdPlaying:
            FPlay->Draw();
            if (helmet) FPlayH->Draw();
            break;
        case mdWinning:
            FWin->Draw();
            if (helmet) DrawFrame(*FWinH, 0);
            break;
        case mdBonus:
            FBonus->Draw();
            if (helmet) DrawFrame(*FBonusH, FBonus->FFrame);
            break;
        default:
            break;
    }
}

}  // namespace Tabbun

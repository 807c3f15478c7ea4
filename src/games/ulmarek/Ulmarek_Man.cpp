/*
 * Runs the man as a state machine driven by the ends of his animations. While he idles, the end of
 * one action calls NextAction, which draws and starts another; the end of a cheer leads back to
 * Idle. Speaking has no such exit, since the bubble's end only reveals the phrase. Frame handlers
 * do no drawing but ask for it through OnRedraw, and Draw then picks the pictures from FMode,
 * FIdleAction and the current frames.
 */
#include "games/ulmarek/Ulmarek_Man.h"

#include <string>

#include "engine/Errors.h"
#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "math/Random.h"

namespace Ulmarek {

namespace {
const std::string kGraphics = "Ulmarek\\Graphics\\";

std::unique_ptr<TDXAnim> Anim(TGameModule* module, const std::string& name, int32_t frames, int32_t interval,
                              int32_t x, int32_t y, bool transparent, bool looped = false) {
    auto anim = slot::NewAnim(module, kGraphics + name, frames, interval, transparent, looped);
    anim->X = x;
    anim->Y = y;
    return anim;
}

void DrawFrame(TDXAnim& anim, int32_t frame) {
    anim.FFrame = frame;
    anim.Draw();
}
}  // namespace

TMan::TMan(TGameModule* module) {
    FFlame = Anim(module, "Man\\Flame.bmp", 21, 10, 224, 384, false, true);
    FBreath = Anim(module, "Man\\Breath.bmp", 2, 50, 336, 384, false);
    FTurn = Anim(module, "Man\\Turn.bmp", 6, 20, 336, 384, false);
    FGlasses = Anim(module, "Man\\Glasses.bmp", 7, 10, 320, 384, false);
    FDrink = Anim(module, "Man\\Drink.bmp", 6, 10, 320, 384, false);
    FWin = Anim(module, "Man\\Win.bmp", 6, 8, 320, 384, false);
    FAnmFrase = Anim(module, "AnmFrase.bmp", 3, 3, 288, 320, true);
    FFrases = Anim(module, "Frases.bmp", 5, 1, 288, 336, true);
    FCap = slot::NewPicture(module, kGraphics + "Cap\\Cap.bmp", true);
    FCap->X = 352;
    FCap->Y = 368;
    FTurnCap = Anim(module, "Cap\\Turn.bmp", 7, 1, 352, 368, true);
    FDrinkCap = Anim(module, "Cap\\Drink.bmp", drink_cap_frames, 1, 352, 368, true);

    for (TDXAnim* anim : {FFlame.get(), FBreath.get(), FTurn.get(), FGlasses.get(), FDrink.get(), FWin.get(),
                          FAnmFrase.get()}) {
        // OnRedraw is read at each frame, so replacing it redirects a running animation at once.
        // The test is needed because the constructor's Idle starts him before an owner can set it.
        anim->OnFrame = [this](TDXAnim*) {
            if (OnRedraw) OnRedraw();
        };
    }
    // Stopping comes before NextAction because the draw may pick the same animation again; stopped
    // afterwards, it would freeze and no end would follow to continue the chain.
    auto pause_and_next = [this](TDXAnim* a) {
        a->SetPlaying(false);
        NextAction();
    };
    FBreath->OnEnd = pause_and_next;
    FTurn->OnEnd = pause_and_next;
    FGlasses->OnEnd = [this](TDXAnim*) { BackAndForthEnded(*FGlasses, [this] { NextAction(); }); };
    FDrink->OnEnd = [this](TDXAnim*) { BackAndForthEnded(*FDrink, [this] { NextAction(); }); };
    FWin->OnEnd = [this](TDXAnim*) { BackAndForthEnded(*FWin, [this] { Idle(); }); };
    FAnmFrase->OnEnd = [this](TDXAnim*) {
        FShowPhrase = true;
        if (OnRedraw) OnRedraw();
    };
    Idle();
}

// Glasses, Drink and Win run forward and then backward once.
void TMan::BackAndForthEnded(TDXAnim& anim, const std::function<void()>& after) {
    // The end handler runs twice per action: the first end, still forward, starts the backward
    // run, and the second stops the animation and calls after.
    if (anim.FForward) {
        slot::PlayFromStart(anim, false);
    } else {
        anim.SetPlaying(false);
        after();
    }
}

void TMan::PauseIdleActions() {
    for (TDXAnim* anim : {FBreath.get(), FTurn.get(), FGlasses.get(), FDrink.get()}) anim->SetPlaying(false);
}

void TMan::Idle() {
    FShowPhrase = false;
    FMode = kIdle;
    slot::PlayFromStart(*FFlame, true);
    // Must precede NextAction, or it would stop the action just started.
    PauseIdleActions();
    NextAction();
}

void TMan::NextAction() {
    // Five of the eight values mean breathing, so with an even draw he breathes 5 times in 8 and
    // does each other action once in 8.
    FIdleAction = Random(idle_actions);
    if (FIdleAction <= 4) {
        slot::PlayFromStart(*FBreath, true);
    } else if (FIdleAction == 5) {
        slot::PlayFromStart(*FTurn, true);
    } else {
        slot::PlayFromStart(FIdleAction == 6 ? *FGlasses : *FDrink, true);
    }
}

void TMan::ShowWin() {
    PauseIdleActions();
    FMode = kWinning;
    slot::PlayFromStart(*FWin, true);
}

void TMan::Speak(uint8_t phrase) {
    // Checked before anything changes, so a bad phrase leaves him as he was. The subtraction is
    // done in int: phrase 0 gives -1, not 255.
    CheckIndex(phrase - 1, 3, "phrase");
    PauseIdleActions();
    FMode = kSpeaking;
    FShowPhrase = false;
    FPhrase = phrase;
    slot::PlayFromStart(*FAnmFrase, true);
}

void TMan::Draw() {
    FFlame->Draw();
    switch (FMode) {
        case kIdle:
            if (FIdleAction <= 4) {
                FBreath->Draw();
                FCap->Draw();
            } else if (FIdleAction == 5) {
                FTurn->Draw();
                DrawFrame(*FTurnCap, TurnCapFrame(FTurn->FFrame));
            } else if (FIdleAction == 6) {
                FGlasses->Draw();
                FCap->Draw();
            } else {
                FDrink->Draw();
                // The cap has fewer frames than Drink, so Drink's frames 0 to 5 show cap frames 0,
                // 1, 2, 3, 3, 3.
                DrawFrame(*FDrinkCap, DrinkCapFrame(FDrink->FFrame));
            }
            break;
        case kWinning:
            FWin->Draw();
            FCap->Draw();
            break;
        default:
            FAnmFrase->Draw();
            FCap->Draw();
            if (FShowPhrase) DrawFrame(*FFrases, FPhrase - 1);
            break;
    }
}

}  // namespace Ulmarek

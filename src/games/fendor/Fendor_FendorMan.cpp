/*
 * Animates a man and his cat with strips whose end callbacks and one-shot timers pass control from
 * one to the next. In idle mode the idle timer picks an action, the action's end leads to Rest,
 * and Rest arms the timer again; a win or a phrase stops that loop first. Draw reads FMode and the
 * strips' playing flags to choose what to paint, and painting is requested through OnRedraw. The
 * cat loops whatever FMode holds.
 */
#include "games/fendor/Fendor_FendorMan.h"

#include <string>

#include "games/fendor/Fendor_Draw.h"
#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "math/Random.h"

namespace Fendor {

namespace {
const std::string folder = "Fendor\\Graphics\\Man\\";

// A still strip's frame at the strip's own place.
void Still(TDXAnim& anim, int32_t frame) { PutFrame(anim, frame, anim.X, anim.Y); }
}  // namespace

TFendorMan::TFendorMan(TGameModule* module) {
    using slot::NewAnim;
    auto at = [](TDXAnim& a, int32_t x, int32_t y) {
        a.X = x;
        a.Y = y;
    };
    FCat = NewAnim(module, folder + "Cat.bmp", 8, 10, true);
    at(*FCat, 0, 384);
    FSmoke = NewAnim(module, folder + "Smoke.bmp", 11, 6, true);
    at(*FSmoke, 128, 384);
    FDrink = NewAnim(module, folder + "Drink.bmp", 9, 9, true);
    at(*FDrink, 160, 384);
    FEyesUp = NewAnim(module, folder + "EyesUp.bmp", 6, 10, false);
    at(*FEyesUp, 192, 400);
    FEyesRun = NewAnim(module, folder + "EyesRun.bmp", 12, 10, false);
    at(*FEyesRun, 192, 400);
    FTrySleep = NewAnim(module, folder + "TrySleep.bmp", 19, 12, false);
    at(*FTrySleep, 192, 400);
    FSleep = NewAnim(module, folder + "Sleep.bmp", 11, 9, true);
    at(*FSleep, 160, 384);
    FWin = NewAnim(module, folder + "Win.bmp", 11, 6, false);
    at(*FWin, 224, 384);
    FAnmFrase = NewAnim(module, folder + "AnmFrase.bmp", 3, 8, true);
    at(*FAnmFrase, 240, 320);
    FFrases = NewAnim(module, folder + "Frases.bmp", 5, 1, true);
    at(*FFrases, 240, 336);
    FCapSmoke = NewAnim(module, folder + "CapSmoke.bmp", 4, 1, true);
    at(*FCapSmoke, 160, 368);
    FCapDrink = NewAnim(module, folder + "CapDrink.bmp", 9, 1, true);
    at(*FCapDrink, 160, 368);
    FCapSleep = NewAnim(module, folder + "CapSleep.bmp", 6, 1, true);
    at(*FCapSleep, 160, 368);
    FCap = slot::NewPicture(module, folder + "Cap.bmp", true);
    FCap->X = 160;
    FCap->Y = 368;
    FSource = slot::NewPicture(module, folder + "Source.bmp", true);
    FSource->X = 160;
    FSource->Y = 384;

    // The phrase and cap strips are left out because Draw shows them as stills. The callbacks
    // capture this, so the object must stay at one address.
    for (TDXAnim* a : {FCat.get(), FSmoke.get(), FDrink.get(), FEyesUp.get(), FEyesRun.get(), FTrySleep.get(),
                       FSleep.get(), FWin.get(), FAnmFrase.get()})
        a->OnFrame = [this](TDXAnim*) { Redraw(); };
    FCat->OnEnd = [this](TDXAnim*) { CatEnded(); };
    FSmoke->OnEnd = [this](TDXAnim*) { SmokeEnded(); };
    for (TDXAnim* a : {FDrink.get(), FEyesUp.get(), FEyesRun.get()}) a->OnEnd = [this](TDXAnim*) { Rest(); };
    FTrySleep->OnEnd = [this](TDXAnim*) { TrySleepEnded(); };
    // Asleep he breathes in and out until something ends the sleep.
    FSleep->OnEnd = [](TDXAnim* a) { slot::PlayFromStart(*a, !a->FForward); };
    // The first half starts nothing at its end. The mode check also makes a run that ends after
    // Reset do nothing.
    FWin->OnEnd = [this](TDXAnim*) {
        if (FMode == fmWinSecond) Rest();
    };
    FAnmFrase->OnEnd = [this](TDXAnim*) {
        FMode = fmPhrase;
        Redraw();
    };

    FCatTimer = slot::OneShot(module, cat_rest_ticks, [this] { StartCat(); });
    FAwakeTimer = slot::OneShot(module, awake_ticks, [this] { FAwake = false; });
    FIdleTimer = slot::OneShot(module, idle_ticks, [this] { IdleTimer(); });
    FAwakeTimer->SetEnabled(true);
    Reset();
}

// StopIdle must come before Rest: it disables the idle timer that Rest enables, and in the other
// order no idle action would follow.
void TFendorMan::Reset() {
    StopIdle();
    FAnmFrase->SetPlaying(false);
    Rest();
    StartCat();
    Redraw();
}

void TFendorMan::Rest() {
    FSleep->SetPlaying(false);
    FMode = fmIdle;
    FIdleTimer->SetEnabled(true);
    Redraw();
}

void TFendorMan::StopIdle() {
    // IdleTimer does not look at FMode, so ShowWin and Speak rely on this to keep an idle action
    // from starting during theirs.
    FIdleTimer->SetEnabled(false);
    for (TDXAnim* a :
         {FTrySleep.get(), FDrink.get(), FSmoke.get(), FEyesUp.get(), FEyesRun.get(), FSleep.get()})
        a->SetPlaying(false);
}

void TFendorMan::StartCat() {
    FCat->SetPlaying(false);
    slot::PlayFromStart(*FCat, true);
}

void TFendorMan::CatEnded() {
    if (FCat->FForward) {
        slot::PlayFromStart(*FCat, false);
    } else {
        FCatTimer->SetEnabled(true);
    }
}

void TFendorMan::ShowWin() {
    StopIdle();
    FWin->FFirstFrame = 0;
    // The last frame is exclusive: 0 and 5 play frames 0 to 4, and EndWin's 5 and 11 play 5 to 10,
    // so no frame repeats between the halves.
    FWin->FLastFrame = 5;
    slot::PlayFromStart(*FWin, true);
    FMode = fmWinFirst;
}

void TFendorMan::EndWin() {
    FSleep->SetPlaying(false);
    FWin->FFirstFrame = 5;
    FWin->FLastFrame = 11;
    slot::PlayFromStart(*FWin, true);
    FMode = fmWinSecond;
}

void TFendorMan::Speak(uint8_t phrase) {
    FPhrase = phrase;
    StopIdle();
    // The mode turns to fmPhrase only at the strip's end, so the text waits until the bubble is
    // open.
    FMode = fmSpeaking;
    slot::PlayFromStart(*FAnmFrase, true);
    Redraw();
}

void TFendorMan::Wake() {
    FAwakeTimer->SetEnabled(false);
    FAwakeTimer->SetEnabled(true);
    // FAwake is tested before it is set. It starts false, so the first key resets him; later keys
    // do so only once the awake timer has run out.
    if (!FAwake) Reset();
    FAwake = true;
    Redraw();
}

void TFendorMan::IdleTimer() {
    FIdleAction = Random(6);
    // Values 4 and 5 share the default, so dozing off has two draws where each other action has
    // one.
    switch (FIdleAction) {
        case 0:
            // Counts the plays, this one included. With 3, SmokeEnded counts down to 2 and 1,
            // replaying each time, and rests at 0.
            FSmokeRepeats = Random(5) == 0 ? 1 + Random(3) : 1;
            slot::PlayFromStart(*FSmoke, true);
            break;
        case 1:
            slot::PlayFromStart(*FDrink, true);
            break;
        case 2:
            slot::PlayFromStart(*FEyesUp, true);
            break;
        case 3:
            slot::PlayFromStart(*FEyesRun, true);
            break;
        default:
            slot::PlayFromStart(*FTrySleep, true);
            break;
    }
}

void TFendorMan::SmokeEnded() {
    --FSmokeRepeats;
    if (FSmokeRepeats > 0) {
        slot::PlayFromStart(*FSmoke, true);
    } else {
        Rest();
    }
}

void TFendorMan::TrySleepEnded() {
    if (FAwake) {
        Rest();
    } else {
        slot::PlayFromStart(*FSleep, true);
    }
}

// Smoke frames 5 to 9 give 1, 2, 3, 2, 1 and the rest give 0.
int32_t TFendorMan::CapSmokeFrame(int32_t f) {
    switch (f) {
        case 5:
        case 9:
            return 1;
        case 6:
        case 8:
            return 2;
        case 7:
            return 3;
        default:
            return 0;
    }
}

int32_t TFendorMan::CapSleepFrame(int32_t f) {
    // Runs the cap up and back: 3 gives 3, 5 and 6 both give 5, 10 gives 1; outside 1 to 10 it is
    // 0.
    if (f <= 0 || f > 10) return 0;
    return f <= 5 ? f : 11 - f;
}

void TFendorMan::Draw() {
    FCat->Draw();
    switch (FMode) {
        case fmIdle: {
            const bool sleeping = FSleep->IsPlaying(), drinking = FDrink->IsPlaying(),
                       smoking = FSmoke->IsPlaying();
            // Smoking, drinking and sleeping paint their own cap frames, so the resting pair is
            // left out for them; the eye and doze strips go on top of that pair.
            if (!sleeping && !drinking && !smoking) {
                FCap->Draw();
                FSource->Draw();
            }
            if (smoking) {
                FSmoke->Draw();
                Still(*FCapSmoke, CapSmokeFrame(FSmoke->FFrame));
            }
            if (drinking) {
                FDrink->Draw();
                Still(*FCapDrink, FDrink->FFrame);
            }
            if (FEyesUp->IsPlaying()) FEyesUp->Draw();
            if (FEyesRun->IsPlaying()) FEyesRun->Draw();
            if (FTrySleep->IsPlaying()) FTrySleep->Draw();
            if (sleeping) {
                FSleep->Draw();
                Still(*FCapSleep, CapSleepFrame(FSleep->FFrame));
            }
            break;
        }
        case fmWinFirst:
        case fmWinSecond:
            FSource->Draw();
            FWin->Draw();
            FCap->Draw();
            break;
        case fmSpeaking:
        case fmPhrase:
            FSource->Draw();
            FAnmFrase->Draw();
            // Phrases count from 1 and frames from 0: phrase 3 shows frame 2, and phrase 0 shows
            // no text.
            if (FMode == fmPhrase && FPhrase > 0) {
                Still(*FFrases, FPhrase - 1);
            }
            FCap->Draw();
            break;
        default:
            break;
    }
}

}  // namespace Fendor

/*
 * Runs a character as a chain of animation end events, with one timer for the pauses between idle
 * eye movements. A talk starts mouth and hand together; the end of the mouth's last run lowers the
 * hand and may open the bubble, and the end of the lowering frees the character again. FBusy and
 * FIdleChoice keep the two activities apart: the eyes start only when both are clear, and a talk
 * stops them first. Drawing only reads the flags that these events leave behind.
 */
#include "games/drovan/Drovan_Drovan.h"

#include <string>

#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "math/Random.h"

namespace Drovan {

namespace {
const std::string kGraphics = "Drovan\\Graphics\\";

std::unique_ptr<TDXAnim> Anim(TGameModule* module, const std::string& path, int32_t frames, int32_t interval,
                              int32_t x, int32_t y, bool transparent) {
    auto anim = slot::NewAnim(module, kGraphics + path, frames, interval, transparent);
    anim->X = x;
    anim->Y = y;
    return anim;
}
}  // namespace

TDrovan::TDrovan(TGameModule* module) {
    FEyeRoll = Anim(module, "Drovan\\EyeRoll.bmp", 20, 6, 224, 384, false);
    FEyeBlink = Anim(module, "Drovan\\EyeBlink.bmp", 4, 14, 224, 384, false);
    FEyeRound = Anim(module, "Drovan\\EyeRound.bmp", 7, 16, 224, 384, false);
    FMouth = Anim(module, "Drovan\\Mouse.bmp", 3, 3, 221, 414, false);
    FHand = Anim(module, "Drovan\\Hand.bmp", 3, 6, 123, 384, false);
    FDblHand = Anim(module, "Drovan\\DblHand.bmp", 3, 6, 122, 362, false);
    FBubble = Anim(module, "AnmFrase.bmp", 11, 3, 242, 380, true);
    FPhrases = Anim(module, "Frases.bmp", 8, 8, 314, 387, true);
    FFinger = slot::NewPicture(module, kGraphics + "Drovan\\Finger.bmp", true);
    FFinger->X = 176;
    FFinger->Y = 368;
    for (TDXAnim* anim : {FEyeRoll.get(), FEyeBlink.get(), FEyeRound.get(), FMouth.get(), FHand.get(),
                          FDblHand.get(), FBubble.get(), FPhrases.get()}) {
        anim->SetPlaying(false);
        anim->OnFrame = [this](TDXAnim* a) { Frame(a); };
    }
    FMouth->OnEnd = [this](TDXAnim*) { MouthEnded(); };
    FHand->OnEnd = [this](TDXAnim*) { HandEnded(); };
    FDblHand->OnEnd = [this](TDXAnim*) { HandEnded(); };
    FBubble->OnEnd = [this](TDXAnim*) { FPhraseShown = true; };
    FEyeRoll->OnEnd = [this](TDXAnim* a) { EyeEnded(a, true); };
    FEyeBlink->OnEnd = [this](TDXAnim* a) { EyeEnded(a, true); };
    // The circle is done after one forward run, while the roll and the blink above also run back
    // to their first frame.
    FEyeRound->OnEnd = [this](TDXAnim* a) { EyeEnded(a, false); };
    FIdleTimer = slot::NewTimer(module, idle_ticks, [this](TTimer*) { IdleTimer(); });
    FIdleTimer->SetEnabled(true);
    FCurrentHand = FHand.get();
}

void TDrovan::EndCutTalk() {
    // A talk that is cut short does not get to HandEnded, so the idle choice and the timer are
    // restored here; otherwise the eyes would stay still.
    if (FIdleChoice != talking) return;
    FMouth->SetPlaying(false);
    FCurrentHand->SetPlaying(false);
    FIdleChoice = 0;
    FIdleTimer->SetEnabled(true);
    FBusy = false;
    FFingerShown = false;
}

void TDrovan::SetMode(int32_t m) {
    // The old hand has to be stopped before FCurrentHand changes, as later calls reach only the
    // new one.
    EndCutTalk();
    FCurrentHand->SetPlaying(false);
    FMode = m;
    FCurrentHand = m == 1 ? FDblHand.get() : FHand.get();
}

void TDrovan::Reset() {
    EndCutTalk();
    FPhraseOn = false;
    FPhraseShown = false;
    FBubble->SetPlaying(false);
    FMouth->SetPlaying(false);
    FGesture = false;
    FFingerShown = false;
    FBusy = false;
}

void TDrovan::StartTalk() {
    FBubble->SetPlaying(false);
    FBusy = true;
    for (TDXAnim* eye : {FEyeRoll.get(), FEyeBlink.get(), FEyeRound.get()}) eye->SetPlaying(false);
    FIdleTimer->SetEnabled(false);
    FIdleChoice = talking;
    FMouthRepeats = 0;
    slot::PlayFromStart(*FMouth, true);
    slot::PlayFromStart(*FCurrentHand, true);
    FFingerShown = false;
    FPhraseOn = false;
    FPhraseShown = false;
}

void TDrovan::Talk(int32_t n) {
    FGesture = false;
    StartTalk();
    FPhrase = n;
}

void TDrovan::Gesture() {
    FGesture = false;
    StartTalk();
    // Set after StartTalk; MouthEnded then skips the bubble even though FPhrase still holds the
    // last number.
    FGesture = true;
}

void TDrovan::Frame(TDXAnim* anim) {
    if (anim == FCurrentHand && anim->FForward && anim->FFrame == 2) FFingerShown = true;
    if (OnFrame) OnFrame();
}

// Forward, backward, forward, backward: the mouth opens and shuts twice.
void TDrovan::MouthEnded() {
    // The four ends in turn: forward raises the count to 1, backward leaves it, forward raises it
    // to 2, and the last backward end falls through to the closing steps.
    if (FMouthRepeats < 2) {
        if (FMouth->FForward) ++FMouthRepeats;
        slot::PlayFromStart(*FMouth, !FMouth->FForward);
        return;
    }
    FMouth->SetPlaying(false);
    slot::PlayFromStart(*FCurrentHand, false);
    FFingerShown = false;
    if (FPhrase != 0 && !FGesture) {
        FPhrases->SetPlaying(false);
        // Phrases count from 1 and frames from 0, so phrase 6 stands still on frame 5.
        FPhrases->FFrame = FPhrase - 1;
        FBubble->FForward = true;
        slot::PlayFromStart(*FBubble, true);
        FPhraseOn = true;
    }
}

void TDrovan::HandEnded() {
    // The end of the raising run is ignored; only the lowering run started by MouthEnded releases
    // the character.
    if (FCurrentHand->FForward) return;
    BackToIdle();
    FBusy = false;
}

void TDrovan::BackToIdle() {
    FIdleChoice = 0;
    FIdleTimer->SetEnabled(true);
}

void TDrovan::IdleTimer() {
    if (FBusy || FIdleChoice != 0) return;
    FIdleTimer->SetEnabled(false);
    const int32_t pick = Random(3);
    TDXAnim* eyes[] = {FEyeRoll.get(), FEyeBlink.get(), FEyeRound.get()};
    slot::PlayFromStart(*eyes[pick], true);
    // Choice 0 means waiting, so picks 0 to 2 are stored as 1 to 3.
    FIdleChoice = pick + 1;
}

void TDrovan::EyeEnded(TDXAnim* anim, bool back_again) {
    if (back_again && anim->FForward) {
        slot::PlayFromStart(*anim, false);
        return;
    }
    anim->SetPlaying(false);
    BackToIdle();
}

void TDrovan::Draw() {
    for (TDXAnim* eye : {FEyeRoll.get(), FEyeBlink.get(), FEyeRound.get()})
        if (eye->IsPlaying()) eye->Draw();
    if (FMouth->IsPlaying()) FMouth->Draw();
    if (FBusy) FCurrentHand->Draw();
    if (FPhraseOn) FBubble->Draw();
    // The text waits for the bubble's end event, so it appears once the bubble is fully open.
    if (FPhraseOn && FPhraseShown) FPhrases->Draw();
    if (FFingerShown && FMode == 0) FFinger->Draw();
}

}  // namespace Drovan

/*
 * Builds the animations of a man and a gull and paints them in one pass. The gull's cycle feeds
 * itself: the end of one animation draws a random number that picks the next. The man's cycle
 * works the same way, but goes on only while FPose is kIdle. Idle, Spin and Say stop what he was
 * doing, set FPose and start what belongs to it. Draw reads FPose and the two choice numbers, so
 * these must match the animation that was started.
 */
#include "games/pomaro/Pomaro_Man.h"

#include <string>

#include "engine/Errors.h"
#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "math/Random.h"

namespace Pomaro {

namespace {
using slot::DrawAt;
const std::string kMan = "Pomaro\\Graphics\\Man\\";
}  // namespace

TMan::TMan(TGameModule* module) {
    auto anim = [&](const std::string& file, int32_t frames, int32_t interval, int32_t x, int32_t y) {
        auto a = slot::NewAnim(module, kMan + file, frames, interval, true);
        a->X = x;
        a->Y = y;
        a->OnFrame = [this](TDXAnim*) {
            if (OnRedraw) OnRedraw();
        };
        return a;
    };
    FCap = slot::NewPicture(module, kMan + "Cap.bmp", true);
    FCap->X = 80;
    FCap->Y = 368;
    FBotWater = anim("BotWater.bmp", 4, 8, 448, 464);
    FBotWater->FLooped = true;
    FSitting = anim("Gull\\Sitting.bmp", 6, 8, 368, 384);
    FBickUp = anim("Gull\\BickUp.bmp", 15, 8, 368, 384);
    FRound = anim("Gull\\Round.bmp", 14, 8, 368, 384);
    FWing = anim("Gull\\Wing.bmp", 16, 8, 368, 384);
    FBreak = anim("Gull\\Break.bmp", 16, 8, 368, 384);
    FSwim = anim("Swim.bmp", 4, 8, 0, 384);
    FBlink = anim("Blink.bmp", 4, 4, 80, 384);
    FBeat = anim("Beat.bmp", 9, 5, 0, 384);
    FFish = anim("Fish.bmp", 23, 8, 0, 384);
    FLeg = anim("Leg.bmp", 10, 8, 0, 384);
    FWin = anim("Win.bmp", 8, 8, 0, 384);
    FAnmFrase = anim("AnmFrase.bmp", 11, 5, bubble_x, bubble_y);
    FFrases = anim("Frases.bmp", phrases, 5, bubble_x, bubble_y);
    // The pose check keeps an end event that comes after Idle or Spin from bringing the bubble
    // back.
    FAnmFrase->OnEnd = [this](TDXAnim*) {
        if (FPose != kOpening) return;
        FPose = kBubble;
        if (OnRedraw) OnRedraw();
    };
    for (TDXAnim* a : {FSitting.get(), FBickUp.get(), FRound.get(), FWing.get(), FBreak.get()})
        a->OnEnd = [this](TDXAnim*) { NextGull(); };
    // FBlink is left out because PlayPingPong sets its end event. Without the pose check an ending
    // idle animation could start him again during a spin or under a bubble.
    for (TDXAnim* a : {FSwim.get(), FBeat.get(), FFish.get(), FLeg.get()})
        a->OnEnd = [this](TDXAnim*) {
            if (FPose == kIdle) NextMan();
        };
    FBotWater->SetPlaying(true);
    NextGull();
    NextMan();
}

// Choices 0, 1 and 2 fall to the default, so three of the seven numbers mean sitting.
TDXAnim& TMan::GullAnim() const {
    switch (FGullChoice) {
        case 3:
            return *FBickUp;
        case 4:
            return *FRound;
        case 5:
            return *FWing;
        case 6:
            return *FBreak;
        default:
            return *FSitting;
    }
}

// Choices 0..5 mean swimming, six chances in nine; 6, 7 and 8 have one each.
TDXAnim& TMan::ManAnim() const {
    switch (FManChoice) {
        case 6:
            return *FBeat;
        case 7:
            return *FFish;
        case 8:
            return *FLeg;
        default:
            return *FSwim;
    }
}

bool TMan::GullPlaying() const {
    for (TDXAnim* a : {FSitting.get(), FBickUp.get(), FRound.get(), FWing.get(), FBreak.get()})
        if (a->IsPlaying()) return true;
    return false;
}

void TMan::NextGull() {
    FGullChoice = Random(7);
    slot::PlayFromStart(GullAnim(), true);
}

void TMan::NextMan() {
    FManChoice = Random(9);
    slot::PlayFromStart(ManAnim(), true);
    // While he swims he sometimes blinks: forwards, then once backwards.
    if (FManChoice <= 5 && Random(3) == 0) slot::PlayPingPong(*FBlink, 2);
}

void TMan::StopMan() {
    for (TDXAnim* a : {FSwim.get(), FBlink.get(), FBeat.get(), FFish.get(), FLeg.get()}) a->SetPlaying(false);
}

void TMan::Idle() {
    FWin->SetPlaying(false);
    FAnmFrase->SetPlaying(false);
    StopMan();
    FPose = kIdle;
    NextMan();
}

void TMan::Spin() {
    StopMan();
    FAnmFrase->SetPlaying(false);
    FPose = kSpinning;
    // The range is set before PlayFromStart, which rewinds to its first frame. FWin gets no end
    // event here, so the pose stays until Idle or Say changes it.
    FWin->FFirstFrame = 0;
    FWin->FLastFrame = 5;
    slot::PlayFromStart(*FWin, true);
}

void TMan::Say(int32_t n) {
    // Checked before anything changes, so a bad number leaves the pose as it was.
    CheckIndex(n - 1, phrases, "speech bubble");
    StopMan();
    FWin->SetPlaying(false);
    FPhrase = n;
    FPose = kOpening;
    slot::PlayFromStart(*FAnmFrase, true);
}

void TMan::Draw() {
    switch (FPose) {
        case kSpinning:
            FWin->Draw();
            break;
        case kIdle:
            ManAnim().Draw();
            if (FBlink->IsPlaying()) FBlink->Draw();
            break;
        case kOpening:
        case kBubble: {
            // He keeps still under his bubble.
            const int32_t frame = FSwim->FFrame;
            // Frame 0 is borrowed for this one drawing; the strip's own frame is put back
            // afterwards.
            FSwim->FFrame = 0;
            FSwim->Draw();
            FSwim->FFrame = frame;
            FAnmFrase->Draw();
            if (FPose == kBubble) {
                // Phrases count from 1 and frames from 0: phrase 3 is frame 2.
                FFrases->FFrame = FPhrase - 1;
                DrawAt(*FFrases, bubble_x, bubble_y);
            }
            break;
        }
    }
    FBotWater->Draw();
    GullAnim().Draw();
    FCap->Draw();
}

}  // namespace Pomaro

/*
 * Animates the double-up character and paints the double-up screen around him. The game's hooks
 * (deal, pick, result) set one action on him; end events and one idle timer then carry it on, and
 * each new frame only marks the screen dirty through OnRedraw. A result pose ends in a speech
 * bubble whose phrase the action chose. Idle must run before the next result, because it is what
 * clears the bubble and stops the old pose.
 */
#include "games/tabbun/Tabbun_DblGame.h"

#include <string>

#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "games/slot/SlotGame.h"
#include "math/BaseMath.h"
#include "math/Random.h"

namespace Tabbun {

using slot::DrawFrame;

namespace {
const std::string kFolder = "Tabbun\\Graphics\\Double\\Tabbun\\";
}  // namespace

namespace dbl {

TTabbun::TTabbun(TGameModule* module) {
    auto anim = [&](const char* name, int32_t frames, int32_t interval, int32_t x, int32_t y) {
        auto a = slot::NewAnim(module, kFolder + name, frames, interval, true);
        a->X = x;
        a->Y = y;
        a->OnFrame = [this](TDXAnim*) { Redraw(); };
        return a;
    };
    FBreathe = anim("Breathe.bmp", 7, 18, 0, 288);
    FEye = anim("Eye.bmp", 5, 10, 64, 320);
    FEyeH = anim("EyeH.bmp", 5, 1, 64, 320);
    FWin = anim("Win.bmp", 4, 14, 0, 288);
    FWinH = anim("WinH.bmp", 2, 1, 48, 288);
    FLoss = anim("Loss.bmp", 2, 16, 0, 288);
    FChange = anim("Change.bmp", 2, 16, 0, 288);
    FAnmFrase = anim("AnmFrase.bmp", 11, 1, 128, 288);
    FFrases = anim("Frases.bmp", 8, 1, 201, 297);
    FBreatheH = slot::NewPicture(module, kFolder + "BreatheH.bmp", true);
    FBreatheH->X = 32;
    FBreatheH->Y = 288;
    // Two things lead to the next idle action: this pause running out or the look about ending.
    // NextIdleAction starts just one of them, so the chain does not double.
    FIdleTimer = slot::OneShot(module, idle_pause, [this] { NextIdleAction(); });

    FEye->OnEnd = [this](TDXAnim*) { NextIdleAction(); };
    FWin->OnEnd = [this](TDXAnim*) {
        FPhrase = phWon;
        OpenBubble();
    };
    FLoss->OnEnd = [this](TDXAnim*) { OpenBubble(); };
    FChange->OnEnd = [this](TDXAnim* a) {
        // Counts finished runs: the first two ends give 1 and 2, below tie_runs (3), and play it
        // again; the third opens the bubble.
        if (++FChangeRuns < tie_runs) {
            slot::PlayFromStart(*a);
        } else {
            OpenBubble();
        }
    };
}

void TTabbun::Redraw() {
    if (OnRedraw) OnRedraw();
}

bool TTabbun::Helmet() const { return FMath && FMath->BonusLives > 0; }

void TTabbun::Idle() {
    for (TDXAnim* a : {FEye.get(), FWin.get(), FLoss.get(), FChange.get(), FAnmFrase.get()})
        a->SetPlaying(false);
    FIdleTimer->SetEnabled(false);
    FShowPhrase = false;
    // Must be acIdle before NextIdleAction runs, since that returns at once in any other action.
    FAction = acIdle;
    slot::PlayPingPong(*FBreathe, 0);
    NextIdleAction();
}

void TTabbun::NextIdleAction() {
    // A pause or look about that ends after the pick must not start another idle action.
    if (FAction != acIdle) return;
    FIdleAction = Random(idle_actions);
    if (FIdleAction == 3) {
        slot::PlayFromStart(*FEye);
    } else {
        FIdleTimer->SetEnabled(true);
    }
    Redraw();
}

void TTabbun::OpenBubble() {
    FShowPhrase = true;
    slot::PlayFromStart(*FAnmFrase);
}

void TTabbun::ShowWin() {
    // Skips frame 0, the pose Draw holds from the pick until the result.
    FWin->FFirstFrame = 1;
    slot::PlayFromStart(*FWin);
    FAction = acWon;
}

void TTabbun::ShowLoss() {
    FLoss->FFirstFrame = 0;
    slot::PlayFromStart(*FLoss);
    FAction = acLost;
    FPhrase = phLost;
}

void TTabbun::ShowTie() {
    FChangeRuns = 0;
    slot::PlayFromStart(*FChange);
    FAction = acTie;
    FPhrase = phTie;
}

void TTabbun::Draw() {
    const bool helmet = Helmet();
    switch (FAction) {
        case acIdle:
            FBreathe->Draw();
            if (helmet) FBreatheH->Draw();
            if (FIdleAction == 3) {
                FEye->Draw();
                if (helmet) DrawFrame(*FEyeH, FEye->FFrame);
            }
            break;
        case acPicked:
            // An earlier round may have left FWin on a later frame, so the pick's pose sets it
            // back.
            if (!FWin->IsPlaying()) FWin->FFrame = 0;
            FWin->Draw();
            if (helmet) DrawFrame(*FWinH, 0);
            break;
        default: {
            TDXAnim& pose = FAction == acWon ? *FWin : FAction == acLost ? *FLoss : *FChange;
            pose.Draw();
            if (helmet) DrawFrame(*FWinH, 1);
            if (FShowPhrase) {
                FAnmFrase->Draw();
                // The text waits until the bubble's opening has stopped; FPhrase is the frame, so
                // a tie draws frame 2.
                if (!FAnmFrase->IsPlaying()) DrawFrame(*FFrases, FPhrase);
            }
            break;
        }
    }
}

}  // namespace dbl

TDouble::TDouble(slot::TSlotGame& game) : slot::TDoubleUp(game, kDouble) {
    FCharacter = std::make_unique<dbl::TTabbun>(&game);
    FCharacter->OnRedraw = [this] { FDirty = true; };
    FMarker = slot::NewAnim(&game, "Tabbun\\Graphics\\Double\\Pick.bmp", 5, 1, true);
    FCharacter->FMath = FMath;
}

void TDouble::OnResult(uint8_t outcome) {
    if (outcome == doWin) {
        FCharacter->ShowWin();
    } else if (outcome == doTie) {
        FCharacter->ShowTie();
    } else {
        FCharacter->ShowLoss();
    }
}

void TDouble::DrawMarker() {
    if (FState == slot::dsDealing || FState == slot::dsClosed) return;
    FMarker->X = dealer_marker_x;
    FMarker->Y = marker_y;
    DrawFrame(*FMarker, 0);
    if (FState == slot::dsPicked || FState == slot::dsResult || FState == slot::dsOpenAll) {
        // One picture object serves both markers, so it is moved and drawn twice. With FPicked 2
        // it stands two card steps right of 176 and shows frame 3.
        FMarker->X = picked_marker_x + kDouble.card_dx * FPicked;
        DrawFrame(*FMarker, FPicked + 1);
    }
}

void TDouble::DrawScreen() {
    DrawBackground();
    DrawNumbers();
    FCards->Draw();
    DrawMarker();
    DrawBottomMessage();
    DrawCharacter();
}

}  // namespace Tabbun

/*
 * Animates a talking strawberry figure whose story is driven mostly by animation ends. The
 * constructor loads the strips and wires their OnEnd handlers; from then on Idle picks a pastime
 * whose end calls Idle again, while ShowWin, ShowLoss and ShowTie set FPose and start their
 * strips. Draw only reads FMode, FPose and the playing flags to decide what is visible. SetMode
 * has to come before a show, since ShowWin takes a different path in each mode.
 */
#include "games/pelunda/Pelunda_StrawBerry.h"

#include <string>

#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "math/Random.h"

namespace Pelunda {

namespace {
// The phrase pictures' key colour, RGB (8, 72, 0) written 0xBBGGRR.
constexpr uint32_t phrase_key = 0x004808;

using slot::PlayFromStart;

void ShowFrame(TDXAnim& anim, int32_t frame) {
    anim.FFrame = frame;
    anim.Draw();
}
}  // namespace

std::unique_ptr<TDXAnim> TStrawBerry::Anim(TGameModule* module, const char* file, int32_t frames, int32_t x,
                                           int32_t y, int32_t interval, bool transparent) {
    auto anim =
        slot::NewAnim(module, std::string("Pelunda\\Graphics\\") + file, frames, interval, transparent);
    if (transparent) anim->SetTransparentColor(phrase_key);
    anim->X = x;
    anim->Y = y;
    // The handler looks up OnFrame at each call, so a new holder can rebind it later; it also
    // captures this, so the object must stay at its address.
    anim->OnFrame = [this](TDXAnim*) {
        if (OnFrame) OnFrame();
    };
    return anim;
}

TStrawBerry::TStrawBerry(TGameModule* module) {
    FBubble = Anim(module, "AnmFrase.bmp", 10, 272, 352, 2, true);
    FPhrases = Anim(module, "Frases.bmp", 5, 336, 352, 5, true);
    FIce = Anim(module, "Berry\\Ice.bmp", 6, 0, 384, 10);
    FDoubleIce = Anim(module, "Berry\\Double\\Ice.bmp", 6, 0, 384, 10);
    FWin = Anim(module, "Berry\\Win.bmp", 5, 144, 384, 4);
    FDoubleWin = Anim(module, "Berry\\Double\\Win.bmp", 13, 160, 384, 1);
    FHandUp = Anim(module, "Berry\\Double\\HandUp.bmp", 5, 144, 384, 4);
    FCircle = Anim(module, "Berry\\Round.bmp", 8, 224, 400, 10);
    FBlink = Anim(module, "Berry\\Blink.bmp", 5, 224, 400, 10);
    FWinBlink = Anim(module, "Berry\\WinBlink.bmp", 5, 224, 400, 3);
    FHandGlass = Anim(module, "Berry\\HandGlss.bmp", 9, 224, 448, 12);
    FIdleTimer = std::make_unique<TTimer>(module);
    FIdleTimer->FInterval = idle_ticks;
    FIdleTimer->OnTimer = [this](TTimer*) { Idle(); };

    for (TDXAnim* a : {FIce.get(), FDoubleIce.get(), FHandGlass.get()}) slot::PlayPingPong(*a, 0);
    FBubble->OnEnd = [this](TDXAnim*) { FPhraseShown = true; };
    FCircle->OnEnd = [this](TDXAnim*) { Idle(); };
    FBlink->OnEnd = [this](TDXAnim* a) {
        if (a->FForward) {
            slot::TurnAround(*a);
        } else {
            Idle();
        }
    };
    // Main-screen win: forward, then the win blink forward and back, then the win back to Reset.
    FWin->OnEnd = [this](TDXAnim* a) {
        if (a->FForward) {
            PlayFromStart(*FWinBlink, true);
        } else {
            Reset();
        }
    };
    FWinBlink->OnEnd = [this](TDXAnim* a) {
        if (a->FForward) {
            slot::TurnAround(*a);
        } else {
            // FWin still stands on its last frame here; running it back ends with FForward false,
            // which leads to Reset.
            slot::TurnAround(*FWin);
        }
    };
    FDoubleWin->OnEnd = [this](TDXAnim* a) {
        ++FDoubleWinPasses;
        // Passes 1 to 3 turn the strip round and the fourth lets it stop, after which Draw no
        // longer shows it.
        if (FDoubleWinPasses <= 3) slot::TurnAround(*a);
    };
    Idle();
}

void TStrawBerry::StopIdle() {
    FCircle->SetPlaying(false);
    FBlink->SetPlaying(false);
    FIdleTimer->SetEnabled(false);
}

void TStrawBerry::Idle() {
    StopIdle();
    FWin->SetPlaying(false);
    FWinBlink->SetPlaying(false);
    FIdleChoice = Random(5);
    switch (FIdleChoice) {
        case 3:
            PlayFromStart(*FCircle, true);
            break;
        case 4:
            PlayFromStart(*FBlink, true);
            break;
        default:
            FIdleTimer->SetEnabled(true);
            break;
    }
}

void TStrawBerry::Reset() {
    FPhraseOn = false;
    FPose = pIdle;
    if (FMode == mDouble) {
        FDoubleWin->SetPlaying(false);
        FDoubleWin->FForward = true;
        FDoubleWin->Rewind();
        FHandUp->SetPlaying(false);
        FHandUp->FForward = false;
        FHandUp->Rewind();
    }
    Idle();
}

void TStrawBerry::SetMode(int32_t mode) {
    FMode = mode;
    Reset();
}

void TStrawBerry::Phrase(int32_t n) {
    FPhraseOn = true;
    FPhraseShown = false;
    FPhraseNumber = n;
    PlayFromStart(*FBubble, true);
}

void TStrawBerry::ShowWin() {
    // A running pastime or timer would end in Idle, which stops FWin and FWinBlink, and the chain
    // would never reach Reset.
    StopIdle();
    FPose = pWin;
    if (FMode == mMain) {
        // A blink left from an earlier call would turn FWin round in the middle of its new forward
        // run.
        FWinBlink->SetPlaying(false);
        PlayFromStart(*FWin, true);
    } else {
        Phrase(phWin);
        FDoubleWinPasses = 0;
        PlayFromStart(*FDoubleWin, true);
    }
}

void TStrawBerry::ShowLoss() {
    // The pastimes run on unseen, since Draw shows them only in the idle pose.
    FPose = pLoss;
    Phrase(phLoss);
    PlayFromStart(*FHandUp, false);
}

void TStrawBerry::ShowTie() {
    FPose = pTie;
    Phrase(phTie);
}

void TStrawBerry::Draw() {
    FHandGlass->Draw();
    if (FPose == pIdle) {
        if (FCircle->IsPlaying()) FCircle->Draw();
        if (FBlink->IsPlaying()) FBlink->Draw();
    }
    const int32_t hand_up_last = FHandUp->FFrameCount - 1;
    if (FMode == mMain) {
        FIce->Draw();
        if (FPose == pWin) {
            FWin->Draw();
            if (FWinBlink->IsPlaying()) FWinBlink->Draw();
        }
        return;
    }
    FDoubleIce->Draw();
    if (FPose == pIdle) {
        // Setting the frame by hand leaves nothing to undo, because ShowLoss restarts the strip
        // from its own start.
        ShowFrame(*FHandUp, hand_up_last);
    } else if (FPose == pWin) {
        ShowFrame(*FHandUp, hand_up_last);
        if (FDoubleWin->IsPlaying()) FDoubleWin->Draw();
    } else if (FPose == pLoss) {
        FHandUp->Draw();
    }
    if (FPhraseOn) {
        FBubble->Draw();
        // The text waits for the bubble to open; phrase numbers start at 1, so phTie, 3, shows
        // frame 2.
        if (FPhraseShown) ShowFrame(*FPhrases, FPhraseNumber - 1);
    }
}

}  // namespace Pelunda

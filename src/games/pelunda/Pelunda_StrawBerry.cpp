#include "games/pelunda/Pelunda_StrawBerry.h"

#include <string>

#include "math/Random.h"

namespace Pelunda {

namespace {
// The phrase pictures' key colour, RGB (8, 72, 0) written 0xBBGGRR.
constexpr uint32_t phrase_key = 0x004808;

// Runs for ever, turning round at each end.
void PingPong(TDXAnim& anim) {
    anim.OnEnd = [](TDXAnim* a) {
        a->FForward = !a->FForward;
        a->Rewind();
        a->SetPlaying(true);
    };
    PlayFrom(anim, true);
}

void ShowFrame(TDXAnim& anim, int32_t frame) {
    anim.FFrame = frame;
    anim.Draw();
}
}  // namespace

void PlayFrom(TDXAnim& anim, bool forward) {
    anim.FForward = forward;
    anim.Rewind();
    anim.SetPlaying(true);
}

std::unique_ptr<TDXAnim> TStrawBerry::NewAnim(TGameModule* module, const char* file, int32_t frames, int32_t x,
                                              int32_t y, int32_t interval) {
    auto anim = std::make_unique<TDXAnim>(module);
    anim->SetFileName(std::string("Pelunda\\Graphics\\") + file, frames);
    anim->SetInterval(interval);
    anim->FLooped = false;
    anim->X = x;
    anim->Y = y;
    anim->OnFrame = [this](TDXAnim*) {
        if (OnFrame) OnFrame();
    };
    return anim;
}

TStrawBerry::TStrawBerry(TGameModule* module) {
    FBubble = NewAnim(module, "AnmFrase.bmp", 10, 272, 352, 2);
    FPhrases = NewAnim(module, "Frases.bmp", 5, 336, 352, 5);
    for (TDXAnim* a : {FBubble.get(), FPhrases.get()}) {
        a->SetTransparentColor(phrase_key);
        a->SetTransparent(true);
    }
    FIce = NewAnim(module, "Berry\\Ice.bmp", 6, 0, 384, 10);
    FDoubleIce = NewAnim(module, "Berry\\Double\\Ice.bmp", 6, 0, 384, 10);
    FWin = NewAnim(module, "Berry\\Win.bmp", 5, 144, 384, 4);
    FDoubleWin = NewAnim(module, "Berry\\Double\\Win.bmp", 13, 160, 384, 1);
    FHandUp = NewAnim(module, "Berry\\Double\\HandUp.bmp", 5, 144, 384, 4);
    FCircle = NewAnim(module, "Berry\\Round.bmp", 8, 224, 400, 10);
    FBlink = NewAnim(module, "Berry\\Blink.bmp", 5, 224, 400, 10);
    FWinBlink = NewAnim(module, "Berry\\WinBlink.bmp", 5, 224, 400, 3);
    FHandGlass = NewAnim(module, "Berry\\HandGlss.bmp", 9, 224, 448, 12);
    FIdleTimer = std::make_unique<TTimer>(module);
    FIdleTimer->FInterval = idle_ticks;
    FIdleTimer->OnTimer = [this](TTimer*) { Idle(); };

    PingPong(*FIce);
    PingPong(*FDoubleIce);
    PingPong(*FHandGlass);
    FBubble->OnEnd = [this](TDXAnim*) { FPhraseShown = true; };
    FCircle->OnEnd = [this](TDXAnim*) { Idle(); };
    FBlink->OnEnd = [this](TDXAnim* a) {
        if (a->FForward) {
            PlayFrom(*a, false);
        } else {
            Idle();
        }
    };
    // Main-screen win: forward, then the win blink forward and back, then the win back to Reset.
    FWin->OnEnd = [this](TDXAnim* a) {
        if (a->FForward) {
            a->FForward = false;
            PlayFrom(*FWinBlink, true);
        } else {
            Reset();
        }
    };
    FWinBlink->OnEnd = [this](TDXAnim* a) {
        if (a->FForward) {
            PlayFrom(*a, false);
        } else {
            PlayFrom(*FWin, false);
        }
    };
    FDoubleWin->OnEnd = [this](TDXAnim* a) {
        ++FDoubleWinPasses;
        if (FDoubleWinPasses <= 3) PlayFrom(*a, !a->FForward);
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
        case 3: PlayFrom(*FCircle, true); break;
        case 4: PlayFrom(*FBlink, true); break;
        default: FIdleTimer->SetEnabled(true); break;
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
    PlayFrom(*FBubble, true);
}

void TStrawBerry::ShowWin() {
    StopIdle();
    FPose = pWin;
    if (FMode == mMain) {
        FWinBlink->SetPlaying(false);
        PlayFrom(*FWin, true);
    } else {
        Phrase(phWin);
        FDoubleWinPasses = 0;
        PlayFrom(*FDoubleWin, true);
    }
}

void TStrawBerry::ShowLoss() {
    FPose = pLoss;
    Phrase(phLoss);
    PlayFrom(*FHandUp, false);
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
        ShowFrame(*FHandUp, hand_up_last);
    } else if (FPose == pWin) {
        ShowFrame(*FHandUp, hand_up_last);
        if (FDoubleWin->IsPlaying()) FDoubleWin->Draw();
    } else if (FPose == pLoss) {
        FHandUp->Draw();
    }
    if (FPhraseOn) {
        FBubble->Draw();
        if (FPhraseShown) ShowFrame(*FPhrases, FPhraseNumber - 1);
    }
}

}  // namespace Pelunda

/*
 * Runs the desk man as a chain of animations in which each end callback starts the next step.
 * Papers repeat, then lead either to a pause or to a photograph, and both find their way back to
 * the papers. Steam loops on its own timer beside this chain, and drawing picks the head and
 * flashes from the body's current frame.
 */
#include "games/kolvat/Kolvat_KolvatMan.h"

#include <string>

#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "math/Random.h"

namespace Kolvat {

namespace {
using slot::DrawFrame;
const std::string kFolder = "Kolvat\\Graphics\\KolMan\\";

std::unique_ptr<TDXAnim> NewAnim(TGameModule* module, const std::string& name, int32_t frames,
                                 int32_t interval, int32_t x, int32_t y, bool transparent) {
    auto anim = slot::NewAnim(module, kFolder + name, frames, interval, transparent);
    anim->X = x;
    anim->Y = y;
    return anim;
}

std::unique_ptr<TDXBitmap> NewPicture(TGameModule* module, const std::string& name, int32_t x, int32_t y) {
    auto picture = slot::NewPicture(module, kFolder + name, false);
    picture->X = x;
    picture->Y = y;
    return picture;
}
}  // namespace

TKolvatMan::TKolvatMan(TGameModule* module) {
    FPapers = NewAnim(module, "MovePapr.bmp", 8, 12, 144, 384, false);
    FPhoto = NewAnim(module, "MakePhto.bmp", 5, 14, 144, 384, false);
    FWaitTimer = slot::OneShot(module, wait_ticks, [this] { StartPapers(); });
    FLeftFlash = NewPicture(module, "LeftFlar.bmp", 80, 384);
    FRightFlash = NewPicture(module, "RightFlr.bmp", 272, 384);
    // The heads are never played, only shown on the frame that fits the body.
    FPapersHead = NewAnim(module, "MoveHead.bmp", 7, 12, 176, 368, true);
    FPhotoHead = NewAnim(module, "MakeHead.bmp", 3, 14, 176, 368, true);
    FSteam = NewAnim(module, "Steam.bmp", 18, 14, 0, 400, false);
    FSteamTimer = slot::OneShot(module, steam_ticks, [this] { slot::PlayFromStart(*FSteam, true); });
    // Puff and timer arm each other: the end of a puff starts the 500-tick pause, whose callback
    // plays the next puff.
    FSteam->OnEnd = [this](TDXAnim* a) {
        a->SetPlaying(false);
        FSteamTimer->SetEnabled(true);
    };
    FPapers->OnEnd = [this](TDXAnim*) { PapersEnded(); };
    FPhoto->OnEnd = [this](TDXAnim*) { PhotoEnded(); };
    for (TDXAnim* anim : {FPapers.get(), FPhoto.get(), FSteam.get()}) {
        anim->OnFrame = [this](TDXAnim*) {
            // The constructor starts the papers before the owner can assign OnFrame, so it may
            // still be empty here.
            if (OnFrame) OnFrame();
        };
    }
    StartPapers();
    FSteamTimer->SetEnabled(true);
}

// The wait and the photograph are stopped too, since either could otherwise restart the papers in
// the middle of the new run. Steam carries on.
void TKolvatMan::Reset() {
    FPapers->SetPlaying(false);
    FPhoto->SetPlaying(false);
    FWaitTimer->SetEnabled(false);
    StartPapers();
}

// The papers run two to five times in a row.
void TKolvatMan::StartPapers() {
    // Counts the runs after the first: a draw of 2 gives 3 repeats, four runs in all.
    FPaperRepeats = 1 + Random(4);
    slot::PlayFromStart(*FPapers, true);
}

void TKolvatMan::PapersEnded() {
    FPapers->SetPlaying(false);
    if (FPaperRepeats > 0) {
        --FPaperRepeats;
        slot::PlayFromStart(*FPapers, true);
    } else if (Random(2) == 0) {
        FWaitTimer->SetEnabled(true);
    } else {
        slot::PlayFromStart(*FPhoto, true);
    }
}

// The camera goes up and comes down again; then mostly back to the papers, sometimes another photo.
void TKolvatMan::PhotoEnded() {
    FPhoto->SetPlaying(false);
    // The same callback serves both directions; only the end of the backward run chooses what
    // follows.
    if (FPhoto->FForward) {
        slot::TurnAround(*FPhoto);
    } else if (Random(3) != 0) {
        StartPapers();
    } else {
        slot::PlayFromStart(*FPhoto, true);
    }
}

// Papers frames 4 and 5 share head 4, frame 6 takes head 5, and frames 0 and 7 use head 0.
int32_t TKolvatMan::PapersHead(int32_t f) {
    if (f >= 1 && f <= 4) return f;
    if (f == 5) return 4;
    if (f == 6) return 5;
    return 0;
}

int32_t TKolvatMan::PhotoHead(int32_t f) {
    if (f <= 0) return 0;
    return f < flash_frame ? 1 : 2;
}

void TKolvatMan::Draw() {
    if (FSteam->IsPlaying()) FSteam->Draw();
    // Drawn even when stopped, so the man stays visible during the wait.
    FPapers->Draw();
    if (!FPhoto->IsPlaying()) {
        DrawFrame(*FPapersHead, PapersHead(FPapers->FFrame));
        return;
    }
    FPhoto->Draw();
    DrawFrame(*FPhotoHead, PhotoHead(FPhoto->FFrame));
    if (FPhoto->FFrame == flash_frame) {
        FLeftFlash->Draw();
        FRightFlash->Draw();
    }
}

}  // namespace Kolvat

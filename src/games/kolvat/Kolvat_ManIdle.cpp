/*
 * Runs an endless idle cycle as a chain of end callbacks: the select runs hand over to the scratch
 * runs, those to the lowering hand, and that to a one-shot rest timer which calls Start again. One
 * animation plays at a time, and Draw counts on this by showing the first one it finds playing.
 * The callbacks capture this, so the object must stay at its address once built.
 */
#include "games/kolvat/Kolvat_ManIdle.h"

#include "games/slot/Animation.h"
#include "games/slot/Objects.h"
#include "math/Random.h"

namespace Kolvat {

namespace {
std::unique_ptr<TDXAnim> ManAnim(TGameModule* module, const std::string& path, int32_t frames, int32_t x,
                                 int32_t y) {
    auto anim = slot::NewAnim(module, path, frames, 8, true);
    anim->X = x;
    anim->Y = y;
    return anim;
}
}  // namespace

TManIdle::TManIdle(TGameModule* module, const std::string& folder, int32_t x, int32_t y) {
    FScratch = ManAnim(module, folder + "Scratch.bmp", 5, x, y);
    FScratchBack = ManAnim(module, folder + "ScrtchBk.bmp", 3, x, y);
    FSelect = ManAnim(module, folder + "Select.bmp", 6, x, y);
    FRestTimer = slot::OneShot(module, rest_ticks, [this] {
        if (running_) Start();
    });
    for (TDXAnim* anim : {FScratch.get(), FScratchBack.get(), FSelect.get()}) {
        anim->OnFrame = [this](TDXAnim*) {
            // Tested when a frame fires, so OnFrame may be set after construction or left empty.
            if (OnFrame) OnFrame();
        };
    }
    FSelect->OnEnd = [this](TDXAnim*) { SelectEnded(); };
    FScratch->OnEnd = [this](TDXAnim*) { ScratchEnded(); };
    FScratchBack->OnEnd = [this](TDXAnim* a) {
        // With this off nothing plays during the rest, so the OnFrame below announces the still
        // man.
        a->SetPlaying(false);
        FRestTimer->SetEnabled(true);
        if (OnFrame) OnFrame();
    };
}

void TManIdle::Start() {
    running_ = true;
    FRestTimer->SetEnabled(false);
    FScratch->SetPlaying(false);
    FScratchBack->SetPlaying(false);
    // With FRepeats 2 the runs are forward, back, forward, then scratching; with 3 there is one
    // more pair.
    FRepeats = 2 + Random(2);
    slot::PlayFromStart(*FSelect, true);
}

void TManIdle::Stop() {
    running_ = false;
    for (TDXAnim* anim : {FScratch.get(), FScratchBack.get(), FSelect.get()}) anim->SetPlaying(false);
    FRestTimer->SetEnabled(false);
}

// Each forward run leans in to the choice and counts one visit; he leans back while visits remain,
// and after the last one starts scratching.
void TManIdle::SelectEnded() {
    if (!running_) return;
    if (FSelect->FForward) {
        if (--FRepeats > 0) {
            slot::PlayFromStart(*FSelect, false);
            return;
        }
        // Draw looks at FSelect before FScratchBack, so left playing it would hide the lowering
        // hand.
        FSelect->SetPlaying(false);
        FScratch->FFirstFrame = 0;
        FScratch->FLastFrame = -1;
        FScratchPass = 0;
        slot::PlayFromStart(*FScratch, true);
    } else if (FRepeats > 0) {
        slot::PlayFromStart(*FSelect, true);
    }
}

// The hand goes down and up again (frames 4..1, then 1..4) twice, then comes down for good.
void TManIdle::ScratchEnded() {
    if (!running_) return;
    // The full first run ends as pass 0; passes 0 and 2 start a backward run, 1 and 3 a forward
    // one, and pass 4 lowers the hand.
    const int32_t pass = FScratchPass++;
    if (pass >= 4) {
        FScratch->SetPlaying(false);
        slot::PlayFromStart(*FScratchBack, true);
    } else if (pass % 2 == 0) {
        FScratch->FFirstFrame = 0;
        FScratch->FLastFrame = 4;
        slot::PlayFromStart(*FScratch, false);
    } else {
        FScratch->FFirstFrame = 1;
        FScratch->FLastFrame = -1;
        slot::PlayFromStart(*FScratch, true);
    }
}

void TManIdle::Draw() {
    for (TDXAnim* anim : {FScratch.get(), FSelect.get(), FScratchBack.get()}) {
        if (anim->IsPlaying()) {
            anim->Draw();
            return;
        }
    }
    FSelect->FFrame = 0;
    FSelect->Draw();
}

}  // namespace Kolvat

/*
 * Runs the figure beside the double-up cards as a small state machine: FPose picks what Draw
 * shows, while end-of-strip handlers and a rest timer chain the idle cycle from lean to scratch to
 * rest and round again. TDouble turns the round's events into pose changes, and frames reported by
 * the animations mark the screen dirty through OnRedraw. A pose change need not stop the strips of
 * the old pose, so SelectEnded and the rest timer check FPose before they carry the cycle on.
 */
#include "games/kolvat/Kolvat_DblGame.h"

#include <string>

#include "games/slot/SlotGame.h"
#include "math/BaseMath.h"
#include "math/Random.h"

namespace Kolvat {

namespace {
// Plays an animation over [first, last) (last -1: to the strip's end) in one direction, once.
void Play(TDXAnim& anim, int32_t first, int32_t last, bool forward) {
    anim.FFirstFrame = first;
    anim.FLastFrame = last;
    anim.FForward = forward;
    anim.Rewind();
    anim.SetPlaying(true);
}

// Draws one frame without disturbing where the animation stands.
void DrawFrame(TDXAnim& anim, int32_t frame) {
    // Choose leaves a running select strip alone while Draw borrows its frame 0, so the strip's
    // own position has to be put back.
    const int32_t current = anim.FFrame;
    anim.FFrame = frame;
    anim.Draw();
    anim.FFrame = current;
}
}  // namespace

// ---- TDoubleKolvat -----------------------------------------------------------------------------

TDoubleKolvat::TDoubleKolvat(TGameModule* module, std::function<void()> on_redraw)
    : OnRedraw(std::move(on_redraw)) {
    auto anim = [&](const char* file, int32_t frames, int32_t interval) {
        auto a = std::make_unique<TDXAnim>(module);
        a->SetFileName(std::string("Kolvat\\Graphics\\Double\\Man\\") + file, frames);
        a->SetInterval(interval);
        a->SetTransparentColor(clTransparentKey);
        a->SetTransparent(true);
        a->FLooped = false;
        a->X = x;
        a->Y = y;
        // Captures this, so the object must stay at the address where it was built; TDouble holds
        // it through a pointer.
        a->OnFrame = [this](TDXAnim*) {
            if (OnRedraw) OnRedraw();
        };
        return a;
    };
    FScratch = anim("Scratch.bmp", 5, 8);
    FScratchBack = anim("ScrtchBk.bmp", 3, 8);
    FSelect = anim("Select.bmp", 6, 8);
    FChange = anim("Change.bmp", 4, 8);
    FLoss = anim("Loss.bmp", 2, 15);
    FWin = anim("Win.bmp", 5, 8);
    FSelect->OnEnd = [this](TDXAnim*) { SelectEnded(); };
    FScratch->OnEnd = [this](TDXAnim*) { ScratchEnded(); };
    FScratchBack->OnEnd = [this](TDXAnim*) { ScratchBackEnded(); };
    FChange->OnEnd = [this](TDXAnim*) { ChangeEnded(); };
    FRestTimer = std::make_unique<TTimer>(module);
    FRestTimer->FInterval = rest_ticks;
    FRestTimer->OnTimer = [this](TTimer* t) {
        // Switched off first, so one rest gives one restart. If the rest runs out in another pose,
        // nothing follows until Idle is called again.
        t->SetEnabled(false);
        if (FPose == kIdle) Idle();
    };
}

void TDoubleKolvat::Idle() {
    FPose = kIdle;
    // Counts the leans in. With 2 he leans in (2 to 1), back, in again (1 to 0) and then
    // scratches, so the last lean has no run back.
    FRepeat = 2 + Random(2);
    Play(*FSelect, 0, -1, true);
    FScratch->SetPlaying(false);
}

// Select leans in (forward) and back (backward); after the last lean in, the scratch starts.
void TDoubleKolvat::SelectEnded() {
    // A run begun while idle can end after the pose has changed; without this check the cycle
    // would go on behind the new pose.
    if (FPose != kIdle) return;
    if (FSelect->FForward) {
        --FRepeat;
        if (FRepeat > 0) {
            Play(*FSelect, 0, -1, false);
        } else {
            FSelect->SetPlaying(false);
            FScratchPass = 0;
            Play(*FScratch, 0, -1, true);
        }
    } else if (FRepeat > 0) {
        Play(*FSelect, 0, -1, true);
    }
}

// The first run shows frames 0..4; then 4..1 and 1..4 alternate; after the fifth run the
// scratch-back plays once.
void TDoubleKolvat::ScratchEnded() {
    // The count before the increment decides: 0 and 2 start a backward run, 1 and 3 a forward one,
    // 4 the scratch-back.
    const int32_t pass = FScratchPass++;
    if (pass >= 4) {
        Play(*FScratchBack, 0, -1, true);
    } else if (pass % 2 == 0) {
        Play(*FScratch, 0, 4, false);
    } else {
        Play(*FScratch, 1, -1, true);
    }
}

void TDoubleKolvat::ScratchBackEnded() {
    FScratchBack->SetPlaying(false);
    FRestTimer->SetEnabled(true);
    if (OnRedraw) OnRedraw();
}

// Only the pose changes: a strip that is running goes on unseen, since Draw shows a still frame in
// this pose.
void TDoubleKolvat::Choose() { FPose = kChoosing; }

void TDoubleKolvat::ShowWin() {
    FPose = kWin;
    Play(*FWin, 0, -1, true);
}

void TDoubleKolvat::ShowLoss() {
    FPose = kLoss;
    Play(*FLoss, 0, -1, true);
}

void TDoubleKolvat::ShowTie() {
    FLoss->SetPlaying(false);
    FWin->SetPlaying(false);
    FPose = kTie;
    FChangePass = 0;
    Play(*FChange, 0, -1, true);
}

// Forward, backward, forward, backward: four runs, then it stays on its frame.
void TDoubleKolvat::ChangeEnded() {
    const int32_t pass = FChangePass++;
    // Passes 0, 1 and 2 start a backward, a forward and a backward run; pass 3 starts nothing.
    if (pass >= 3) return;
    Play(*FChange, 0, -1, pass != 0 && pass != 2);
}

void TDoubleKolvat::StopAll() {
    for (TDXAnim* a :
         {FScratch.get(), FScratchBack.get(), FSelect.get(), FChange.get(), FLoss.get(), FWin.get()})
        a->SetPlaying(false);
    // A rest still pending in the idle pose would otherwise call Idle and set the strips going
    // again.
    FRestTimer->SetEnabled(false);
}

void TDoubleKolvat::Draw() {
    switch (FPose) {
        case kIdle: {
            const bool any = FScratch->IsPlaying() || FSelect->IsPlaying() || FScratchBack->IsPlaying();
            // During the rest after the scratch-back no strip plays, and this still frame keeps
            // him on the screen.
            if (!any) DrawFrame(*FSelect, 0);
            for (TDXAnim* a : {FScratch.get(), FSelect.get(), FScratchBack.get()})
                if (a->IsPlaying()) a->Draw();
            break;
        }
        case kChoosing:
            DrawFrame(*FSelect, 0);
            break;
        case kWin:
            // Drawn whether or not the strip still plays, which is what holds the last frame on
            // view.
            FWin->Draw();
            break;
        case kLoss:
            FLoss->Draw();
            break;
        case kTie:
            FChange->Draw();
            break;
        default:
            break;
    }
}

// ---- TDouble -----------------------------------------------------------------------------------

TDouble::TDouble(slot::TSlotGame& game) : slot::TDoubleUp(game, kDouble) {
    FMan = std::make_unique<TDoubleKolvat>(&game, [this] { FDirty = true; });
}

void TDouble::OnResult(uint8_t outcome) {
    switch (outcome) {
        case doLose:
            FMan->ShowLoss();
            break;
        case doWin:
            FMan->ShowWin();
            break;
        default:
            // Any outcome other than a loss or a win is shown as a tie.
            FMan->ShowTie();
            break;
    }
}

}  // namespace Kolvat

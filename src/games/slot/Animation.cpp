#include "games/slot/Animation.h"

#include <memory>
#include <utility>

namespace slot {

namespace {
// The end event replaces itself while it runs (done may start the animation anew), so what it
// needs lives in a state object it holds by shared pointer and keeps alive during the call.
struct RunState {
    int runs = 0;
    int done_runs = 0;
    std::function<void()> done;
};

void Finish(const std::shared_ptr<RunState>& state) {
    if (auto done = std::move(state->done)) done();
}
}  // namespace

void PlayFromStart(TDXAnim& anim, bool forward) {
    anim.FForward = forward;
    anim.Rewind();
    anim.SetPlaying(true);
}

void DrawFrame(TDXAnim& anim, int32_t frame) {
    anim.FFrame = frame;
    anim.Draw();
}

void DrawFrame(TDXAnim& anim, int32_t frame, Point at) {
    anim.X = at.x;
    anim.Y = at.y;
    DrawFrame(anim, frame);
}

void TurnAround(TDXAnim& anim) {
    anim.FForward = !anim.FForward;
    anim.FFinished = false;
    anim.SetPlaying(true);
    if (anim.FFrameCount > 1) {
        anim.Step();
    } else {
        anim.Rewind();
    }
}

// Plays anim from its start with an end event that counts the runs: after the last one done is
// called, before it next(anim) starts the next run.
static void PlayRuns(TDXAnim& anim, int runs, std::function<void()> done, void (*next)(TDXAnim&)) {
    auto state = std::make_shared<RunState>(RunState{runs, 0, std::move(done)});
    anim.OnEnd = [state, next](TDXAnim* a) {
        // done or next may replace this end event, which owns state: keep it alive until we return.
        const std::shared_ptr<RunState> keep = state;  // NOLINT(performance-unnecessary-copy-initialization)
        ++keep->done_runs;
        if (keep->runs > 0 && keep->done_runs >= keep->runs) {
            Finish(keep);
            return;
        }
        next(*a);
    };
    PlayFromStart(anim, true);
}

void PlayPingPong(TDXAnim& anim, int runs, std::function<void()> done) {
    PlayRuns(anim, runs, std::move(done), [](TDXAnim& a) { TurnAround(a); });
}

void PlayRepeated(TDXAnim& anim, int runs, std::function<void()> done) {
    PlayRuns(anim, runs, std::move(done), [](TDXAnim& a) { PlayFromStart(a, true); });
}

}  // namespace slot

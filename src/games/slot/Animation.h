// Ways of running a frame animation that the games' bonus screens and characters share: from its
// start in either direction, turned around where it stopped, back and forth, or several times over.
// The helpers take over the animation's end event (OnEnd) while they run it; its frame event
// (OnFrame) stays the owner's.
#pragma once

#include <functional>

#include "engine/DXCore.h"
#include "games/slot/SlotConfig.h"

namespace slot {

// Rewinds anim to the first frame of its direction and range, and plays it.
void PlayFromStart(TDXAnim& anim, bool forward = true);

// Runs anim the other way from the frame it stopped on, stepping one frame at once so the turning
// frame is not shown twice. An animation of one frame is only restarted.
void TurnAround(TDXAnim& anim);

// Plays anim forward from its start, then back and forth: `runs` runs in all, each direction
// counting as one, after which it stays on the frame it reached and done (if any) is called.
// runs <= 0: back and forth until stopped.
void PlayPingPong(TDXAnim& anim, int runs, std::function<void()> done = {});

// Draws frame `frame` of anim at its place (the animation keeps that frame); a helmet or overlay
// strip shows the frame of the animation it lies over this way.
void DrawFrame(TDXAnim& anim, int32_t frame);
// The same at `at`: the animation moves there.
void DrawFrame(TDXAnim& anim, int32_t frame, Point at);

// Plays anim forward from its start `runs` times over, then calls done (if any); it stays on its
// last frame. runs <= 0: over and over until stopped.
void PlayRepeated(TDXAnim& anim, int runs, std::function<void()> done = {});

}  // namespace slot

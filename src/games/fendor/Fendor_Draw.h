// Small drawing steps the game's screens share: a picture at a place, a strip's still frame at a
// place (a strip used as a set of pictures), an animation where it stands.
#pragma once

#include <cstdint>

#include "engine/DXCore.h"

namespace Fendor {

inline void Put(TDXBitmap& picture, int32_t x, int32_t y) {
    picture.X = x;
    picture.Y = y;
    picture.Draw();
}

// Selects frame (by its first frame and a rewind, so -1 shows frame 0) and draws it at (x, y).
inline void PutFrame(TDXAnim& strip, int32_t frame, int32_t x, int32_t y) {
    strip.FFirstFrame = frame;
    strip.FLastFrame = -1;
    strip.FForward = true;
    strip.Rewind();
    strip.X = x;
    strip.Y = y;
    strip.Draw();
}

inline void PutAnim(TDXAnim& anim, int32_t x, int32_t y) {
    anim.X = x;
    anim.Y = y;
    anim.Draw();
}

}  // namespace Fendor

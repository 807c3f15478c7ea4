// Small drawing steps the game's screens share: a picture or an animation at a place (the
// template's DrawAt), a strip's still frame at a place (a strip used as a set of pictures).
#pragma once

#include <cstdint>

#include "engine/DXCore.h"
#include "games/slot/Objects.h"

namespace Fendor {

using slot::DrawAt;

// Selects frame (by its first frame and a rewind, so -1 shows frame 0) and draws it at (x, y).
inline void PutFrame(TDXAnim& strip, int32_t frame, int32_t x, int32_t y) {
    strip.FFirstFrame = frame;
    strip.FLastFrame = -1;
    strip.FForward = true;
    strip.Rewind();
    DrawAt(strip, x, y);
}

}  // namespace Fendor

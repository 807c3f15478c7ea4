// Short ways to make the engine objects a game's screens are built of: timers (periodic, or firing
// once), pictures and frame animations registered with their asset paths. Nothing is loaded here;
// the module loads them when it is activated.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/DXCore.h"

namespace slot {

// A periodic timer of module, stopped, firing fire every interval ticks.
std::unique_ptr<TTimer> NewTimer(TGameModule* module, int32_t interval, std::function<void(TTimer*)> fire);
// A timer that stops itself before fire runs, so each start fires once.
std::unique_ptr<TTimer> OneShot(TGameModule* module, int32_t interval, std::function<void()> fire);
// A picture at path; transparent pictures leave out the key colour.
std::unique_ptr<TDXBitmap> NewPicture(TGameModule* module, const std::string& path, bool transparent,
                                      uint32_t key = clTransparentKey);
// A strip of frames at path, stepped every interval ticks; not looped unless looped.
std::unique_ptr<TDXAnim> NewAnim(TGameModule* module, const std::string& path, int32_t frames,
                                 int32_t interval, bool transparent, bool looped = false);
// Moves a picture or an animation (at its current frame) to (x, y) and draws it there.
void DrawAt(TDXBitmap& picture, int32_t x, int32_t y);
void DrawAt(TDXAnim& anim, int32_t x, int32_t y);

}  // namespace slot

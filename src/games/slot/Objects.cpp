/*
 * Builds timers, pictures and animations for a module and hands each to the caller, who owns it
 * through the returned pointer. The timers come back not yet started, so the caller enables them
 * when needed.
 */
#include "games/slot/Objects.h"

#include <utility>

namespace slot {

std::unique_ptr<TTimer> NewTimer(TGameModule* module, int32_t interval, std::function<void(TTimer*)> fire) {
    auto timer = std::make_unique<TTimer>(module);
    timer->FInterval = interval;
    timer->OnTimer = std::move(fire);
    return timer;
}

std::unique_ptr<TTimer> OneShot(TGameModule* module, int32_t interval, std::function<void()> fire) {
    // The timer is switched off before fire runs, so fire may enable it again; the other order
    // would cancel that restart.
    return NewTimer(module, interval, [fire = std::move(fire)](TTimer* t) {
        t->SetEnabled(false);
        fire();
    });
}

std::unique_ptr<TDXBitmap> NewPicture(TGameModule* module, const std::string& path, bool transparent,
                                      uint32_t key) {
    auto picture = std::make_unique<TDXBitmap>(module);
    picture->SetFileName(path);
    if (transparent) {
        picture->SetTransparentColor(key);
        picture->SetTransparent(true);
    }
    return picture;
}

std::unique_ptr<TDXAnim> NewAnim(TGameModule* module, const std::string& path, int32_t frames,
                                 int32_t interval, bool transparent, bool looped) {
    auto anim = std::make_unique<TDXAnim>(module);
    anim->SetFileName(path, frames);
    anim->SetInterval(interval);
    anim->FLooped = looped;
    if (transparent) {
        // Unlike NewPicture, the key colour is fixed here.
        anim->SetTransparentColor(clTransparentKey);
        anim->SetTransparent(true);
    }
    return anim;
}

// The new position stays in the picture, so a later plain Draw uses it too.
void DrawAt(TDXBitmap& picture, int32_t x, int32_t y) {
    picture.X = x;
    picture.Y = y;
    picture.Draw();
}

void DrawAt(TDXAnim& anim, int32_t x, int32_t y) {
    anim.X = x;
    anim.Y = y;
    anim.Draw();
}

}  // namespace slot

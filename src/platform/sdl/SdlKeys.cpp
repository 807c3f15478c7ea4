/*
 * Turns SDL keycodes and modifier masks into the engine's codes. Runs that are consecutive in both
 * sets are mapped by offset and the rest by a switch; 0 means no code, and the SDL event loop
 * drops such keys.
 */
#include "platform/sdl/SdlKeys.h"

#include "platform/Platform.h"

namespace platform {

uint16_t VirtualKeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint16_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint16_t>('0' + (key - SDLK_0));
    // SDL places keypad 0 after keypad 9, so it falls outside this run and has its own case below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<uint16_t>('1' + (key - SDLK_KP_1));
    // F1 to F12 become 112 to 123; F5, for example, gives 116.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<uint16_t>(112 + (key - SDLK_F1));
    switch (key) {
        case SDLK_KP_0: return '0';
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return VK_RETURN;
        case SDLK_ESCAPE: return VK_ESCAPE;
        case SDLK_SPACE: return VK_SPACE;
        case SDLK_LEFT: return VK_LEFT;
        case SDLK_UP: return VK_UP;
        case SDLK_RIGHT: return VK_RIGHT;
        case SDLK_DOWN: return VK_DOWN;
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_PAGEUP: return 33;
        case SDLK_PAGEDOWN: return 34;
        case SDLK_END: return 35;
        case SDLK_HOME: return 36;
        case SDLK_INSERT: return 45;
        case SDLK_DELETE: return 46;
        default: return 0;
    }
}

uint16_t ShiftFromSdl(uint16_t mod) {
    uint16_t shift = 0;
    // The KMOD masks cover the left and right keys, so either one sets the flag.
    if (mod & KMOD_SHIFT) shift |= ssShift;
    if (mod & KMOD_ALT) shift |= ssAlt;
    if (mod & KMOD_CTRL) shift |= ssCtrl;
    return shift;
}

}  // namespace platform

// Translation of SDL key events to the virtual-key codes and modifier flags the engine uses.
#pragma once

#include <SDL_keyboard.h>

#include <cstdint>

namespace platform {

// The virtual-key code of an SDL key; 0 for keys the terminal has no code for.
uint16_t VirtualKeyFromSdl(SDL_Keycode key);
// The modifier flags (ssShift, ssAlt, ssCtrl) of an SDL modifier state.
uint16_t ShiftFromSdl(uint16_t mod);

}  // namespace platform

// The SDL backend's sound device, on SDL2_mixer.
#pragma once

#include <memory>

#include "platform/Platform.h"

namespace platform {

// Opens the audio device. Raises std::runtime_error when it cannot be opened (the program cannot
// start without its sound device; SDL_AUDIODRIVER=dummy runs it silently where there is none).
std::unique_ptr<Audio> CreateSdlAudio();

}  // namespace platform

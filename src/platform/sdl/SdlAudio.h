// The SDL backend's sound device, on SDL2_mixer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace platform {

// Opens the audio device. Raises std::runtime_error when it cannot be opened (the program cannot
// start without its sound device; SDL_AUDIODRIVER=dummy runs it silently where there is none).
std::unique_ptr<Audio> CreateSdlAudio();

// Empty when wav holds a WAV file that the sound devices decode; otherwise the decoder's message.
// Needs no open device (the archive tool checks sounds with it).
std::string WavProblem(const std::vector<uint8_t>& wav);

}  // namespace platform

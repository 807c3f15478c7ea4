// The SDL backend's sound device.
#pragma once

#include <memory>

#include "platform/Platform.h"

namespace platform {

// Opens the audio device; without one, returns a device that plays nothing.
std::unique_ptr<Audio> CreateSdlAudio();

}  // namespace platform

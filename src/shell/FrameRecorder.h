// Saves the presented picture of a headless run as PNG files every N ticks, for looking at a session
// afterwards: DIR/frame-<tick>.png, written only when a new frame was presented since the last one.
#pragma once

#include <memory>
#include <string>

class TTimer;
namespace platform {
class HeadlessDisplay;
}

namespace shell {

class FrameRecorder {
public:
    FrameRecorder(platform::HeadlessDisplay& display, std::string folder, int every_ticks);
    ~FrameRecorder();
    int Saved() const { return saved_; }

private:
    platform::HeadlessDisplay& display_;
    std::string folder_;
    uint64_t last_present_ = 0;
    int saved_ = 0;
    std::unique_ptr<TTimer> timer_;
};

}  // namespace shell

// Saves the presented picture of a headless run as PNG files every N ticks, for looking at a session
// afterwards: DIR/frame-<tick>.png, written only when a new frame was presented since the last one.
// With a limit, only the newest frames are kept, so an unattended run cannot fill the disk.
#pragma once

#include <deque>
#include <memory>
#include <string>

class TTimer;
namespace platform {
class HeadlessDisplay;
}

namespace shell {

class FrameRecorder {
public:
  // keep: how many of the newest frames stay in the folder (0: all of them). Creates the folder
  // (not its parents) when it is missing.
  FrameRecorder(platform::HeadlessDisplay& display, std::string folder, int every_ticks, int keep = 0);
  // Removes the folder again when it made it and saved no frame.
  ~FrameRecorder();
  int Saved() const { return saved_; }

private:
    platform::HeadlessDisplay& display_;
    std::string folder_;
    uint64_t last_present_ = 0;
    int saved_ = 0;
    bool created_ = false;
    size_t keep_ = 0;
    std::deque<std::string> written_;
    std::unique_ptr<TTimer> timer_;
};

}  // namespace shell

/*
 * Sets up a folder and a repeating timer that saves the display's current picture whenever the
 * present count has moved since the last save. The object owns the timer, whose callback uses its
 * members, so it must stay at the same address.
 */
#include "shell/FrameRecorder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "engine/Application.h"
#include "engine/Errors.h"
#include "platform/headless/Headless.h"

namespace shell {

FrameRecorder::FrameRecorder(platform::HeadlessDisplay& display, std::string folder, int every_ticks, int keep)
    : display_(display), folder_(std::move(folder)), keep_(static_cast<size_t>(keep < 0 ? 0 : keep)) {
    if (every_ticks < 1) throw EGameError("frames are saved every 1 or more ticks");
    // True only when the folder is new; one that already exists passes the check below but is
    // never removed.
    created_ = mkdir(folder_.c_str(), 0755) == 0;
    struct stat st {};
    if (stat(folder_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        throw EGameError("frame folder \"" + folder_ + "\" not usable");
    }
    timer_ = std::make_unique<TTimer>(nullptr);
    timer_->FInterval = every_ticks;
    timer_->OnTimer = [this](TTimer*) {
        if (display_.PresentCount() == last_present_) return;
        last_present_ = display_.PresentCount();
        char name[64];
        std::snprintf(name, sizeof(name), "/frame-%08llu.png",
                      static_cast<unsigned long long>(DXApplication->TickCount()));
        display_.SaveFrame(folder_ + name);
        ++saved_;
        written_.push_back(folder_ + name);
        // With keep 3, the fourth saved frame deletes the first. Zero or a negative keep deletes
        // none.
        if (keep_ > 0 && written_.size() > keep_) {
            std::remove(written_.front().c_str());
            written_.pop_front();
        }
    };
    timer_->SetEnabled(true);
}

// A session that saved nothing leaves no empty folder behind.
FrameRecorder::~FrameRecorder() {
    if (created_ && saved_ == 0) rmdir(folder_.c_str());
}

}  // namespace shell

/*
 * Delivers events, with injected ones ahead of those from PollEvent, and keeps the list of watched
 * file descriptors. PollWatched only waits for one to become readable; ProcessIo then runs the
 * handlers without waiting.
 */
#include "platform/Platform.h"

#include <poll.h>

#include <algorithm>
#include <ctime>

namespace platform {

bool Platform::NextEvent(Event& event) {
    if (!injected_.empty()) {
        event = injected_.front();
        injected_.pop_front();
        return true;
    }
    return PollEvent(event);
}

int Platform::Watch(WatchedFd watched) {
    // Ids count upwards and are not handed out again after Unwatch, so an old id cannot match a
    // newer entry.
    const int id = next_watch_id_++;
    watched_.push_back(Entry{id, std::move(watched)});
    return id;
}

void Platform::Unwatch(int id) {
    watched_.erase(std::remove_if(watched_.begin(), watched_.end(), [id](const Entry& e) { return e.id == id; }),
                   watched_.end());
}

bool Platform::PollWatched(int64_t timeout_us) {
    std::vector<pollfd> fds;
    fds.reserve(watched_.size());
    for (const Entry& e : watched_) fds.push_back(pollfd{e.watched.fd, POLLIN, 0});
    timespec ts{};
    // A timeout of 0 or less leaves ts at zero, so ppoll returns at once; 1500000 becomes 1 s and
    // 500000000 ns.
    if (timeout_us > 0) {
        ts.tv_sec = static_cast<time_t>(timeout_us / 1000000);
        ts.tv_nsec = static_cast<long>((timeout_us % 1000000) * 1000);
    }
    // An interrupted wait simply returns early; every caller loops on its own deadline.
    return ppoll(fds.empty() ? nullptr : fds.data(), fds.size(), &ts, nullptr) > 0;
}

int Platform::ProcessIo() {
    if (watched_.empty()) return 0;
    std::vector<pollfd> fds;
    std::vector<int> ids;
    for (const Entry& e : watched_) {
        fds.push_back(pollfd{e.watched.fd, POLLIN, 0});
        ids.push_back(e.id);
    }
    if (poll(fds.data(), fds.size(), 0) <= 0) return 0;
    int ready = 0;
    for (size_t i = 0; i < fds.size(); ++i) {
        // poll reports errors and hang-ups unasked; the handler runs for them too.
        if (!(fds[i].revents & (POLLIN | POLLERR | POLLHUP))) continue;
        // A handler may unwatch entries: look the entry up again by id.
        auto it = std::find_if(watched_.begin(), watched_.end(), [&](const Entry& e) { return e.id == ids[i]; });
        if (it == watched_.end()) continue;
        ++ready;
        // Calls a copy, since the handler may unwatch its own entry or add others while it runs.
        auto handler = it->watched.on_readable;
        if (handler) handler();
    }
    return ready;
}

}  // namespace platform

// What the web panel streams to its pages: the presented frames as PNG pictures and a log of what
// the terminal plays and says.
//
// The main thread only copies each presented frame (Publish) and appends log lines (Say); a thread
// of the feed's own turns the newest frame into a PNG of the part that changed, at most once per
// interval and only while a page is connected, so encoding never delays a tick. Every connection
// starts with the whole frame and then gets the changed parts in order; one that falls behind gets
// the whole frame again.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/WebServer.h"

struct SDL_Surface;

namespace shell {

// Encodes a width x height part of an XRGB8888 picture (pitch in pixels) at (x, y) as PNG.
std::vector<uint8_t> EncodePng(const uint32_t* pixels, int pitch, int x, int y, int width, int height);

class FrameFeed {
  public:
    // interval_ms: the shortest time between two encoded frames.
    explicit FrameFeed(int interval_ms = 40);
    ~FrameFeed();
    FrameFeed(const FrameFeed&) = delete;
    FrameFeed& operator=(const FrameFeed&) = delete;

    // Main thread: copies the frame just presented.
    void Publish(const SDL_Surface& frame);
    // Main thread: a line for the page's log; kind is "sound" or "message".
    void Say(const std::string& kind, const std::string& text);

    // A new connection's stream (frames as "frame" events carrying JSON, log lines as their kind's
    // events).
    std::unique_ptr<web::EventSource> Connect();

    // Frames encoded so far (benchmarks and tests).
    uint64_t Encoded() const;

  private:
    struct Update {
        uint64_t seq = 0;
        std::string event;  // the whole "event: frame" text
    };
    struct LogLine {
        uint64_t seq = 0;
        std::string event;
    };
    class Source;

    void Encode();
    // The whole current frame as an event (seq: its number), encoded once per frame; called without
    // the lock, since encoding takes milliseconds.
    std::string Keyframe(uint64_t& seq);

    const int interval_ms_;

    // Published by the main thread, not yet taken by the encoder; its own lock, so the main thread
    // never waits for more than a copy.
    std::mutex publish_mutex_;
    std::condition_variable published_cv_;
    std::vector<uint32_t> published_;
    int published_w_ = 0, published_h_ = 0;
    bool has_published_ = false;
    bool stopping_ = false;

    mutable std::mutex mutex_;
    std::condition_variable changed_;  // a new frame or log line, or the end
    bool ending_ = false;
    int connections_ = 0;

    // The newest frame the encoder took, and its number.
    std::vector<uint32_t> current_;
    int width_ = 0, height_ = 0;
    uint64_t seq_ = 0;
    std::deque<Update> updates_;  // the changed parts leading to seq_, newest last
    uint64_t keyframe_seq_ = 0;
    std::string keyframe_;
    uint64_t encoded_ = 0;

    std::deque<LogLine> log_;
    uint64_t log_seq_ = 0;

    std::thread encoder_;
};

}  // namespace shell

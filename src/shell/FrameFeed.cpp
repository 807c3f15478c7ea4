/*
 * Turns presented frames into PNG pictures wrapped as server-sent events and hands them, with the
 * log lines, to the connections. Publish fills published_, the encoder thread swaps it out, finds
 * the changed rectangle and files the encoded event in updates_ under the next number; each Source
 * then continues from the number it sent last. publish_mutex_ guards the hand-over from the main
 * thread, mutex_ what the encoder shares with the connections. The two are never held together,
 * and pictures are encoded outside both.
 */
#include "shell/FrameFeed.h"

#include <SDL_surface.h>
#include <openssl/evp.h>
#include <png.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <csetjmp>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/Errors.h"

namespace shell {

namespace {

// Lines of the log a page that connects later still sees.
constexpr size_t log_kept = 20;
// Changed parts kept for connections a few frames behind.
constexpr size_t updates_kept = 16;

void AppendPng(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

std::string Base64(const std::vector<uint8_t>& bytes) {
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock writes: 4 bytes give 8 + 1. The resize to n drops the NUL again.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(n));
    return text;
}

std::string Event(const std::string& kind, const std::string& data) {
    return "event: " + kind + "\ndata: " + data + "\n\n";
}

}  // namespace

std::vector<uint8_t> EncodePng(const uint32_t* pixels, int pitch, int x, int y, int width, int height) {
    std::vector<uint8_t> out;
    // Room for the picture uncompressed, so the output is never moved while it grows.
    out.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 3 + 1024);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw EGameError("cannot start a PNG picture");
    }
    // libpng reports an error by jumping back here, where it becomes an exception. Both vectors
    // are built before this point, so the jump passes over neither one's construction.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw EGameError("cannot encode a PNG picture");
    }
    png_set_write_fn(png, &out, AppendPng, nullptr);
    // The fastest compression: the picture goes over loopback or a local network many times a second.
    png_set_compression_level(png, 1);
    // The Sub filter stores each byte as its difference from the pixel to the left, so flat areas
    // become runs of zeros, which is what Z_RLE looks for.
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int j = 0; j < height; ++j) {
        const uint32_t* src = pixels + static_cast<size_t>(y + j) * static_cast<size_t>(pitch) + x;
        for (int i = 0; i < width; ++i) {
            // XRGB to the R, G, B byte order of PNG: 0x00123456 becomes 12, 34, 56, and the top
            // byte is dropped.
            row[3 * static_cast<size_t>(i)] = static_cast<uint8_t>(src[i] >> 16);
            row[3 * static_cast<size_t>(i) + 1] = static_cast<uint8_t>(src[i] >> 8);
            row[3 * static_cast<size_t>(i) + 2] = static_cast<uint8_t>(src[i]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// One connection's place in the stream. It holds a reference to the feed and locks its mutex even
// when destroyed, so the feed has to outlive it. While at least one exists, the encoder makes
// pictures.
class FrameFeed::Source : public web::EventSource {
  public:
    explicit Source(FrameFeed& feed) : feed_(feed) {
        std::lock_guard lock(feed_.mutex_);
        ++feed_.connections_;
    }
    ~Source() override {
        std::lock_guard lock(feed_.mutex_);
        --feed_.connections_;
    }

    // Waits up to 250 ms for news, then returns the unsent log lines followed by the frame events,
    // or an empty string when there is nothing new or the feed is ending. A new connection has
    // logged_ at 0 and so gets all the log lines still kept.
    std::string Next() override {
        std::unique_lock lock(feed_.mutex_);
        feed_.changed_.wait_for(lock, std::chrono::milliseconds(250), [this] {
            return feed_.ending_ || feed_.seq_ != sent_ || feed_.log_seq_ != logged_;
        });
        if (feed_.ending_) return {};
        std::string out;
        for (const LogLine& line : feed_.log_) {
            if (line.seq > logged_) out += line.event;
        }
        logged_ = feed_.log_seq_;
        if (feed_.seq_ == sent_) return out;
        // The changed parts since the last frame sent, when all of them are still at hand.
        const std::deque<Update>& updates = feed_.updates_;
        // With sent_ at 5 and updates 4 to 8 kept, 6, 7 and 8 are sent. If the oldest kept were 7,
        // the change in 6 would be lost and the page would show a wrong picture, so it gets the
        // whole frame instead. So does a new connection, whose sent_ is 0.
        if (sent_ != 0 && !updates.empty() && updates.front().seq <= sent_ + 1 &&
            updates.back().seq == feed_.seq_) {
            for (const Update& u : updates) {
                if (u.seq > sent_) out += u.event;
            }
            sent_ = feed_.seq_;
            return out;
        }
        // Keyframe takes mutex_ itself, so holding it here would deadlock. The frame may move on
        // meanwhile, hence sent_ takes the number Keyframe reports.
        lock.unlock();
        uint64_t seq = 0;
        out += feed_.Keyframe(seq);
        sent_ = seq;
        return out;
    }

  private:
    FrameFeed& feed_;
    uint64_t sent_ = 0;    // the frame the page shows
    uint64_t logged_ = 0;  // the last log line sent
};

FrameFeed::FrameFeed(int interval_ms) : interval_ms_(interval_ms) {
    encoder_ = std::thread([this] { Encode(); });
}

FrameFeed::~FrameFeed() {
    {
        // The flag is set under the lock so that the encoder cannot miss it between testing its
        // condition and going to sleep. The join comes last, with no lock held, because the
        // encoder may still need both locks to finish a frame.
        std::lock_guard lock(publish_mutex_);
        stopping_ = true;
    }
    published_cv_.notify_all();
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    encoder_.join();
}

void FrameFeed::Publish(const SDL_Surface& frame) {
    {
        std::lock_guard lock(publish_mutex_);
        published_w_ = frame.w;
        published_h_ = frame.h;
        published_.resize(static_cast<size_t>(frame.w) * static_cast<size_t>(frame.h));
        // Row by row, because pitch counts bytes and may exceed the 4 * w bytes of a row's pixels;
        // published_ has no such padding. A frame the encoder has not taken yet is overwritten.
        for (int y = 0; y < frame.h; ++y) {
            std::memcpy(published_.data() + static_cast<size_t>(y) * static_cast<size_t>(frame.w),
                        static_cast<const uint8_t*>(frame.pixels) +
                            static_cast<size_t>(y) * static_cast<size_t>(frame.pitch),
                        static_cast<size_t>(frame.w) * sizeof(uint32_t));
        }
        has_published_ = true;
    }
    published_cv_.notify_one();
}

void FrameFeed::Say(const std::string& kind, const std::string& text) {
    {
        std::lock_guard lock(mutex_);
        ++log_seq_;
        // Writing the text as a JSON string escapes its line breaks, which would otherwise end the
        // event's data line early.
        log_.push_back({log_seq_, Event(kind, nlohmann::json(text).dump())});
        if (log_.size() > log_kept) log_.pop_front();
    }
    changed_.notify_all();
}

std::unique_ptr<web::EventSource> FrameFeed::Connect() { return std::make_unique<Source>(*this); }

// Counts the changed parts made by Encode; whole frames made by Keyframe are not included.
uint64_t FrameFeed::Encoded() const {
    std::lock_guard lock(mutex_);
    return encoded_;
}

namespace {

std::string FrameJson(const std::vector<uint8_t>& png, int x, int y, int w, int h, int width, int height,
                      bool whole, uint64_t seq) {
    std::string j = nlohmann::json{{"seq", seq}, {"x", x},         {"y", y},           {"w", w},
                                   {"h", h},     {"width", width}, {"height", height}, {"whole", whole}}
                        .dump();
    // Base64 needs no escaping, so the picture is appended as it is rather than copied through the
    // JSON writer character by character.
    j.pop_back();
    const std::string picture = Base64(png);
    std::string event;
    event.reserve(picture.size() + j.size() + 40);
    event.append("event: frame\ndata: ").append(j).append(",\"png\":\"").append(picture).append("\"}\n\n");
    return event;
}

}  // namespace

// The pixels are copied under the lock together with their number and size, then encoded without
// it. Next calls this only once seq_ has left 0, so there is a frame to encode.
std::string FrameFeed::Keyframe(uint64_t& seq) {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    {
        std::lock_guard lock(mutex_);
        seq = seq_;
        if (keyframe_seq_ == seq_ && !keyframe_.empty()) return keyframe_;
        pixels = current_;
        width = width_;
        height = height_;
    }
    std::string event = FrameJson(EncodePng(pixels.data(), width, 0, 0, width, height), 0, 0, width, height,
                                  width, height, true, seq);
    std::lock_guard lock(mutex_);
    // Two connections may encode at the same time; the one that finishes late with an older frame
    // must not replace a newer one.
    if (seq >= keyframe_seq_) {
        keyframe_seq_ = seq;
        keyframe_ = event;
    }
    return event;
}

void FrameFeed::Encode() {
    // The encoder yields to the terminal's main thread whenever both want the processor, so a busy
    // machine delays the page's pictures rather than the ticks.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
    std::vector<uint32_t> incoming;
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        int w = 0, h = 0;
        {
            std::unique_lock lock(publish_mutex_);
            published_cv_.wait(lock, [this] { return stopping_ || has_published_; });
            // At most one frame per interval; the newest one published by then is taken.
            published_cv_.wait_until(lock, next, [this] { return stopping_; });
            if (stopping_) return;
            // The buffers rotate through published_, incoming and current_, so frames of a steady
            // size need no new allocation.
            incoming.swap(published_);
            w = published_w_;
            h = published_h_;
            has_published_ = false;
        }
        // The encoder alone writes current_, so reading it here needs no lock.
        int x0 = 0, y0 = 0, x1 = w, y1 = h;
        const bool whole = w != width_ || h != height_ || current_.empty();
        if (!whole) {
            // Starts with an empty box turned inside out, so the first differing row sets every
            // side. A single changed pixel at (5, 10) gives x0 5, x1 6, y0 10, y1 11; the right
            // and bottom sides are exclusive.
            x0 = w, y0 = h, x1 = 0, y1 = 0;
            for (int y = 0; y < h; ++y) {
                const uint32_t* a = incoming.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
                const uint32_t* b = current_.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
                if (std::memcmp(a, b, static_cast<size_t>(w) * sizeof(uint32_t)) == 0) continue;
                // Neither search needs a bound, because memcmp has just shown that the row differs
                // somewhere.
                int first = 0, last = w - 1;
                while (a[first] == b[first]) ++first;
                while (a[last] == b[last]) --last;
                x0 = std::min(x0, first);
                x1 = std::max(x1, last + 1);
                if (y0 == h) y0 = y;
                y1 = y + 1;
            }
            if (y0 == h) continue;  // the same picture again
        }
        bool connected = false;
        uint64_t seq = 0;
        {
            std::lock_guard lock(mutex_);
            connected = connections_ > 0;
            // Only this thread changes seq_, so the number is still right after the encoding. A
            // page that connects after this check finds no matching update and starts from the
            // whole frame.
            seq = seq_ + 1;
        }
        std::string event;
        if (connected) {
            event = FrameJson(EncodePng(incoming.data(), w, x0, y0, x1 - x0, y1 - y0), x0, y0, x1 - x0,
                              y1 - y0, w, h, whole, seq);
        }
        {
            std::lock_guard lock(mutex_);
            // Pixels, size and number change under one lock, so Keyframe never pairs a picture
            // with another frame's number.
            current_.swap(incoming);
            width_ = w;
            height_ = h;
            seq_ = seq;
            if (connected) {
                updates_.push_back({seq, std::move(event)});
                if (updates_.size() > updates_kept) updates_.pop_front();
                ++encoded_;
            } else {
                // Nobody saw the frames in between: a page that connects starts from the whole frame.
                updates_.clear();
            }
        }
        changed_.notify_all();
        // The interval runs from the end of the work: after 10 ms of encoding at 40 ms, the next
        // frame is taken 50 ms after the last at the earliest. An unchanged frame skips this and
        // delays nothing.
        next = std::chrono::steady_clock::now() + std::chrono::milliseconds(interval_ms_);
    }
}

}  // namespace shell

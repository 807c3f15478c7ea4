/*
 * Stands in for a screen, a sound device and a window system using memory and a clock. Drawing
 * goes to an SDL surface that Initialise creates, and Present copies it into a stored frame, which
 * the pixel and save calls then read. Sounds are decoded only to learn their length, and whether
 * one is playing is worked out from the platform's clock, so a manual clock also drives the audio.
 * The wait calls are what move that manual clock to a deadline, unless injected events or watched
 * descriptors end the wait first.
 */
#include "platform/headless/Headless.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {
// The steady clock has an arbitrary origin but never runs backwards, so only differences between
// two readings mean anything.
uint64_t SteadyUs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}
}  // namespace

// ---- audio -------------------------------------------------------------------------------------

SampleHandle HeadlessAudio::Load(const std::vector<uint8_t>& wav) {
    // SDL reads straight from wav's memory without copying it, which holds because the decoding
    // ends before this call returns. The 1 passed to SDL_LoadWAV_RW makes it close rw, on failure
    // too.
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    SDL_AudioSpec wav_format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav_format, &buffer, &length)) {
        throw std::runtime_error(std::string("WAV not decoded: ") + SDL_GetError());
    }
    const int bytes_per_frame = SDL_AUDIO_BITSIZE(wav_format.format) / 8 * wav_format.channels;
    Sample s;
    s.loaded = true;
    // Whole frames come first, then microseconds, in 64 bits. For 16-bit stereo at 44100 Hz,
    // 176400 bytes / 4 = 44100 frames, giving 1000000 us. A zero frame size or rate gives length 0
    // instead of a division by zero.
    s.length_us = bytes_per_frame > 0 && wav_format.freq > 0
                      ? static_cast<uint64_t>(length) / static_cast<uint64_t>(bytes_per_frame) * 1000000ULL /
                            static_cast<uint64_t>(wav_format.freq)
                      : 0;
    SDL_FreeWAV(buffer);
    samples_.push_back(s);
    // A handle is an index into samples_. Slots are appended and never reused, so an old handle
    // cannot come to mean a newer sound.
    const SampleHandle h = static_cast<SampleHandle>(samples_.size() - 1);
    log_.push_back({AudioLogEntry::Load, h, now_us_()});
    return h;
}

void HeadlessAudio::Unload(SampleHandle sample) {
    if (sample < 0 || static_cast<size_t>(sample) >= samples_.size()) return;
    // The slot is blanked, not erased, since erasing would shift the handles of later samples.
    samples_[static_cast<size_t>(sample)] = Sample{};
    log_.push_back({AudioLogEntry::Unload, sample, now_us_()});
}

void HeadlessAudio::Play(SampleHandle sample, bool looped) {
    if (sample < 0 || static_cast<size_t>(sample) >= samples_.size()) return;
    Sample& s = samples_[static_cast<size_t>(sample)];
    if (!s.loaded) return;
    s.playing = true;
    s.looped = looped;
    s.started_us = now_us_();
    log_.push_back({looped ? AudioLogEntry::PlayLooped : AudioLogEntry::Play, sample, s.started_us});
}

void HeadlessAudio::Stop(SampleHandle sample) {
    if (sample < 0 || static_cast<size_t>(sample) >= samples_.size()) return;
    samples_[static_cast<size_t>(sample)].playing = false;
    log_.push_back({AudioLogEntry::Stop, sample, now_us_()});
}

// Nothing clears the playing flag when a sound runs out; the end is computed here. Started at
// 2000000 with length 500000, an unlooped sound counts as playing through 2499999 and not at
// 2500000.
bool HeadlessAudio::Playing(SampleHandle sample) const {
    if (sample < 0 || static_cast<size_t>(sample) >= samples_.size()) return false;
    const Sample& s = samples_[static_cast<size_t>(sample)];
    if (!s.playing) return false;
    return s.looped || now_us_() < s.started_us + s.length_us;
}

void HeadlessAudio::StopAll() {
    for (Sample& s : samples_) s.playing = false;
    log_.push_back({AudioLogEntry::StopAll, -1, now_us_()});
}

size_t HeadlessAudio::LoadedCount() const {
    size_t n = 0;
    for (const Sample& s : samples_) n += s.loaded ? 1 : 0;
    return n;
}

// ---- display -----------------------------------------------------------------------------------

HeadlessDisplay::~HeadlessDisplay() { Finalise(); }

// Takes effect at the next Initialise; an existing surface keeps its old size.
void HeadlessDisplay::SetMode(int width, int height) {
    width_ = width;
    height_ = height;
}

// Frees any earlier surface first, so pointers obtained from BackBuffer before this call become
// invalid.
void HeadlessDisplay::Initialise() {
    Finalise();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!surface_) throw std::runtime_error(std::string("display surface not created: ") + SDL_GetError());
    SDL_FillRect(surface_, nullptr, 0);
    ++initialise_count_;
}

// Clearing the pointer makes repeated calls harmless. The last presented frame is kept and can
// still be read or saved.
void HeadlessDisplay::Finalise() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

void HeadlessDisplay::Present() {
    if (!surface_) return;
    // Sizes come from the surface, not width_ and height_, which SetMode may have changed since.
    last_width_ = surface_->w;
    last_height_ = surface_->h;
    const size_t row_bytes = static_cast<size_t>(last_width_) * 4;
    last_frame_.resize(static_cast<size_t>(last_width_) * static_cast<size_t>(last_height_));
    // Plain memcpy rather than std::copy: the latter becomes memmove, which AddressSanitizer runs
    // byte by byte, and every tick of a test presents a whole frame.
    const auto* pixels = static_cast<const uint8_t*>(surface_->pixels);
    auto* frame = reinterpret_cast<uint8_t*>(last_frame_.data());
    // SDL may pad rows, so one block copy works only when the pitch equals the packed row, such as
    // 3200 bytes for 800 pixels.
    if (static_cast<size_t>(surface_->pitch) == row_bytes) {
        std::memcpy(frame, pixels, row_bytes * static_cast<size_t>(last_height_));
    } else {
        for (int y = 0; y < last_height_; ++y)
            std::memcpy(frame + static_cast<size_t>(y) * row_bytes,
                        pixels + static_cast<size_t>(y) * static_cast<size_t>(surface_->pitch), row_bytes);
    }
    // The frame and the count are updated before the hooks run, so a hook can already save or
    // inspect this frame.
    ++present_count_;
    if (frame_tap) frame_tap(*surface_);
    if (on_present) on_present(present_count_);
}

uint32_t HeadlessDisplay::FramePixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= last_width_ || y >= last_height_) {
        throw std::out_of_range("frame pixel outside the frame");
    }
    // Rows are packed: x 5, y 2 in an 800-wide frame is element 1605. The mask drops the unused
    // top byte.
    return last_frame_[static_cast<size_t>(y) * static_cast<size_t>(last_width_) + static_cast<size_t>(x)] &
           0xFFFFFFu;
}

void HeadlessDisplay::SaveFrame(const std::string& path) const {
    if (last_frame_.empty()) throw std::runtime_error("no frame presented yet");
    // The surface borrows last_frame_'s memory, so freeing it leaves the pixels alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(last_frame_.data()), last_width_,
                                                        last_height_, 32, last_width_ * 4,
                                                        SDL_PIXELFORMAT_XRGB8888);
    if (!s) throw std::runtime_error(std::string("frame not saved: ") + SDL_GetError());
    const bool bmp = path.size() >= 4 && (path.compare(path.size() - 4, 4, ".bmp") == 0 ||
                                          path.compare(path.size() - 4, 4, ".BMP") == 0);
    const int rc = bmp ? SDL_SaveBMP(s, path.c_str()) : IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error("frame not saved to \"" + path + "\": " + SDL_GetError());
}

// ---- platform ----------------------------------------------------------------------------------

HeadlessPlatform::HeadlessPlatform(bool manual_clock)
    : manual_(manual_clock), real_origin_us_(SteadyUs()), audio_([this] { return NowUs(); }) {}

uint64_t HeadlessPlatform::NowUs() { return manual_ ? manual_now_us_ : SteadyUs() - real_origin_us_; }

// With a manual clock this never sleeps: it polls the descriptors once and, if that reports
// nothing, jumps to the deadline. A deadline already past leaves the clock where it is.
void HeadlessPlatform::WaitUntil(uint64_t deadline_us) {
    if (PendingInjected() > 0) return;
    if (manual_) {
        if (PollWatched(0)) return;
        if (deadline_us > manual_now_us_) manual_now_us_ = deadline_us;
        return;
    }
    const uint64_t now = NowUs();
    if (deadline_us > now) PollWatched(static_cast<int64_t>(deadline_us - now));
}

void HeadlessPlatform::WaitForIo(uint64_t deadline_us) {
    if (PendingInjected() > 0) return;
    if (manual_) {
        // Descriptors work in real time, so they get a real wait (200 ms by default, passed as
        // 200000 us) before the manual clock jumps.
        if (PollWatched(static_cast<int64_t>(io_grace_ms_) * 1000)) return;
        if (deadline_us > manual_now_us_) manual_now_us_ = deadline_us;
        return;
    }
    WaitUntil(deadline_us);
}

void HeadlessPlatform::MessageBox(const std::string& caption, const std::string& text) {
    if (message_tap) message_tap(caption, text);
    boxes_.push_back({caption, text});
    // Only the printed copy has its carriage returns turned into line feeds; the recorded box
    // keeps the text as given.
    std::string shown = text;
    for (char& c : shown) {
        if (c == '\r') c = '\n';
    }
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), shown.c_str());
}

std::unique_ptr<HeadlessPlatform> CreateHeadlessPlatform(bool manual_clock) {
    return std::make_unique<HeadlessPlatform>(manual_clock);
}

}  // namespace platform

// The headless backend: no window and no audio device. Presented frames stay in memory and can be
// saved as PNG or BMP; keys are injected; the clock is manual (tests) or real (unattended runs);
// message boxes are recorded and printed; sounds are logged instead of played.
#pragma once

#include <SDL_surface.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace platform {

// One logged audio operation.
struct AudioLogEntry {
    enum Op { Load, Unload, Play, PlayLooped, Stop, StopAll } op;
    SampleHandle sample;
    uint64_t time_us;
};

class HeadlessAudio : public Audio {
public:
    explicit HeadlessAudio(std::function<uint64_t()> now_us) : now_us_(std::move(now_us)) { SetRecording(true); }
    SampleHandle Load(const std::vector<uint8_t>& wav) override;
    void Unload(SampleHandle sample) override;
    void Play(SampleHandle sample, bool looped) override;
    void Stop(SampleHandle sample) override;
    bool Playing(SampleHandle sample) const override;
    void StopAll() override;

    const std::vector<AudioLogEntry>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }
    // Number of samples currently loaded.
    size_t LoadedCount() const;

private:
    struct Sample {
        bool loaded = false;
        bool playing = false;
        bool looped = false;
        uint64_t started_us = 0;
        uint64_t length_us = 0;
    };
    std::function<uint64_t()> now_us_;
    std::vector<Sample> samples_;
    std::vector<AudioLogEntry> log_;
};

class HeadlessDisplay : public Display {
public:
    ~HeadlessDisplay() override;
    void SetMode(int width, int height) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Initialise() override;
    void Finalise() override;
    bool Initialised() const override { return surface_ != nullptr; }
    void SetFullScreen(bool on) override { full_screen_ = on; }
    bool FullScreen() const override { return full_screen_; }
    void ShowCursor(bool shown) override { cursor_shown_ = shown; }
    bool CursorShown() const { return cursor_shown_; }
    SDL_Surface* BackBuffer() override { return surface_; }
    void Present() override;
    uint64_t PresentCount() const override { return present_count_; }

    // Times the surface was initialised (tests count re-initialisations).
    int InitialiseCount() const { return initialise_count_; }
    // The last presented frame (XRGB8888, Width x Height); empty before the first Present.
    const std::vector<uint32_t>& LastFrame() const { return last_frame_; }
    int LastFrameWidth() const { return last_width_; }
    int LastFrameHeight() const { return last_height_; }
    uint32_t FramePixel(int x, int y) const;
    // Saves the last presented frame; the file's extension (.png or .bmp) chooses the format.
    void SaveFrame(const std::string& path) const;
    // Called after every Present with the running frame count (used for --frames DIR --every N).
    std::function<void(uint64_t)> on_present;

private:
    int width_ = 800, height_ = 600;
    bool full_screen_ = true;
    bool cursor_shown_ = false;
    SDL_Surface* surface_ = nullptr;
    uint64_t present_count_ = 0;
    int initialise_count_ = 0;
    std::vector<uint32_t> last_frame_;
    int last_width_ = 0, last_height_ = 0;
};

struct RecordedMessageBox {
    std::string caption;
    std::string text;
};

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(bool manual_clock);

    Display& GetDisplay() override { return display_; }
    Audio& GetAudio() override { return audio_; }
    HeadlessDisplay& Screen() { return display_; }
    HeadlessAudio& Sound() { return audio_; }

    void CreateWindow(const std::string& caption) override { caption_ = caption; }
    const std::string& Caption() const { return caption_; }
    void Minimise() override { ++minimise_count_; }
    int MinimiseCount() const { return minimise_count_; }

    // Headless has no window system: every event is an injected one.
    bool PollEvent(Event&) override { return false; }

    uint64_t NowUs() override;
    void WaitUntil(uint64_t deadline_us) override;
    void WaitForIo(uint64_t deadline_us) override;
    bool ManualClock() const { return manual_; }
    // Moves the manual clock forward.
    void AdvanceUs(uint64_t us) { manual_now_us_ += us; }
    // Real time granted to watched descriptors by WaitForIo before a manual clock jumps.
    void SetIoGraceMs(int ms) { io_grace_ms_ = ms; }

    void MessageBox(const std::string& caption, const std::string& text) override;
    const std::vector<RecordedMessageBox>& MessageBoxes() const { return boxes_; }

private:
    bool manual_;
    uint64_t manual_now_us_ = 0;
    uint64_t real_origin_us_ = 0;
    int io_grace_ms_ = 200;
    std::string caption_;
    int minimise_count_ = 0;
    std::vector<RecordedMessageBox> boxes_;
    HeadlessDisplay display_;
    HeadlessAudio audio_;
};

}  // namespace platform

// The SDL2 backend: one window, a 32-bit back buffer presented through a streaming texture
// (scaled and letterboxed in desktop full screen), keys with auto-repeat, and SDL's message box.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/Platform.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlKeys.h"

namespace platform {
namespace {

// Reads SDL's last error, so call it straight after the failing call, before another SDL call can
// replace the message.
std::runtime_error SdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

// Resources have two lifetimes. The window and the renderer are made once and kept until
// destruction; the texture and the back buffer are replaced by each Initialise. The order is
// CreateWindow, Initialise, then Present, and a SetMode or SetFullScreen in between waits for the
// next Initialise.
class SdlDisplay : public Display {
public:
    explicit SdlDisplay(bool full_screen) : full_screen_(full_screen) {}
    ~SdlDisplay() override {
        Finalise();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    void CreateWindow(const std::string& caption) {
        // Created hidden; Initialise shows it once the renderer, the mode and the buffers are
        // ready, so no half-prepared window appears.
        window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                                   height_, SDL_WINDOW_HIDDEN);
        if (!window_) throw SdlError("window not created");
    }
    SDL_Window* Window() const { return window_; }

    void SetMode(int width, int height) override {
        width_ = width;
        height_ = height;
    }
    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void Initialise() override {
        Finalise();
        if (!window_) throw std::runtime_error("display initialised before the window exists");
        // Kept across mode changes. The software renderer is the fallback where no accelerated one
        // can be made.
        if (!renderer_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            if (!renderer_) throw SdlError("renderer not created");
        }
        if (full_screen_) {
            if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
                throw SdlError("full screen not set");
            }
        } else {
            // Leaves full screen first, so that the size and the centring apply to an ordinary
            // window.
            SDL_SetWindowFullscreen(window_, 0);
            SDL_SetWindowSize(window_, width_, height_);
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        // From here SDL scales drawing to fit the window and keeps the proportions: 640 x 480 on a
        // 1920 x 1080 desktop is enlarged 2.25 times to 1440 x 1080, with a 240-pixel bar on each
        // side.
        SDL_RenderSetLogicalSize(renderer_, width_, height_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, width_,
                                     height_);
        if (!texture_) throw SdlError("display texture not created");
        // Same size and pixel format as the texture, so Present can upload the pixels without
        // conversion.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_XRGB8888);
        if (!surface_) throw SdlError("back buffer not created");
        SDL_FillRect(surface_, nullptr, 0);
        SDL_ShowWindow(window_);
        // ShowCursor may have been called before this point, so the remembered state is applied
        // again.
        SDL_ShowCursor(cursor_shown_ ? SDL_ENABLE : SDL_DISABLE);
    }

    // Safe to repeat, because both pointers are cleared after the release. Initialised then
    // reports false and Present does nothing until the next Initialise.
    void Finalise() override {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = nullptr;
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    bool Initialised() const override { return surface_ != nullptr; }
    void SetFullScreen(bool on) override { full_screen_ = on; }
    bool FullScreen() const override { return full_screen_; }
    void ShowCursor(bool shown) override {
        cursor_shown_ = shown;
        SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    }
    SDL_Surface* BackBuffer() override { return surface_; }

    void Present() override {
        if (!surface_ || !texture_) return;
        SDL_UpdateTexture(texture_, nullptr, surface_->pixels, surface_->pitch);
        // The clear covers the whole window, so the bars beside a scaled picture are black rather
        // than leftovers of earlier frames.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        ++present_count_;
        // The tap gets the back buffer at its own size, not the scaled picture on the screen.
        if (frame_tap) frame_tap(*surface_);
    }
    uint64_t PresentCount() const override { return present_count_; }

private:
    int width_ = 800, height_ = 600;
    bool full_screen_;
    bool cursor_shown_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    uint64_t present_count_ = 0;
};

class SdlPlatform : public Platform {
public:
    explicit SdlPlatform(bool full_screen) : display_(full_screen) {
        // Keeps a full-screen window from minimising when it loses the focus.
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw SdlError("display not available (--headless runs without one)");
        try {
            audio_ = CreateSdlAudio();
        } catch (...) {
            // The destructor does not run when a constructor throws, so SDL is shut down here
            // before the error goes on.
            SDL_Quit();
            throw;
        }
    }
    ~SdlPlatform() override {
        audio_.reset();
        SDL_Quit();
    }

    Display& GetDisplay() override { return display_; }
    Audio& GetAudio() override { return *audio_; }
    void CreateWindow(const std::string& caption) override { display_.CreateWindow(caption); }
    void Minimise() override {
        if (display_.Window()) SDL_MinimizeWindow(display_.Window());
    }

    bool PollEvent(Event& event) override {
        SDL_Event e;
        // Events without a counterpart are discarded and the loop goes on, so false means that
        // SDL's queue is empty, not that the next event was unknown.
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_KEYDOWN:
                    // Repeats of a held key arrive as further SDL_KEYDOWN events and pass as well.
                    // The caller's event is overwritten even when the key has no code and the loop
                    // continues.
                    event = Event{EventKind::KeyDown, VirtualKeyFromSdl(e.key.keysym.sym),
                                  ShiftFromSdl(e.key.keysym.mod)};
                    if (event.key != 0) return true;
                    break;
                case SDL_QUIT:
                    event = Event{EventKind::Close, 0, 0};
                    return true;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        // Closing the last window makes SDL queue SDL_QUIT as well, so the caller
                        // can receive Close twice.
                        case SDL_WINDOWEVENT_CLOSE: event = Event{EventKind::Close, 0, 0}; return true;
                        case SDL_WINDOWEVENT_FOCUS_GAINED: event = Event{EventKind::Activated, 0, 0}; return true;
                        case SDL_WINDOWEVENT_MINIMIZED: event = Event{EventKind::Minimised, 0, 0}; return true;
                        case SDL_WINDOWEVENT_RESTORED: event = Event{EventKind::Restored, 0, 0}; return true;
                        default: break;
                    }
                    break;
                default: break;
            }
        }
        return false;
    }

    // Counts from the steady clock's own zero, not from the program's start; a deadline must be
    // built from a value returned here.
    uint64_t NowUs() override {
        using namespace std::chrono;
        return static_cast<uint64_t>(
            duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
    }

    // SDL's own events are not descriptors we can poll, so the wait sleeps on the watched
    // descriptors in short slices and looks at SDL's queue between them.
    void WaitUntil(uint64_t deadline_us) override {
        for (;;) {
            if (PendingInjected() > 0) return;
            // SDL_HasEvents only looks at the queue, so the events must be pumped in first. It
            // removes nothing, and PollEvent still finds what ended the wait.
            SDL_PumpEvents();
            if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
            const uint64_t now = NowUs();
            if (now >= deadline_us) return;
            // At most 4 ms a slice: a 10 ms wait sleeps about 4, 4 and 2 ms, so a key press is
            // noticed within about one slice. The check above keeps the unsigned subtraction from
            // wrapping.
            const uint64_t slice = std::min<uint64_t>(deadline_us - now, 4000);
            if (PollWatched(static_cast<int64_t>(slice))) return;
        }
    }
    // Real time passes by itself, so no separate grace is needed before a clock jump.
    void WaitForIo(uint64_t deadline_us) override { WaitUntil(deadline_us); }

    void MessageBox(const std::string& caption, const std::string& text) override {
        // The tap comes first because the box blocks until it is dismissed.
        if (message_tap) message_tap(caption, text);
        std::string shown = text;
        for (char& c : shown) {
            if (c == '\r') c = '\n';
        }
        // Before CreateWindow the parent is null, which SDL takes as a box without a parent. If no
        // box can be shown, the text goes to stderr.
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), shown.c_str(), display_.Window()) !=
            0) {
            std::fprintf(stderr, "[%s] %s\n", caption.c_str(), shown.c_str());
        }
    }

private:
    SdlDisplay display_;
    std::unique_ptr<Audio> audio_;
};

}  // namespace

std::unique_ptr<Platform> CreateSdlPlatform(bool full_screen) { return std::make_unique<SdlPlatform>(full_screen); }

}  // namespace platform

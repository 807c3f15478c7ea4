// The platform layer: everything the engine needs from the operating system, behind one interface
// with two backends (an SDL2 window, or headless for tests and unattended runs).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace platform {

// Modifier flags of a key event; the engine tests for Alt alone.
enum ShiftFlag : uint16_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
};

// Virtual-key codes the engine and the games test.
enum VirtualKey : uint16_t {
    VK_RETURN = 13,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
};

enum class EventKind {
    KeyDown,    // key, shift set; auto-repeats arrive as further KeyDown events
    Close,      // the window's close command
    Activated,  // the program became the foreground application again
    Minimised,
    Restored,
};

struct Event {
    EventKind kind = EventKind::KeyDown;
    uint16_t key = 0;
    uint16_t shift = 0;
};

// The display: a 32-bit back buffer of the current mode, shown by Present.
class Display {
public:
    virtual ~Display() = default;
    // Records the mode; it takes effect at the next Initialise.
    virtual void SetMode(int width, int height) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Creates the surface of the current mode (full screen or window). Raises on failure.
    virtual void Initialise() = 0;
    virtual void Finalise() = 0;
    virtual bool Initialised() const = 0;
    virtual void SetFullScreen(bool on) = 0;
    virtual bool FullScreen() const = 0;
    virtual void ShowCursor(bool shown) = 0;
    // Back buffer in SDL_PIXELFORMAT_XRGB8888, valid while initialised (nullptr otherwise).
    virtual SDL_Surface* BackBuffer() = 0;
    // Shows the back buffer; does nothing while not initialised.
    virtual void Present() = 0;
    // Number of frames presented so far.
    virtual uint64_t PresentCount() const = 0;

    // Called by Present, on the main thread, with the frame just shown (the web panel's view).
    std::function<void(const SDL_Surface&)> frame_tap;
};

// One loaded sample on the audio device.
using SampleHandle = int;

class Audio {
public:
    virtual ~Audio() = default;
    // Decodes a WAV file held in memory; raises std::runtime_error with the decoder's message on failure.
    virtual SampleHandle Load(const std::vector<uint8_t>& wav) = 0;
    virtual void Unload(SampleHandle sample) = 0;
    // Starts the sample (stopping its running instance first, so it never overlaps itself).
    virtual void Play(SampleHandle sample, bool looped) = 0;
    virtual void Stop(SampleHandle sample) = 0;
    virtual bool Playing(SampleHandle sample) const = 0;
    virtual void StopAll() = 0;

    // Whether the engine's sound bank keeps a record of what it played, muted and loaded, for
    // tests and unattended runs to look at. The headless backend records from its creation; the
    // SDL backend only when asked.
    bool Recording() const { return recording_; }
    void SetRecording(bool on) { recording_ = on; }

private:
    bool recording_ = false;
};

// A file descriptor the event wait watches (the controller link's socket). The callback runs on
// the main thread from ProcessIo, never from a wait.
struct WatchedFd {
    int fd = -1;
    std::function<void()> on_readable;
};

class Platform {
public:
    virtual ~Platform() = default;

    virtual Display& GetDisplay() = 0;
    virtual Audio& GetAudio() = 0;

    // The main window (none on the headless backend).
    virtual void CreateWindow(const std::string& caption) = 0;
    virtual void Minimise() = 0;

    // Takes the next pending event of the window system; false when none is pending.
    virtual bool PollEvent(Event& event) = 0;
    // Queues an event as if it had come from the window system (key scripts, tests); injected
    // events are dispatched before the window system's own.
    void InjectEvent(const Event& event) { injected_.push_back(event); }
    void InjectKey(uint16_t key, uint16_t shift = 0) { InjectEvent(Event{EventKind::KeyDown, key, shift}); }
    size_t PendingInjected() const { return injected_.size(); }
    // Takes the next injected event, else the next window-system event.
    bool NextEvent(Event& event);

    // Monotonic time in microseconds.
    virtual uint64_t NowUs() = 0;
    uint64_t NowMs() { return NowUs() / 1000; }

    // Main-loop idle wait: returns when an event or a watched descriptor is ready, or at deadline_us.
    // On a manual clock it does not sleep: it jumps the clock to the deadline when nothing is ready.
    virtual void WaitUntil(uint64_t deadline_us) = 0;
    // A wait for a peer's answer: like WaitUntil, but on a manual clock the watched descriptors get
    // a grace period of real time before the clock jumps, so a peer on loopback can answer.
    virtual void WaitForIo(uint64_t deadline_us) = 0;

    // Watched descriptors: polled by the waits and by ProcessIo.
    int Watch(WatchedFd watched);
    void Unwatch(int id);
    // Calls the handler of every watched descriptor that is readable now; returns how many were.
    int ProcessIo();

    // A modal message box with one OK button; falls back to standard error without a display.
    virtual void MessageBox(const std::string& caption, const std::string& text) = 0;
    // Called by MessageBox, before the box is shown, with its caption and text (the web panel's view).
    std::function<void(const std::string&, const std::string&)> message_tap;

protected:
    // Blocks in poll() on the watched descriptors for up to timeout_us (0 = just look).
    // Returns true when one is readable.
    bool PollWatched(int64_t timeout_us);

private:
    struct Entry {
        int id;
        WatchedFd watched;
    };
    std::vector<Entry> watched_;
    std::deque<Event> injected_;
    int next_watch_id_ = 1;
};

// Creates the SDL2 backend (window, display, sound). full_screen: start in full screen.
std::unique_ptr<Platform> CreateSdlPlatform(bool full_screen);

class HeadlessPlatform;
// Creates the headless backend. manual_clock: time moves only when told (tests) or by waits.
std::unique_ptr<HeadlessPlatform> CreateHeadlessPlatform(bool manual_clock);

}  // namespace platform

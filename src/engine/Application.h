// The single application object: window, display, sound bank, the five registries and the 10 ms
// tick. It turns platform events into ticks, key dispatch and repaints, and owns the critical-error
// path that ends the program on any unexpected error.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Objects.h"
#include "platform/Platform.h"

struct SDL_Surface;
class TSounds;

class TDXApplication {
public:
    // Length of one tick.
    static constexpr uint64_t tick_us = 10000;

    // Creates the application on the given platform and makes it the global DXApplication.
    // caption: the window's caption (the program's full path).
    TDXApplication(std::unique_ptr<platform::Platform> platform, const std::string& caption);
    ~TDXApplication();
    TDXApplication(const TDXApplication&) = delete;
    TDXApplication& operator=(const TDXApplication&) = delete;

    // Runs the message loop until Terminate, the window's close, EndLoop or a critical error.
    void Run();
    // Runs the loop for at most `ticks` ticks (or until it ends); the tests' way to drive time.
    // Returns the number of ticks that fired.
    int RunTicks(int ticks);
    // Runs the loop until done() holds after a tick, for at most max_ticks ticks. Returns done().
    bool RunUntil(const std::function<bool()>& done, int max_ticks);
    // When the next tick is due on the platform's clock (microseconds). The loop keeps a 10 ms
    // schedule and moves it on from the current time after a period was missed entirely.
    uint64_t NextTickUs() const { return next_tick_us_; }

    // Sets the display to width x height at 32 bits; does nothing when the mode is already that.
    void SetDisplayMode(int width, int height);
    // Shows the back buffer; does nothing while the surface is not initialised.
    void Flip();
    // Dispatches every pending event and received datagram; never runs a tick.
    void ProcessMessages();
    // Redraw(Full) on every focused game object of an active module, in creation order.
    void RepaintAll();
    // Fires OnClose, then ends the message loop.
    void Terminate();
    // Fires OnClose if assigned.
    void DoClose();
    // Ends the message loop without firing OnClose (the controller's terminate command).
    void EndLoop() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

    platform::Platform& Platform() { return *platform_; }
    platform::Display& Display() { return platform_->GetDisplay(); }
    // The back buffer to draw on (nullptr while the surface is not initialised).
    SDL_Surface* BackBuffer() { return platform_->GetDisplay().BackBuffer(); }
    // Ticks run since creation.
    uint64_t TickCount() const { return tick_count_; }

    // How the process ends after a critical error; tests replace it to observe the exit status.
    std::function<void(int)> ExitProcess;

    bool FHalted = false;
    TTimerStack FTimers;
    TGameObjectsStack FGameObjects;
    TDXObjectsStack FObjects;
    TDXBitmapStack FBitmaps;
    TDXAnimStack FAnims;
    std::unique_ptr<TSounds> FSounds;
    bool FKeyHandled = false;
    std::function<void()> OnClose;

    // Handles one platform event as the window would (public for the platform glue and tests).
    void DispatchEvent(const platform::Event& event);

private:
    // One pass of the loop: dispatch, then tick when due or wait for the next due event.
    // Returns true when a tick fired.
    bool LoopOnce();
    void DoTimer();
    void Tick();
    void FormKeyDown(uint16_t key, uint16_t shift);
    void FormClose();
    void ToggleFullScreen();
    void AppActivate();

    std::unique_ptr<platform::Platform> platform_;
    bool terminated_ = false;
    bool closing_ = false;  // Terminate is running the quit hook
    uint64_t next_tick_us_ = 0;
    uint64_t tick_count_ = 0;
};

// The application object; exists while a TDXApplication lives.
extern TDXApplication* DXApplication;

// Ends the program after an unexpected error: halts the ticks, shows "Critical error:" with the
// message in a box captioned "Game", then exits with status 1.
void CriticalError(const std::string& message);

// Runs body; any exception it raises goes to CriticalError. The program entry wraps start-up in it.
void GuardCritical(const std::function<void()>& body);

#include "engine/Application.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/Bitmaps.h"
#include "engine/Sounds.h"

TDXApplication* DXApplication = nullptr;

namespace {
// Every error that nothing handles ends the program through the critical-error path, never through
// the runtime's abort.
[[noreturn]] void UnhandledError() {
    std::string message = "unknown error";
    if (const std::exception_ptr error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
        }
    }
    CriticalError(message);
    std::_Exit(1);
}
}  // namespace

TDXApplication::TDXApplication(std::unique_ptr<platform::Platform> platform, const std::string& caption)
    : platform_(std::move(platform)) {
    if (!platform_) throw EGameError("application created without a platform");
    ExitProcess = [](int code) {
        std::fflush(nullptr);
        std::exit(code);
    };
    DXApplication = this;
    std::set_terminate(UnhandledError);
    FHalted = false;
    next_tick_us_ = platform_->NowUs() + tick_us;
    platform_->CreateWindow(caption);
    FSounds = std::make_unique<TSounds>();
    // Placeholder mode: the program sets its real mode before anything is drawn.
    platform::Display& display = platform_->GetDisplay();
    display.SetMode(800, 600);
    display.ShowCursor(!display.FullScreen());
}

TDXApplication::~TDXApplication() {
    FSounds.reset();
    if (DXApplication == this) DXApplication = nullptr;
}

void TDXApplication::Run() {
    while (!terminated_) {
        LoopOnce();
    }
}

int TDXApplication::RunTicks(int ticks) {
    int fired = 0;
    while (!terminated_ && fired < ticks) {
        if (LoopOnce()) ++fired;
    }
    return fired;
}

bool TDXApplication::RunUntil(const std::function<bool()>& done, int max_ticks) {
    if (done()) return true;
    int fired = 0;
    while (!terminated_ && fired < max_ticks) {
        if (LoopOnce()) {
            ++fired;
            if (done()) return true;
        }
    }
    return done();
}

bool TDXApplication::LoopOnce() {
    ProcessMessages();
    if (terminated_) return false;
    const uint64_t now = platform_->NowUs();
    if (now < next_tick_us_) {
        platform_->WaitUntil(next_tick_us_);
        return false;
    }
    // One firing is one tick however late it is: periods missed entirely are not made up.
    next_tick_us_ += tick_us;
    if (next_tick_us_ <= now) next_tick_us_ = now + tick_us;
    DoTimer();
    return true;
}

void TDXApplication::DoTimer() {
    GuardCritical([this] { Tick(); });
}

void TDXApplication::Tick() {
    if (FHalted) return;
    ++tick_count_;
    // Timers created during this tick first run in the next one.
    const int count = FTimers.Count();
    for (int i = 0; i < count && !FHalted; ++i) {
        TTimer* timer = FTimers.Items(i)->FObject;
        if (!timer) continue;
        if (!timer->FModule || timer->FModule->FActive) timer->Tick();
    }
}

void TDXApplication::ProcessMessages() {
    platform_->ProcessIo();
    platform::Event event;
    while (!terminated_ && platform_->NextEvent(event)) {
        DispatchEvent(event);
    }
}

void TDXApplication::DispatchEvent(const platform::Event& event) {
    switch (event.kind) {
        case platform::EventKind::KeyDown:
            // An error while a key is handled is shown, and the program goes on.
            try {
                FormKeyDown(event.key, event.shift);
            } catch (const std::exception& e) {
                platform_->MessageBox("Game", e.what());
            }
            break;
        case platform::EventKind::Close: FormClose(); break;
        case platform::EventKind::Activated: AppActivate(); break;
        case platform::EventKind::Minimised:
        case platform::EventKind::Restored: break;
    }
}

void TDXApplication::FormKeyDown(uint16_t key, uint16_t shift) {
    if (key == platform::VK_RETURN && shift == platform::ssAlt) {
        ToggleFullScreen();
        return;
    }
    if (key == platform::VK_ESCAPE) {
        Terminate();
        return;
    }
    FKeyHandled = false;
    const int count = FGameObjects.Count();
    for (int i = 0; i < count; ++i) {
        TGameObject* object = FGameObjects.Items(i)->FObject;
        if (!object || !object->FModule) continue;
        if (FKeyHandled) break;
        if (object->FModule->FActive && object->FFocused) object->KeyDown(key);
    }
}

void TDXApplication::FormClose() { Terminate(); }

void TDXApplication::ToggleFullScreen() {
    platform::Display& display = Display();
    display.Finalise();
    if (display.FullScreen()) {
        display.ShowCursor(true);
        display.SetFullScreen(false);
    } else {
        display.ShowCursor(false);
        display.SetFullScreen(true);
    }
    display.Initialise();
    RepaintAll();
}

void TDXApplication::AppActivate() {
    platform::Display& display = Display();
    if (!display.FullScreen() || !display.Initialised()) return;
    display.Finalise();
    display.Initialise();
    RepaintAll();
    RepaintAll();
}

void TDXApplication::SetDisplayMode(int width, int height) {
    platform::Display& display = Display();
    // The surface must exist after this call even when the placeholder mode already matches.
    if (width == display.Width() && height == display.Height() && display.Initialised()) return;
    display.SetMode(width, height);
    if (display.Initialised()) display.Finalise();
    display.Initialise();
}

void TDXApplication::Flip() {
    if (Display().Initialised()) Display().Present();
}

void TDXApplication::RepaintAll() {
    const int count = FGameObjects.Count();
    for (int i = 0; i < count; ++i) {
        TGameObject* object = FGameObjects.Items(i)->FObject;
        if (object && object->FModule && object->FModule->FActive && object->FFocused) object->Redraw(true);
    }
}

void TDXApplication::Terminate() {
    // The quit hook waits for the controller and pumps the messages meanwhile; an Escape or a close
    // arriving during that wait belongs to the same quit and must not run the hook a second time.
    if (closing_) return;
    closing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{closing_};
    DoClose();
    terminated_ = true;
}

void TDXApplication::DoClose() {
    if (OnClose) OnClose();
}

void CriticalError(const std::string& message) {
    const std::string text = "Critical error:\r" + message;
    if (!DXApplication) {
        std::fprintf(stderr, "Game: %s\n", text.c_str());
        std::fflush(nullptr);
        std::exit(1);
    }
    TDXApplication& app = *DXApplication;
    app.FHalted = true;
    app.Platform().MessageBox("Game", text);
    app.ExitProcess(1);
    // Only reached when a test replaced ExitProcess: the loop ends as the process would.
    app.EndLoop();
}

void GuardCritical(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        CriticalError(e.what());
    } catch (...) {
        CriticalError("unknown error");
    }
}

/*
 * Drives one application through scripted ticks and injected input, and checks which timers fire,
 * who receives a key and what ends the loop. Keys and window events are queued first and take
 * effect when ProcessMessages or Run pumps them, while RunTicks moves the timers on without real
 * waiting. The recording classes log what reaches them and can run a hook in the middle of a
 * dispatch, which lets a test move the focus, switch modules or throw while the key is still
 * travelling. Objects are walked in creation order, so the order of the Make calls is part of
 * several tests.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

// A module that records what reaches it.
class RecordingModule : public TGameModule {
public:
    void KeyDown(uint16_t key) override {
        // Logged before the hook runs, so the key stays on record even if the hook throws.
        keys.push_back(key);
        if (on_key) on_key(key);
    }
    void Redraw(bool full) override {
        // Partial redraws are left out because the redraw timer sends them regularly to the
        // focused object and they would blur the count.
        if (full) ++full_redraws;
    }
    void Deactivated() override { ++deactivations; }
    std::vector<uint16_t> keys;
    std::function<void(uint16_t)> on_key;
    int full_redraws = 0;
    int deactivations = 0;
};

class RecordingObject : public TGameObject {
public:
    explicit RecordingObject(TGameModule* module) : TGameObject(module) {}
    void KeyDown(uint16_t key) override {
        keys.push_back(key);
        if (on_key) on_key(key);
    }
    void Deactivated() override { ++deactivations; }
    std::vector<uint16_t> keys;
    std::function<void(uint16_t)> on_key;
    int deactivations = 0;
};

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, TimerIntervalsAndReEnabling) {
    TTimer* every = Make<TTimer>(nullptr);
    // Interval 0 fires on every tick, hence 250 calls in 250 ticks.
    every->FInterval = 0;
    int every_fired = 0;
    every->OnTimer = [&](TTimer*) { ++every_fired; };
    every->SetEnabled(true);

    TTimer* hundred = Make<TTimer>(nullptr);
    hundred->FInterval = 100;
    std::vector<uint64_t> fired_at;
    hundred->OnTimer = [&](TTimer*) { fired_at.push_back(app->TickCount()); };
    // Read before enabling, since the period counts from there: 250 ticks give firings at t + 100
    // and t + 200, with 50 ticks left over.
    const uint64_t t = app->TickCount();
    hundred->SetEnabled(true);

    app->RunTicks(250);
    EXPECT_EQ(every_fired, 250);
    EXPECT_EQ(fired_at, (std::vector<uint64_t>{t + 100, t + 200}));

    // Re-enabling half way through a period restarts it.
    fired_at.clear();
    const uint64_t t2 = app->TickCount();
    // This first call drops the 50 ticks left from the run above. The second comes at t2 + 50, so
    // the timer fires at t2 + 50 + 100; without the restart it would fire at t2 + 100 and t2 +
    // 200.
    hundred->SetEnabled(true);
    app->RunTicks(50);
    hundred->SetEnabled(true);
    app->RunTicks(150);
    EXPECT_EQ(fired_at, (std::vector<uint64_t>{t2 + 150}));
}

TEST_F(ApplicationTest, TimerOfInactiveModuleIsFrozenAndResumes) {
    auto* module = Make<RecordingModule>();
    module->FActive = true;
    TTimer* timer = Make<TTimer>(module);
    timer->FInterval = 10;
    int fired = 0;
    timer->OnTimer = [&](TTimer*) { ++fired; };
    timer->SetEnabled(true);
    // Six of the ten ticks are counted, then the module goes inactive. The count must stay at 6
    // through the next 100 ticks, so after reactivation three ticks bring it to 9 and the fourth
    // fires.
    app->RunTicks(6);
    module->FActive = false;
    app->RunTicks(100);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(timer->FCount, 6);
    module->FActive = true;
    app->RunTicks(3);
    EXPECT_EQ(fired, 0);
    app->RunTicks(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(ApplicationTest, TimersCreatedDuringATickRunFromTheNextTick) {
    TTimer* creator = Make<TTimer>(nullptr);
    TTimer* created = nullptr;
    int created_fired = 0;
    creator->OnTimer = [&](TTimer* self) {
        // Without this the creator would fire again on the second tick and make another timer,
        // overwriting the pointer.
        self->SetEnabled(false);
        created = Make<TTimer>(nullptr);
        created->OnTimer = [&](TTimer*) { ++created_fired; };
        created->SetEnabled(true);
    };
    creator->SetEnabled(true);
    app->RunTicks(1);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created_fired, 0);
    app->RunTicks(1);
    EXPECT_EQ(created_fired, 1);
}

TEST_F(ApplicationTest, FocusHandedToALaterObjectReceivesTheSameKey) {
    auto* module = Make<RecordingModule>();
    module->FActive = true;
    auto* first = Make<RecordingObject>(module);
    auto* second = Make<RecordingObject>(module);
    first->TakeFocus();
    // The focus moves while the first object is still handling the key. The second was created
    // later, so the walk has yet to reach it and finds it focused.
    first->on_key = [&](uint16_t) { second->TakeFocus(); };
    headless->InjectKey('J');
    app->ProcessMessages();
    EXPECT_EQ(first->keys, std::vector<uint16_t>{'J'});
    EXPECT_EQ(second->keys, std::vector<uint16_t>{'J'});
    EXPECT_EQ(first->deactivations, 1);

    // Handing the focus back to an earlier object: the walk has passed it, the key stops.
    second->on_key = [&](uint16_t) { first->TakeFocus(); };
    first->on_key = nullptr;
    headless->InjectKey('K');
    app->ProcessMessages();
    EXPECT_EQ(first->keys, (std::vector<uint16_t>{'J'}));
    EXPECT_EQ(second->keys, (std::vector<uint16_t>{'J', 'K'}));
}

TEST_F(ApplicationTest, ModuleActivatedDuringKeyDispatchStopsTheWalk) {
    auto* game = Make<RecordingModule>();
    auto* selector = Make<RecordingModule>();
    // Created after the selector, so it lies ahead of the walk when the selector's hook runs.
    auto* late = Make<RecordingObject>(selector);
    selector->FActive = true;
    selector->on_key = [&](uint16_t) {
        selector->FActive = false;
        // Activate marks the key as handled, and that ends the walk before it reaches the later
        // object.
        game->Activate();
        late->TakeFocus();  // would receive the key if the walk went on
    };
    selector->TakeFocus();
    headless->InjectKey(platform::VK_DOWN);
    app->ProcessMessages();
    EXPECT_TRUE(game->FActive);
    EXPECT_EQ(selector->keys, std::vector<uint16_t>{platform::VK_DOWN});
    EXPECT_TRUE(late->keys.empty());
}

TEST_F(ApplicationTest, EnterAndEscapeWithModifiers) {
    auto* module = Make<RecordingModule>();
    module->FActive = true;
    module->TakeFocus();
    // Leaves the screen in full screen, the state from which the single toggle below starts.
    app->SetDisplayMode(640, 480);
    int closes = 0;
    app->OnClose = [&] { ++closes; };

    struct Case {
        uint16_t shift;
        bool toggles;
    } cases[] = {{platform::ssAlt, true},
                 {platform::ssAlt | platform::ssCtrl, false},
                 {platform::ssAlt | platform::ssShift, false},
                 {0, false}};
    for (const Case& c : cases) {
        // Sampled for each case because the mode carries over from the one before. Only the plain
        // Alt case switches, so the loop ends in window mode.
        const bool was_full = headless->Screen().FullScreen();
        module->keys.clear();
        headless->InjectKey(platform::VK_RETURN, c.shift);
        app->ProcessMessages();
        EXPECT_EQ(headless->Screen().FullScreen() != was_full, c.toggles) << "shift " << c.shift;
        // An Enter that toggles the screen is consumed; with other modifiers it goes on to the
        // focused module as an ordinary key.
        EXPECT_EQ(module->keys.empty(), c.toggles) << "shift " << c.shift;
    }
    // Window mode shows the cursor, full screen hides it.
    EXPECT_FALSE(headless->Screen().FullScreen());
    EXPECT_TRUE(headless->Screen().CursorShown());

    module->keys.clear();
    headless->InjectKey(platform::VK_ESCAPE, platform::ssCtrl | platform::ssShift);
    // Queued behind Escape to show that keys still waiting are not delivered once the application
    // has terminated.
    headless->InjectKey('A');
    app->ProcessMessages();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(app->Terminated());
    EXPECT_EQ(module->keys.size(), 0u);
}

TEST_F(ApplicationTest, KeyWithoutFocusReachesNobody) {
    auto* module = Make<RecordingModule>();
    // Being active is not enough to get keys: the module never takes the focus here.
    module->FActive = true;
    headless->InjectKey('1');
    app->ProcessMessages();
    EXPECT_TRUE(module->keys.empty());
}

TEST_F(ApplicationTest, ErrorInTimerEndsTheProgramThroughTheCriticalPath) {
    TTimer* failing = Make<TTimer>(nullptr);
    // An exception leaving a timer is fatal, unlike one from key handling. The fixture replaces
    // ExitProcess with a recorder, so control comes back here and the halted state can be
    // examined.
    failing->OnTimer = [](TTimer*) { throw EGameError("reel strip broken"); };
    failing->SetEnabled(true);
    TTimer* counter = Make<TTimer>(nullptr);
    int counted = 0;
    counter->OnTimer = [&](TTimer*) { ++counted; };
    counter->SetEnabled(true);

    // Five ticks are asked for, yet a single message box must appear: the halt on the first tick
    // keeps the failing timer from firing again.
    app->RunTicks(5);
    ASSERT_EQ(headless->MessageBoxes().size(), 1u);
    EXPECT_EQ(headless->MessageBoxes()[0].caption, "Game");
    EXPECT_EQ(headless->MessageBoxes()[0].text, "Critical error:\rreel strip broken");
    EXPECT_EQ(exit_code, 1);
    EXPECT_TRUE(app->FHalted);
    EXPECT_EQ(counted, 0);  // the failing timer came first; nothing after it ran
    EXPECT_TRUE(app->Terminated());
}

TEST_F(ApplicationTest, ErrorInKeyHandlingIsShownAndTheProgramGoesOn) {
    auto* module = Make<RecordingModule>();
    module->FActive = true;
    module->TakeFocus();
    module->on_key = [](uint16_t) { throw EGameError("file \"Selector.dat\" not loaded"); };
    headless->InjectKey(platform::VK_DOWN);
    app->ProcessMessages();
    ASSERT_EQ(headless->MessageBoxes().size(), 1u);
    // The text comes without the critical prefix, which marks the recoverable path.
    EXPECT_EQ(headless->MessageBoxes()[0].text, "file \"Selector.dat\" not loaded");
    EXPECT_FALSE(app->Terminated());
    EXPECT_FALSE(exit_code.has_value());
    // RunTicks returns the number of ticks it ran, so 3 shows that the application was not halted.
    EXPECT_EQ(app->RunTicks(3), 3);
}

TEST_F(ApplicationTest, DisplayModeIsInitialisedOnlyWhenItChanges) {
    app->SetDisplayMode(640, 480);
    app->SetDisplayMode(640, 480);
    EXPECT_EQ(headless->Screen().InitialiseCount(), 1);
    app->SetDisplayMode(800, 600);
    // The comparison is with the current mode, not with those used earlier: going back to 640 by
    // 480 counts as a change and makes the third initialisation.
    app->SetDisplayMode(640, 480);
    EXPECT_EQ(headless->Screen().InitialiseCount(), 3);
    EXPECT_EQ(app->BackBuffer()->w, 640);
    EXPECT_EQ(app->BackBuffer()->h, 480);
}

TEST_F(ApplicationTest, BecomingForegroundRepaintsTwiceInFullScreenOnly) {
    auto* module = Make<RecordingModule>();
    module->FActive = true;
    module->TakeFocus();
    app->SetDisplayMode(640, 480);
    // In full screen this initialises the display again, raising the count from 1 to 2, and sends
    // two full redraws.
    headless->InjectEvent({platform::EventKind::Activated});
    app->ProcessMessages();
    EXPECT_EQ(module->full_redraws, 2);
    EXPECT_EQ(headless->Screen().InitialiseCount(), 2);

    headless->InjectKey(platform::VK_RETURN, platform::ssAlt);  // to window mode: one repaint
    headless->InjectEvent({platform::EventKind::Activated});
    app->ProcessMessages();
    // Two repaints from full screen plus one from the toggle make 3, so the activation in window
    // mode added none.
    EXPECT_EQ(module->full_redraws, 3);
}

TEST_F(ApplicationTest, WindowCloseFiresOnCloseAndEndsTheLoop) {
    int closes = 0;
    app->OnClose = [&] { ++closes; };
    // Queued before Run, which would otherwise have nothing to end its loop.
    headless->InjectEvent({platform::EventKind::Close});
    app->Run();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(headless->Caption(), "/opt/kalvero/kalvero");
}

TEST_F(ApplicationTest, EndLoopDoesNotFireOnClose) {
    int closes = 0;
    app->OnClose = [&] { ++closes; };
    TTimer* stopper = Make<TTimer>(nullptr);
    stopper->FInterval = 3;
    stopper->OnTimer = [&](TTimer*) { app->EndLoop(); };
    stopper->SetEnabled(true);
    app->Run();
    EXPECT_EQ(closes, 0);
    // The loop stops on the tick that called EndLoop, with no further tick after it.
    EXPECT_EQ(app->TickCount(), 3u);
}

TEST_F(ApplicationTest, ProcessMessagesNeverTicks) {
    TTimer* timer = Make<TTimer>(nullptr);
    int fired = 0;
    timer->OnTimer = [&](TTimer*) { ++fired; };
    timer->SetEnabled(true);
    // One second passes on the manual clock, far more than one tick, and pumping messages must
    // still leave the timer alone.
    headless->AdvanceUs(1000000);
    app->ProcessMessages();
    EXPECT_EQ(fired, 0);
    app->RunTicks(1);
    EXPECT_EQ(fired, 1);  // a long gap is one tick, not a burst
    EXPECT_EQ(app->RunTicks(1), 1);
    EXPECT_EQ(fired, 2);
}

}  // namespace

namespace {

// The quit hook waits for the controller and pumps the messages meanwhile: a second Escape (a held
// key's auto-repeat) or the window's close arriving during that wait must not fire it again.
TEST_F(ApplicationTest, QuitHookFiresOnceWhileItWaits) {
    for (platform::EventKind second : {platform::EventKind::KeyDown, platform::EventKind::Close}) {
        int closes = 0;
        app->OnClose = [&] {
            // Keeps a repeated call from nesting without end, so a failure shows up as a count of
            // 2.
            if (++closes > 1) return;
            headless->InjectEvent({second, platform::VK_ESCAPE, 0});
            // Pumps from inside the hook, so the second event is handled while the first close is
            // still in progress.
            app->ProcessMessages();
        };
        headless->InjectKey(platform::VK_ESCAPE);
        app->Run();
        EXPECT_EQ(closes, 1) << static_cast<int>(second);
        EXPECT_TRUE(app->Terminated());
        // A terminated application cannot serve the second round, so a fresh one is built. The
        // last SetUp leaves one for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

}  // namespace

/*
 * Checks the bookkeeping between engine objects and the application: who holds the focus, which
 * events activation fires and in what order, and how timers are listed. Modules are created under
 * the fixture's application and then driven directly, with ticks run where the redraw timer
 * matters. Focus and activation are separate states, and several tests depend on changing one
 * without the other.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

class CountingModule : public TGameModule {
public:
    void Deactivated() override { ++deactivations; }
    void Redraw(bool full) override { (full ? full_redraws : partial_redraws)++; }
    int deactivations = 0;
    int full_redraws = 0;
    int partial_redraws = 0;
};

using ObjectsTest = EngineTest;

TEST_F(ObjectsTest, TakeFocusMovesTheFocusAcrossModules) {
    auto* a = Make<CountingModule>();
    auto* b = Make<CountingModule>();
    a->TakeFocus();
    // Taking a focus already held changes nothing, so no deactivation is reported.
    a->TakeFocus();
    EXPECT_EQ(a->deactivations, 0);
    b->TakeFocus();
    EXPECT_FALSE(a->Focused());
    EXPECT_TRUE(b->Focused());
    EXPECT_EQ(a->deactivations, 1);
    EXPECT_EQ(b->deactivations, 0);
}

TEST_F(ObjectsTest, RedrawTimerPaintsTheFocusedObjectEveryTwoTicks) {
    auto* a = Make<CountingModule>();
    auto* b = Make<CountingModule>();
    a->FActive = true;
    a->TakeFocus();
    // The redraw timer has an interval of 2, so ten ticks give five partial redraws to the focused
    // module and none to the other.
    app->RunTicks(10);
    EXPECT_EQ(a->partial_redraws, 5);
    EXPECT_EQ(b->partial_redraws, 0);
    app->RepaintAll();
    EXPECT_EQ(a->full_redraws, 1);
    EXPECT_EQ(b->full_redraws, 0);
}

TEST_F(ObjectsTest, ActivationAndDeactivationFireTheirEvents) {
    auto* module = Make<CountingModule>();
    // The file need not exist, because the fixture has switched archives off.
    module->FFileName = "Fixture.dat";
    std::vector<std::string> events;
    module->OnLoad = [&] { events.push_back("load"); };
    module->OnActivate = [&] {
        events.push_back(module->FActive ? "activate(active)" : "activate(inactive)");
    };
    module->OnUnload = [&] { events.push_back("unload"); };
    // The recorded state fixes the order: the active flag is set before OnActivate and cleared
    // before OnClose, with OnUnload coming ahead of OnClose.
    module->OnClose = [&] { events.push_back(module->FActive ? "close(active)" : "close(inactive)"); };
    module->OnStart = [&] { events.push_back("start"); };
    module->DoStart();
    module->Activate();
    // Activation marks the current key as handled, which stops its dispatch to later objects.
    EXPECT_TRUE(app->FKeyHandled);
    module->TakeFocus();
    module->Deactivate();
    EXPECT_TRUE(module->Focused());  // deactivation leaves the focus where it is
    EXPECT_EQ(events, (std::vector<std::string>{"start", "load", "activate(active)", "unload", "close(inactive)"}));
}

TEST_F(ObjectsTest, MissingArchiveStopsActivation) {
    // Switches archive loading back on for this test, so the missing file matters.
    UseArchive = true;
    auto* module = Make<CountingModule>();
    module->FFileName = "/nonexistent/Kolvat.dat";
    bool activated = false;
    module->OnActivate = [&] { activated = true; };
    try {
        module->Activate();
        FAIL() << "activation went on without its archive";
    } catch (const EGameError& e) {
        EXPECT_STREQ(e.what(), "file \"/nonexistent/Kolvat.dat\" not loaded");
    }
    // The error leaves Activate before the flag is set or OnActivate runs, so a failed module
    // stays inactive.
    EXPECT_FALSE(module->FActive);
    EXPECT_FALSE(activated);
}

TEST_F(ObjectsTest, StacksKeepCreationOrderAndCheckIndices) {
    // Positions are taken relative to this count, so timers already in the stack do not matter.
    const int before = app->FTimers.Count();
    TTimer* t1 = Make<TTimer>(nullptr);
    TTimer* t2 = Make<TTimer>(nullptr);
    EXPECT_EQ(app->FTimers.Items(before)->FObject, t1);
    EXPECT_EQ(app->FTimers.Items(before + 1)->FObject, t2);
    EXPECT_EQ(t1->FStackItem, app->FTimers.Items(before));
    // With two timers added, this index equals the count, one past the last valid one.
    EXPECT_THROW(app->FTimers.Items(before + 2), ERangeError);
    EXPECT_THROW(app->FTimers.Items(-1), ERangeError);

    // A game object's redraw timer comes right after it; a module is its own module.
    auto* module = Make<CountingModule>();
    EXPECT_EQ(module->FModule, module);
    EXPECT_EQ(app->FTimers.Items(app->FTimers.Count() - 1)->FObject, module->FRedrawTimer.get());
    // With no module of its own, the redraw timer is not frozen when the game object's module goes
    // inactive.
    EXPECT_EQ(module->FRedrawTimer->FModule, nullptr);
    EXPECT_EQ(module->FRedrawTimer->FInterval, 2);
}

}  // namespace

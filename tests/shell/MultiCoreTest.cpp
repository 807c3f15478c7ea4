#include <string>
#include <vector>

#include "CoreFixture.h"

namespace {

using MultiCoreTest = CoreTest;

TEST_F(MultiCoreTest, StartUpMessages) {
    InstallGame(0);
    struct Case {
        const char* ini;  // nullptr: no Game.ini at all
        std::string message;
    } cases[] = {
        {nullptr, "file \"" + folder + "/Game.ini\" not found !"},
        {"[Game]\nLocalIndex=0\n", "LocalIndex=0, must be > 0"},
        {"[Game]\nLocalIndex=-3\n", "LocalIndex=-3, must be > 0"},
        {"[Game]\nLocalIndex=26\n", "LocalIndex must be less or equal 25, check INI file settings."},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(folder + "/Game.ini");
        if (c.ini) WriteIni(c.ini);
        EXPECT_EQ(StartCore(), c.message) << (c.ini ? c.ini : "no Game.ini");
        core.reset();
    }
    // A value that is not a number registers as terminal 1 (wire index 0).
    WriteIni("[Game]\nLocalIndex=first\n");
    ASSERT_EQ(StartCore(), "");
    auto terminal = emulator->Terminal(0);
    ASSERT_TRUE(terminal.has_value());
    EXPECT_TRUE(terminal->online);
}

TEST_F(MultiCoreTest, NoGameInstalledNamesTheFolder) {
    const std::string message = StartCore();
    EXPECT_NE(message.find("No game is installed"), std::string::npos) << message;
    EXPECT_NE(message.find(folder), std::string::npos) << message;
}

TEST_F(MultiCoreTest, OnlyGameSevenPresent) {
    InstallGame(7);
    ASSERT_EQ(StartCore(), "");
    EXPECT_EQ(core->ModuleCount(), 1);
    EXPECT_EQ(core->GameIds(0), 7);
    EXPECT_EQ(core->FileNames(0), "Yaskul.dat");
    EXPECT_EQ(core->Modules(1), nullptr);
    EXPECT_THROW(core->Modules(100), ERangeError);
    EXPECT_EQ(emulator->Terminal(0)->games, std::vector<uint8_t>{7});
    EXPECT_TRUE(Game(0)->FActive);
    EXPECT_TRUE(Game(0)->Focused());
    EXPECT_FALSE(Selector().FActive);
    EXPECT_EQ(Selector().FCount, 1);
    EXPECT_EQ(core->VersionBanner(), "Kalvero v2.0\r\r    Yaskul.dat  v1.0");
}

TEST_F(MultiCoreTest, GamesTwoAndFiveInIconOrder) {
    InstallGame(2);
    InstallGame(5);
    ASSERT_EQ(StartCore(), "");
    EXPECT_EQ(emulator->Terminal(0)->games, (std::vector<uint8_t>{2, 5}));
    EXPECT_EQ(Selector().Icon(0), Game(0)->GetIcon());
    EXPECT_EQ(Selector().IconGrey(1), Game(1)->GetIconGrey());
    EXPECT_EQ(Game(0)->Id(), 2);
    EXPECT_EQ(Game(1)->Id(), 5);

    Press('P');  // game 2 leaves for the selector
    ASSERT_TRUE(Selector().FActive);
    app->RunTicks(2);
    // Selected icon 0 coloured at x 256, icon 1 grey one pitch to the right.
    EXPECT_EQ(Pixel(256 + 60, 345 + 50), Rgb(FixtureGame::IconColour(2)));
    EXPECT_EQ(Pixel(256 + 139 + 60, 345 + 50), Rgb(FixtureGame::GreyColour(5)));

    Press(platform::VK_RIGHT);
    app->RunTicks(200);
    EXPECT_EQ(Pixel(256 + 60, 345 + 50), Rgb(FixtureGame::IconColour(5)));
    Press(platform::VK_DOWN);
    EXPECT_FALSE(Selector().FActive);
    EXPECT_TRUE(Game(1)->FActive);
    EXPECT_FALSE(Game(0)->FActive);
    EXPECT_TRUE(Game(1)->Focused());
}

TEST_F(MultiCoreTest, SelectorKeysAndScrollSteps) {
    for (int id : {0, 3, 8}) InstallGame(id);
    ASSERT_EQ(StartCore(), "");
    Press('P');
    ASSERT_TRUE(Selector().FActive);
    auto& sound = app->FSounds;
    const int bet = Selector().FBetSound;

    Press(platform::VK_LEFT);  // at the first game: nothing, no sound
    EXPECT_EQ(Selector().FSelected, 0);
    EXPECT_FALSE(sound->Item(bet).Playing());

    headless->InjectKey(platform::VK_RIGHT);
    headless->InjectKey(platform::VK_RIGHT);
    headless->InjectKey(platform::VK_RIGHT);  // beyond the last game: ignored
    app->ProcessMessages();
    EXPECT_EQ(Selector().FSelected, 2);
    EXPECT_EQ(Selector().FScrollTarget, -278);
    EXPECT_EQ(Selector().FScroll, 0);

    std::vector<int> steps;
    int previous = Selector().FScroll;
    for (int tick = 0; tick < 200 && Selector().FScrollTimer->FEnabled; ++tick) {
        app->RunTicks(1);
        steps.push_back(previous - Selector().FScroll);
        previous = Selector().FScroll;
    }
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 3), (std::vector<int>{18, 17, 16}));
    EXPECT_EQ(Selector().FScroll, -278);
    app->RunTicks(2);
    // KALVERO_FRAME_DIR=DIR keeps a picture of the selector for a reviewer to look at.
    if (const char* dir = std::getenv("KALVERO_FRAME_DIR")) headless->Screen().SaveFrame(std::string(dir) + "/selector.png");
    for (size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_GE(steps[i], 2) << i;
    EXPECT_LE(steps.back(), 2);  // the last move snaps onto the target

    // Re-entering keeps the selection with the strip at rest.
    Press(platform::VK_DOWN);
    EXPECT_TRUE(Game(2)->FActive);
    Press('P');
    EXPECT_EQ(Selector().FSelected, 2);
    EXPECT_EQ(Selector().FScroll, -278);
    EXPECT_FALSE(Selector().FScrollTimer->FEnabled);
}

TEST_F(MultiCoreTest, CreditInAndCashOutWhileTheSelectorShows) {
    InstallGame(1);
    ASSERT_EQ(StartCore(), "");
    app->FSounds->SetEnabled(false);  // as a game's demonstration leaves them
    Press('P');
    ASSERT_TRUE(Selector().FActive);
    EXPECT_TRUE(app->FSounds->FEnabled);
    app->RunTicks(2);

    emulator->InsertCredit(0, 150);
    ASSERT_TRUE(app->RunUntil([&] { return Selector().FMath->FCredit == 150; }, 300));
    EXPECT_TRUE(app->FSounds->Item(Selector().FCreditSound).Playing());

    emulator->CashOut(0);
    ASSERT_TRUE(app->RunUntil([&] { return Selector().FMath->FCredit == 0; }, 300));
    // The credit travels on into the next game through the shared record.
    emulator->InsertCredit(0, 40);
    ASSERT_TRUE(app->RunUntil([&] { return Selector().FMath->FCredit == 40; }, 300));
    Press(platform::VK_DOWN);
    EXPECT_EQ(Game(0)->FMath->FCredit, 40);

    // A cash-out with no credit pays nothing.
    Press('P');
    Selector().FMath->Payout();
    emulator->CashOut(0);
    app->RunTicks(100);
    EXPECT_EQ(Selector().FMath->FCredit, 0);
}

TEST_F(MultiCoreTest, MissingSelectorArchiveIsReportedFromTheKeyAndTheProgramGoesOn) {
    InstallGame(4);
    std::filesystem::remove(folder + "/Selector.dat");
    ASSERT_EQ(StartCore(), "");
    Press('P');
    ASSERT_FALSE(headless->MessageBoxes().empty());
    EXPECT_EQ(headless->MessageBoxes().back().text, "file \"Selector.dat\" not loaded");
    EXPECT_FALSE(Selector().FActive);
    EXPECT_FALSE(app->Terminated());
    EXPECT_EQ(app->RunTicks(5), 5);
}

TEST_F(MultiCoreTest, ControllerCommandsMinimiseAndEndWithoutGoodbye) {
    InstallGame(6);
    ASSERT_EQ(StartCore(), "");
    int closes = 0;
    const auto goodbye = app->OnClose;
    app->OnClose = [&] {
        ++closes;
        if (goodbye) goodbye();
    };
    emulator->SystemCommand(0, 0);
    ASSERT_TRUE(app->RunUntil([&] { return headless->MinimiseCount() == 1; }, 300));
    emulator->SystemCommand(0, 1);
    app->RunTicks(300);
    EXPECT_TRUE(app->Terminated());
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(exit_code.has_value());
}

}  // namespace

namespace {

using MultiCoreFailureTest = CoreTest;

// A game whose archive disappeared after start-up cannot be entered; the selector, left inactive with
// its pictures released but still holding the focus, must not paint from them on the next ticks.
TEST_F(MultiCoreFailureTest, GameArchiveGoneLeavesTheProgramRunning) {
    InstallGame(0);
    InstallGame(3);
    ASSERT_EQ(StartCore(), "");
    Press('P');
    ASSERT_TRUE(Selector().FActive);
    app->RunTicks(2);
    std::filesystem::remove(folder + "/Tabbun.dat");
    headless->InjectKey(platform::VK_RIGHT);  // leaves the screen to be redrawn
    headless->InjectKey(platform::VK_DOWN);
    app->ProcessMessages();
    ASSERT_FALSE(headless->MessageBoxes().empty());
    EXPECT_EQ(headless->MessageBoxes().back().text, "file \"Tabbun.dat\" not loaded");
    EXPECT_FALSE(Selector().FActive);
    EXPECT_EQ(app->RunTicks(5), 5);
    EXPECT_FALSE(exit_code.has_value()) << headless->MessageBoxes().back().text;
}

}  // namespace

namespace {

using MultiCoreQuitTest = CoreTest;

// Escape while the terminal is still looking for its controller: the goodbye is said at once, and
// the start-up must not register the terminal afterwards nor start a game.
TEST_F(MultiCoreQuitTest, EscapeDuringStartUpEndsItWithoutRegistering) {
    InstallGame(0);
    StartEmulator();
    headless->InjectKey(platform::VK_ESCAPE);
    ASSERT_EQ(StartCore(), "");
    EXPECT_TRUE(app->Terminated());
    const auto terminal = emulator->Terminal(0);
    EXPECT_FALSE(terminal.has_value() && terminal->online);
    EXPECT_EQ(core->Modules(0), nullptr);
}

}  // namespace

namespace {

// Escape while the controller is answering the registration: the goodbye goes out after it and
// the program ends, instead of mistaking the goodbye's answer for a refused registration.
TEST_F(MultiCoreQuitTest, EscapeDuringRegistrationIsNotAStartUpError) {
    InstallGame(0);
    StartEmulator();
    shell::TCoreOptions o;
    o.program_folder = folder;
    o.games = FixtureGames();
    o.create_io_manager = [this] {
        auto manager = std::make_unique<TIOManager>(nullptr, true, Settings());
        headless->InjectKey(platform::VK_ESCAPE);  // delivered by the registration's wait
        return manager;
    };
    std::string error;
    try {
        core = std::make_unique<shell::TMultiCore>(o);
    } catch (const std::exception& e) {
        error = e.what();
    }
    EXPECT_EQ(error, "");
    EXPECT_TRUE(app->Terminated());
    const auto terminal = emulator->Terminal(0);
    EXPECT_FALSE(terminal.has_value() && terminal->online);
}

}  // namespace

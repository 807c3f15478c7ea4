// The real games 0 and 6 in the core with their built archives: going from one to the other
// through the selector sets each one's display mode, both ways.
#include <filesystem>
#include <string>

#include "CoreFixture.h"
#include "platform/Platform.h"

namespace {

class GameSwitchTest : public CoreTest {
  protected:
    // Starts the core with the registry's own modules of games 0 and 6 and their archives.
    void StartRealGames() {
        for (const char* archive : {"Kolvat.dat", "Lurra.dat"})
            std::filesystem::copy_file(std::string(KALVERO_BIN_DIR) + "/" + archive, folder + "/" + archive);
        StartEmulator();
        shell::TCoreOptions o;
        o.program_folder = folder;
        o.games = shell::StandardGames();
        o.create_io_manager = [this] { return std::make_unique<TIOManager>(nullptr, true, Settings()); };
        core = std::make_unique<shell::TMultiCore>(o);
        app->RunTicks(2);
    }
    int Width() const { return headless->GetDisplay().Width(); }
    int Height() const { return headless->GetDisplay().Height(); }
};

TEST_F(GameSwitchTest, SelectorSwitchesBetween640And800) {
    StartRealGames();
    ASSERT_EQ(core->ModuleCount(), 2);
    ASSERT_TRUE(core->Modules(0)->FActive);
    EXPECT_EQ(Width(), 640);
    EXPECT_EQ(Height(), 480);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Press('P');  // game 0 leaves for the selector
        ASSERT_TRUE(Selector().FActive);
        EXPECT_EQ(Width(), 640);
        Press(platform::VK_RIGHT);
        app->RunTicks(200);
        Press(platform::VK_DOWN);
        ASSERT_TRUE(core->Modules(1)->FActive);
        EXPECT_EQ(Width(), 800);
        EXPECT_EQ(Height(), 600);
        app->RunTicks(10);
        EXPECT_EQ(headless->Screen().LastFrameWidth(), 800);

        Press('P');  // game 6 leaves for the selector
        ASSERT_TRUE(Selector().FActive);
        EXPECT_EQ(Width(), 640);
        EXPECT_EQ(Height(), 480);
        Press(platform::VK_LEFT);
        app->RunTicks(200);
        Press(platform::VK_DOWN);
        ASSERT_TRUE(core->Modules(0)->FActive);
        EXPECT_EQ(Width(), 640);
        EXPECT_EQ(Height(), 480);
    }
}

}  // namespace

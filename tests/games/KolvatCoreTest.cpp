// Game 0 in the real multi-game core: found by its archive, started first, left and entered again
// through the selector with its credit, bet and lines carried over.
#include <filesystem>

#include "../shell/CoreFixture.h"
#include "games/kolvat/Kolvat_GameApp.h"

namespace {

using KolvatCoreTest = CoreTest;

TEST_F(KolvatCoreTest, StartsFirstAndCarriesCreditBetAndLinesThroughTheSelector) {
    // The archive has to be in the folder before the core is built, because the module count is
    // checked straight after construction.
    std::filesystem::copy_file(std::string(KALVERO_BIN_DIR) + "/Kolvat.dat", folder + "/Kolvat.dat");
    StartEmulator();
    shell::TCoreOptions o;
    o.program_folder = folder;
    o.create_io_manager = [this] { return std::make_unique<TIOManager>(nullptr, true, Settings()); };
    core = std::make_unique<shell::TMultiCore>(o);
    ASSERT_EQ(core->ModuleCount(), 1);
    // The cast gives null if slot 0 holds another type of game, so the assertion below ends the
    // test before anything is read through the pointer.
    auto* game = dynamic_cast<Kolvat::TGameApplication*>(core->Modules(0));
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->FActive);
    EXPECT_EQ(game->FVersion, "2.0");
    EXPECT_EQ(core->VersionBanner(), "Kalvero v2.0\r\r    Kolvat.dat  v2.0");

    emulator->InsertCredit(0, 200);
    // The credit arrives while ticks run, so the test waits for it, up to the limit of 300, before
    // pressing keys.
    ASSERT_TRUE(app->RunUntil([&] { return game->Math().FCredit == 200; }, 300));
    Press('5');                 // nine lines
    Press(platform::VK_RIGHT);  // bet 2
    ASSERT_EQ(game->FLines, 9);
    ASSERT_EQ(game->FBet, 2);

    Press('P');
    ASSERT_TRUE(Selector().FActive);
    EXPECT_FALSE(game->FActive);
    EXPECT_EQ(Selector().FMath->FCredit, 200);
    // Money inserted while the selector is in front makes 200 + 50 = 250. The game must show that
    // sum on return, so merely keeping the 200 it was left with would fail.
    emulator->InsertCredit(0, 50);
    ASSERT_TRUE(app->RunUntil([&] { return Selector().FMath->FCredit == 250; }, 300));

    Press(platform::VK_DOWN);
    ASSERT_TRUE(game->FActive);
    EXPECT_EQ(game->Math().FCredit, 250);
    EXPECT_EQ(game->FLines, 9);
    EXPECT_EQ(game->FBet, 2);
    EXPECT_EQ(game->State(), slot::gsIdle);
}

}  // namespace

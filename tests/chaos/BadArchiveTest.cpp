// Game 0's archive damaged while the player is in the selector: truncated, corrupted, or short of
// an asset. Entering the game gives the archive's message, the program goes on, and the money
// stays: the controller's memory balances with the credit, and a cash-out pays it.
#include <filesystem>

#include "../archive/Fixtures.h"
#include "../shell/CoreFixture.h"
#include "ChaosFixture.h"
#include "pack/Pack.h"

namespace {

namespace fs = std::filesystem;

using BadArchiveTest = CoreTest;
using fixtures::ReadFile;
using fixtures::WriteFile;

// The archive written again with the asset at path replaced by bytes, or left out without them.
void ReplaceAsset(const std::string& archive, const std::string& path, const std::vector<uint8_t>& bytes = {}) {
    auto source = pack::OpenForTool(archive);
    pack::ArchiveWriter writer;
    for (const pack::ListedEntry& e : pack::ListArchive(*source)) {
        if (e.asset_path.empty()) continue;
        if (e.asset_path != path) {
            writer.Add(e.asset_path, pack::ReadAssetBytes(*source, *source->Find(e.type, e.name)));
        } else if (!bytes.empty()) {
            writer.Add(e.asset_path, bytes);
        }
    }
    source.reset();
    writer.Write(archive);
}

struct Damage {
    const char* what;
    std::function<void(const std::string&)> apply;
    const char* message;
};

TEST_F(BadArchiveTest, EnteringADamagedGameKeepsTheMoney) {
    const Damage damages[] = {
        {"truncated", [](const std::string& p) { auto b = ReadFile(p); b.resize(b.size() / 2); WriteFile(p, b); },
         "file \"Kolvat.dat\" not loaded"},
        {"corrupted at its start",
         [](const std::string& p) {
             auto b = ReadFile(p);
             for (size_t i = 0; i < 512 && i < b.size(); ++i) b[i] ^= 0x5A;
             WriteFile(p, b);
         },
         "file \"Kolvat.dat\" not loaded"},
        {"an asset corrupted",
         [](const std::string& p) { ReplaceAsset(p, "Kolvat\\Graphics\\MainBack.bmp", std::vector<uint8_t>(600, 0x5A)); },
         "Picture \"Kolvat\\Graphics\\MainBack.bmp\": File is not a Windows BMP file"},
        {"missing an asset", [](const std::string& p) { ReplaceAsset(p, "Kolvat\\Graphics\\MainBack.bmp"); },
         "Resource Kolvat_Graphics_MainBack_bmp not found"},
    };
    int tried = 0;
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        core.reset();
        const std::string archive = folder + "/Kolvat.dat";
        fs::copy_file(std::string(KALVERO_BIN_DIR) + "/Kolvat.dat", archive, fs::copy_options::overwrite_existing);
        ASSERT_EQ(StartCore(shell::StandardGames()), "");
        TGameModule& game = *core->Modules(0);
        ASSERT_TRUE(game.FActive);
        const size_t boxes = headless->MessageBoxes().size();
        emulator->InsertCredit(0, 500);
        TIOManager& link = *core->FIOManager;
        ASSERT_TRUE(app->RunUntil([&] { return emulator->Meters(0)[2] == 500; }, 500));
        Press('P');
        ASSERT_TRUE(Selector().FActive);
        d.apply(archive);
        Press(platform::VK_DOWN);
        app->RunTicks(5);
        ASSERT_GT(headless->MessageBoxes().size(), boxes);
        EXPECT_EQ(headless->MessageBoxes().back().text, d.message);
        EXPECT_FALSE(exit_code.has_value());
        // The money: in the controller, then paid out on the controller's request.
        ASSERT_TRUE(app->RunUntil([&] { return link.QueueCount() == 0 && link.Packet().FLinkState == psIdle; }, 500));
        EXPECT_EQ(emulator->Meters(0)[2], 500);
        EXPECT_EQ(controller::AccountingDifference(*emulator->Memory(0)), 0);
        emulator->CashOut(0);
        EXPECT_TRUE(app->RunUntil([&] { return emulator->Meters(0)[2] == 0; }, 500)) << "the cash-out";
        EXPECT_EQ(controller::AccountingDifference(*emulator->Memory(0)), 0);
        ++tried;
    }
    chaos::Report("bad archives: " + std::to_string(tried) + " damaged archives entered, credit lost 0");
}

}  // namespace

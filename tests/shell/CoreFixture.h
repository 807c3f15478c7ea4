// The multi-game core on the headless backend with a manual clock, talking to the controller
// emulator in the same process on 127.0.0.1, in a program folder of its own that holds fixture game
// archives, the real selector archive and Game.ini.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../archive/Fixtures.h"
#include "../link/LinkFixture.h"
#include "pack/ArchiveWriter.h"
#include "math/BaseMath.h"
#include "selector/Selector.h"
#include "shell/MultiCore.h"

// A small game module: two persistent icons in its archive, its own math, 'P' leaves to the selector.
class FixtureGame : public TGameModule {
public:
    FixtureGame(TIOManager* io, int32_t id) : id_(id) {
        FVersion = id == 7 ? "1.0" : "2.0";
        FMath = std::make_unique<TBaseMath>(this, io);
        icon_ = std::make_unique<TDXBitmap>(this);
        icon_->SetFileName("Fixture\\Graphics\\Icon.bmp");
        icon_->FPersistent = true;
        icon_grey_ = std::make_unique<TDXBitmap>(this);
        icon_grey_->SetFileName("Fixture\\Graphics\\IconGrey.bmp");
        icon_grey_->FPersistent = true;
        SetIcon(icon_.get());
        SetIconGrey(icon_grey_.get());
        OnStart = [this] {
            FMath->RecoverPendingWin();
            FMath->StoreVariables();
            Activate();
        };
        OnActivate = [this] {
            DXApplication->SetDisplayMode(640, 480);
            FMath->LoadVariables();
            FMath->AttachIO();
            TakeFocus();
            ++activations;
        };
    }
    void KeyDown(uint16_t key) override {
        if (key == 'P') {
            FMath->StoreVariables();
            Deactivate();
        }
    }
    int32_t Id() const { return id_; }
    // Colours of the fixture icons of a game: the coloured one bright, the grey one dark.
    static uint32_t IconColour(int32_t id) { return 0x2040F0u + static_cast<uint32_t>(id) * 0x000A00u; }
    static uint32_t GreyColour(int32_t id) { return 0x303030u + static_cast<uint32_t>(id) * 0x010101u; }

    std::unique_ptr<TBaseMath> FMath;
    int activations = 0;

private:
    int32_t id_;
    std::unique_ptr<TDXBitmap> icon_, icon_grey_;
};

class CoreTest : public LinkTest {
protected:
    static constexpr int icon_w = 125, icon_h = 100;

    void SetUp() override {
        LinkTest::SetUp();
        folder = ::testing::TempDir() + "kalvero-core-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        setenv("KALVERO_HOME", folder.c_str(), 1);
        // Archives are also looked for in the working folder: make it one that holds none.
        previous_folder = std::filesystem::current_path();
        std::filesystem::create_directories(folder + "/work");
        std::filesystem::current_path(folder + "/work");
        UseArchive = true;
        std::filesystem::copy_file(std::string(KALVERO_BIN_DIR) + "/Selector.dat", folder + "/Selector.dat");
        WriteIni("[Game]\nLocalIndex=1\n");
    }

    void TearDown() override {
        core.reset();
        LinkTest::TearDown();
        unsetenv("KALVERO_HOME");
        std::filesystem::current_path(previous_folder);
        std::filesystem::remove_all(folder);
    }

    void WriteIni(const std::string& text) { std::ofstream(folder + "/Game.ini") << text; }

    // Writes the archive of game id with its two icons.
    void InstallGame(int32_t id) {
        pack::ArchiveWriter writer;
        const uint32_t colour = FixtureGame::IconColour(id), grey = FixtureGame::GreyColour(id);
        writer.Add("Fixture\\Graphics\\Icon.bmp",
                   fixtures::Bmp24(icon_w, icon_h, [colour](int, int) { return colour; }));
        writer.Add("Fixture\\Graphics\\IconGrey.bmp",
                   fixtures::Bmp24(icon_w, icon_h, [grey](int, int) { return grey; }));
        writer.Write(folder + "/" + shell::StandardGames()[static_cast<size_t>(id)].file_name);
    }

    // The nine games, each built as a fixture module.
    std::vector<shell::TGameEntry> FixtureGames() {
        std::vector<shell::TGameEntry> games = shell::StandardGames();
        for (shell::TGameEntry& g : games) {
            const int32_t id = g.id;
            g.create = [id](TIOManager* io) { return std::make_unique<FixtureGame>(io, id); };
        }
        return games;
    }

    // Starts the emulator and the core on the fixture games, or on these; returns the start-up
    // error's message, or "" on success.
    std::string StartCore() { return StartCore(FixtureGames()); }
    std::string StartCore(std::vector<shell::TGameEntry> games) {
        if (!emulator) StartEmulator();
        shell::TCoreOptions o;
        o.program_folder = folder;
        o.games = std::move(games);
        o.create_io_manager = [this] {
            auto manager = std::make_unique<TIOManager>(nullptr, true, Settings());
            return manager;
        };
        try {
            core = std::make_unique<shell::TMultiCore>(o);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    // The start of a whole session: the active game is left for the selector and entered again,
    // the controller puts credit in and nine lines are played.
    void EnterAgainWithCredit(TGameModule& game, TBaseMath& m, int32_t credit) {
        Press('P');
        ASSERT_TRUE(Selector().FActive);
        Press(platform::VK_DOWN);
        ASSERT_TRUE(game.FActive);
        emulator->InsertCredit(0, credit);
        ASSERT_TRUE(app->RunUntil([&] { return m.FCredit == credit; }, 300));
        Press('5');
    }

    // The controller pays out the credit of the game whose mathematics is m; once the core's link
    // has sent what it queued, the controller's memory must balance. Returns the amount paid.
    int32_t CashOutBalanced(TBaseMath& m) {
        const int32_t credit = m.FCredit;
        emulator->CashOut(0);
        EXPECT_TRUE(app->RunUntil([&] { return m.FCredit == 0; }, 500)) << "the cash-out";
        TIOManager& link = *core->FIOManager;
        EXPECT_TRUE(
            app->RunUntil([&] { return link.QueueCount() == 0 && link.Packet().FLinkState == psIdle; }, 500));
        const std::vector<uint8_t>* memory = emulator->Memory(0);
        EXPECT_NE(memory, nullptr);
        if (memory) {
            EXPECT_EQ(controller::AccountingDifference(*memory), 0);
        }
        return credit;
    }

    FixtureGame* Game(int32_t index) { return static_cast<FixtureGame*>(core->Modules(index)); }
    TSelector& Selector() { return *core->FSelector; }
    uint32_t Pixel(int x, int y) { return headless->Screen().FramePixel(x, y); }
    // Colour values of the back buffer are 0xRRGGBB; the fixtures are written 0xBBGGRR.
    static uint32_t Rgb(uint32_t bgr) {
        return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
    }
    void Press(uint16_t key) {
        headless->InjectKey(key);
        app->ProcessMessages();
    }

    std::string folder;
    std::filesystem::path previous_folder;
    std::unique_ptr<shell::TMultiCore> core;
};

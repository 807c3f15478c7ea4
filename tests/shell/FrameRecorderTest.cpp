#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "../engine/EngineFixture.h"
#include "shell/FrameRecorder.h"

namespace {

using FrameRecorderTest = EngineTest;

// An unattended run saves a frame every N ticks for as long as it runs; with a limit only the
// newest frames stay, so the folder stops growing.
TEST_F(FrameRecorderTest, KeepsOnlyTheNewestFrames) {
    const std::string folder = ::testing::TempDir() + "kalvero-frames-" + std::to_string(getpid());
    std::filesystem::remove_all(folder);
    app->SetDisplayMode(640, 480);
    TTimer* painter = Make<TTimer>(nullptr);
    painter->OnTimer = [&](TTimer*) { app->Flip(); };
    painter->SetEnabled(true);
    {
        shell::FrameRecorder recorder(headless->Screen(), folder, 2, 3);
        app->RunTicks(20);
        EXPECT_EQ(recorder.Saved(), 10);
    }
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    EXPECT_EQ(names, (std::set<std::string>{"frame-00000016.png", "frame-00000018.png", "frame-00000020.png"}));
    std::filesystem::remove_all(folder);
}

TEST_F(FrameRecorderTest, ASessionThatSavedNothingLeavesNoFolder) {
    const std::string folder = ::testing::TempDir() + "kalvero-frames-none-" + std::to_string(getpid());
    std::filesystem::remove_all(folder);
    { shell::FrameRecorder recorder(headless->Screen(), folder, 2); }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace

/*
 * Runs the built kalvero program as a child process and checks how it ends when it cannot start.
 * Each test makes its own folder, hands it to the program as its home, and then compares the exit
 * status and the collected output with what a user should see. The process id in the folder name
 * keeps test runs at the same time apart.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

// Runs the terminal program headless with KALVERO_HOME at folder; bounded by timeout(1).
Outcome RunProgram(const std::string& folder, const std::string& args) {
    // stderr is folded into stdout because popen passes on only the latter, and the messages may
    // go to either. The arguments stay unquoted so that the shell splits them.
    const std::string cmd = "KALVERO_HOME='" + folder + "' timeout 20 " + std::string(KALVERO_BIN_DIR) +
                            "/kalvero " + args + " 2>&1";
    Outcome out;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) out.output += buffer.data();
    const int rc = pclose(pipe);
    // A run cut off by timeout(1) shows as 124, while a shell ended by a signal leaves -1, so
    // neither can pass for the expected 1.
    out.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return out;
}

TEST(ProgramTest, StartUpFailureEndsWithStatusOneAndItsMessage) {
    const std::string folder = ::testing::TempDir() + "kalvero-program-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    const Outcome out = RunProgram(folder, "--headless");
    EXPECT_EQ(out.status, 1) << out.output;
    EXPECT_NE(out.output.find("[Game] Critical error:\nNo game is installed"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find(folder), std::string::npos) << out.output;
    std::filesystem::remove_all(folder);
}

TEST(ProgramTest, BadKeyScriptIsACriticalError) {
    const std::string folder = ::testing::TempDir() + "kalvero-program-keys-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the script is on disk before the
    // program starts.
    std::ofstream(folder + "/keys.txt") << "10 Sideways\n";
    const Outcome out = RunProgram(folder, "--headless --keys " + folder + "/keys.txt");
    EXPECT_EQ(out.status, 1) << out.output;
    EXPECT_NE(out.output.find("key script line 1: unknown key \"Sideways\""), std::string::npos) << out.output;
    std::filesystem::remove_all(folder);
}

}  // namespace

/*
 * Checks the start-up helpers without building the core: reading the terminal index from Game.ini,
 * composing the version banner, recognising the argument that asks for it, and parsing key
 * scripts. The ini and key script tests write real files or FIFOs under the test temp folder,
 * named with the process id, and remove them at the end. Refusals arrive as EGameError, so these
 * tests compare the exception text as well as the returned values.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Errors.h"
#include "shell/KeyScript.h"
#include "shell/Startup.h"

namespace {

// A folder of this process's own, so that two test runs at once do not share the file.
std::string TempFolder() {
    const std::string dir = ::testing::TempDir() + "kalvero_startup-" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    return dir;
}

// Turns a refusal into its text, and an accepted file into an empty string. Any other exception
// type passes through and fails the calling test.
std::string MessageOf(const std::string& ini_path) {
    try {
        shell::ReadLocalIndex(ini_path);
    } catch (const EGameError& e) {
        return e.what();
    }
    return "";
}

TEST(StartupTest, LocalIndexRulesAndMessages) {
    const std::string dir = TempFolder();
    const std::string ini = shell::GameIniPath(dir);
    EXPECT_EQ(ini, dir + "/Game.ini");
    EXPECT_EQ(shell::GameIniPath("/"), "/Game.ini");

    // The result is ignored because the file is normally absent already; a leftover one would hide
    // the not-found case.
    std::remove(ini.c_str());
    EXPECT_EQ(MessageOf(ini), "file \"" + ini + "\" not found !");

    struct Case {
        const char* text;
        int index;             // expected value when accepted
        const char* message;   // expected message when refused
    } cases[] = {
        {"[Game]\nLocalIndex=3\n", 3, ""},
        {"[Game]\nLocalIndex=0\n", 0, "LocalIndex=0, must be > 0"},
        {"[Game]\nLocalIndex=-3\n", 0, "LocalIndex=-3, must be > 0"},
        {"[Game]\nLocalIndex=abc\n", 1, ""},
        {"[Game]\n", 1, ""},
        {"[Other]\nLocalIndex=9\n", 1, ""},
        {"[Game]\nLocalIndex=26\n", 26, ""},  // the controller link refuses it, not the core
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // it is read. Opening it truncates the previous case's content.
        std::ofstream(ini) << c.text;
        // An empty message marks an accepted case; for a refused one the index column is not
        // looked at.
        if (*c.message) {
            EXPECT_EQ(MessageOf(ini), c.message) << c.text;
        } else {
            EXPECT_EQ(shell::ReadLocalIndex(ini), c.index) << c.text;
        }
    }
    // Not a whole number still means 1, with a warning that names the value.
    std::ofstream(ini) << "[Game]\nLocalIndex=seven\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(shell::ReadLocalIndex(ini), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("LocalIndex \"seven\" is not a whole number"),
              std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(StartupTest, BannerLinesEndInALoneCarriageReturn) {
    // Two carriage returns follow the title, a single one separates the games, and none follows
    // the last.
    EXPECT_EQ(shell::VersionBanner({{"Kolvat.dat", "2.0"}, {"Yaskul.dat", "1.0"}}),
              "Kalvero v2.0\r\r    Kolvat.dat  v2.0\r    Yaskul.dat  v1.0");
    EXPECT_EQ(shell::VersionBanner({{"Yaskul.dat", "1.0"}}), "Kalvero v2.0\r\r    Yaskul.dat  v1.0");
}

TEST(StartupTest, BannerOnlyForAnExactFirstArgument) {
    struct Case {
        std::vector<const char*> args;
        bool banner;
    } cases[] = {{{"kalvero", "version"}, true},
                 {{"kalvero", "version", "--window"}, true},
                 {{"kalvero", "Version"}, false},
                 {{"kalvero", "--window", "version"}, false},
                 {{"kalvero"}, false}};
    for (const Case& c : cases) {
        // The vector has no null pointer after its last argument, unlike a real argv, so the
        // callee must rely on the count.
        EXPECT_EQ(shell::WantsVersionBanner(static_cast<int>(c.args.size()), c.args.data()), c.banner)
            << c.args.size();
    }
}

TEST(KeyScriptTest, ParsesNamesModifiersAndCodes) {
    // The result is ordered by tick, not by position in the text: Escape is written first at 300
    // and expected last. Names ignore case, so "ctrl+shift+j" gives key 'J' with shift 5, while a
    // bare 65 is taken as the key code itself.
    const auto keys = shell::ParseKeyScript(
        "# a session\n\n300 Escape\n100 down\n150 Alt+Enter   # full screen\n200 ctrl+shift+j\n250 65\n120 F1\n");
    // Must be fatal, since the loop below indexes the six expected entries by the parsed size.
    ASSERT_EQ(keys.size(), 6u);
    struct Expect {
        uint64_t tick;
        uint16_t key, shift;
    } expected[] = {{100, 40, 0}, {120, 112, 0}, {150, 13, 2}, {200, 'J', 5}, {250, 65, 0}, {300, 27, 0}};
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].tick, expected[i].tick) << i;
        EXPECT_EQ(keys[i].key, expected[i].key) << i;
        EXPECT_EQ(keys[i].shift, expected[i].shift) << i;
    }
}

TEST(KeyScriptTest, FaultsNameTheirLine) {
    // The last entry is a valid key followed by an overlong remark, so the length limit counts
    // comment text too.
    const std::string bad[] = {"10\n",
                               "x Down\n",
                               "10 Sideways\n",
                               "10 Hyper+Down\n",
                               "10 Down Up\n",
                               "20 F99999999999\n",
                               "20 F13\n",
                               "20 99999999999\n",
                               "9999999999999 Down\n",
                               "10 Down #" + std::string(shell::max_key_script_line, 'x') + "\n"};
    for (const std::string& text : bad) {
        try {
            shell::ParseKeyScript("# ok\n" + text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const EGameError& e) {
            EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
        }
    }
}

TEST(KeyScriptTest, OnlyABoundedRegularFileIsRead) {
    // A device never ends and a FIFO without a writer would block: both are refused at once.
    const std::string fifo = ::testing::TempDir() + "kalvero-keys-fifo-" + std::to_string(getpid());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/dev/zero"), fifo}) {
        try {
            shell::LoadKeyScript(path);
            ADD_FAILURE() << "read " << path;
        } catch (const EGameError& e) {
            EXPECT_NE(std::string(e.what()).find("is not a regular file"), std::string::npos) << e.what();
        }
    }
    std::remove(fifo.c_str());
}

}  // namespace

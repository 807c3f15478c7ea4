/*
 * Checks how settings are read from an INI file, how a program's path leads to its data and
 * configuration folders, and how SDL key codes and modifiers are translated. The INI tests write
 * real text to disk, open it through the reader and compare lookups with a default that stands in
 * for anything unusable. The folder test builds a small directory tree and asks only about paths
 * inside it. Each test cleans up what it wrote on disk once its checks are done.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/IniFile.h"
#include "platform/Platform.h"
#include "platform/sdl/SdlKeys.h"

namespace {

// Each call overwrites the same file, so finish with one text before writing the next. The stream
// is a temporary: it is flushed and closed at the end of its statement, before the path is
// returned.
std::string WriteIni(const std::string& text) {
    const std::string path = ::testing::TempDir() + "/kalvero_ini_test.ini";
    std::ofstream(path) << text;
    return path;
}

TEST(IniFileTest, IntegersAreWholeNumbersOrTheDefault) {
    const std::string path = WriteIni(
        "[Game]\nLocalIndex=7\nLeadingZero=010\nNegative=-3\nWord=abc\nTrailing=12abc\nHex=0x10\nEmpty=\n[link]\nport = 6002\n");
    platform::IniFile ini(path);
    ASSERT_TRUE(ini.Loaded());
    struct Case {
        const char* section;
        const char* key;
        // The default passed below is 1, a value no key in the text holds, so 1 here means the
        // entry was missing, empty or not wholly a number. "010" is decimal 10, not octal 8, while
        // "0x10" is 16. Section and key names match in any case.
        long expected;
    } cases[] = {{"Game", "LocalIndex", 7}, {"game", "localindex", 7}, {"Game", "LeadingZero", 10}, {"Game", "Negative", -3},
                 {"Game", "Word", 1},       {"Game", "Trailing", 1},    {"Game", "Hex", 16},
                 {"Game", "Empty", 1},      {"Game", "Missing", 1},     {"Link", "Port", 6002}};
    for (const Case& c : cases) EXPECT_EQ(ini.GetInteger(c.section, c.key, 1), c.expected) << c.key;
    EXPECT_EQ(ini.GetString("Link", "Missing", "dflt"), "dflt");
    std::remove(path.c_str());
}

TEST(IniFileTest, ALineTheReaderCannotHoldWholeIsRefused) {
    // The library would cut the comment and read its tail as "LocalIndex=7".
    const std::string comment = "; " + std::string(192, 'c') + "LocalIndex=7";
    struct Case {
        // In the last text the digits alone fill max_bytes; the section line, key and line end add
        // 19 bytes.
        std::string text;
        const char* message;
    } cases[] = {
        {"[Game]\n" + comment + "\n", "line 2: longer than 197 characters"},
        {"[Game]\r\nLocalIndex=" + std::string(300, '1') + "\r\n", "line 2: longer than 197 characters"},
        {"[Game]\nLocalIndex=" + std::string(platform::IniFile::max_bytes, '1') + "\n", "larger than"},
    };
    for (const Case& c : cases) {
        const std::string path = WriteIni(c.text);
        try {
            platform::IniFile ini(path);
            ADD_FAILURE() << "read: " << c.message;
        } catch (const platform::IniError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        std::remove(path.c_str());
    }
    // Exactly 197 characters is still accepted, and the following line keeps its own meaning: 3,
    // not the default 1.
    const std::string path = WriteIni("[Game]\n" + std::string(197, ';') + "\nLocalIndex=3\n");
    EXPECT_EQ(platform::IniFile(path).GetInteger("Game", "LocalIndex", 1), 3);  // the longest line held
    std::remove(path.c_str());
}

TEST(IniFileTest, MissingFileIsNotLoaded) {
    platform::IniFile ini("/nonexistent/Game.ini");
    EXPECT_FALSE(ini.Loaded());
    EXPECT_EQ(ini.GetInteger("Game", "LocalIndex", 1), 1);
}

// Where an installed program, a program in an unpacked package, one under another prefix and one in
// a build folder find their shared files and their Game.ini; KALVERO_HOME names the Game.ini folder.
TEST(IniFileTest, InstalledProgramFindsItsSharedFilesAndConfiguration) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / ("kalvero-layout-" + std::to_string(getpid()));
    // Only data folders are created, no programs. build/share lacks a kalvero folder, so build/bin
    // does not count as an installation and keeps its Game.ini beside the program.
    for (const char* data : {"usr/share/kalvero", "opt/kalvero/share/kalvero", "build/share"}) {
        fs::create_directories(root / data);
    }
    const std::string r = root.string();
    struct Case {
        // An empty home means no override; an empty data means no shared folder is found.
        std::string program, home, data, ini;
    } cases[] = {
        {r + "/usr/bin/kalvero", "", r + "/usr/share/kalvero", r + "/etc/kalvero"},
        {r + "/usr/bin/kalvero", r + "/custom//", r + "/usr/share/kalvero", r + "/custom"},
        {r + "/opt/kalvero/bin/kalvero", "", r + "/opt/kalvero/share/kalvero",
         r + "/opt/kalvero/etc/kalvero"},
        {r + "/build/bin/kalvero", "", "", r + "/build/bin"},
        {r + "/usr/games/kalvero", "", "", r + "/usr/games"},  // usr/share/kalvero is there, but no bin
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::InstalledDataFolder(c.program), c.data) << c.program;
        EXPECT_EQ(platform::GameIniFolder(c.program, c.home), c.ini) << c.program << " home " << c.home;
    }
    fs::remove_all(root);
}

TEST(SdlKeysTest, PanelKeysMapToVirtualKeyCodes) {
    EXPECT_EQ(platform::VirtualKeyFromSdl(SDLK_RETURN), 13);
    EXPECT_EQ(platform::VirtualKeyFromSdl(SDLK_ESCAPE), 27);
    EXPECT_EQ(platform::VirtualKeyFromSdl(SDLK_LEFT), 37);
    EXPECT_EQ(platform::VirtualKeyFromSdl(SDLK_UP), 38);
    EXPECT_EQ(platform::VirtualKeyFromSdl(SDLK_RIGHT), 39);
    EXPECT_EQ(platform::VirtualKeyFromSdl(SDLK_DOWN), 40);
    EXPECT_EQ(platform::VirtualKeyFromSdl(SDLK_0), 48);
    EXPECT_EQ(platform::VirtualKeyFromSdl(SDLK_9), 57);
    // SDL gives letters their lowercase code, 97 for a, so they must move to 65..90; digits keep
    // their value.
    EXPECT_EQ(platform::VirtualKeyFromSdl(SDLK_a), 65);
    EXPECT_EQ(platform::VirtualKeyFromSdl(SDLK_z), 90);
    EXPECT_EQ(platform::ShiftFromSdl(KMOD_LALT), platform::ssAlt);
    EXPECT_EQ(platform::ShiftFromSdl(KMOD_RALT | KMOD_LCTRL), platform::ssAlt | platform::ssCtrl);
}

}  // namespace

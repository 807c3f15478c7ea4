// Section "Link" of Game.ini.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/Errors.h"
#include "link/LinkSettings.h"

namespace {

// Writes small ini files and checks what udplink::ReadLinkSettings makes of them, from defaults
// and number formats to values it has to refuse. The tests pass their text to WriteIni, read the
// path it returns and then remove the file. The file name varies only with the process id, so
// calls within one process share one path and a file has to be read before the next is written.
std::string WriteIni(const std::string& text) {
    const std::string path = ::testing::TempDir() + "kalvero-link-" + std::to_string(getpid()) + ".ini";
    std::ofstream(path) << text;
    return path;
}

TEST(LinkSettings, DefaultsWhenFileSectionOrKeysAreMissing) {
    for (const std::string text : {"", "[Game]\nLocalIndex=3\n", "[Link]\n"}) {
        const std::string path = WriteIni(text);
        const udplink::TLinkSettings s = udplink::ReadLinkSettings(path);
        std::remove(path.c_str());
        EXPECT_EQ(s.controller_address, "255.255.255.255");
        EXPECT_EQ(s.controller_port, 6002);
        EXPECT_EQ(s.destination_port, udplink::TDestinationPort::Random);
        EXPECT_EQ(s.constants.checksum_addend, udplink::TLinkConstants{}.checksum_addend);
    }
    // A path that cannot be opened gives the defaults, not an exception.
    EXPECT_EQ(udplink::ReadLinkSettings("/nonexistent/Game.ini").controller_port, 6002);
}

TEST(LinkSettings, EveryKeyIsRead) {
    // The section and the address key are in lower case here, with blanks around the equals sign:
    // names match in any case and the value is trimmed. Numbers may be decimal or 0x hexadecimal.
    const std::string path = WriteIni(
        "[Game]\nLocalIndex=2\n[link]\ncontrolleraddress = "
        "127.0.0.1\nControllerPort=7000\nChecksumAddend=0x10\n"
        "ChecksumMask=65535\nScrambleA=0\nScrambleC=0xff\nDestinationPort=Header\n");
    const udplink::TLinkSettings s = udplink::ReadLinkSettings(path);
    std::remove(path.c_str());
    EXPECT_EQ(s.controller_address, "127.0.0.1");
    EXPECT_EQ(s.controller_port, 7000);
    EXPECT_EQ(s.constants.checksum_addend, 0x10);
    EXPECT_EQ(s.constants.checksum_mask, 0xFFFF);
    EXPECT_EQ(s.constants.scramble_a, 0);
    EXPECT_EQ(s.constants.scramble_c, 0xFF);
    EXPECT_EQ(s.destination_port, udplink::TDestinationPort::Header);
}

TEST(LinkSettings, LeadingZerosStayDecimal) {
    // As octal, 06002 would be 3074 and 061 would be 49, and 009 would not be a number at all.
    const std::string path = WriteIni("[Link]\nControllerPort=06002\nScrambleA=061\nScrambleC=009\n");
    const udplink::TLinkSettings s = udplink::ReadLinkSettings(path);
    std::remove(path.c_str());
    EXPECT_EQ(s.controller_port, 6002);
    EXPECT_EQ(s.constants.scramble_a, 61);
    EXPECT_EQ(s.constants.scramble_c, 9);
}

TEST(LinkSettings, InvalidValuesNameTheirKey) {
    // Pairs of a line and the key its error message has to contain. 65536 and 0x10000 are one past
    // 16 bits and 256 is one past 8 bits. An empty value is an error, although a missing key takes
    // its default.
    const char* bad[][2] = {
        {"ControllerAddress=controller.local", "ControllerAddress"},
        {"ControllerAddress=256.1.1.1", "ControllerAddress"},
        {"ControllerPort=0", "ControllerPort"},
        {"ControllerPort=65536", "ControllerPort"},
        {"ControllerPort=60x", "ControllerPort"},
        {"ChecksumAddend=-1", "ChecksumAddend"},
        {"ChecksumMask=0x10000", "ChecksumMask"},
        {"ScrambleA=256", "ScrambleA"},
        {"ScrambleC=", "ScrambleC"},
        {"DestinationPort=any", "DestinationPort"},
    };
    for (const auto& [line, key] : bad) {
        const std::string path = WriteIni(std::string("[Link]\n") + line + "\n");
        try {
            udplink::ReadLinkSettings(path);
            ADD_FAILURE() << line << " was accepted";
        } catch (const EGameError& e) {
            EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
        }
        std::remove(path.c_str());
    }
}

}  // namespace

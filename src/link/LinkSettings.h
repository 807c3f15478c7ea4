// Settings of the controller link, read from section "Link" of Game.ini. Every key is optional; the
// defaults are the values the terminal and the controller emulator use unless told otherwise.
#pragma once

#include <cstdint>
#include <string>

namespace platform {
class IniFile;
}

namespace udplink {

// Constants of the datagram checksum and scramble; both ends of the link must use the same.
struct TLinkConstants {
    // Added, as a 16-bit number, with every byte to the 16-bit running sum. The default is below
    // 0x100 so that a peer which keeps the addend in 8 bits computes the same checksum.
    uint16_t checksum_addend = 0x00D3;
    uint16_t checksum_mask = 0xA5C3;    // XORed onto the final sum
    uint8_t scramble_a = 0x3D;          // per-byte addend A
    uint8_t scramble_c = 0x6B;          // per-position multiplier C
};

// Which UDP port a datagram is sent to.
enum class TDestinationPort {
    Random,  // a port drawn at random for every datagram (the controller listens on every port)
    Header,  // the port written in the datagram's header (a controller that listens on one port)
};

struct TLinkSettings {
    // Where discovery sends its hello; the controller's answer then fixes the address and port.
    std::string controller_address = "255.255.255.255";
    uint16_t controller_port = 6002;
    TLinkConstants constants;
    TDestinationPort destination_port = TDestinationPort::Random;
};

// Reads section "Link" of the INI file at path (keys ControllerAddress, ControllerPort,
// ChecksumAddend, ChecksumMask, ScrambleA, ScrambleC, DestinationPort; names without regard to
// case; numbers decimal or 0x-hexadecimal). A missing file, section or key keeps the default.
// Raises EGameError naming the file, the key and the accepted values when a value is not valid.
TLinkSettings ReadLinkSettings(const std::string& ini_path);
// The same from an INI file already read (the shell reads Game.ini once); errors name file_name.
TLinkSettings ReadLinkSettings(const platform::IniFile& ini, const std::string& file_name = "Game.ini");

}  // namespace udplink

/*
 * Builds the link settings from the defaults and replaces one field for each key that is present,
 * once its text is trimmed and checked. The first value that fails goes to Invalid, which throws,
 * so a caller gets complete settings or none.
 */
#include "link/LinkSettings.h"

#include <strings.h>


#include "engine/Errors.h"
#include "platform/IniFile.h"
#include "platform/UdpSocket.h"

namespace udplink {

namespace {

constexpr const char* section = "Link";

// Removes spaces and tabs at both ends only; a text of nothing else becomes empty.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Marked noreturn because callers go on as if the value were valid after calling it.
[[noreturn]] void Invalid(const std::string& file, const char* key, const std::string& value,
                          const std::string& accepted) {
    throw EGameError(file + ", section Link: " + std::string(key) + " = \"" + value + "\" is not valid (" +
                     accepted + ")");
}

unsigned long Number(const std::string& file, const char* key, const std::string& value, unsigned long min,
                     unsigned long max) {
    const std::string accepted = "a number from " + std::to_string(min) + " to " + std::to_string(max);
    long n = 0;
    // Signs are refused before parsing, so +5 is invalid too. The order matters: n is compared
    // only once parsing has succeeded, and the lower limit is tested before the cast to unsigned.
    if (value.empty() || value[0] == '-' || value[0] == '+' || !platform::ParseWholeNumber(value, n) ||
        n < static_cast<long>(min) || static_cast<unsigned long>(n) > max) {
        Invalid(file, key, value, accepted);
    }
    return static_cast<unsigned long>(n);
}

// Calls read(value) when the key is present.
template <class F>
void IfPresent(const platform::IniFile& ini, const char* key, F read) {
    // An absent key keeps its default, but a key with a blank value is passed on as an empty
    // string, which Number refuses.
    if (ini.Has(section, key)) read(Trimmed(ini.GetString(section, key, "")));
}

}  // namespace

TLinkSettings ReadLinkSettings(const platform::IniFile& ini, const std::string& file_name) {
    TLinkSettings s;
    IfPresent(ini, "ControllerAddress", [&](const std::string& v) {
        if (!platform::IsIpv4Address(v)) Invalid(file_name, "ControllerAddress", v, "a dotted IPv4 address");
        s.controller_address = v;
    });
    IfPresent(ini, "ControllerPort", [&](const std::string& v) {
        // The range makes the cast lossless: 70000 raises instead of turning into port 4464.
        s.controller_port = static_cast<uint16_t>(Number(file_name, "ControllerPort", v, 1, 65535));
    });
    IfPresent(ini, "ChecksumAddend", [&](const std::string& v) {
        s.constants.checksum_addend =
            static_cast<uint16_t>(Number(file_name, "ChecksumAddend", v, 0, 0xFFFF));
    });
    IfPresent(ini, "ChecksumMask", [&](const std::string& v) {
        s.constants.checksum_mask = static_cast<uint16_t>(Number(file_name, "ChecksumMask", v, 0, 0xFFFF));
    });
    IfPresent(ini, "ScrambleA", [&](const std::string& v) {
        // Limited to one byte: 256 raises instead of wrapping to 0.
        s.constants.scramble_a = static_cast<uint8_t>(Number(file_name, "ScrambleA", v, 0, 0xFF));
    });
    IfPresent(ini, "ScrambleC", [&](const std::string& v) {
        s.constants.scramble_c = static_cast<uint8_t>(Number(file_name, "ScrambleC", v, 0, 0xFF));
    });
    IfPresent(ini, "DestinationPort", [&](const std::string& v) {
        // strcasecmp gives 0 for equal texts, so Random and RANDOM are accepted as well.
        if (strcasecmp(v.c_str(), "random") == 0) {
            s.destination_port = TDestinationPort::Random;
        } else if (strcasecmp(v.c_str(), "header") == 0) {
            s.destination_port = TDestinationPort::Header;
        } else {
            Invalid(file_name, "DestinationPort", v, "random or header");
        }
    });
    return s;
}

// The path also serves as the file name in error messages.
TLinkSettings ReadLinkSettings(const std::string& ini_path) {
    return ReadLinkSettings(platform::IniFile(ini_path), ini_path);
}

}  // namespace udplink

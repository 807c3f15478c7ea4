#include "link/LinkSettings.h"

#include <ini.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <strings.h>

#include "engine/Errors.h"
#include "platform/UdpSocket.h"

namespace link {

namespace {

std::string Trimmed(const char* value) {
    std::string s(value);
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

[[noreturn]] void Invalid(const char* key, const std::string& value, const std::string& accepted) {
    throw EGameError("Game.ini, section Link: " + std::string(key) + " = \"" + value + "\" is not valid (" +
                     accepted + ")");
}

unsigned long Number(const char* key, const std::string& value, unsigned long min, unsigned long max) {
    const std::string accepted = "a number from " + std::to_string(min) + " to " + std::to_string(max);
    if (value.empty() || value[0] == '-' || value[0] == '+') Invalid(key, value, accepted);
    errno = 0;
    char* end = nullptr;
    const unsigned long n = std::strtoul(value.c_str(), &end, 0);
    if (errno != 0 || *end != '\0' || n < min || n > max) Invalid(key, value, accepted);
    return n;
}

struct Reader {
    TLinkSettings settings;
    std::string error;
};

int OnValue(void* user, const char* section, const char* name, const char* raw) {
    auto* reader = static_cast<Reader*>(user);
    if (strcasecmp(section, "Link") != 0) return 1;
    const std::string value = Trimmed(raw);
    TLinkSettings& s = reader->settings;
    try {
        if (strcasecmp(name, "ControllerAddress") == 0) {
            if (!platform::IsIpv4Address(value)) Invalid(name, value, "a dotted IPv4 address");
            s.controller_address = value;
        } else if (strcasecmp(name, "ControllerPort") == 0) {
            s.controller_port = static_cast<uint16_t>(Number(name, value, 1, 65535));
        } else if (strcasecmp(name, "ChecksumAddend") == 0) {
            s.constants.checksum_addend = static_cast<uint16_t>(Number(name, value, 0, 0xFFFF));
        } else if (strcasecmp(name, "ChecksumMask") == 0) {
            s.constants.checksum_mask = static_cast<uint16_t>(Number(name, value, 0, 0xFFFF));
        } else if (strcasecmp(name, "ScrambleA") == 0) {
            s.constants.scramble_a = static_cast<uint8_t>(Number(name, value, 0, 0xFF));
        } else if (strcasecmp(name, "ScrambleC") == 0) {
            s.constants.scramble_c = static_cast<uint8_t>(Number(name, value, 0, 0xFF));
        } else if (strcasecmp(name, "DestinationPort") == 0) {
            if (strcasecmp(value.c_str(), "random") == 0) {
                s.destination_port = TDestinationPort::Random;
            } else if (strcasecmp(value.c_str(), "header") == 0) {
                s.destination_port = TDestinationPort::Header;
            } else {
                Invalid(name, value, "random or header");
            }
        }
    } catch (const EGameError& e) {
        if (reader->error.empty()) reader->error = e.what();
    }
    return 1;
}

}  // namespace

TLinkSettings ParseLinkSettings(const std::string& ini_text) {
    Reader reader;
    ini_parse_string(ini_text.c_str(), OnValue, &reader);
    if (!reader.error.empty()) throw EGameError(reader.error);
    return reader.settings;
}

TLinkSettings ReadLinkSettings(const std::string& ini_path) {
    std::ifstream in(ini_path, std::ios::binary);
    if (!in) return TLinkSettings{};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseLinkSettings(text.str());
}

}  // namespace link

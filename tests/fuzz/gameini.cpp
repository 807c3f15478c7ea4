// Game.ini with its Link settings: any file either gives settings or raises the documented errors.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "FuzzInput.h"
#include "engine/Errors.h"
#include "link/LinkSettings.h"
#include "platform/IniFile.h"
#include "shell/Startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once per process; the process id keeps parallel runs from overwriting each other's
    // file.
    static const std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        return std::string(tmp && *tmp ? tmp : "/tmp") + "/kalvero-fuzz-" + std::to_string(getpid()) + ".ini";
    }();
    FILE* f = std::fopen(path.c_str(), "wb");
    // Failing to create the file says nothing about the parser, so the input is skipped.
    if (f == nullptr) return 0;
    std::fwrite(data, 1, size, f);
    // Closing flushes the data before the readers below open the path.
    std::fclose(f);
    try {
        platform::IniFile ini(path);
        const udplink::TLinkSettings s = udplink::ReadLinkSettings(ini);
        if (s.controller_address.empty()) fuzz::Violated();
        const int index = shell::ReadLocalIndex(path);
        // Terminal indices start at 1, so zero or less must not come back.
        if (index < 1) fuzz::Violated();
    } catch (const EGameError&) {
    } catch (const platform::IniError&) {
    }
    // Reached after the caught errors too.
    std::remove(path.c_str());
    return 0;
}

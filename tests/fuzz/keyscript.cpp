// The key-script parser: any text either parses or raises the script's error naming a line.
#include "shell/KeyScript.h"

#include <string>

#include "FuzzInput.h"
#include "engine/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const auto keys = shell::ParseKeyScript(std::string(reinterpret_cast<const char*>(data), size));
        for (size_t i = 1; i < keys.size(); ++i) {
            if (keys[i].tick < keys[i - 1].tick) fuzz::Violated();  // sorted by tick
        }
    } catch (const EGameError& e) {
        if (std::string(e.what()).rfind("key script line ", 0) != 0) fuzz::Violated();
    }
    return 0;
}

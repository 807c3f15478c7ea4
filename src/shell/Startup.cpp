/*
 * Free functions without shared state: one joins a folder to the settings file's name, one reads
 * the terminal's index from that file and checks its range, and two decide whether a version
 * banner is wanted and build its text. A missing file or an index below 1 ends in EGameError,
 * while text that is not a number only earns a warning on stderr and leaves the default in force.
 */
#include "shell/Startup.h"

#include <cstdio>

#include "engine/Errors.h"
#include "platform/IniFile.h"

namespace shell {

std::string GameIniPath(const std::string& folder) {
    std::string base = folder;
    // One trailing slash is dropped before the separator is added, so "/opt" and "/opt/" both give
    // "/opt/Game.ini", and the root folder "/" shrinks to nothing and gives "/Game.ini".
    if (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/Game.ini";
}

int ReadLocalIndex(const std::string& ini_path) {
    if (!platform::FileExists(ini_path)) throw EGameError("file \"" + ini_path + "\" not found !");
    platform::IniFile ini(ini_path);
    const long value = ini.GetInteger("Game", "LocalIndex", 1);
    // GetInteger has already fallen back to 1 for text that is not a number, so this second look
    // at the key serves the warning alone. A key that is absent stays silent.
    if (ini.Has("Game", "LocalIndex")) {
        const std::string text = ini.GetString("Game", "LocalIndex", "");
        long parsed = 0;
        if (!platform::ParseWholeNumber(text, parsed)) {
            std::fprintf(stderr, "warning: %s: LocalIndex \"%s\" is not a whole number; 1 is used\n",
                         ini_path.c_str(), text.c_str());
        }
    }
    // The check works on the long, before the return narrows it to int; the cap at 1000000 keeps
    // that conversion from losing digits.
    if (value < 1) throw EGameError("LocalIndex=" + std::to_string(value) + ", must be > 0");
    // Anything beyond the controller's range is refused by the IO manager's registration.
    return value > 1000000 ? 1000000 : static_cast<int>(value);
}

std::string VersionBanner(const std::vector<BannerEntry>& games) {
    std::string text = "Kalvero v2.0\r\r";
    for (size_t i = 0; i < games.size(); ++i) {
        text += "    " + games[i].file_name + "  v" + games[i].version;
        // The return goes between entries only, so the last game's line has none after it.
        if (i + 1 < games.size()) text += "\r";
    }
    return text;
}

bool WantsVersionBanner(int argc, const char* const* argv) {
    // The null test has to come before the std::string is built, since constructing one from a
    // null pointer is undefined.
    return argc > 1 && argv[1] != nullptr && std::string(argv[1]) == "version";
}

}  // namespace shell

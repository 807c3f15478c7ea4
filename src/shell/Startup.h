// Start-up helpers of the program: Game.ini's LocalIndex, the version banner, archive probing.
#pragma once

#include <string>
#include <vector>

namespace shell {

// Path of Game.ini in folder (exactly one separator between them, also for the root folder).
std::string GameIniPath(const std::string& folder);

// Reads section "Game", key "LocalIndex" (default 1, also when not a number) from ini_path.
// Raises EGameError "file "<path>" not found !" when the file is missing and
// "LocalIndex=<value>, must be > 0" when the value is below 1.
int ReadLocalIndex(const std::string& ini_path);

struct BannerEntry {
    std::string file_name;
    std::string version;
};
// "Kalvero v2.0", an empty line, then one line per present game; lines end in a lone carriage return.
std::string VersionBanner(const std::vector<BannerEntry>& games);

// True when the first command-line argument is exactly "version" (case matters, position too).
bool WantsVersionBanner(int argc, const char* const* argv);

}  // namespace shell

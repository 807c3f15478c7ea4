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

// Where an archive given by its bare file name is found: the program folder first, then the working
// folder. Returns the path to open, or an empty string when neither holds the file.
std::string LocateArchive(const std::string& program_folder, const std::string& file_name);

}  // namespace shell

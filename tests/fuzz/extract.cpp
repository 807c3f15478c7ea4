// kalvero-pack extract on any archive: whatever it writes stays inside its target folder, and
// never goes through the link planted there (which points at a folder beside it).
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/Archive.h"
#include "pack/Pack.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path sandbox = [] {
        const char* tmp = std::getenv("TMPDIR");
        fs::path p =
            fs::path(tmp && *tmp ? tmp : "/tmp") / ("kalvero-fuzz-extract-" + std::to_string(getpid()));
        fs::remove_all(p);
        fs::create_directories(p / "outside");
        return p;
    }();
    std::unique_ptr<TResourceArchive> archive;
    try {
        archive = TResourceArchive::FromBytes(std::vector<uint8_t>(data, data + size), "fuzz.dat");
    } catch (const EArchiveError&) {
        return 0;
    }
    const fs::path out = sandbox / "out";
    fs::remove_all(out);
    fs::create_directories(out);
    fs::create_symlink(sandbox / "outside", out / "Kolvat");
    std::ostringstream log;
    try {
        pack::ExtractArchive(*archive, out.string(), log);
    } catch (const pack::PackError&) {
    }
    // Only the target folder may have changed, and below it nothing may be a link but the one
    // planted (nothing is written through it).
    for (const auto& e : fs::directory_iterator(sandbox)) {
        if (e.path() != out && e.path() != sandbox / "outside") fuzz::Violated();
    }
    if (!fs::is_empty(sandbox / "outside")) fuzz::Violated();
    for (const auto& e : fs::recursive_directory_iterator(out)) {
        if (e.is_symlink() && e.path() != out / "Kolvat") fuzz::Violated();
    }
    return 0;
}

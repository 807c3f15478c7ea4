#include "artgen/Output.h"

#include <stdexcept>

#ifdef KALVERO_ARTGEN_HAVE_PACK
#include "pack/ArchiveWriter.h"
#endif

namespace artgen {

bool CanWriteArchives() {
#ifdef KALVERO_ARTGEN_HAVE_PACK
    return true;
#else
    return false;
#endif
}

void WriteArchive(const std::string& path, const std::vector<GeneratedAsset>& assets) {
#ifdef KALVERO_ARTGEN_HAVE_PACK
    try {
        pack::ArchiveWriter writer;
        for (const GeneratedAsset& a : assets) writer.Add(a.path, a.bytes);
        writer.Write(path);
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
#else
    (void)assets;
    throw std::runtime_error("cannot write " + path + ": this build has no archive library");
#endif
}

}  // namespace artgen

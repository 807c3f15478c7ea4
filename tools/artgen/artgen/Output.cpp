/*
 * Adds the assets to an archive writer in the order given, writes the file, and puts the archive's
 * path before any error.
 */
#include "artgen/Output.h"

#include <stdexcept>

#include "pack/ArchiveWriter.h"

namespace artgen {

void WriteArchive(const std::string& path, const std::vector<GeneratedAsset>& assets) {
    try {
        pack::ArchiveWriter writer;
        for (const GeneratedAsset& a : assets) writer.Add(a.path, a.bytes);
        writer.Write(path);
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

}  // namespace artgen

// Writing a module's generated assets into its archive.
#pragma once

#include <string>
#include <vector>

#include "artgen/Generator.h"

namespace artgen {

// Whether this build can write archives (the archive library is part of it).
bool CanWriteArchives();

// Writes the assets into the archive file path (replaced atomically). Raises std::runtime_error
// with the archive library's message on failure.
void WriteArchive(const std::string& path, const std::vector<GeneratedAsset>& assets);

}  // namespace artgen

// Writing a module's generated assets into its archive.
#pragma once

#include <string>
#include <vector>

#include "artgen/Generator.h"

namespace artgen {

// Writes the assets into the archive file path (replaced atomically), through the archive tool's
// writer, so the engine's archive reader finds every asset under its path. Raises
// std::runtime_error with the archive writer's message on failure.
void WriteArchive(const std::string& path, const std::vector<GeneratedAsset>& assets);

}  // namespace artgen

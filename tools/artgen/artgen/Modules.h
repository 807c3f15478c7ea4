// The modules whose archives the generator writes, each with its art tables and the way to learn
// what it registers.
#pragma once

#include <vector>

#include "artgen/Generator.h"

namespace artgen {

// Every module, in the order their archives are written.
const std::vector<ModuleArt>& AllModules();

// Art that previews may show although no generated module holds it (the game icons of games whose
// modules are not part of this build yet).
std::span<const Art> ExtraPreviewArt();

}  // namespace artgen

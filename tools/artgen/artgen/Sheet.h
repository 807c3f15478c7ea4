// Contact sheets: one PNG per module showing its preview screens and every picture (all frames,
// transparent parts on a checkerboard) and sound (its waveform) with its path, for review.
#pragma once

#include <string>
#include <vector>

#include "artgen/Generator.h"

namespace artgen {

// Writes the sheet of module, whose generated assets are given, to png_path. Previews may show
// assets of other modules (found among others) or of ExtraPreviewArt. Raises std::runtime_error.
void WriteSheet(const ModuleArt& module, const std::vector<GeneratedAsset>& assets,
                const std::vector<std::pair<const ModuleArt*, const std::vector<GeneratedAsset>*>>& others,
                const std::string& png_path);

// Composes a preview screen as the program would draw it; for tests and the sheet.
Image ComposePreview(const Preview& preview, const std::vector<const std::vector<GeneratedAsset>*>& sources);

}  // namespace artgen

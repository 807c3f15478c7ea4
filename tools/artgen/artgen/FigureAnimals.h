// The animals' drawings (internal to the painters).
#pragma once

#include <cairo.h>

#include "art/ArtTable.h"
#include "artgen/Figures.h"

namespace artgen::figures {

// Draws an animal shape (Lion .. Bird) kept square and centred in the box (x, y, w, h), or the
// Bush filling it. Eyes follow st.blink; tails, wings, trunk and tongue follow st.cycle unless the
// art's motion is None, so a still strip keeps its frames alike. Other shapes draw nothing.
void DrawAnimal(cairo_t* cr, const Art& art, Shape shape, double x, double y, double w, double h,
                const FigureState& st);

}  // namespace artgen::figures

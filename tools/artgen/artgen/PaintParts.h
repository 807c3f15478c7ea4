// The painters' shared pieces (internal to the painters): the frame being painted and the
// painters that live in units of their own.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "artgen/Canvas.h"
#include "artgen/Paint.h"

namespace artgen::parts {

struct Frame {
    double w = 0, h = 0;
    int index = 0, count = 1;
    const PaintRequest* request = nullptr;
    bool transparent() const { return request->transparent; }
    // Progress over the strip, 0 at the first frame and 1 at the last.
    double t() const { return count > 1 ? static_cast<double>(index) / (count - 1) : 1.0; }
    // Cyclic phase, 0 .. (count-1)/count.
    double cycle() const { return count > 1 ? static_cast<double>(index) / count : 0.0; }
};

// The i-th number the path pattern matched, or fallback when it matched fewer.
inline int Number(const PaintRequest& r, size_t i, int fallback) {
    return i < r.numbers.size() ? r.numbers[i] : fallback;
}

// Deterministic decoration positions.
struct Scatter {
    uint32_t state;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 16777216.0;
    }
};

// A colour brightened (b > 0) or darkened (b < 0).
inline Colour Shade(Colour c, double b) { return b >= 0 ? Lighten(c, b) : Darken(c, -b); }

void PaintCard(cairo_t* cr, const Art& art, const Frame& f);
void PaintCardBack(cairo_t* cr, const Art& art, const Frame& f);
void PaintHelp(cairo_t* cr, const Art& art, const Frame& f);

}  // namespace artgen::parts

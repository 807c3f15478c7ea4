// The painters: one per picture kind of the art tables. A picture is painted frame by frame into
// one vertical strip (frame 0 at the top), then turned into RGB pixels with the colour key where
// the picture is transparent.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "art/ArtTable.h"
#include "artgen/Image.h"

namespace artgen {

// Everything a painter needs beyond the art entry: what the module registered and what the path
// pattern matched.
struct PaintRequest {
    std::string_view path;
    int frames = 1;                // frames of the strip (1 for a plain picture)
    bool transparent = false;      // the module draws it with a colour key
    Colour key = kKeyColour;       // that colour key
    std::span<const int> numbers;  // numbers matched by the "{}" of a path pattern, in order
    // Paints another picture of the same module by its asset path as one still frame (help pages
    // show the symbols, backgrounds their items, opaque pictures what they stand on); transparent
    // leaves the key colour outside its drawing. Raises std::runtime_error when the module has no
    // art for it.
    std::function<Image(const std::string& path, bool transparent)> picture;
};

// The size of one frame: the table's width and height, or what the kind computes (line pictures
// whose height is 0 take the height their trace needs). Raises std::runtime_error when unknown.
void FrameSize(const Art& art, const PaintRequest& request, int& width, int& height);

// Paints the whole strip (width x height x frames). Raises std::runtime_error for a picture that
// cannot be painted (no size, a sound entry, a line without geometry).
Image PaintPicture(const Art& art, const PaintRequest& request);

// The colour of line or lamp n (1-based) in the palette every game shares.
Colour LineColour(int n);

}  // namespace artgen

// Drawing helpers over Cairo and Pango shared by the painters and the contact sheet: colours,
// rounded shapes, gradients and fitted text in the DejaVu fonts. Text rendering uses fixed font
// options (grey anti-aliasing, no hinting) so the output does not depend on the desktop's settings.
#pragma once

#include <cairo.h>

#include <memory>
#include <optional>
#include <string_view>

#include "art/ArtTable.h"
#include "artgen/Image.h"

namespace artgen {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

// A fully transparent ARGB32 surface. Raises std::runtime_error when Cairo cannot make it.
SurfacePtr MakeSurface(int width, int height);
ContextPtr MakeContext(cairo_surface_t* surface);

// Colour arithmetic in 0..1 channels.
Colour Mix(Colour a, Colour b, double t);  // t 0 gives a, 1 gives b
Colour Lighten(Colour c, double t);        // towards white
Colour Darken(Colour c, double t);         // towards black
Colour Greyed(Colour c);                   // luminance only, slightly dimmed

void SetColour(cairo_t* cr, Colour c, double alpha = 1.0);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Vertical linear gradient from top to bottom colour over y0..y1, set as the source.
void SetVertical(cairo_t* cr, double y0, double y1, Colour top, Colour bottom);
// Linear gradient from (x0, y0) to (x1, y1) through three colours, the middle one at mid (0..1),
// set as the source.
void SetLinear3(cairo_t* cr, double x0, double y0, double x1, double y1, Colour a, Colour b, double mid,
                Colour c);
// A plate: rounded rectangle with a vertical gradient, a darker rim and a light top edge.
void Plate(cairo_t* cr, double x, double y, double w, double h, double r, Colour base, Colour rim);

enum class Align { Left, Centre, Right };

struct TextStyle {
    std::string_view family = "DejaVu Sans";
    bool bold = true;
    double size = 20;  // pixel size, shrunk until the text fits the box
    Colour ink = Rgb(0xFFFFFF);
    std::optional<Colour> ink2;  // bottom colour of a vertical gradient fill (none: flat ink)
    double outline = 0;          // outline width in pixels (0: none)
    Colour outline_colour = Rgb(0x000000);
    double shadow = 0;  // drop shadow offset (0: none)
    Align align = Align::Centre;
    bool wrap = false;  // wrap into the box width instead of shrinking to one line
};

// Draws text inside the box (vertically centred), fitted by shrinking the font. Returns the width
// actually used. Raises std::runtime_error when the fonts have no glyph for a character, so that no
// picture ever shows a missing-glyph box.
double DrawText(cairo_t* cr, std::string_view text, double x, double y, double w, double h,
                const TextStyle& style);

// Converts a Cairo ARGB32 surface region to RGB pixels. Transparent output: pixels with less than
// half coverage become the key colour, the rest are un-premultiplied to full strength and nudged
// off the key colour so that nothing inside is ever dropped. Opaque output composites over black.
Image ToImage(cairo_surface_t* surface, bool transparent, Colour key);

// An Image as an opaque Cairo surface; with transparent, pixels equal to key_px (0x00RRGGBB) become
// see-through.
SurfacePtr ToSurface(const Image& image, bool transparent = false, uint32_t key_px = 0);

// A 32-bit hash of a text (FNV-1a), used to seed deterministic noise and decorations.
uint32_t HashText(std::string_view text);

}  // namespace artgen

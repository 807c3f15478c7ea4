/*
 * Drawing helpers on Cairo and Pango, with conversion between Cairo surfaces and the program's own
 * images. Surfaces hold premultiplied ARGB, while images hold 0xRRGGBB with one key colour
 * standing for transparent; ToImage and ToSurface cross between the two. RoundRect only adds a
 * path and the colour and gradient setters only set the source, so the caller still has to fill or
 * stroke. Plate and DrawText combine these steps and paint at once, leaving their last source set
 * on the context.
 */
#include "artgen/Canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

// The text stack (fontconfig, Pango, GLib) keeps process-wide caches for the life of the process;
// the leak checker of the sanitizer build is told about them here, where text drawing lives.
extern "C" const char*
__lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the hook's name
    // LeakSanitizer drops a leak if a frame of its allocation stack matches one of these patterns.
    // Objects the libraries allocate for the code below are therefore covered too, so a forgotten
    // unref here would go unreported.
    return "leak:libfontconfig\nleak:libpango\nleak:libglib\nleak:libgobject\nleak:libharfbuzz\n"
           "leak:libcairo\nleak:libpixman\nleak:libfreetype\n";
}

namespace artgen {
namespace {

double Ch(uint8_t v) { return v / 255.0; }
// Clamping comes first because Mix may overshoot for t outside 0 to 1, and a plain cast would
// wrap. Rounding takes 0.5 to 128.
uint8_t Byte(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

cairo_font_options_t* FontOptions() {
    // Built on the first call and shared by later ones, so callers must not destroy it. With fixed
    // grey smoothing and no hinting, glyph shapes and widths do not follow the machine's font
    // settings.
    static cairo_font_options_t* options = [] {
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_subpixel_order(o, CAIRO_SUBPIXEL_ORDER_DEFAULT);
        return o;
    }();
    return options;
}

}  // namespace

SurfacePtr MakeSurface(int width, int height) {
    // A zero or negative size becomes one pixel, so the surface can be larger than asked for.
    // Cairo reports failure through the status and not through a null pointer.
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1)));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a " + std::to_string(width) + " x " + std::to_string(height) +
                                 " drawing surface");
    return s;
}

ContextPtr MakeContext(cairo_surface_t* surface) { return ContextPtr(cairo_create(surface)); }

// t = 0 gives a and t = 1 gives b. Darken with 0.25 takes a channel of 200 to 150.
Colour Mix(Colour a, Colour b, double t) {
    return {Byte(Ch(a.r) + (Ch(b.r) - Ch(a.r)) * t), Byte(Ch(a.g) + (Ch(b.g) - Ch(a.g)) * t),
            Byte(Ch(a.b) + (Ch(b.b) - Ch(a.b)) * t)};
}
Colour Lighten(Colour c, double t) { return Mix(c, Rgb(0xFFFFFF), t); }
Colour Darken(Colour c, double t) { return Mix(c, Rgb(0x000000), t); }
// The brightness is squeezed into 0.15 to 0.75, so black becomes 38 and white 191: the result is
// flat as well as colourless.
Colour Greyed(Colour c) {
    const double l = 0.30 * Ch(c.r) + 0.59 * Ch(c.g) + 0.11 * Ch(c.b);
    const uint8_t v = Byte(0.15 + l * 0.6);
    return {v, v, v};
}

void SetColour(cairo_t* cr, Colour c, double alpha) {
    cairo_set_source_rgba(cr, Ch(c.r), Ch(c.g), Ch(c.b), alpha);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius over half the shorter side would make the corner arcs overlap; a negative one
    // becomes a square corner.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // Without a new sub-path the first arc would be joined by a line to whatever point the context
    // was at. The arcs then run clockwise from the top right, and Cairo draws the straight sides
    // as the joins between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void SetVertical(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, Ch(top.r), Ch(top.g), Ch(top.b));
    cairo_pattern_add_color_stop_rgb(p, 1, Ch(bottom.r), Ch(bottom.g), Ch(bottom.b));
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(p);
}

// mid is the place of b as a fraction of the way from the first point to the second, not a
// coordinate.
void SetLinear3(cairo_t* cr, double x0, double y0, double x1, double y1, Colour a, Colour b, double mid,
                Colour c) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, Ch(a.r), Ch(a.g), Ch(a.b));
    cairo_pattern_add_color_stop_rgb(p, mid, Ch(b.r), Ch(b.g), Ch(b.b));
    cairo_pattern_add_color_stop_rgb(p, 1, Ch(c.r), Ch(c.g), Ch(c.b));
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void Plate(cairo_t* cr, double x, double y, double w, double h, double r, Colour base, Colour rim) {
    RoundRect(cr, x, y, w, h, r);
    SetVertical(cr, y, y + h, Lighten(base, 0.25), Darken(base, 0.25));
    // The path is kept for the rim, which is stroked along its middle, so half the line width lies
    // outside the given rectangle. A 100 x 40 plate gets a rim 2 wide; below a short side of 30
    // the minimum of 1.5 applies.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(1.5, std::min(w, h) * 0.05));
    SetColour(cr, rim);
    cairo_stroke(cr);
    // A faint gloss over the upper part, inset by 3: on a 100 x 40 plate it measures 94 x 16.
    RoundRect(cr, x + 3, y + 3, w - 6, std::max(2.0, h * 0.4), std::max(0.0, r - 2));
    SetColour(cr, Rgb(0xFFFFFF), 0.12);
    cairo_fill(cr);
}

// Shrinks the text until it fits the box, then paints its outlines as paths: shadow, outline, ink.
// Returns the width of the laid-out text without the room for outline and shadow, or 0 when there
// is nothing to draw.
double DrawText(cairo_t* cr, std::string_view text, double x, double y, double w, double h,
                const TextStyle& style) {
    if (text.empty() || w <= 0 || h <= 0) return 0;
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoContext* context = pango_layout_get_context(layout);
    pango_cairo_context_set_font_options(context, FontOptions());
    pango_cairo_context_set_resolution(context, 96);
    // The layout caches its measures and has to be told that its context changed.
    pango_layout_context_changed(layout);
    PangoFontDescription* desc = pango_font_description_new();
    const std::string family(style.family);
    pango_font_description_set_family(desc, family.c_str());
    pango_font_description_set_weight(desc, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    pango_layout_set_alignment(layout, style.align == Align::Left    ? PANGO_ALIGN_LEFT
                                       : style.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_CENTER);
    // Outline and shadow reach beyond the glyphs, so their room is taken off on each side before
    // fitting.
    const double pad = style.outline + style.shadow;
    const double room_w = std::max(1.0, w - 2 * pad), room_h = std::max(1.0, h - 2 * pad);
    if (style.wrap) {
        pango_layout_set_width(layout, static_cast<int>(room_w * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }
    double size = style.size;
    PangoRectangle ink{}, logical{};
    // Each try is 8 % smaller. The loop also stops once the size is below 5, even if the text
    // still does not fit: starting from 20 that takes 17 steps.
    for (int attempt = 0; attempt < 40; ++attempt) {
        pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, desc);
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        if ((logical.width <= room_w && logical.height <= room_h) || size < 5) break;
        size *= 0.92;
    }
    // A missing glyph would be drawn as a box, so it is an error. Layout and description are plain
    // pointers and must be released before the throw.
    if (const int unknown = pango_layout_get_unknown_glyphs_count(layout); unknown > 0) {
        pango_font_description_free(desc);
        g_object_unref(layout);
        throw std::runtime_error("the DejaVu fonts have no glyph for a character of \"" + std::string(text) +
                                 "\"");
    }
    double tx = x + pad;
    // Without a set width Pango aligns lines only against each other, so the block as a whole is
    // placed in the box here.
    if (!style.wrap) {
        if (style.align == Align::Centre) tx = x + (w - logical.width) / 2.0;
        if (style.align == Align::Right) tx = x + w - pad - logical.width;
    }
    // The logical rectangle need not start at the layout's origin; taking off its offset puts the
    // rectangle itself at the computed place.
    tx -= logical.x;
    const double ty = y + (h - logical.height) / 2.0 - logical.y;
    if (style.shadow > 0) {
        cairo_move_to(cr, tx + style.shadow, ty + style.shadow);
        pango_cairo_layout_path(cr, layout);
        SetColour(cr, Rgb(0x000000), 0.5);
        cairo_fill(cr);
    }
    cairo_move_to(cr, tx, ty);
    pango_cairo_layout_path(cr, layout);
    if (style.outline > 0) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // A stroke is centred on the glyph's edge, so it needs twice the width to show outline
        // pixels outside. The inner half is covered by the ink, which is why the fill comes last
        // and the path is preserved.
        cairo_set_line_width(cr, style.outline * 2);
        SetColour(cr, style.outline_colour);
        cairo_stroke_preserve(cr);
    }
    if (!style.ink2 || *style.ink2 == style.ink) {
        SetColour(cr, style.ink);
    } else {
        // The gradient spans the whole block, so several lines share one run of colour.
        SetVertical(cr, ty + logical.y, ty + logical.y + logical.height, style.ink, *style.ink2);
    }
    cairo_fill(cr);
    pango_font_description_free(desc);
    g_object_unref(layout);
    return logical.width;
}

Image ToImage(cairo_surface_t* surface, bool transparent, Colour key) {
    // Drawing may still be pending; it must reach memory before the pixels are read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const uint32_t key_px = ToPixel(key);
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (transparent) {
                // Images have no partial transparency, so pixels under half alpha take the key.
                // The rest become opaque, and with a at least 128 the divisions below cannot meet
                // zero.
                if (a < 128) {
                    image.At(x, y) = key_px;
                    continue;
                }
                // Undoes the premultiplication with rounding: a stored 64 at alpha 128 gives (64 *
                // 255 + 64) / 128 = 128.
                r = std::min<uint32_t>(255, (r * 255 + a / 2) / a);
                g = std::min<uint32_t>(255, (g * 255 + a / 2) / a);
                b = std::min<uint32_t>(255, (b * 255 + a / 2) / a);
                uint32_t px = r << 16 | g << 8 | b;
                if (px == key_px) px ^= 1;  // one step of blue off the key: stays visible
                image.At(x, y) = px;
            } else {
                image.At(x, y) = r << 16 | g << 8 | b;  // premultiplied over black
            }
        }
    }
    return image;
}

// 32-bit FNV-1a, with the multiplication wrapping by design. Unlike std::hash it gives the same
// value on every platform; empty text gives the starting value.
uint32_t HashText(std::string_view text) {
    uint32_t h = 2166136261u;
    for (char c : text) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed.
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

SurfacePtr ToSurface(const Image& image, bool transparent, uint32_t key_px) {
    SurfacePtr s = MakeSurface(image.width, image.height);
    cairo_surface_flush(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = image.At(x, y);
            // Alpha is either 0 or full, so the premultiplied colour equals the plain one and no
            // scaling is needed; a transparent pixel must be zero in all channels.
            row[x] = transparent && p == key_px ? 0u : 0xFF000000u | p;
        }
    }
    // Cairo has to be told that its memory was written directly, or it may go on using what it had
    // cached.
    cairo_surface_mark_dirty(s.get());
    return s;
}

}  // namespace artgen

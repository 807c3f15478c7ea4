/*
 * Draws a module's contact sheet: a title, its preview screens, then one captioned cell per asset,
 * saved as a PNG. WriteSheet works in two passes, first decoding, measuring and placing the cells
 * in rows, then drawing, because the surface needs its height before anything can go on it.
 * ComposePreview builds one screen by drawing its placements in order, taking each picture from
 * the generated assets or else from ExtraPreviewArt. Both passes step down the page by the same
 * numbers, so a spacing changed in one must change in the other.
 */
#include "artgen/Sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "artgen/Canvas.h"
#include "artgen/Modules.h"
#include "artgen/Synth.h"

namespace artgen {
namespace {

constexpr int kSheetWidth = 1320;
constexpr int kMargin = 20;
constexpr int kGap = 16;
constexpr int kThumbHeight = 240;
// Holds two caption lines: the path, 2 to 18 pixels below the thumbnail, and the description, 17
// to 32 pixels below it.
constexpr int kCaption = 34;

void Checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColour(cr, Rgb(0xD8D8D8));
    cairo_paint(cr);
    SetColour(cr, Rgb(0xA8A8A8));
    // Odd rows start 8 pixels further right, so the squares alternate. Squares may run past the
    // right and bottom edges, where the clip trims them.
    for (double yy = y; yy < y + h; yy += 8)
        for (double xx = x + (static_cast<int>((yy - y) / 8) % 2) * 8; xx < x + w; xx += 16)
            cairo_rectangle(cr, xx, yy, 8, 8);
    cairo_fill(cr);
    cairo_restore(cr);
}

// One asset's place on the sheet. The asset pointer refers into the caller's vector, which must
// outlive the cell. Frame sizes are in source pixels, while w and h are in sheet pixels after
// scaling; x and y stay 0 until the rows are laid out.
struct Cell {
    const GeneratedAsset* asset;
    Image image;  // pictures only
    int frames = 1, frame_w = 0, frame_h = 0;
    double scale = 1;
    int w = 0, h = 0;  // cell size including caption
    int x = 0, y = 0;
};

std::string Describe(const GeneratedAsset& a, const Cell& c) {
    char text[160];
    if (a.registered.type == Registered::Type::Sound) {
        // The length comes from the encoded bytes: 11025 samples at kSampleRate read as 0.50 s.
        const std::vector<float> s = DecodeWav(a.bytes);
        std::snprintf(text, sizeof text, "sound, %.2f s", static_cast<double>(s.size()) / kSampleRate);
    } else if (a.registered.transparent) {
        std::snprintf(text, sizeof text, "%d x %d, %d frame%s, key 0x%06X", c.frame_w, c.frame_h, c.frames,
                      c.frames == 1 ? "" : "s", a.registered.key);
    } else {
        std::snprintf(text, sizeof text, "%d x %d, %d frame%s, opaque", c.frame_w, c.frame_h, c.frames,
                      c.frames == 1 ? "" : "s");
    }
    return text;
}

// Returns the first match in source order, ignoring case, or null. The result points into the
// caller's vectors. Sizes are compared first because std::equal reads as many characters of path
// as a.path has.
const GeneratedAsset* Find(const std::vector<const std::vector<GeneratedAsset>*>& sources,
                           std::string_view path) {
    for (const auto* list : sources)
        for (const GeneratedAsset& a : *list)
            if (a.path.size() == path.size() &&
                std::equal(a.path.begin(), a.path.end(), path.begin(), [](char x, char y) {
                    // tolower is undefined for negative values other than EOF, hence the casts for
                    // characters above 127.
                    return std::tolower(static_cast<unsigned char>(x)) ==
                           std::tolower(static_cast<unsigned char>(y));
                }))
                return &a;
    return nullptr;
}

void DrawPlacement(cairo_t* cr, const Placement& p,
                   const std::vector<const std::vector<GeneratedAsset>*>& sources) {
    Image image;
    Registered reg;
    if (const GeneratedAsset* a = Find(sources, p.path)) {
        if (a->registered.type == Registered::Type::Sound) return;
        image = DecodeBmp(a->bytes);
        reg = a->registered;
    } else {
        const Art* art = nullptr;
        // Unlike Find, this comparison is case-sensitive, and with duplicate paths the last entry
        // wins.
        for (const Art& candidate : ExtraPreviewArt())
            if (candidate.path == p.path) art = &candidate;
        if (!art) throw std::runtime_error("preview shows " + std::string(p.path) + ", which no module has");
        reg.path = std::string(p.path);
        image = PaintAsset(*art, reg, {});
    }
    const int frames = reg.type == Registered::Type::Anim ? std::max(1, reg.frames) : 1;
    // Frames are stacked top to bottom in one picture: a strip 240 high with 10 frames gives 24
    // pixels each.
    const int fh = image.height / frames;
    SurfacePtr s = ToSurface(image, reg.transparent, ToPixel(FromBGR(reg.key)));
    auto frame_at = [&](int frame, double x, double y) {
        cairo_save(cr);
        cairo_rectangle(cr, x, y, image.width, fh);
        cairo_clip(cr);
        // Shifts the whole strip up so that the wanted frame lands at y, while the clip hides its
        // neighbours. With frames 24 high, frame 3 puts the strip's top at y - 72.
        cairo_set_source_surface(cr, s.get(), x, y - static_cast<double>(frame) * fh);
        cairo_paint(cr);
        cairo_restore(cr);
    };
    // A negative number marks a plain picture, drawn once with its frame clamped into the strip.
    if (p.number < 0) {
        frame_at(std::clamp(p.frame, 0, frames - 1), p.x, p.y);
        return;
    }
    const std::string digits = std::to_string(p.number);
    const int n = static_cast<int>(digits.size()), w = image.width;
    for (int i = 0; i < n; ++i) {
        // Align 0 puts the first digit at p.x, 1 puts the last digit there, and other values
        // centre the row on the digit at p.x. For 125 with digits 10 wide and p.x 100, the digits
        // start at 100, 110, 120, or 80, 90, 100, or 90, 100, 110.
        const int x = p.align == 0   ? p.x + i * w
                      : p.align == 1 ? p.x - (n - 1 - i) * w
                                     : p.x - ((n - 1) * w) / 2 + i * w;
        // The digit itself is the frame number, so the strip must hold the digits in order from 0.
        frame_at(digits[static_cast<size_t>(i)] - '0', x, p.y);
    }
}

}  // namespace

// Items are painted in list order over black, so later ones cover earlier ones. An item found
// nowhere raises std::runtime_error out of here.
Image ComposePreview(const Preview& preview, const std::vector<const std::vector<GeneratedAsset>*>& sources) {
    SurfacePtr s = MakeSurface(preview.width, preview.height);
    ContextPtr cr = MakeContext(s.get());
    SetColour(cr.get(), Rgb(0x000000));
    cairo_paint(cr.get());
    for (const Placement& p : preview.items) DrawPlacement(cr.get(), p, sources);
    return ToImage(s.get(), false, kKeyColour);
}

void WriteSheet(const ModuleArt& module, const std::vector<GeneratedAsset>& assets,
                const std::vector<std::pair<const ModuleArt*, const std::vector<GeneratedAsset>*>>& others,
                const std::string& png_path) {
    // The module's own assets come first, so Find prefers them when another module has the same
    // path.
    std::vector<const std::vector<GeneratedAsset>*> sources{&assets};
    // The module is recognised by address, not by name, so others must point to the same object
    // that is passed as module.
    for (const auto& [m, list] : others)
        if (m != &module) sources.push_back(list);
    // Lay the cells out in rows.
    std::vector<Cell> cells;
    for (const GeneratedAsset& a : assets) {
        Cell c{&a, {}};
        if (a.registered.type == Registered::Type::Sound) {
            c.frame_w = 260;
            c.frame_h = 70;
        } else {
            c.image = DecodeBmp(a.bytes);
            c.frames = a.registered.type == Registered::Type::Anim ? std::max(1, a.registered.frames) : 1;
            c.frame_w = c.image.width;
            c.frame_h = c.image.height / c.frames;
            const double strip_w = c.frames * (c.frame_w + 4.0);
            // The smallest factor wins, and the 1.0 keeps small pictures from being enlarged. Ten
            // frames of 200 x 480 give 240 / 480 = 0.5 by height and 1280 / 2040 = 0.63 by width,
            // so the scale is 0.5.
            c.scale = std::min({1.0, static_cast<double>(kThumbHeight) / c.frame_h,
                                (kSheetWidth - 2.0 * kMargin) / strip_w});
        }
        // The 4 pixels after each frame are not scaled: ten frames 200 wide at scale 0.5 take 10 *
        // (100 + 4) = 1040.
        const double thumb_w = c.frames * (c.frame_w * c.scale + 4);
        // Reserves an estimated 7.4 pixels per path character, so a small picture with a long path
        // still gets a cell wide enough for its caption. A path of 30 characters asks for 226.
        c.w = std::max(static_cast<int>(std::ceil(thumb_w)),
                       static_cast<int>(static_cast<double>(a.path.size()) * 7.4) + 4);
        c.h = static_cast<int>(std::ceil(c.frame_h * c.scale)) + kCaption;
        cells.push_back(std::move(c));
    }
    // Skips the title band and the previews; the preview loop below advances py by the same
    // amounts.
    int y = kMargin + 50;
    for (const Preview& p : module.previews) y += p.height + 40;
    int x = kMargin, row_h = 0;
    for (Cell& c : cells) {
        // The second test keeps a cell wider than the sheet from wrapping when it already starts a
        // row, which would only add an empty row.
        if (x + c.w > kSheetWidth - kMargin && x > kMargin) {
            x = kMargin;
            y += row_h + kGap;
            row_h = 0;
        }
        c.x = x;
        c.y = y;
        x += c.w + kGap;
        row_h = std::max(row_h, c.h);
    }
    // The last row has not been added to y yet, so its height is added here.
    const int height = y + row_h + kMargin;
    SurfacePtr sheet = MakeSurface(kSheetWidth, height);
    ContextPtr cr = MakeContext(sheet.get());
    SetColour(cr.get(), Rgb(0x2A2A30));
    cairo_paint(cr.get());
    TextStyle head;
    head.size = 26;
    head.align = Align::Left;
    const std::string title =
        module.name + "  \u2014  " + module.archive + ", " + std::to_string(assets.size()) + " assets";
    DrawText(cr.get(), title, kMargin, kMargin, kSheetWidth - 2 * kMargin, 34, head);
    int py = kMargin + 50;
    for (const Preview& p : module.previews) {
        TextStyle ts;
        ts.size = 16;
        ts.bold = false;
        ts.align = Align::Left;
        ts.ink = Rgb(0xC8C8D0);
        DrawText(cr.get(), p.title, kMargin, py, kSheetWidth, 24, ts);
        const Image screen = ComposePreview(p, sources);
        SurfacePtr s = ToSurface(screen, false, 0);
        // The screen starts 28 pixels below its title, which leaves 12 of the 40 extra pixels as a
        // gap before the next preview.
        cairo_set_source_surface(cr.get(), s.get(), kMargin, py + 28);
        cairo_paint(cr.get());
        py += p.height + 40;
    }
    for (const Cell& c : cells) {
        const GeneratedAsset& a = *c.asset;
        const double th = c.frame_h * c.scale;
        if (a.registered.type == Registered::Type::Sound) {
            const std::vector<float> samples = DecodeWav(a.bytes);
            RoundRect(cr.get(), c.x, c.y, c.frame_w, c.frame_h, 6);
            SetColour(cr.get(), Rgb(0x101018));
            cairo_fill(cr.get());
            const double mid = c.y + c.frame_h / 2.0;
            for (int i = 0; i < c.frame_w; ++i) {
                // Splits the samples into one run per pixel column, with no gaps or overlaps:
                // 26000 samples over 260 columns give 100 each. With fewer samples than columns
                // some runs are empty and their peak stays 0.
                const size_t from = samples.size() * i / c.frame_w, to = samples.size() * (i + 1) / c.frame_w;
                float peak = 0;
                for (size_t k = from; k < to; ++k) peak = std::max(peak, std::abs(samples[k]));
                // The bar is centred on mid, so a peak of 0.5 is 32 pixels high. The minimum of 1
                // draws silence as a thin line.
                cairo_rectangle(cr.get(), c.x + i, mid - peak * 32, 1, std::max(1.0, peak * 64.0));
            }
            SetColour(cr.get(), Rgb(0x60D0A0));
            cairo_fill(cr.get());
        } else {
            SurfacePtr s = ToSurface(c.image, a.registered.transparent, ToPixel(FromBGR(a.registered.key)));
            for (int f = 0; f < c.frames; ++f) {
                const double fx = c.x + f * (c.frame_w * c.scale + 4);
                Checkerboard(cr.get(), fx, c.y, c.frame_w * c.scale, th);
                cairo_save(cr.get());
                cairo_rectangle(cr.get(), fx, c.y, c.frame_w * c.scale, th);
                cairo_clip(cr.get());
                // The shift is in sheet pixels, so it must come before the scaling. At th 240,
                // frame 2 moves the strip up by 480, and the clip leaves just that frame visible.
                cairo_translate(cr.get(), fx, c.y - f * th);
                cairo_scale(cr.get(), c.scale, c.scale);
                cairo_set_source_surface(cr.get(), s.get(), 0, 0);
                // The filter belongs to the current source pattern, so it has to be set after the
                // source is installed.
                cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
                cairo_paint(cr.get());
                cairo_restore(cr.get());
            }
        }
        TextStyle ps;
        ps.family = "DejaVu Sans Mono";
        ps.size = 12;
        ps.bold = false;
        ps.align = Align::Left;
        ps.ink = Rgb(0xFFFFFF);
        DrawText(cr.get(), a.path, c.x, c.y + th + 2, c.w, 16, ps);
        ps.ink = Rgb(0xA0A0B0);
        DrawText(cr.get(), Describe(a, c), c.x, c.y + th + 17, c.w, 15, ps);
    }
    cairo_surface_flush(sheet.get());
    if (cairo_surface_write_to_png(sheet.get(), png_path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + png_path);
}

}  // namespace artgen

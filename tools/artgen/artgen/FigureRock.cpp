// The mountain's figures: a rock face with strata, cracks, boulders and grit; a jutting ledge; a
// twisted climbing rope; and a flat cloth cap, on the shared drawing helpers of the figures. The
// rock's detail is scattered from a seed of its box, so one picture always paints the same.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "artgen/Canvas.h"
#include "artgen/FigureParts.h"

namespace artgen::figures {

namespace {

// A small deterministic random sequence in 0..1.
struct Rand {
    uint32_t s;
    double Next() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0;
    }
};

uint32_t SeedOf(double x, double y, double w, double h) {
    return static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
           static_cast<uint32_t>(w) * 83492791u ^ static_cast<uint32_t>(h) * 2654435761u;
}

void RockFace(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    Rand rnd{SeedOf(x, y, w, h)};
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // A small piece (a picture standing on the face) is flat stone with cracks and grit only, so
    // its edges do not show against the face around it.
    const bool small = h < 200;
    if (small)
        SetColour(cr, Mix(Lighten(art.base, 0.08), Darken(art.base, 0.12), 0.5));
    else
        SetVertical(cr, y, y + h, Lighten(art.base, 0.08), Darken(art.base, 0.12));
    cairo_paint(cr);
    // Strata: wavy bands across the face, a little lighter or darker than the stone.
    for (double sy = y + rnd.Next() * 40; !small && sy < y + h; sy += 50 + rnd.Next() * 60) {
        const double band = 14 + rnd.Next() * 30, tilt = (rnd.Next() - 0.5) * 30;
        const double ph = rnd.Next() * 6.28;
        cairo_move_to(cr, x, sy);
        for (double px = x; px <= x + w + 16; px += 16)
            cairo_line_to(cr, px, sy + tilt * (px - x) / w + std::sin(ph + px * 0.02) * 5);
        for (double px = x + w + 16; px >= x; px -= 16)
            cairo_line_to(cr, px, sy + band + tilt * (px - x) / w + std::sin(ph + 1 + px * 0.025) * 4);
        cairo_close_path(cr);
        const bool light = rnd.Next() < 0.5;
        SetColour(cr, light ? Lighten(art.base, 0.25) : Darken(art.base, 0.3), 0.22 + rnd.Next() * 0.15);
        cairo_fill(cr);
    }
    // Boulders bulging from the face: lit from the upper left, shadowed below.
    const int boulders = small ? 0 : static_cast<int>(w * h / 9000);
    for (int i = 0; i < boulders; ++i) {
        const double bx = x + rnd.Next() * w, by = y + rnd.Next() * h;
        const double rx = 14 + rnd.Next() * 34, ry = rx * (0.5 + rnd.Next() * 0.4), rot = (rnd.Next() - 0.5);
        cairo_save(cr);
        cairo_translate(cr, bx, by + ry * 0.25);
        cairo_rotate(cr, rot);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, Darken(art.base, 0.55), 0.35);
        cairo_fill(cr);
        const Colour stone = Mix(art.base, rnd.Next() < 0.5 ? art.accent : Darken(art.base, 0.2), 0.2);
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        cairo_rotate(cr, rot);
        cairo_scale(cr, rx, ry);
        cairo_move_to(cr, 1, 0);
        for (int k = 1; k <= 7; ++k) {
            const double a = k * 2 * M_PI / 7, d = 0.8 + rnd.Next() * 0.25;
            cairo_line_to(cr, std::cos(a) * d, std::sin(a) * d);
        }
        cairo_close_path(cr);
        cairo_restore(cr);
        Radial(cr, bx - rx * 0.35, by - ry * 0.4, rx * 1.2, Lighten(stone, 0.3), Darken(stone, 0.3));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(art.base, 0.5), 1.0);
    }
    // Cracks: jagged runs, dark with a lit lip beside them.
    const int cracks = static_cast<int>(w * h / 10000);
    for (int i = 0; i < cracks; ++i) {
        double px = x + rnd.Next() * w, py = y + rnd.Next() * h;
        const double down = rnd.Next() < 0.7 ? M_PI / 2 : 0;  // drawn first: a sum's order is the compiler's
        const double dir = down + (rnd.Next() - 0.5) * 1.2;
        const int steps = 3 + static_cast<int>(rnd.Next() * 5);
        cairo_move_to(cr, px, py);
        for (int k = 0; k < steps; ++k) {
            const double a = dir + (rnd.Next() - 0.5) * 1.4, len = 6 + rnd.Next() * 16;
            px += std::cos(a) * len;
            py += std::sin(a) * len;
            cairo_line_to(cr, px, py);
        }
        cairo_save(cr);
        cairo_translate(cr, 1, 1);
        SetColour(cr, Lighten(art.base, 0.35), 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke_preserve(cr);
        cairo_restore(cr);
        Outline(cr, Darken(art.base, 0.55), 0.8 + rnd.Next() * 1.0);
    }
    // Grit: fine specks of light and dark stone.
    const int specks = static_cast<int>(w * h / 300);
    for (int i = 0; i < specks; ++i) {
        const double sx = x + rnd.Next() * w, sy = y + rnd.Next() * h, r = 0.6 + rnd.Next() * 1.3;
        cairo_rectangle(cr, sx, sy, r, r);
        SetColour(cr, rnd.Next() < 0.5 ? Lighten(art.base, 0.4) : Darken(art.base, 0.5), 0.5);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void Ledge(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    Rand rnd{SeedOf(x, y, w, h) ^ 0x1ED6Eu};
    // The shadow the ledge throws on the face below it.
    cairo_rectangle(cr, x, y + h * 0.8, w, h * 0.8);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + h * 0.8, 0, y + h * 1.6);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The lip: a rough top edge, its face shaded down to a ragged underside.
    cairo_move_to(cr, x, y + 3);
    for (double px = x; px <= x + w; px += 10) cairo_line_to(cr, px, y + rnd.Next() * 5);
    cairo_line_to(cr, x + w, y + h);
    // A thin ledge hangs ragged; a deep one (the ground) fills its box.
    const bool ground = h >= 48;
    for (double px = x + w; px >= x; px -= 7)
        cairo_line_to(cr, px, ground ? y + h : y + h * (0.75 + rnd.Next() * 0.3));
    cairo_close_path(cr);
    SetVertical(cr, y, y + h, Lighten(art.base, 0.45), Darken(art.base, 0.35));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.6), 1.2);
    // Its flat top catches the light; pebbles lie on it.
    cairo_move_to(cr, x, y + 3);
    cairo_line_to(cr, x + w, y + 3);
    Outline(cr, Lighten(art.base, 0.6), 1.5);
    for (int i = 0; i < static_cast<int>(w / 24); ++i) {
        const double sx = x + rnd.Next() * w, r = 1.5 + rnd.Next() * 2.5;
        cairo_arc(cr, sx, y + 3 - r * 0.4, r, M_PI, 2 * M_PI);
        SetColour(cr, Mix(art.base, art.accent, rnd.Next() * 0.3));
        cairo_fill(cr);
    }
}

}  // namespace

void DrawRock(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    if (art.param == 1)
        Ledge(cr, art, x, y, w, h);
    else
        RockFace(cr, art, x, y, w, h);
}

void DrawRope(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    // The rope runs the strip's whole height (it hangs from one ledge to the next), past the
    // figure's margins, with a gentle sway and the twist of its strands.
    const double top = y - h * 0.06, bottom = y + h * 1.06, cx = x + w / 2, r = std::max(3.0, w * 0.13);
    const double sway = w * 0.12;
    auto at = [&](double py) { return cx + sway * std::sin((py - top) / (bottom - top) * M_PI); };
    cairo_move_to(cr, at(top) - r, top);
    for (double py = top; py <= bottom; py += 8) cairo_line_to(cr, at(py) - r, py);
    for (double py = bottom; py >= top; py -= 8) cairo_line_to(cr, at(py) + r, py);
    cairo_close_path(cr);
    SetLinear3(cr, cx - r - sway, 0, cx + r + sway, 0, Darken(art.base, 0.35), Lighten(art.base, 0.35), 0.45,
               Darken(art.base, 0.45));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.accent, 0.3), 1.2);
    // Strand twists: short diagonal grooves down the rope.
    const double pitch = r * 1.6;
    for (double py = top; py <= bottom; py += pitch) {
        const double px = at(py);
        cairo_move_to(cr, px - r * 0.9, py);
        cairo_curve_to(cr, px - r * 0.3, py + pitch * 0.2, px + r * 0.3, py + pitch * 0.45, px + r * 0.9,
                       py + pitch * 0.7);
    }
    Outline(cr, Darken(art.accent, 0.2), 1.3);
    for (double py = top + pitch * 0.5; py <= bottom; py += pitch) {
        const double px = at(py);
        cairo_move_to(cr, px - r * 0.5, py + pitch * 0.1);
        cairo_line_to(cr, px + r * 0.1, py + pitch * 0.35);
    }
    Outline(cr, Lighten(art.base, 0.55), 0.9);
}

void DrawCap(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    // A flat cloth cap seen from the front-left: the crown, a band and the peak over it.
    const double cx = x + w * 0.48, base_y = y + h * 0.78;
    cairo_move_to(cr, x + w * 0.08, base_y);
    cairo_curve_to(cr, x + w * 0.05, y + h * 0.25, x + w * 0.4, y + h * 0.05, x + w * 0.62, y + h * 0.1);
    cairo_curve_to(cr, x + w * 0.85, y + h * 0.15, x + w * 0.95, y + h * 0.45, x + w * 0.92, base_y);
    cairo_close_path(cr);
    Radial(cr, x + w * 0.35, y + h * 0.2, w * 0.7, Lighten(art.base, 0.35), Darken(art.base, 0.35));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.6), 1.2);
    // Seam and button on top.
    cairo_move_to(cr, x + w * 0.3, y + h * 0.3);
    cairo_curve_to(cr, x + w * 0.45, y + h * 0.5, x + w * 0.6, y + h * 0.55, x + w * 0.8, y + h * 0.5);
    Outline(cr, Darken(art.base, 0.45), 1.0);
    cairo_arc(cr, x + w * 0.55, y + h * 0.14, std::max(1.2, h * 0.07), 0, 2 * M_PI);
    SetColour(cr, Darken(art.base, 0.3));
    cairo_fill(cr);
    // The band and the peak jutting forward.
    cairo_rectangle(cr, x + w * 0.08, base_y - h * 0.12, w * 0.84, h * 0.12);
    SetColour(cr, art.accent);
    cairo_fill(cr);
    cairo_move_to(cr, x + w * 0.02, base_y);
    cairo_curve_to(cr, cx - w * 0.1, base_y + h * 0.3, cx + w * 0.3, base_y + h * 0.28, x + w * 0.98, base_y);
    cairo_close_path(cr);
    SetVertical(cr, base_y, base_y + h * 0.22, Darken(art.base, 0.1), Darken(art.base, 0.5));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.65), 1.2);
}

}  // namespace artgen::figures

namespace artgen::figures {

void DrawCave(cairo_t* cr, const Art& art, double x, double y, double w, double h, bool shut) {
    // An opaque picture on the rock face: the frame is rock to its edges (past the figure's
    // margins), a dark mouth left of its middle where the eyes look out; a shut cave has
    // boulders piled in its mouth.
    const double fw = w / 0.92, fh = h / 0.92, fx = x - fw * 0.04, fy = y - fh * 0.04;
    Art stone = art;
    RockFace(cr, stone, fx, fy, fw, fh);
    Rand rnd{SeedOf(fx, fy, fw, fh) ^ 0xCA7Eu};
    const double cx = fx + fw * 0.375, cy = fy + fh * 0.43, rx = fw * 0.37, ry = fh * 0.37;
    auto mouth = [&](double grow) {
        Rand shape{rnd.s};
        for (int k = 0; k <= 12; ++k) {
            const double a = k * 2 * M_PI / 12, d = (k == 12 ? 1.0 : 0.94 + shape.Next() * 0.1) + grow;
            const double px = cx + std::cos(a) * rx * d, py = cy + std::sin(a) * ry * d;
            if (k == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        cairo_close_path(cr);
    };
    mouth(0.12);
    SetColour(cr, Darken(art.base, 0.55));
    cairo_fill(cr);
    mouth(0);
    SetColour(cr, art.ink);
    cairo_fill(cr);
    if (!shut) return;
    for (int i = 0; i < 6; ++i) {
        const double bx = cx + (i % 3 - 1) * rx * 0.6 + (rnd.Next() - 0.5) * rx * 0.2;
        const double by = cy + (i < 3 ? ry * 0.35 : -ry * 0.3), br = rx * (0.32 + rnd.Next() * 0.12);
        cairo_arc(cr, bx, by, br, 0, 2 * M_PI);
        Radial(cr, bx - br * 0.3, by - br * 0.4, br * 1.2, Lighten(art.base, 0.35), Darken(art.base, 0.4));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(art.base, 0.6), 1.0);
    }
}

}  // namespace artgen::figures

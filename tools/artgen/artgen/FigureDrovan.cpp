// Game 2's props: the roast chicken the extra stage's dish hides and the tin cans of its
// double-up, on the shared drawing helpers of the figures.
#include <algorithm>
#include <cmath>

#include "artgen/Canvas.h"
#include "artgen/FigureParts.h"

namespace artgen::figures {

namespace {

constexpr Colour kRoast = Rgb(0xC0702A);
constexpr Colour kTin = Rgb(0xB8BCC8);

// An ellipse path centred at (cx, cy) with radii rx, ry.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// A drumstick lying from (x0, y0) (the meat) to (x1, y1) (the bone's knuckle).
void Drumstick(cairo_t* cr, double x0, double y0, double x1, double y1, double r) {
    const double a = std::atan2(y1 - y0, x1 - x0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, a);
    const double len = std::hypot(x1 - x0, y1 - y0);
    // The bone with its knuckle, then the meat over it.
    cairo_rectangle(cr, len * 0.5, -r * 0.18, len * 0.45, r * 0.36);
    SetColour(cr, Rgb(0xF4ECDC));
    cairo_fill(cr);
    for (int k = -1; k <= 1; k += 2) {
        cairo_arc(cr, len * 0.95, k * r * 0.2, r * 0.22, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_move_to(cr, -r, 0);
    cairo_curve_to(cr, -r, -r * 1.1, len * 0.35, -r * 0.7, len * 0.58, -r * 0.25);
    cairo_line_to(cr, len * 0.58, r * 0.25);
    cairo_curve_to(cr, len * 0.35, r * 0.7, -r, r * 1.1, -r, 0);
    cairo_close_path(cr);
    Radial(cr, -r * 0.2, -r * 0.4, r * 1.6, Lighten(kRoast, 0.35), Darken(kRoast, 0.35));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(kRoast, 0.55), 1.2);
    cairo_restore(cr);
}

// Where the host's head lies in its box: centre column, centre of the face and its radius.
struct Head {
    double cx, hy, hr;
};
Head HeadIn(double x, double y, double w, double h) {
    return {x + w / 2, y + h * 0.36, std::min(w * 0.24, h * 0.27)};
}

// The quiff: combed up over his crown and swept out to his left (the picture's right) into a curl.
void Quiff(cairo_t* cr, const Head& g, Colour hair) {
    const double cx = g.cx, hy = g.hy, r = g.hr;
    cairo_move_to(cr, cx - r * 1.0, hy - r * 0.3);
    cairo_curve_to(cr, cx - r * 1.1, hy - r * 0.9, cx - r * 0.5, hy - r * 1.18, cx + r * 0.3, hy - r * 1.12);
    cairo_curve_to(cr, cx + r * 1.1, hy - r * 1.1, cx + r * 1.7, hy - r * 0.95, cx + r * 2.05, hy - r * 0.62);
    cairo_curve_to(cr, cx + r * 1.8, hy - r * 0.72, cx + r * 1.4, hy - r * 0.7, cx + r * 1.0, hy - r * 0.5);
    cairo_curve_to(cr, cx + r * 0.5, hy - r * 0.62, cx - r * 0.2, hy - r * 0.72, cx - r * 0.75,
                   hy - r * 0.42);
    cairo_line_to(cr, cx - r * 0.85, hy - r * 0.1);
    cairo_close_path(cr);
    SetVertical(cr, hy - r * 1.2, hy - r * 0.3, Lighten(hair, 0.25), Darken(hair, 0.35));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(hair, 0.6), 1.2);
    // Combed strands along the sweep.
    for (int i = 0; i < 3; ++i) {
        const double k = 0.8 - i * 0.12;
        cairo_move_to(cr, cx - r * 0.6, hy - r * (k + 0.1));
        cairo_curve_to(cr, cx, hy - r * (k + 0.28), cx + r * 0.9, hy - r * (k + 0.2), cx + r * 1.6,
                       hy - r * (k - 0.05));
        Outline(cr, Lighten(hair, 0.35), 1);
    }
}

}  // namespace

void DrawDrovanHead(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    const Colour coat = art.base, hair = art.accent, skin = art.ink;
    const Head g = HeadIn(x, y, w, h);
    const double cx = g.cx, hy = g.hy, r = g.hr;
    // Shoulders: white shirt under a waistcoat.
    cairo_move_to(cr, x + w * 0.06, y + h);
    cairo_curve_to(cr, x + w * 0.08, y + h * 0.68, x + w * 0.3, y + h * 0.64, cx, y + h * 0.64);
    cairo_curve_to(cr, x + w * 0.7, y + h * 0.64, x + w * 0.92, y + h * 0.68, x + w * 0.94, y + h);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xF4F4F0));
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * w * 0.44, y + h);
        cairo_curve_to(cr, cx + side * w * 0.42, y + h * 0.72, cx + side * w * 0.3, y + h * 0.66,
                       cx + side * w * 0.12, y + h * 0.66);
        cairo_line_to(cr, cx + side * w * 0.02, y + h);
        cairo_close_path(cr);
        SetVertical(cr, y + h * 0.66, y + h, Lighten(coat, 0.2), Darken(coat, 0.35));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(coat, 0.6), 1.2);
    }
    for (int i = 0; i < 2; ++i) {
        cairo_arc(cr, cx + w * 0.06, y + h * (0.82 + i * 0.1), w * 0.018, 0, 2 * M_PI);
        SetColour(cr, Rgb(0xE0B040));
        cairo_fill(cr);
    }
    // The bow tie.
    const double ty = y + h * 0.7;
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx, ty);
        cairo_line_to(cr, cx + side * w * 0.11, ty - h * 0.05);
        cairo_line_to(cr, cx + side * w * 0.11, ty + h * 0.05);
        cairo_close_path(cr);
    }
    SetColour(cr, Rgb(0xB01820));
    cairo_fill(cr);
    cairo_arc(cr, cx, ty, w * 0.025, 0, 2 * M_PI);
    SetColour(cr, Rgb(0x801018));
    cairo_fill(cr);
    // Ears and face.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, cx + side * r * 0.98, hy + r * 0.05, r * 0.2, 0, 2 * M_PI);
        SetColour(cr, Darken(skin, 0.08));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(skin, 0.45), 1);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, hy);
    cairo_scale(cr, 1.0, 1.12);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    Radial(cr, cx, hy, r * 1.2, Lighten(skin, 0.3), Darken(skin, 0.15));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(skin, 0.5), 1.5);
    // Rosy cheeks.
    for (int side = -1; side <= 1; side += 2)
        Glow(cr, cx + side * r * 0.55, hy + r * 0.35, r * 0.22, Rgb(0xE87060), 0.5);
    // Sideburns and the quiff.
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, cx + side * r * 0.92 - (side > 0 ? r * 0.14 : 0), hy - r * 0.45, r * 0.14,
                        r * 0.5);
        SetColour(cr, Darken(hair, 0.1));
        cairo_fill(cr);
    }
    Quiff(cr, g, hair);
    // Bushy brows and the eyes under them.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * r * 0.4, ey = hy - r * 0.05, er = r * 0.2;
        cairo_arc(cr, ex, ey, er, 0, 2 * M_PI);
        SetColour(cr, Rgb(0xFFFFFF));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(skin, 0.6), 1.0);
        cairo_arc(cr, ex + side * er * 0.1, ey + er * 0.1, er * 0.5, 0, 2 * M_PI);
        SetColour(cr, Rgb(0x3A2A18));
        cairo_fill(cr);
        cairo_move_to(cr, ex - er * 1.2, ey - er * 1.3 + (side < 0 ? er * 0.2 : -er * 0.1));
        cairo_curve_to(cr, ex - er * 0.4, ey - er * 2.0, ex + er * 0.4, ey - er * 2.0, ex + er * 1.2,
                       ey - er * 1.3 + (side > 0 ? er * 0.2 : -er * 0.1));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Outline(cr, hair, std::max(2.0, r * 0.13));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    }
    // A round nose.
    cairo_arc(cr, cx, hy + r * 0.28, r * 0.16, 0, 2 * M_PI);
    Radial(cr, cx, hy + r * 0.28, r * 0.2, Lighten(Rgb(0xE89070), 0.3), Rgb(0xC86850));
    cairo_fill(cr);
    // The smile, then the handlebar moustache over it, its ends curled up.
    cairo_arc(cr, cx, hy + r * 0.5, r * 0.3, M_PI * 0.2, M_PI * 0.8);
    Outline(cr, Rgb(0x802020), std::max(1.5, r * 0.07));
    for (int side = -1; side <= 1; side += 2) {
        const double my = hy + r * 0.44;
        cairo_move_to(cr, cx, my - r * 0.06);
        cairo_curve_to(cr, cx + side * r * 0.3, my - r * 0.14, cx + side * r * 0.6, my + r * 0.06,
                       cx + side * r * 0.78, my - r * 0.2);
        cairo_curve_to(cr, cx + side * r * 0.82, my - r * 0.3, cx + side * r * 0.72, my - r * 0.36,
                       cx + side * r * 0.66, my - r * 0.28);
        cairo_curve_to(cr, cx + side * r * 0.6, my - r * 0.1, cx + side * r * 0.3, my + r * 0.16, cx,
                       my + r * 0.06);
        cairo_close_path(cr);
    }
    SetColour(cr, hair);
    cairo_fill_preserve(cr);
    Outline(cr, Darken(hair, 0.5), 1);
}

void DrawDrovanHair(cairo_t* cr, const Art& art) {
    // The head's box as the hair picture sees it: the picture stands at (32, 8) inside it.
    Quiff(cr, HeadIn(-32, -8, 124, 120), art.accent);
}

void DrawRoastChicken(cairo_t* cr, const Art& art, double x, double y, double w, double h,
                      const FigureState& st) {
    const double cx = x + w / 2;
    // The platter.
    const double py = y + h * 0.8;
    Ellipse(cr, cx, py, w * 0.48, h * 0.15);
    SetVertical(cr, py - h * 0.15, py + h * 0.15, Lighten(art.accent, 0.6), Darken(art.accent, 0.25));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.accent, 0.5), 1.5);
    Ellipse(cr, cx, py - h * 0.01, w * 0.38, h * 0.1);
    SetColour(cr, Lighten(art.accent, 0.75));
    cairo_fill(cr);
    // Lettuce along the platter's rim.
    for (int i = 0; i < 7; ++i) {
        const double lx = cx + (i - 3) * w * 0.11, ly = py + h * 0.02 + (i % 2) * h * 0.02;
        Ellipse(cr, lx, ly, w * 0.06, h * 0.045);
        SetColour(cr, i % 2 ? Rgb(0x4EA83A) : Rgb(0x2E8A2A));
        cairo_fill(cr);
    }
    // The body: a round, browned breast with the legs at its sides.
    const double by = y + h * 0.55, bw = w * 0.3, bh = h * 0.3;
    Drumstick(cr, cx - bw * 0.55, by + bh * 0.2, cx - bw * 1.35, by - bh * 0.7, bh * 0.42);
    Drumstick(cr, cx + bw * 0.55, by + bh * 0.2, cx + bw * 1.35, by - bh * 0.7, bh * 0.42);
    cairo_move_to(cr, cx - bw, by + bh * 0.55);
    cairo_curve_to(cr, cx - bw * 1.15, by - bh * 0.9, cx + bw * 1.15, by - bh * 0.9, cx + bw, by + bh * 0.55);
    cairo_curve_to(cr, cx + bw * 0.6, by + bh * 0.85, cx - bw * 0.6, by + bh * 0.85, cx - bw, by + bh * 0.55);
    cairo_close_path(cr);
    Radial(cr, cx - bw * 0.3, by - bh * 0.5, bw * 1.5, Lighten(kRoast, 0.4), Darken(kRoast, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(kRoast, 0.55), 1.5);
    // The breastbone's seam and the crisp skin's shine.
    cairo_move_to(cr, cx, by - bh * 0.55);
    cairo_curve_to(cr, cx - bw * 0.05, by, cx + bw * 0.05, by + bh * 0.3, cx, by + bh * 0.6);
    Outline(cr, Darken(kRoast, 0.4), 1.2);
    Shine(cr, cx - bw * 0.45, by - bh * 0.3, bw * 0.2, bh * 0.12);
    Shine(cr, cx + bw * 0.4, by - bh * 0.25, bw * 0.14, bh * 0.09);
    // Steam rising from the hot bird, wavering over the frames.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -1; i <= 1; ++i) {
        const double sx = cx + i * bw * 0.6, sy = by - bh * 0.85;
        const double sway = w * 0.03 * std::sin(2 * M_PI * st.cycle + i);
        cairo_move_to(cr, sx, sy);
        cairo_curve_to(cr, sx - w * 0.04 + sway, sy - h * 0.08, sx + w * 0.04 + sway, sy - h * 0.14,
                       sx + sway, sy - h * 0.24);
        Outline(cr, Rgb(0xFFFFFF), std::max(1.5, w * 0.012));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void DrawSuitCan(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    // The niche: a dark recess the can stands in, the same in the scene and in the picture.
    cairo_rectangle(cr, x, y, w, h);
    SetVertical(cr, y, y + h, Darken(art.base, 0.55), Darken(art.base, 0.25));
    cairo_fill(cr);
    const double ew = h * 0.06;  // half height of the rims' ellipses
    const double band0 = y + h / 3, band1 = y + h * 2 / 3;
    // The tin body, full width, between its rims.
    cairo_rectangle(cr, x, y + ew, w, h - 2 * ew);
    SetLinear3(cr, x, 0, x + w, 0, Darken(kTin, 0.45), Lighten(kTin, 0.7), 0.3, Darken(kTin, 0.5));
    cairo_fill(cr);
    // Ribs pressed into the tin above and below the label.
    for (int i = 0; i < 2; ++i) {
        for (const double ry : {y + h * 0.17 + i * h * 0.06, y + h * 0.77 + i * h * 0.06}) {
            cairo_move_to(cr, x, ry);
            cairo_line_to(cr, x + w, ry);
            Outline(cr, Darken(kTin, 0.35), 1);
        }
    }
    Ellipse(cr, x + w / 2, y + h - ew, w / 2, ew);
    SetLinear3(cr, x, 0, x + w, 0, Darken(kTin, 0.5), Lighten(kTin, 0.4), 0.3, Darken(kTin, 0.55));
    cairo_fill(cr);
    Ellipse(cr, x + w / 2, y + ew, w / 2, ew);
    SetColour(cr, Lighten(kTin, 0.35));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(kTin, 0.45), 1.2);
    Ellipse(cr, x + w / 2, y + ew, w * 0.4, ew * 0.7);
    Outline(cr, Darken(kTin, 0.25), 1);
    // The paper label: one flat colour, so the rank picture laid over it becomes part of it.
    cairo_rectangle(cr, x, band0, w, band1 - band0);
    SetColour(cr, art.accent);
    cairo_fill(cr);
    for (const double ly : {band0, band1}) {
        cairo_move_to(cr, x, ly);
        cairo_line_to(cr, x + w, ly);
        Outline(cr, Darken(art.accent, 0.45), 1.5);
    }
    // A name on the label (a joker's), in ink.
    if (!art.label.empty()) {
        TextStyle t;
        t.size = (band1 - band0) * 0.6;
        t.ink = art.ink;
        t.outline = 1.2;
        t.outline_colour = Darken(art.accent, 0.6);
        DrawText(cr, art.label, x + 3, band0 + 2, w - 6, band1 - band0 - 4, t);
    }
    // The suit (glyph) printed on the can above and below the label.
    const std::string_view mark = art.glyph;
    if (mark.empty()) return;
    TextStyle s;
    s.size = h * 0.22;
    s.ink = art.accent;
    s.outline = 1.2;
    s.outline_colour = Darken(art.accent, 0.6);
    DrawText(cr, mark, x + w * 0.1, y + 2 * ew, w * 0.8, band0 - y - 2 * ew - 2, s);
    DrawText(cr, mark, x + w * 0.1, band1 + 2, w * 0.8, y + h - 2 * ew - band1 - 2, s);
}

}  // namespace artgen::figures

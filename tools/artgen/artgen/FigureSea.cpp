// The sea's figures: a gull, a shark's fin cutting the water, a leaping dolphin, a shark with its
// jaws open, and open sea with its waves, on the shared drawing helpers of the figures. Wings,
// foam and waves follow the frame's cyclic phase, so strips of these shapes move by themselves.
#include <algorithm>
#include <cmath>

#include "artgen/Canvas.h"
#include "artgen/FigureParts.h"

namespace artgen::figures {

namespace {

// A row of foam crests along y, shifted by phase (0..1) so a strip's frames roll the foam.
void Foam(cairo_t* cr, double x, double y, double w, double amp, double phase, Colour c, double alpha) {
    const double step = std::max(6.0, amp * 4);
    cairo_move_to(cr, x, y);
    for (double px = x; px <= x + w; px += 2) {
        const double a = (px - x) / step * 2 * M_PI + phase * 2 * M_PI;
        cairo_line_to(cr, px, y - std::abs(std::sin(a)) * amp);
    }
    cairo_line_to(cr, x + w, y + amp);
    cairo_line_to(cr, x, y + amp);
    cairo_close_path(cr);
    SetColour(cr, c, alpha);
    cairo_fill(cr);
}

// One wing from the shoulder (sx, sy), raised by lift (-1 down .. 1 up), reaching span to side.
void Wing(cairo_t* cr, double sx, double sy, double span, double lift, int side, Colour body, Colour tip) {
    const double ex = sx + side * span, ey = sy - lift * span * 0.7;
    const double mx = sx + side * span * 0.5, my = sy - lift * span * 0.45 - span * 0.12;
    cairo_move_to(cr, sx, sy - span * 0.08);
    cairo_curve_to(cr, mx, my - span * 0.1, ex - side * span * 0.1, ey - span * 0.05, ex, ey);
    cairo_curve_to(cr, ex - side * span * 0.25, ey + span * 0.12, mx, my + span * 0.2, sx, sy + span * 0.1);
    cairo_close_path(cr);
    SetColour(cr, body);
    cairo_fill_preserve(cr);
    Outline(cr, Darken(body, 0.45), 1.2);
    // Dark wing tips.
    cairo_move_to(cr, ex, ey);
    cairo_line_to(cr, ex - side * span * 0.28, ey + span * 0.02 + lift * span * 0.08);
    cairo_line_to(cr, ex - side * span * 0.18, ey + span * 0.14);
    cairo_close_path(cr);
    SetColour(cr, tip);
    cairo_fill(cr);
}

}  // namespace

void DrawGull(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    const double cx = x + w / 2, cy = y + h * 0.55, u = std::min(w, h);
    // The wings beat with the frame's phase; a still strip folds them half up.
    const double lift = st.frames > 1 ? std::sin(2 * M_PI * st.cycle) : 0.35;
    const Colour body = art.base, tip = art.ink;
    Wing(cr, cx - u * 0.06, cy - u * 0.04, u * 0.44, lift, -1, Darken(body, 0.08), tip);
    // Body and tail.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, u * 0.26, u * 0.13);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    Radial(cr, cx - u * 0.05, cy - u * 0.05, u * 0.3, Lighten(body, 0.4), Darken(body, 0.2));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(body, 0.45), 1.2);
    cairo_move_to(cr, cx + u * 0.2, cy - u * 0.03);
    cairo_line_to(cr, cx + u * 0.38, cy - u * 0.08);
    cairo_line_to(cr, cx + u * 0.36, cy + u * 0.06);
    cairo_close_path(cr);
    SetColour(cr, Darken(body, 0.15));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(body, 0.45), 1.0);
    // Head, eye and beak.
    const double hx = cx - u * 0.26, hy = cy - u * 0.1, hr = u * 0.1;
    cairo_arc(cr, hx, hy, hr, 0, 2 * M_PI);
    Radial(cr, hx, hy, hr, Lighten(body, 0.5), Darken(body, 0.1));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(body, 0.45), 1.2);
    cairo_move_to(cr, hx - hr * 0.8, hy - hr * 0.15);
    cairo_line_to(cr, hx - hr * 2.2, hy + hr * 0.15);
    cairo_line_to(cr, hx - hr * 0.8, hy + hr * 0.5);
    cairo_close_path(cr);
    SetColour(cr, art.accent);
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.accent, 0.5), 1.0);
    if (st.blink > 0.5) {
        cairo_move_to(cr, hx - hr * 0.5, hy - hr * 0.2);
        cairo_line_to(cr, hx + hr * 0.1, hy - hr * 0.2);
        Outline(cr, tip, 1.4);
    } else {
        cairo_arc(cr, hx - hr * 0.2, hy - hr * 0.2, std::max(1.2, hr * 0.22), 0, 2 * M_PI);
        SetColour(cr, tip);
        cairo_fill(cr);
    }
    // Feet tucked under.
    cairo_move_to(cr, cx - u * 0.02, cy + u * 0.12);
    cairo_line_to(cr, cx - u * 0.04, cy + u * 0.2);
    cairo_move_to(cr, cx + u * 0.06, cy + u * 0.12);
    cairo_line_to(cr, cx + u * 0.04, cy + u * 0.2);
    Outline(cr, art.accent, 2);
    Wing(cr, cx + u * 0.02, cy - u * 0.02, u * 0.46, lift * 0.9, 1, body, tip);
}

void DrawFin(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // The fin stands on the waterline near the box's bottom; a low box shows only its tip.
    const double water = y + h * 0.8, fh = h * 0.78, fw = std::min(w * 0.42, fh * 1.1);
    const double fx = x + w / 2 - fw / 2;
    cairo_move_to(cr, fx, water);
    cairo_curve_to(cr, fx + fw * 0.35, water - fh * 0.45, fx + fw * 0.55, water - fh * 0.9, fx + fw * 0.95,
                   water - fh);
    cairo_curve_to(cr, fx + fw * 0.8, water - fh * 0.6, fx + fw * 0.85, water - fh * 0.25, fx + fw, water);
    cairo_close_path(cr);
    SetLinear3(cr, fx, 0, fx + fw, 0, Lighten(art.base, 0.35), art.base, 0.5, Darken(art.base, 0.4));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.6), 1.4);
    // The wake: foam at the fin's foot and ripples behind it.
    Foam(cr, x + w * 0.08, water + 1, w * 0.84, std::max(2.0, h * 0.08), st.cycle, art.accent, 0.95);
    for (int i = 0; i < 3; ++i) {
        const double rx = fx - w * 0.06 * (i + 1) - st.cycle * w * 0.05;
        if (rx < x + 2) break;
        cairo_move_to(cr, rx, water + h * 0.06 * (i % 2));
        cairo_line_to(cr, rx - w * 0.06, water + h * 0.06 * (i % 2));
        Outline(cr, art.accent, 1.5);
    }
}

void DrawDolphin(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    const double cx = x + w / 2, cy = y + h * 0.45, u = std::min(w, h * 0.8);
    // The leap arcs a little further over the strip.
    const double tilt = -0.5 + 0.35 * std::sin(M_PI * st.cycle);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    // Back, snout and belly as one arched body.
    const double L = u * 0.5;
    cairo_move_to(cr, -L, L * 0.05);  // tail end
    cairo_curve_to(cr, -L * 0.5, -L * 0.45, L * 0.35, -L * 0.5, L * 0.78, -L * 0.1);
    cairo_curve_to(cr, L * 0.9, -L * 0.05, L * 1.02, 0, L * 1.02, L * 0.04);  // snout
    cairo_curve_to(cr, L * 0.7, L * 0.12, L * 0.4, L * 0.28, -L * 0.1, L * 0.22);
    cairo_curve_to(cr, -L * 0.5, L * 0.18, -L * 0.8, L * 0.15, -L, L * 0.05);
    cairo_close_path(cr);
    SetVertical(cr, -L * 0.5, L * 0.3, Lighten(art.base, 0.25), Darken(art.base, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.6), 1.4);
    // Pale belly.
    cairo_move_to(cr, L * 0.85, L * 0.06);
    cairo_curve_to(cr, L * 0.5, L * 0.2, L * 0.1, L * 0.24, -L * 0.35, L * 0.16);
    cairo_curve_to(cr, L * 0.1, L * 0.1, L * 0.5, L * 0.05, L * 0.85, L * 0.06);
    SetColour(cr, art.accent, 0.9);
    cairo_fill(cr);
    // Dorsal fin, flipper, tail flukes.
    cairo_move_to(cr, -L * 0.05, -L * 0.34);
    cairo_line_to(cr, -L * 0.28, -L * 0.62);
    cairo_line_to(cr, L * 0.22, -L * 0.36);
    cairo_close_path(cr);
    cairo_move_to(cr, L * 0.3, L * 0.18);
    cairo_line_to(cr, L * 0.1, L * 0.45);
    cairo_line_to(cr, L * 0.08, L * 0.2);
    cairo_close_path(cr);
    cairo_move_to(cr, -L * 0.95, L * 0.05);
    cairo_line_to(cr, -L * 1.12, -L * 0.25);
    cairo_line_to(cr, -L * 0.88, -L * 0.02);
    cairo_line_to(cr, -L * 1.15, L * 0.28);
    cairo_close_path(cr);
    SetColour(cr, Darken(art.base, 0.15));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.6), 1.2);
    // Eye and smile.
    cairo_arc(cr, L * 0.62, -L * 0.08, std::max(1.3, L * 0.05), 0, 2 * M_PI);
    SetColour(cr, Rgb(0x101018));
    cairo_fill(cr);
    cairo_move_to(cr, L * 0.78, L * 0.04);
    cairo_curve_to(cr, L * 0.84, L * 0.08, L * 0.92, L * 0.07, L * 1.0, L * 0.04);
    Outline(cr, Darken(art.base, 0.65), 1.2);
    Shine(cr, L * 0.1, -L * 0.3, L * 0.25, L * 0.05);
    cairo_restore(cr);
    // Splash below the leap.
    for (int i = 0; i < 5; ++i) {
        const double a = M_PI * (0.15 + 0.175 * i), d = u * (0.12 + 0.06 * st.t);
        cairo_arc(cr, cx + std::cos(a) * d * 1.6, y + h * 0.86 - std::sin(a) * d, std::max(1.5, u * 0.035), 0,
                  2 * M_PI);
        SetColour(cr, Lighten(art.accent, 0.3));
        cairo_fill(cr);
    }
}

void DrawShark(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // A shark rearing out of the water, jaws open towards the viewer.
    const double cx = x + w / 2, u = std::min(w, h * 0.75);
    const double top = y + h * 0.06, bottom = y + h * 0.84;
    const double open = st.frames > 1 ? 0.5 + 0.5 * std::sin(M_PI * st.t) : 0.8;
    cairo_move_to(cr, cx - u * 0.42, bottom);
    cairo_curve_to(cr, cx - u * 0.5, top + h * 0.35, cx - u * 0.25, top, cx, top);
    cairo_curve_to(cr, cx + u * 0.25, top, cx + u * 0.5, top + h * 0.35, cx + u * 0.42, bottom);
    cairo_close_path(cr);
    SetLinear3(cr, cx - u * 0.5, 0, cx + u * 0.5, 0, Darken(art.base, 0.2), Lighten(art.base, 0.3), 0.45,
               Darken(art.base, 0.35));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.6), 1.5);
    // Pale throat.
    const double my = top + (bottom - top) * 0.52;
    cairo_save(cr);
    cairo_translate(cr, cx, my + (bottom - my) * 0.5);
    cairo_scale(cr, u * 0.3, (bottom - my) * 0.55);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, Lighten(art.accent, 0.1), 0.85);
    cairo_fill(cr);
    // Jaws: a dark mouth with white teeth round it.
    const double mw = u * 0.3, mh = (bottom - top) * (0.1 + 0.16 * open);
    cairo_save(cr);
    cairo_translate(cr, cx, my);
    cairo_scale(cr, mw, mh);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, Rgb(0x400810));
    cairo_fill(cr);
    const int teeth = 7;
    for (int row = 0; row < 2; ++row) {
        const int sign = row ? -1 : 1;
        for (int i = 0; i < teeth; ++i) {
            const double a = M_PI * (i + 0.5) / teeth, tx = cx - std::cos(a) * mw * 0.9;
            const double ty = my - sign * std::sin(a) * mh * 0.95, ts = mw / teeth;
            cairo_move_to(cr, tx - ts * 0.8, ty);
            cairo_line_to(cr, tx + ts * 0.8, ty);
            cairo_line_to(cr, tx, ty + sign * ts * 1.6);
            cairo_close_path(cr);
        }
    }
    SetColour(cr, Rgb(0xFFFFFF));
    cairo_fill(cr);
    // Mean eyes above the jaws.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * u * 0.2, ey = top + (bottom - top) * 0.28;
        cairo_arc(cr, ex, ey, std::max(1.5, u * 0.05), 0, 2 * M_PI);
        SetColour(cr, Rgb(0x101010));
        cairo_fill(cr);
        cairo_move_to(cr, ex - side * u * 0.1, ey - u * 0.09);
        cairo_line_to(cr, ex + side * u * 0.04, ey - u * 0.04);
        Outline(cr, Darken(art.base, 0.7), 2);
    }
    // Gills and the water it breaks through.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            const double gx = cx + side * u * (0.28 + 0.04 * i);
            cairo_move_to(cr, gx, my - u * 0.02);
            cairo_line_to(cr, gx + side * u * 0.02, my + u * 0.1);
            Outline(cr, Darken(art.base, 0.5), 1.2);
        }
    Foam(cr, x + w * 0.04, bottom, w * 0.92, std::max(2.0, h * 0.04), st.cycle, Rgb(0xE8F6FF), 0.95);
}

void DrawSea(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // A strip of its own (a Figure) is a band of near waves over what lies behind it: rows of
    // crests rolling sideways with the frame's phase.
    if (art.kind == Kind::Figure) {
        const double x0 = x - w * 0.06, x1 = x + w * 1.06;  // past the figure margins, edge to edge
        for (int row = 0; row < 3; ++row) {
            const double ry = y + h * (0.25 + 0.28 * row), amp = h * (0.05 + 0.03 * row);
            const double period = 24.0 + 10 * row;
            const double phase = (row % 2 ? -st.cycle : st.cycle) + row * 0.37;
            for (double px = x0 + std::fmod(phase + 4, 1.0) * period - period; px < x1; px += period) {
                cairo_move_to(cr, px, ry);
                cairo_curve_to(cr, px + period * 0.3, ry - amp * 2, px + period * 0.55, ry - amp * 2,
                               px + period * 0.75, ry);
            }
            Outline(cr, Mix(art.base, art.accent, 0.55 + 0.2 * row), 1.5 + row * 0.6);
        }
        return;
    }
    // In a scene: the sea from the horizon (top) to the near water (bottom), deep colour far off,
    // lighter closer, rows of waves widening towards the viewer and a glitter of sun.
    cairo_rectangle(cr, x, y, w, h);
    SetVertical(cr, y, y + h, Darken(art.base, 0.25), Lighten(art.base, 0.15));
    cairo_fill(cr);
    uint32_t seed = HashText(art.path) ^ 0x5EA5EAu;
    const int rows = std::max(4, static_cast<int>(h / 14));
    for (int row = 0; row < rows; ++row) {
        const double k = (row + 0.5) / rows;  // 0 far .. 1 near
        const double ry = y + h * (k * k * 0.85 + k * 0.15);
        const double len = 8 + 34 * k, amp = 1 + 3.5 * k;
        for (double px = x - len; px < x + w; px += len * 1.8) {
            seed = seed * 1664525u + 1013904223u;
            const double jx = px + (seed >> 24) / 255.0 * len + st.cycle * len;
            if (jx + len > x + w || jx < x) continue;
            cairo_move_to(cr, jx, ry);
            cairo_curve_to(cr, jx + len * 0.3, ry - amp, jx + len * 0.7, ry - amp, jx + len, ry);
            Outline(cr, Mix(art.base, art.accent, 0.35 + 0.45 * k), 0.8 + 1.4 * k);
        }
    }
    // The horizon line and the sun's path on the water.
    cairo_move_to(cr, x, y + 0.5);
    cairo_line_to(cr, x + w, y + 0.5);
    Outline(cr, Lighten(art.accent, 0.3), 1.2);
    if (art.param <= 0) return;
    const double sx = x + art.param;
    for (int i = 0; i < 18; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double k = (i + 0.5) / 18, gy = y + 2 + h * 0.55 * k * k;
        const double gw = 6 + 26 * k * ((seed >> 24) / 255.0 + 0.4);
        cairo_move_to(cr, sx - gw / 2 + ((seed >> 16) & 0xFF) / 255.0 * 10 - 5, gy);
        cairo_rel_line_to(cr, gw, 0);
        Outline(cr, Rgb(0xFFF4C0), 1.2 + k);
    }
}

}  // namespace artgen::figures

namespace artgen::figures {

void DrawSky(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    // A sky over the sea: pale at the horizon (bottom), the sun low on the right, a few clouds.
    cairo_rectangle(cr, x, y, w, h);
    SetVertical(cr, y, y + h, Darken(art.base, 0.1), Lighten(art.base, 0.55));
    cairo_fill(cr);
    const double sx = x + (art.param > 0 ? art.param : w * 0.72), sy = y + h * 0.62, sr = h * 0.22;
    Glow(cr, sx, sy, sr * 3, Lighten(art.accent, 0.4), 0.6);
    cairo_arc(cr, sx, sy, sr, 0, 2 * M_PI);
    Radial(cr, sx, sy, sr, Lighten(art.accent, 0.7), art.accent);
    cairo_fill(cr);
    uint32_t seed = HashText(art.path) ^ 0xC10D5u;
    for (int c = 0; c < 4; ++c) {
        seed = seed * 1664525u + 1013904223u;
        const double cx = x + w * (0.1 + 0.24 * c) + (seed >> 24) / 255.0 * w * 0.08;
        const double cy = y + h * (0.2 + 0.12 * (c % 2)), cr_ = h * (0.07 + 0.03 * (c % 3));
        for (int i = 0; i < 4; ++i) {
            cairo_arc(cr, cx + (i - 1.5) * cr_ * 1.3, cy + (i % 2 ? -cr_ * 0.4 : 0),
                      cr_ * (i % 2 ? 1.1 : 0.85), 0, 2 * M_PI);
            cairo_close_path(cr);
        }
        SetColour(cr, Rgb(0xFFFFFF), 0.85);
        cairo_fill(cr);
    }
}

}  // namespace artgen::figures

namespace artgen::figures {

void DrawHam(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // A smoked ham hanging by its string from the picture's top: the bone's knuckle up, the rind
    // (base) darkening towards the round end. Cut (open) its end is sliced off, showing the cut
    // face (accent) with its fat ring and the bone.
    const double cx = x + w / 2, knuckle = y + h * 0.12, end = y + h * 0.8, bw = w * 0.42;
    cairo_move_to(cr, cx, y);
    cairo_line_to(cr, cx, knuckle);
    Outline(cr, Rgb(0xE8DCC0), 2);
    cairo_arc(cr, cx, knuckle + 4, 6, 0, 2 * M_PI);
    SetColour(cr, Rgb(0xF4ECDC));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0x8A7A60), 1);
    const double cut = st.open > 0 ? end - h * 0.16 : end;
    auto body = [&] {
        cairo_move_to(cr, cx - w * 0.06, knuckle + 8);
        cairo_curve_to(cr, cx - w * 0.12, y + h * 0.3, cx - bw * 1.1, y + h * 0.45, cx - bw, y + h * 0.62);
        if (st.open > 0) {
            cairo_curve_to(cr, cx - bw * 0.95, cut - h * 0.02, cx - bw * 0.6, cut, cx - bw * 0.5, cut);
            cairo_line_to(cr, cx + bw * 0.5, cut + h * 0.03);
            cairo_curve_to(cr, cx + bw * 0.6, cut + h * 0.03, cx + bw * 0.95, cut, cx + bw, y + h * 0.62);
        } else {
            cairo_curve_to(cr, cx - bw * 0.95, end, cx + bw * 0.95, end, cx + bw, y + h * 0.62);
        }
        cairo_curve_to(cr, cx + bw * 1.1, y + h * 0.45, cx + w * 0.12, y + h * 0.3, cx + w * 0.06, knuckle + 8);
        cairo_close_path(cr);
    };
    body();
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - bw * 0.35, y + h * 0.45, w * 0.05, cx, y + h * 0.55, bw * 1.4);
    const Colour hi = Lighten(art.base, 0.35), lo = Darken(art.base, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r / 255.0, hi.g / 255.0, hi.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 0.5, art.base.r / 255.0, art.base.g / 255.0, art.base.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r / 255.0, lo.g / 255.0, lo.b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Outline(cr, Darken(art.base, 0.65), 1.5);
    // The netting's string tied round it.
    cairo_save(cr);
    body();
    cairo_clip(cr);
    for (int i = 0; i < 5; ++i) {
        const double ly = y + h * (0.3 + i * 0.1);
        cairo_move_to(cr, cx - bw * 1.2, ly + h * 0.02);
        cairo_curve_to(cr, cx - bw * 0.4, ly + h * 0.05, cx + bw * 0.4, ly + h * 0.05, cx + bw * 1.2, ly + h * 0.02);
        Outline(cr, Rgb(0xE8DCC0), 1);
    }
    cairo_restore(cr);
    Shine(cr, cx - bw * 0.45, y + h * 0.45, bw * 0.12, h * 0.05);
    if (st.open <= 0) return;
    // The cut face: rind, fat ring, meat (accent) and the bone in the middle.
    const double fy = cut + h * 0.015, rx = bw * 0.55, ry = h * 0.035;
    auto face = [&](double k) {
        cairo_save(cr);
        cairo_translate(cr, cx, fy);
        cairo_rotate(cr, 0.06);
        cairo_scale(cr, rx * k, ry * k);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    };
    face(1.0);
    SetColour(cr, Rgb(0xF8F0E0));
    cairo_fill(cr);
    face(0.82);
    SetColour(cr, art.accent);
    cairo_fill(cr);
    face(0.2);
    SetColour(cr, Rgb(0xF4ECDC));
    cairo_fill(cr);
}

}  // namespace artgen::figures

namespace artgen::figures {

namespace {

// An arm from the shoulder (sx, sy) to the hand (hx, hy), bent at its elbow, in the shirt's sleeve.
void Arm(cairo_t* cr, const Art& art, double sx, double sy, double hx, double hy, double t) {
    const double ex = (sx + hx) / 2 + (hy - sy) * 0.25, ey = (sy + hy) / 2 - (hx - sx) * 0.25;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, ex, ey);
    cairo_line_to(cr, hx, hy);
    Outline(cr, Darken(art.ink, 0.45), t + 2);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, ex, ey);
    cairo_line_to(cr, hx, hy);
    Outline(cr, art.ink, t);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, (sx + ex) / 2, (sy + ey) / 2);
    Outline(cr, art.base, t + 1);
    cairo_arc(cr, hx, hy, t * 0.75, 0, 2 * M_PI);
    SetColour(cr, art.ink);
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.ink, 0.45), 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

void Splash(cairo_t* cr, double cx, double cy, double r, double phase) {
    for (int i = 0; i < 5; ++i) {
        const double a = M_PI * (1.1 + 0.2 * i), d = r * (0.6 + 0.4 * std::sin(phase + i));
        cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, std::max(1.2, r * 0.16), 0, 2 * M_PI);
        SetColour(cr, Rgb(0xF0FAFF));
        cairo_fill(cr);
    }
}

}  // namespace

void DrawSwimmer(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // The man in the water, up to his chest in the sea (accent), his head 24 px from his strip's
    // right edge and 18 px below its top, where his cap (a picture of its own) sits on it; shirt
    // base, skin ink. The motion picks what he does: Spin swims, Shake slaps the water, Rise
    // fishes, Bounce kicks a leg up, Grow cheers; Blink (a 32 px strip over his face, the head 24 px
    // into it) is his eyelids alone.
    const double r = 15, phase = 2 * M_PI * st.cycle;
    if (art.motion == Motion::Blink) {
        const double hx = x + 24, hy = y + 18;
        const double lid = static_cast<double>(st.frame + 1) / std::max(st.frames, 1);
        for (int side = -1; side <= 1; side += 2) {
            const double ex = hx + side * r * 0.4, ey = hy - r * 0.05, er = r * 0.22;
            cairo_save(cr);
            cairo_arc(cr, ex, ey, er + 0.8, 0, 2 * M_PI);
            cairo_clip(cr);
            cairo_rectangle(cr, ex - er * 2, ey - er * 2, er * 4, er * (1 + 2 * lid));
            SetColour(cr, Darken(art.ink, 0.05));
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_move_to(cr, ex - er, ey - er + 2 * er * lid);
            cairo_line_to(cr, ex + er, ey - er + 2 * er * lid);
            Outline(cr, Darken(art.ink, 0.6), 1.2);
        }
        return;
    }
    const double hx = x + w - 24, hy = y + 18, water = y + h * 0.66;
    const double bob = art.motion == Motion::Spin ? std::sin(phase) * 1.5 : 0;
    // Below the waterline the sea of the screen behind him shows: nothing is drawn there.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, water - y + 1);
    cairo_clip(cr);
    // The arms behind or beside him first, by what he does.
    const double sl = hx - r * 1.2, sr = std::min(hx + r * 1.2, x + w - 4), sy = hy + r * 1.55 + bob;
    switch (art.motion) {
        case Motion::Spin: {  // a crawl stroke: the left arm reaching out over the water and back
            const double a = phase;
            Arm(cr, art, sl, sy, sl - 22 - 18 * std::cos(a), water - 6 - 16 * std::sin(a), 6);
            break;
        }
        case Motion::Shake: {  // slapping the water beside him
            const double dip = std::abs(std::sin(phase * 2));
            Arm(cr, art, sl, sy, sl - 30, water - 4 - 14 * (1 - dip), 6);
            if (dip > 0.6) Splash(cr, sl - 30, water, 10, phase);
            break;
        }
        case Motion::Rise: {  // fishing: a rod held out to the left, its line into the water
            const double tip_x = x + 6, tip_y = y + 10 + 4 * std::sin(phase), hand_x = sl - 14, hand_y = water - 12;
            cairo_move_to(cr, hand_x, hand_y);
            cairo_line_to(cr, tip_x, tip_y);
            Outline(cr, Rgb(0x5A3A1A), 2.2);
            cairo_move_to(cr, tip_x, tip_y);
            cairo_curve_to(cr, tip_x - 2, tip_y + 20, tip_x + 8, water - 10, tip_x + 10, water + 2);
            Outline(cr, Rgb(0xF0F0F0), 0.8);
            cairo_arc(cr, tip_x + 10, water + 1, 2.2, 0, 2 * M_PI);
            SetColour(cr, Rgb(0xE02020));
            cairo_fill(cr);
            Arm(cr, art, sl, sy, hand_x, hand_y, 6);
            break;
        }
        case Motion::Bounce: {  // floating: a foot kicked up out of the water
            const double up = std::sin(M_PI * st.t);
            const double fx = x + 26, fy = water - 6 - 26 * up;
            cairo_move_to(cr, fx + 14, water + 4);
            cairo_line_to(cr, fx, fy);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            Outline(cr, Darken(art.ink, 0.45), 9);
            cairo_move_to(cr, fx + 14, water + 4);
            cairo_line_to(cr, fx, fy);
            Outline(cr, art.ink, 7);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            Ellipse(cr, fx - 4, fy - 2, 7, 4);
            SetColour(cr, art.ink);
            cairo_fill_preserve(cr);
            Outline(cr, Darken(art.ink, 0.45), 1);
            Splash(cr, fx + 14, water + 2, 8, phase);
            Arm(cr, art, sl, sy, sl - 14, water - 2, 6);
            break;
        }
        default: {  // cheering: both fists up
            const double up = std::min(1.0, st.t * 1.5);
            Arm(cr, art, sl, sy, sl - 16, sy - 10 - 24 * up, 6);
            break;
        }
    }
    // His chest and shoulders above the water: a striped bathing shirt.
    cairo_move_to(cr, sl - 4, water + 2);
    cairo_curve_to(cr, sl - 5, sy - 2, hx - r * 0.4, sy - 5, hx, sy - 5);
    cairo_curve_to(cr, hx + r * 0.4, sy - 5, sr + 3, sy - 2, sr + 2, water + 2);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xF4F4F0));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (double sy2 = sy - 2; sy2 < water + 2; sy2 += 7) {
        cairo_rectangle(cr, sl - 8, sy2, sr - sl + 16, 3.5);
        SetColour(cr, art.base);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    Outline(cr, Darken(art.base, 0.5), 1.2);
    if (art.motion == Motion::Grow) {
        const double up = std::min(1.0, st.t * 1.5);
        Arm(cr, art, sr - 2, sy, std::min(sr + 2, x + w - 5), sy - 10 - 24 * up, 5);
    }
    // Neck and head, ears, a little hair under his cap, eyes, nose and a grin.
    cairo_rectangle(cr, hx - r * 0.35, hy + r * 0.8, r * 0.7, r * 0.8);
    SetColour(cr, Darken(art.ink, 0.1));
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, hx + side * r * 0.98, hy + r * 0.1, r * 0.22, 0, 2 * M_PI);
        SetColour(cr, Darken(art.ink, 0.08));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(art.ink, 0.45), 1);
    }
    Ellipse(cr, hx, hy, r, r * 1.12);
    Radial(cr, hx, hy, r * 1.2, Lighten(art.ink, 0.3), Darken(art.ink, 0.15));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.ink, 0.5), 1.2);
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, hx + side * r * 0.92 - (side > 0 ? r * 0.2 : 0), hy - r * 0.7, r * 0.2, r * 0.5);
        SetColour(cr, Rgb(0x6A3A1A));
        cairo_fill(cr);
        const double ex = hx + side * r * 0.4, ey = hy - r * 0.05, er = r * 0.22;
        cairo_arc(cr, ex, ey, er, 0, 2 * M_PI);
        SetColour(cr, Rgb(0xFFFFFF));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(art.ink, 0.6), 0.8);
        cairo_arc(cr, ex + side * er * 0.1, ey + er * 0.1, er * 0.55, 0, 2 * M_PI);
        SetColour(cr, Rgb(0x2A4A6A));
        cairo_fill(cr);
    }
    cairo_arc(cr, hx, hy + r * 0.3, r * 0.16, 0, 2 * M_PI);
    SetColour(cr, Darken(art.ink, 0.2));
    cairo_fill(cr);
    cairo_arc(cr, hx, hy + r * 0.45, r * 0.35, M_PI * 0.15, M_PI * 0.85);
    Outline(cr, Rgb(0x802020), 1.4);
    cairo_restore(cr);
    // Foam rippling round his chest at the waterline.
    cairo_move_to(cr, sl - 10, water);
    for (double px = sl - 10; px <= std::min(sr + 6, x + w - 1); px += 3)
        cairo_line_to(cr, px, water - 1 + std::sin(phase + px * 0.3) * 1.2);
    Outline(cr, Rgb(0xE0F4FF), 2);
}

}  // namespace artgen::figures

// The mountain's figures: a rock face with strata, cracks, boulders and grit; a jutting ledge; a
// twisted climbing rope; and a flat cloth cap, on the shared drawing helpers of the figures. The
// rock's detail is scattered from a seed of its box, so one picture always paints the same.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "artgen/Canvas.h"
#include "artgen/FigureParts.h"
#include "artgen/PaintParts.h"

namespace artgen::figures {

namespace {

uint32_t SeedOf(double x, double y, double w, double h) {
    return static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
           static_cast<uint32_t>(w) * 83492791u ^ static_cast<uint32_t>(h) * 2654435761u;
}

void RockFace(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    parts::Scatter rnd{SeedOf(x, y, w, h)};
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
    parts::Scatter rnd{SeedOf(x, y, w, h) ^ 0x1ED6Eu};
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

namespace {

// A cave is an old mine adit: timber posts down its sides and a lintel over a dark mouth that runs
// to its foot, where the rope comes up. Below the lintel nothing changes from row to row, so the
// eyes and the hand, drawn a few rows lower or higher, always meet it. Sizes are for the 112 x 80
// picture.
constexpr double kPost = 10, kLintel = 12;
constexpr Colour kTimber = Rgb(0x6A4A2A);

// A post of the frame between x0 and x1 from y0 down to y1: wood lit from the left, grain along it.
void Post(cairo_t* cr, double x0, double x1, double y0, double y1) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    SetLinear3(cr, x0, 0, x1, 0, Lighten(kTimber, 0.25), kTimber, 0.4, Darken(kTimber, 0.45));
    cairo_fill(cr);
    for (const double gx : {x0 + (x1 - x0) * 0.35, x0 + (x1 - x0) * 0.7}) {
        cairo_move_to(cr, gx, y0);
        cairo_line_to(cr, gx, y1);
        Outline(cr, Darken(kTimber, 0.3), 0.8);
    }
}

}  // namespace

void DrawCave(cairo_t* cr, const Art& art, double x, double y, double w, double h, bool shut, int variant) {
    // The frame is the picture's edges (past the figure's margins).
    const double fw = w / 0.92, fh = h / 0.92, fx = x - fw * 0.04, fy = y - fh * 0.04;
    variant = std::max(variant, 0) % 4;
    cairo_rectangle(cr, fx, fy, fw, fh);
    SetColour(cr, art.ink);
    cairo_fill(cr);
    if (shut) {
        // Boulders piled in the mouth, round a dark gap at the top left where eyes may look out.
        static constexpr double kStones[][3] = {{0.25, 0.8, 0.2},  {0.55, 0.82, 0.22}, {0.85, 0.78, 0.18},
                                                {0.72, 0.5, 0.17}, {0.9, 0.42, 0.12},  {0.14, 0.94, 0.14},
                                                {0.62, 0.28, 0.1}, {0.4, 0.98, 0.12}};
        for (const auto& st : kStones) {
            const double bx = fx + st[0] * fw, by = fy + st[1] * fh, br = st[2] * fw;
            cairo_arc(cr, bx, by, br, 0, 2 * M_PI);
            Radial(cr, bx - br * 0.3, by - br * 0.4, br * 1.2, Lighten(art.base, 0.35), Darken(art.base, 0.4));
            cairo_fill_preserve(cr);
            Outline(cr, Darken(art.base, 0.6), 1.0);
        }
    }
    Post(cr, fx, fx + kPost, fy, fy + fh);
    Post(cr, fx + fw - kPost, fx + fw, fy, fy + fh);
    // The lintel across the top: one beam, or two boards, with nails; the caves differ here only.
    cairo_rectangle(cr, fx, fy, fw, kLintel);
    SetVertical(cr, fy, fy + kLintel, Lighten(kTimber, 0.3), Darken(kTimber, 0.4));
    cairo_fill(cr);
    if (variant % 2) {
        cairo_move_to(cr, fx, fy + kLintel / 2);
        cairo_line_to(cr, fx + fw, fy + kLintel / 2);
        Outline(cr, Darken(kTimber, 0.5), 1);
    }
    for (int k = 0; k < 2 + variant; ++k) {
        cairo_arc(cr, fx + 6 + k * (fw - 12) / (1 + variant), fy + kLintel * 0.5, 1.2, 0, 2 * M_PI);
        SetColour(cr, Rgb(0x303030));
        cairo_fill(cr);
    }
    cairo_move_to(cr, fx, fy + kLintel);
    cairo_line_to(cr, fx + fw, fy + kLintel);
    Outline(cr, Darken(kTimber, 0.6), 1.5);
}

void DrawCaveEyes(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // Two glowing eyes in the dark (the picture stands over its cave), their lids closing.
    const double fw = w / 0.92, fh = h / 0.92, fx = x - fw * 0.04, fy = y - fh * 0.04;
    const double open = 1.0 - std::clamp(st.blink, 0.0, 1.0);
    // Nothing reaches the picture's edges, which are the cave's dark.
    cairo_save(cr);
    cairo_rectangle(cr, fx + 1, fy + 1, fw - 2, fh - 2);
    cairo_clip(cr);
    for (int side = -1; side <= 1; side += 2) {
        const double ex = fx + fw / 2 + side * fw * 0.2, ey = fy + fh * 0.5;
        const double rx = fw * 0.12, ry = std::max(0.8, fh * 0.22 * open);
        Glow(cr, ex, ey, rx * 1.6, art.accent, 0.35 * open);
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        // Slanted: the inner corners lower, as in a scowl.
        SetColour(cr, Lighten(art.accent, 0.3));
        cairo_fill(cr);
        if (open > 0.3) {
            cairo_save(cr);
            cairo_translate(cr, ex, ey);
            cairo_scale(cr, rx * 0.3, ry * 0.85);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            SetColour(cr, Rgb(0x100000));
            cairo_fill(cr);
        }
        cairo_move_to(cr, ex - rx * 1.3, ey - ry * 1.1 - side * rx * 0.3);
        cairo_line_to(cr, ex + rx * 1.3, ey - ry * 1.1 + side * rx * 0.3);
        Outline(cr, art.base, std::max(1.5, fh * 0.12));
    }
    cairo_restore(cr);
}

void DrawCaveHand(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // The hand reaching out of a cave and down at the climber, over the cave's dark mouth and its
    // right post (the picture stands 16 px into the cave, reaching to its right edge).
    const double fw = w / 0.92, fh = h / 0.92, fx = x - fw * 0.04, fy = y - fh * 0.04;
    cairo_rectangle(cr, fx, fy, fw, fh);
    SetColour(cr, art.ink);
    cairo_fill(cr);
    Post(cr, fx + fw - kPost, fx + fw, fy, fy + fh);
    // Out of the dark, down and out, then back: reach 0 .. 1 .. 0 over the frames.
    const double reach = std::sin(M_PI * std::clamp(st.t, 0.0, 1.0));
    cairo_save(cr);
    cairo_translate(cr, fx + fw * 0.45, fy + fh * (0.1 + 0.55 * reach));
    cairo_rotate(cr, M_PI * (0.85 + 0.25 * reach));
    const double aw = fw * 0.14;
    // The hairy arm back into the dark, then the clawed hand.
    cairo_rectangle(cr, -aw / 2, 0, aw, fh);
    SetLinear3(cr, -aw / 2, 0, aw / 2, 0, Darken(art.base, 0.3), Lighten(art.base, 0.2), 0.4,
               Darken(art.base, 0.5));
    cairo_fill(cr);
    RoundRect(cr, -aw * 0.9, -aw * 1.2, aw * 1.8, aw * 1.5, aw * 0.5);
    Radial(cr, 0, -aw * 0.5, aw * 1.4, Lighten(art.base, 0.3), Darken(art.base, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.6), 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i) {
        const double fxo = -aw * 0.7 + i * aw * 0.47, len = aw * (0.9 + 0.3 * (i == 1 || i == 2)) * (0.6 + 0.4 * reach);
        cairo_move_to(cr, fxo, -aw * 1.0);
        cairo_line_to(cr, fxo * 1.2, -aw * 1.0 - len);
        Outline(cr, Darken(art.base, 0.55), aw * 0.42);
        cairo_move_to(cr, fxo, -aw * 1.0);
        cairo_line_to(cr, fxo * 1.2, -aw * 1.0 - len);
        Outline(cr, art.base, aw * 0.3);
        cairo_move_to(cr, fxo * 1.2, -aw * 1.0 - len);
        cairo_line_to(cr, fxo * 1.25, -aw * 1.0 - len - aw * 0.3);
        Outline(cr, art.accent, aw * 0.14);
    }
    cairo_move_to(cr, -aw * 0.9, -aw * 0.2);
    cairo_line_to(cr, -aw * 1.6, -aw * 0.9);
    Outline(cr, art.base, aw * 0.34);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_restore(cr);
}

void DrawFlag(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // The climber (his colours: base hair, accent jacket, ink skin) on the summit's tip at the
    // picture's foot, raising a flag over the first half of the frames and planting it beside him;
    // then its cloth (the label on it) waves.
    const double plant = std::min(1.0, st.t * 2), ground = y + h;
    DrawMan(cr, art, x + w * 0.02, ground - h * 0.62, w * 0.55, h * 0.62, st);
    const double px = x + w * 0.62, lift = (1 - plant) * h * 0.18;
    // (The picture's top rows lie under the bonus's panel: the pole stays below them.)
    const double top = y + h * 0.32 + lift, foot = ground - lift;
    cairo_rectangle(cr, px - 2.5, top, 5, foot - top);
    SetLinear3(cr, px - 2.5, 0, px + 2.5, 0, Rgb(0x8A6A40), Rgb(0xE0C090), 0.4, Rgb(0x5A4020));
    cairo_fill(cr);
    cairo_arc(cr, px, top, 4, 0, 2 * M_PI);
    SetColour(cr, Rgb(0xF0D060));
    cairo_fill(cr);
    // The cloth: a wave travelling along it.
    const Colour cloth = Rgb(0xC02020);
    const double cw = w * 0.36, ch = h * 0.22, cy = top + 6, ph = 2 * M_PI * st.cycle * 3;
    auto wave = [&](double u) { return std::sin(ph - u * 5) * ch * 0.12 * u; };
    cairo_move_to(cr, px + 2, cy);
    for (double u = 0; u <= 1.0001; u += 0.1) cairo_line_to(cr, px + 2 + u * cw, cy + wave(u));
    for (double u = 1; u >= -0.0001; u -= 0.1) cairo_line_to(cr, px + 2 + u * cw, cy + ch + wave(u));
    cairo_close_path(cr);
    SetVertical(cr, cy, cy + ch, Lighten(cloth, 0.2), Darken(cloth, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(cloth, 0.5), 1);
    if (!art.label.empty()) {
        TextStyle s;
        s.size = ch * 0.34;
        s.ink = Rgb(0xFFFFFF);
        DrawText(cr, art.label, px + 4, cy + wave(0.5) + ch * 0.2, cw - 4, ch * 0.6, s);
    }
}

void DrawSummit(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    // The mountain's top: a rocky peak from the picture's foot to a flat tip at its top centre,
    // lit from the left (accent), snow in its hollows (ink).
    const double cx = x + w / 2, foot = y + h;
    cairo_move_to(cr, x, foot);
    cairo_line_to(cr, x + w * 0.2, foot - h * 0.35);
    cairo_line_to(cr, x + w * 0.3, foot - h * 0.42);
    cairo_line_to(cr, cx - w * 0.12, y + h * 0.18);
    cairo_line_to(cr, cx - w * 0.05, y);
    cairo_line_to(cr, cx + w * 0.06, y);
    cairo_line_to(cr, cx + w * 0.16, y + h * 0.25);
    cairo_line_to(cr, x + w * 0.75, foot - h * 0.45);
    cairo_line_to(cr, x + w * 0.85, foot - h * 0.38);
    cairo_line_to(cr, x + w, foot);
    cairo_close_path(cr);
    SetLinear3(cr, x, 0, x + w, 0, Lighten(art.base, 0.3), art.base, 0.45, Darken(art.base, 0.45));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.6), 1.5);
    // Ridges down the faces and the shadowed right side.
    for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cr, cx + k * w * 0.02, y + h * (0.05 + 0.03 * std::abs(k)));
        cairo_line_to(cr, cx + k * w * 0.18, foot);
        Outline(cr, k < 0 ? Lighten(art.accent, 0.1) : Darken(art.base, 0.4), 1.2);
    }
    // Snow lying in the hollows near the tip.
    cairo_move_to(cr, cx - w * 0.05, y);
    cairo_line_to(cr, cx + w * 0.06, y);
    cairo_line_to(cr, cx + w * 0.12, y + h * 0.17);
    cairo_line_to(cr, cx + w * 0.05, y + h * 0.12);
    cairo_line_to(cr, cx, y + h * 0.22);
    cairo_line_to(cr, cx - w * 0.04, y + h * 0.1);
    cairo_line_to(cr, cx - w * 0.1, y + h * 0.2);
    cairo_close_path(cr);
    SetColour(cr, art.ink);
    cairo_fill(cr);
}

namespace {

// A limb from (x0, y0) bent at (xm, ym) to (x1, y1), w thick, in colour c with a dark edge.
void Limb(cairo_t* cr, double x0, double y0, double xm, double ym, double x1, double y1, double w, Colour c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, xm, ym);
        cairo_line_to(cr, x1, y1);
        Outline(cr, pass == 0 ? Darken(c, 0.55) : c, pass == 0 ? w + 2 : w);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

// Where a climber's hands and feet are, relative to his hips (units of his size).
struct Pose {
    double lhx, lhy, rhx, rhy;  // hands
    double lfx, lfy, rfx, rfy;  // feet
    bool back = false;          // seen from behind (on the rope), else facing us
};

// The climber (base: cap and trousers, accent: jacket, ink: skin) with his hips at (cx, hy), s
// pixels to a unit (his height is about 5 units).
void ClimberAt(cairo_t* cr, const Art& art, double cx, double hy, double s, const Pose& p) {
    const double sy = hy - 1.7 * s;  // shoulders
    const Colour trousers = Darken(art.base, 0.2), boots = Rgb(0x3A2414);
    for (const auto& [fx, fy] : {std::pair{p.lfx, p.lfy}, std::pair{p.rfx, p.rfy}}) {
        const double x1 = cx + fx * s, y1 = hy + fy * s, side = fx < 0 ? -1.0 : 1.0;
        Limb(cr, cx + side * 0.25 * s, hy, (cx + side * 0.25 * s + x1) / 2 + side * 0.35 * s, (hy + y1) / 2, x1, y1,
             0.55 * s, trousers);
        Ellipse(cr, x1 + side * 0.15 * s, y1 + 0.1 * s, 0.35 * s, 0.2 * s);
        SetColour(cr, boots);
        cairo_fill(cr);
    }
    // The jacket: torso from hips to shoulders.
    RoundRect(cr, cx - 0.55 * s, sy - 0.1 * s, 1.1 * s, hy - sy + 0.4 * s, 0.3 * s);
    SetVertical(cr, sy, hy, Lighten(art.accent, 0.15), Darken(art.accent, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.accent, 0.6), 1.2);
    cairo_rectangle(cr, cx - 0.55 * s, hy - 0.05 * s, 1.1 * s, 0.22 * s);
    SetColour(cr, Rgb(0x3A2A1A));
    cairo_fill(cr);
    for (const auto& [hx2, hy2] : {std::pair{p.lhx, p.lhy}, std::pair{p.rhx, p.rhy}}) {
        const double x1 = cx + hx2 * s, y1 = hy + hy2 * s, side = hx2 < 0 ? -1.0 : 1.0;
        const double x0 = cx + side * 0.45 * s, y0 = sy + 0.15 * s;
        Limb(cr, x0, y0, (x0 + x1) / 2 + side * 0.4 * s, (y0 + y1) / 2 + 0.2 * s, x1, y1, 0.42 * s, art.accent);
        cairo_arc(cr, x1, y1, 0.24 * s, 0, 2 * M_PI);
        SetColour(cr, art.ink);
        cairo_fill_preserve(cr);
        Outline(cr, Darken(art.ink, 0.45), 1);
    }
    // Head and cap: from behind only the cap and the nape.
    const double hx = cx, hdy = sy - 0.6 * s, r = 0.5 * s;
    Ellipse(cr, hx, hdy, r, r * 1.1);
    SetColour(cr, p.back ? Darken(art.ink, 0.1) : art.ink);
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.ink, 0.5), 1);
    if (!p.back) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_arc(cr, hx + side * r * 0.38, hdy, r * 0.12, 0, 2 * M_PI);
            SetColour(cr, Rgb(0x2A1A10));
            cairo_fill(cr);
        }
        cairo_arc(cr, hx, hdy + r * 0.25, r * 0.35, M_PI * 0.2, M_PI * 0.8);
        Outline(cr, Rgb(0x802020), 1.2);
    }
    cairo_move_to(cr, hx - r * 1.05, hdy - r * 0.15);
    cairo_curve_to(cr, hx - r * 1.1, hdy - r * 1.3, hx + r * 1.1, hdy - r * 1.3, hx + r * 1.05, hdy - r * 0.15);
    cairo_close_path(cr);
    SetVertical(cr, hdy - r * 1.2, hdy, Lighten(art.base, 0.25), Darken(art.base, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.6), 1);
    if (!p.back) {
        Ellipse(cr, hx + r * 0.2, hdy - r * 0.15, r * 0.95, r * 0.22);
        SetColour(cr, Darken(art.base, 0.35));
        cairo_fill(cr);
    }
}

}  // namespace

void DrawClimber(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // He fills his picture; his rope runs 40 px from the left of a 96 px strip and 56 px of a 128 px
    // one (the middle of his column's rope).
    const double fw = w, fh = h, fx = x, fy = y;
    const double rope = fx + (fw > 112 ? 56 : 40), s = fh / 6.0, t = st.t, ph = 2 * M_PI * st.cycle;
    switch (art.motion) {
        case Motion::Grow: {  // reaching up for the rope
            const double up = t;
            ClimberAt(cr, art, rope, fy + fh - 1.3 * s, s,
                      {-0.6 - 0.2 * (1 - up), -1.0 - 2.2 * up, 0.6 + 0.2 * (1 - up), -1.0 - 2.4 * up, -0.45, 1.15, 0.45,
                       1.15, up > 0.5});
            break;
        }
        case Motion::Shake: {  // on the rope, hand over hand, feet gripping it below
            const double a = std::sin(ph);
            ClimberAt(cr, art, rope, fy + fh * 0.62, s,
                      {-0.25, -2.9 + 0.5 * a, 0.25, -2.9 - 0.5 * a, -0.3, 1.0 - 0.3 * a, 0.3, 0.9 + 0.3 * a, true});
            break;
        }
        case Motion::Rise: {  // up the last stretch and onto the ledge: he ends standing on it
            const double up = std::min(1.0, t * 1.25), hy = fy + fh * (0.62 - 0.1 * up);
            if (t < 0.8) {
                const double a = std::sin(ph * 2);
                ClimberAt(cr, art, rope, hy, s,
                          {-0.3, -2.9 + 0.5 * a, 0.3, -2.9 - 0.5 * a, -0.3, 1.0 - 0.4 * up, 0.3, 1.0 - 0.2 * up, true});
            } else {
                ClimberAt(cr, art, rope, fy + fh - 1.3 * s, s, {-0.9, -1.2, 0.9, -1.2, -0.45, 1.15, 0.45, 1.15, false});
            }
            break;
        }
        case Motion::Spin: {  // falling head over heels, arms and legs flung out
            cairo_save(cr);
            cairo_translate(cr, rope, fy + fh * 0.5);
            cairo_rotate(cr, 2 * M_PI * t * 0.75);
            ClimberAt(cr, art, 0, 1.0 * s, s * 0.85, {-1.4, -2.6, 1.4, -2.2, -1.0, 1.0, 1.1, 0.9, false});
            cairo_restore(cr);
            break;
        }
        case Motion::Bounce: {  // landed: knocked into a crouch, then up again, dazed
            const double squat = std::sin(M_PI * std::min(1.0, t * 1.3));
            ClimberAt(cr, art, rope, fy + fh - 1.3 * s + squat * 0.5 * s, s,
                      {-1.0, -0.6 - 0.6 * (1 - squat), 1.0, -0.6 - 0.6 * (1 - squat), -0.7 - 0.3 * squat,
                       1.15 - 0.5 * squat, 0.7 + 0.3 * squat, 1.15 - 0.5 * squat, false});
            if (squat > 0.3)
                for (int i = 0; i < 3; ++i) {
                    const double a = ph * 2 + i * 2.1;
                    StarPath(cr, rope + std::cos(a) * s * 0.9, fy + fh - 5.6 * s + squat * 0.5 * s + std::sin(a) * s * 0.25,
                             s * 0.22, s * 0.1, 5, a);
                    SetColour(cr, Rgb(0xFFE040));
                    cairo_fill(cr);
                }
            break;
        }
        default:  // standing at the rope's foot, facing us, hands on his hips
            ClimberAt(cr, art, rope, fy + fh - 1.3 * s, s, {-0.75, 0.1, 0.75, 0.1, -0.45, 1.15, 0.45, 1.15, false});
            break;
    }
}

void DrawPeaks(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    // Far snowy peaks (base, snow in ink) along the picture's foot, hazy behind one another.
    static constexpr double kPeaks[][3] = {{0.08, 0.45, 0.22}, {0.3, 0.7, 0.3},  {0.55, 0.5, 0.24},
                                           {0.78, 0.8, 0.3},   {0.97, 0.55, 0.2}};
    for (int row = 0; row < 2; ++row) {
        const Colour rock = row == 0 ? Lighten(art.base, 0.35) : art.base;
        for (const auto& p : kPeaks) {
            const double cx = x + w * std::fmod(p[0] + row * 0.13, 1.05), ph = h * p[1] * (row ? 0.8 : 1.0);
            const double half = w * p[2], foot = y + h;
            cairo_move_to(cr, cx - half, foot);
            cairo_line_to(cr, cx - half * 0.15, foot - ph * 0.92);
            cairo_line_to(cr, cx, foot - ph);
            cairo_line_to(cr, cx + half * 0.2, foot - ph * 0.9);
            cairo_line_to(cr, cx + half, foot);
            cairo_close_path(cr);
            SetVertical(cr, foot - ph, foot, rock, Darken(rock, 0.25));
            cairo_fill(cr);
            // The snow cap.
            cairo_move_to(cr, cx - half * 0.35, foot - ph * 0.62);
            cairo_line_to(cr, cx - half * 0.15, foot - ph * 0.92);
            cairo_line_to(cr, cx, foot - ph);
            cairo_line_to(cr, cx + half * 0.2, foot - ph * 0.9);
            cairo_line_to(cr, cx + half * 0.4, foot - ph * 0.6);
            cairo_line_to(cr, cx + half * 0.15, foot - ph * 0.68);
            cairo_line_to(cr, cx, foot - ph * 0.58);
            cairo_line_to(cr, cx - half * 0.18, foot - ph * 0.66);
            cairo_close_path(cr);
            SetColour(cr, row == 0 ? Mix(art.ink, rock, 0.3) : art.ink);
            cairo_fill(cr);
        }
    }
}

}  // namespace artgen::figures

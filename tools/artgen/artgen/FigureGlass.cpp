// The glass character's pieces: a strawberry, the glass it sits in (upper part) and the glass's
// foot held by a hand, a raised hand and a heap of ice cubes, on the shared drawing helpers of the
// figures. The glass's two parts have their walls at the same columns, so stacked they join.
#include <algorithm>
#include <cmath>

#include "artgen/Canvas.h"
#include "artgen/FigureParts.h"

namespace artgen::figures {

namespace {

constexpr Colour kBerryRed = Rgb(0xE01830);
constexpr Colour kBerryLeaf = Rgb(0x2E9E3A);
constexpr Colour kSkin = Rgb(0xF2C8A0);
constexpr Colour kGlassAir = Rgb(0xC8E4EE);

// The glass's inner walls, as fractions of its width.
constexpr double kWallL = 0.14, kWallR = 0.86;

void Sparkle(cairo_t* cr, double cx, double cy, double r, double lit) {
    Glow(cr, cx, cy, r * 1.5, Rgb(0xFFF8D0), 0.7 * lit);
    StarPath(cr, cx, cy, r, r * 0.2, 4, 0);
    SetColour(cr, Rgb(0xFFFFFF), lit);
    cairo_fill(cr);
}

// Eyes and a smile on a face centred at (cx, cy) of width w.
void Face(cairo_t* cr, double cx, double cy, double w, double blink, bool happy) {
    const double er = w * 0.1, dx = w * 0.2;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * dx;
        cairo_save(cr);
        cairo_translate(cr, ex, cy);
        cairo_scale(cr, 1.0, std::max(0.12, 1.0 - blink));
        cairo_arc(cr, 0, 0, er, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, Rgb(0xFFFFFF));
        cairo_fill_preserve(cr);
        Outline(cr, Rgb(0x401010), 0.8);
        if (blink < 0.6) {
            cairo_arc(cr, ex + er * 0.15, cy + er * 0.1, er * 0.55, 0, 2 * M_PI);
            SetColour(cr, Rgb(0x201010));
            cairo_fill(cr);
        }
    }
    const double my = cy + w * 0.2, mw = w * (happy ? 0.24 : 0.18);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - mw, my);
    cairo_curve_to(cr, cx - mw * 0.5, my + mw * (happy ? 0.9 : 0.5), cx + mw * 0.5,
                   my + mw * (happy ? 0.9 : 0.5), cx + mw, my);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Outline(cr, Rgb(0x401010), std::max(1.2, w * 0.05));
}

// A finger or thumb: a round-ended bar from (x0, y0) to (x1, y1) of thickness t.
void Finger(cairo_t* cr, double x0, double y0, double x1, double y1, double t) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, t + 1.6);
    SetColour(cr, Darken(kSkin, 0.45));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, t);
    SetColour(cr, kSkin);
    cairo_stroke(cr);
}

// One ice cube seen from above and in front, centred at (cx, cy), size s, turned by a.
void Cube(cairo_t* cr, double cx, double cy, double s, double a, Colour ice) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    // A front face with the top and right faces seen obliquely behind it; s across in all.
    const double dx = s * 0.24, dy = s * 0.16;
    const double x0 = -s / 2, x1 = s / 2 - dx, y0 = -s / 2 + dy, y1 = s / 2;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + dx, y0 - dy);
    cairo_line_to(cr, x1 + dx, y0 - dy);
    cairo_line_to(cr, x1, y0);
    cairo_close_path(cr);
    SetColour(cr, Lighten(ice, 0.7));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(ice, 0.3), 1);
    cairo_move_to(cr, x1, y0);
    cairo_line_to(cr, x1 + dx, y0 - dy);
    cairo_line_to(cr, x1 + dx, y1 - dy);
    cairo_line_to(cr, x1, y1);
    cairo_close_path(cr);
    SetColour(cr, Darken(ice, 0.12));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(ice, 0.3), 1);
    RoundRect(cr, x0, y0, x1 - x0, y1 - y0, s * 0.08);
    SetLinear3(cr, x0, y0, x1, y1, Lighten(ice, 0.55), ice, 0.5, Darken(ice, 0.08));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(ice, 0.35), 1.2);
    // Frost inside and a glint.
    cairo_move_to(cr, x0 + s * 0.16, y1 - s * 0.18);
    cairo_line_to(cr, x0 + s * 0.36, y0 + s * 0.3);
    cairo_line_to(cr, x1 - s * 0.14, y1 - s * 0.26);
    Outline(cr, Lighten(ice, 0.8), 1.2);
    Shine(cr, x0 + s * 0.2, y0 + s * 0.2, s * 0.07, s * 0.13);
    cairo_restore(cr);
}

}  // namespace

void DrawStrawberry(cairo_t* cr, double x, double y, double w, double h, bool face, double blink,
                    double lit) {
    const double cx = x + w / 2, top = y + h * 0.2;
    Colour red = Mix(Darken(kBerryRed, 0.3), kBerryRed, std::clamp(lit, 0.0, 1.0));
    // The body: broad shoulders narrowing to a rounded tip.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + w * 0.3, top - h * 0.08, cx + w * 0.52, top + h * 0.08, cx + w * 0.44,
                   top + h * 0.34);
    cairo_curve_to(cr, cx + w * 0.36, top + h * 0.58, cx + w * 0.12, y + h * 0.97, cx, y + h * 0.98);
    cairo_curve_to(cr, cx - w * 0.12, y + h * 0.97, cx - w * 0.36, top + h * 0.58, cx - w * 0.44,
                   top + h * 0.34);
    cairo_curve_to(cr, cx - w * 0.52, top + h * 0.08, cx - w * 0.3, top - h * 0.08, cx, top);
    cairo_close_path(cr);
    Radial(cr, cx - w * 0.05, top + h * 0.25, std::max(w, h) * 0.7, Lighten(red, 0.4), Darken(red, 0.35));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Seeds in staggered rows.
    const double sr = std::max(0.8, w * 0.025);
    for (int row = 0; row < 6; ++row)
        for (int k = -3; k <= 3; ++k) {
            const double sx = cx + (k + (row % 2) * 0.5) * w * 0.16, sy = top + h * (0.1 + 0.12 * row);
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, sx, sy);
            cairo_scale(cr, 1.0, 1.6);
            cairo_arc(cr, 0, 0, sr, 0, 2 * M_PI);
            cairo_restore(cr);
            SetColour(cr, Rgb(0xFFE070), 0.9);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    Outline(cr, Darken(red, 0.6), 1.2);
    Shine(cr, cx - w * 0.22, top + h * 0.18, w * 0.06, h * 0.1);
    // The leaves round the stalk.
    for (int i = 0; i < 5; ++i) {
        const double a = M_PI * (0.1 + 0.2 * i);
        cairo_new_path(cr);
        cairo_move_to(cr, cx, top + h * 0.02);
        cairo_curve_to(cr, cx + std::cos(a) * w * 0.12 - w * 0.04, top - std::sin(a) * h * 0.02 + h * 0.1,
                       cx + std::cos(a) * w * 0.3, top + h * 0.1 - std::sin(a) * h * 0.06,
                       cx + std::cos(a) * w * 0.34, top + h * 0.06 - std::sin(a) * h * 0.04);
        cairo_curve_to(cr, cx + std::cos(a) * w * 0.25, top - std::sin(a) * h * 0.04,
                       cx + std::cos(a) * w * 0.1, top - h * 0.04, cx, top + h * 0.02);
        SetColour(cr, kBerryLeaf);
        cairo_fill_preserve(cr);
        Outline(cr, Darken(kBerryLeaf, 0.5), 0.8);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx, top - h * 0.08, cx + w * 0.05, top - h * 0.14, cx + w * 0.1, top - h * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Outline(cr, Darken(kBerryLeaf, 0.3), std::max(1.5, w * 0.05));
    if (face) Face(cr, cx, top + h * 0.3, w * 0.7, blink, true);
}

void DrawGlass(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    const double l = x + w * kWallL, r = x + w * kWallR, rim = y + h * 0.1, level = y + h * 0.42;
    const Colour drink = Lighten(art.accent, 0.35);
    const bool sparkle = art.motion == Motion::Flash;
    if (sparkle) Glow(cr, x + w / 2, y + h * 0.55, w * 0.55, Lighten(art.base, 0.4), 0.6 * st.lit);
    // The inside, opaque, so a strawberry painted at rest behind this one never shows through.
    cairo_rectangle(cr, l, rim, r - l, y + h - rim);
    SetColour(cr, kGlassAir);
    cairo_fill(cr);
    cairo_rectangle(cr, l, level, r - l, y + h - level);
    SetVertical(cr, level, y + h, drink, Darken(drink, 0.15));
    cairo_fill(cr);
    // The strawberry, half in the drink; circling, it rolls round the glass's middle.
    const double a = st.spin;
    const double bw = w * 0.46, bh = h * 0.62;
    const double bx = x + w / 2 + std::sin(a) * w * 0.12 - bw / 2,
                 by = y + h * 0.3 - std::cos(a) * h * 0.06 + h * 0.06;
    cairo_save(cr);
    cairo_rectangle(cr, l, rim - h * 0.2, r - l, y + h - rim + h * 0.2);
    cairo_clip(cr);
    cairo_translate(cr, bx + bw / 2, by + bh / 2);
    cairo_rotate(cr, std::sin(a) * 0.35);
    cairo_translate(cr, -(bx + bw / 2), -(by + bh / 2));
    DrawStrawberry(cr, bx, by, bw, bh, true, st.blink, sparkle ? 0.6 + 0.4 * st.lit : 1.0);
    cairo_restore(cr);
    // The drink's surface in front of the berry, see-through.
    cairo_rectangle(cr, l, level, r - l, y + h - level);
    SetColour(cr, drink, 0.35);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, level);
    cairo_scale(cr, (r - l) / 2, h * 0.04);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, Lighten(drink, 0.4), 0.8);
    cairo_fill(cr);
    // Bubbles rising in the drink.
    for (int i = 0; i < 3; ++i) {
        const double by2 =
            y + h - std::fmod(h * (0.2 + 0.25 * i) + st.cycle * h * 0.5, y + h - level - 2) - 2;
        cairo_arc(cr, l + (r - l) * (0.2 + 0.3 * i), by2, std::max(1.0, w * 0.02), 0, 2 * M_PI);
        SetColour(cr, Rgb(0xFFFFFF), 0.7);
        cairo_fill(cr);
    }
    // Walls and rim.
    for (const double wx : {l, r}) {
        cairo_new_path(cr);
        cairo_move_to(cr, wx, rim);
        cairo_line_to(cr, wx, y + h);
        Outline(cr, Rgb(0xF4FCFF), std::max(2.0, w * 0.04));
    }
    cairo_rectangle(cr, l + w * 0.05, rim + h * 0.08, w * 0.05, y + h - rim - h * 0.08);
    SetColour(cr, Rgb(0xFFFFFF), 0.6);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, rim);
    cairo_scale(cr, (r - l) / 2, h * 0.07);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    Outline(cr, Rgb(0xF4FCFF), std::max(1.5, w * 0.03));
    if (sparkle) {
        static constexpr double kAt[][2] = {{0.12, 0.12}, {0.9, 0.3}, {0.5, 0.05}, {0.85, 0.8}, {0.15, 0.7}};
        for (int i = 0; i < 5; ++i)
            if ((i + st.frame) % 2 == 0)
                Sparkle(cr, x + w * kAt[i][0], y + h * kAt[i][1], std::min(w, h) * 0.12, st.lit);
    }
}

void DrawHandGlass(cairo_t* cr, const Art& art, double x, double y, double w, double h,
                   const FigureState& st) {
    const double l = x + w * kWallL, r = x + w * kWallR, floor = y + h * 0.72;
    const Colour drink = Lighten(art.accent, 0.35);
    // The glass's lower part: drink down to its thick bottom.
    cairo_rectangle(cr, l, y, r - l, floor - y);
    SetVertical(cr, y, floor, Darken(drink, 0.15), Darken(drink, 0.25));
    cairo_fill(cr);
    RoundRect(cr, l - w * 0.02, floor, r - l + w * 0.04, h * 0.22, h * 0.06);
    SetVertical(cr, floor, floor + h * 0.22, Rgb(0xE8F6FF), Rgb(0x9CC0D0));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0x7898A8), 1);
    for (const double wx : {l, r}) {
        cairo_new_path(cr);
        cairo_move_to(cr, wx, y);
        cairo_line_to(cr, wx, floor);
        Outline(cr, Rgb(0xF4FCFF), std::max(2.0, w * 0.04));
    }
    cairo_rectangle(cr, l + w * 0.05, y, w * 0.05, floor - y);
    SetColour(cr, Rgb(0xFFFFFF), 0.6);
    cairo_fill(cr);
    // The hand comes up from below at the right, its fingers round the glass's front; one finger
    // after another taps the glass over the frames.
    const double t = std::max(h * 0.13, 3.0);
    const double palm_x = x + w * 0.78;
    cairo_new_path(cr);
    RoundRect(cr, palm_x - w * 0.12, y + h * 0.1, w * 0.3, h * 0.95, w * 0.1);
    SetVertical(cr, y, y + h, Lighten(kSkin, 0.15), Darken(kSkin, 0.2));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(kSkin, 0.45), 1);
    const int tapping = st.frames > 1 ? st.frame * 4 / st.frames : -1;
    for (int i = 0; i < 4; ++i) {
        const double fy = y + h * (0.16 + 0.17 * i);
        const double reach = x + w * (0.3 + 0.04 * std::abs(i - 1.5)) + (i == tapping ? w * 0.06 : 0.0);
        Finger(cr, palm_x, fy, reach, fy - (i == tapping ? h * 0.05 : 0.0), t);
    }
    // The thumb over the top, and the cuff of the sleeve.
    Finger(cr, palm_x - w * 0.02, y + h * 0.12, x + w * 0.62, y + h * 0.02, t);
    cairo_rectangle(cr, palm_x - w * 0.13, y + h * 0.86, w * 0.32, h * 0.14);
    SetColour(cr, art.ink);
    cairo_fill(cr);
}

void DrawHand(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // Raised (open 1) the palm shows at the top, fingers spread; lowered it sinks and droops.
    const double up = st.open, cx = x + w / 2;
    const double palm_w = w * 0.48, palm_h = h * 0.3;
    const double palm_y = y + h * (0.34 + 0.4 * (1.0 - up));
    cairo_save(cr);
    cairo_translate(cr, cx, palm_y + palm_h);
    cairo_rotate(cr, -0.5 * (1.0 - up));
    cairo_translate(cr, -cx, -(palm_y + palm_h));
    // The arm and its sleeve down to the picture's foot.
    cairo_rectangle(cr, cx - w * 0.15, palm_y + palm_h * 0.8, w * 0.3, h);
    SetVertical(cr, palm_y, y + h, kSkin, Darken(kSkin, 0.2));
    cairo_fill(cr);
    RoundRect(cr, cx - w * 0.2, palm_y + palm_h * 1.4, w * 0.4, h, w * 0.05);
    SetVertical(cr, palm_y + palm_h, y + h, Lighten(art.accent, 0.2), Darken(art.accent, 0.3));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - w * 0.2, palm_y + palm_h * 1.4, w * 0.4, h * 0.06);
    SetColour(cr, Rgb(0xFFFFFF));
    cairo_fill(cr);
    // Fingers spread over the palm, the thumb out to the side.
    const double ft = w * 0.12;
    for (int i = 0; i < 4; ++i) {
        const double fx = cx - palm_w * 0.36 + i * palm_w * 0.24, spread = (i - 1.5) * w * 0.03 * (0.4 + up);
        const double len = h * (i == 1 || i == 2 ? 0.24 : 0.2) * (0.7 + 0.3 * up);
        Finger(cr, fx, palm_y + palm_h * 0.3, fx + spread, palm_y - len, ft);
    }
    Finger(cr, cx - palm_w * 0.4, palm_y + palm_h * 0.7, cx - palm_w * 0.8, palm_y + palm_h * 0.1, ft);
    RoundRect(cr, cx - palm_w / 2, palm_y, palm_w, palm_h, palm_w * 0.3);
    SetColour(cr, Darken(kSkin, 0.45));
    cairo_fill(cr);
    RoundRect(cr, cx - palm_w / 2 + 0.8, palm_y + 0.8, palm_w - 1.6, palm_h - 1.6, palm_w * 0.3);
    Radial(cr, cx, palm_y + palm_h * 0.4, palm_w * 0.7, Lighten(kSkin, 0.25), Darken(kSkin, 0.1));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - palm_w * 0.25, palm_y + palm_h * 0.55);
    cairo_curve_to(cr, cx - palm_w * 0.05, palm_y + palm_h * 0.75, cx + palm_w * 0.15, palm_y + palm_h * 0.7,
                   cx + palm_w * 0.3, palm_y + palm_h * 0.45);
    Outline(cr, Darken(kSkin, 0.3), 1);
    cairo_restore(cr);
}

void DrawIce(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // A heap of cubes on the shelf: three below, two on them and one on top. Over the frames the
    // cubes rock and the top one slides, so the heap seems to clink; a glint moves across.
    const Colour ice = art.base;
    const double s = std::min(w / 3.4, h / 2.3);
    const double phase = M_PI * st.t;
    struct At {
        double x, y, turn, sway;
    };
    const At cubes[] = {
        {0.2, 0.74, -0.08, 0.04},  {0.5, 0.78, 0.05, -0.03}, {0.8, 0.74, 0.1, 0.05},
        {0.35, 0.42, 0.12, -0.07}, {0.66, 0.44, -0.1, 0.08}, {0.5, 0.14, 0.2, 0.12},
    };
    Glow(cr, x + w / 2, y + h * 0.6, w * 0.5, Lighten(ice, 0.5), 0.35);
    for (int i = 0; i < 6; ++i) {
        const At& c = cubes[i];
        const double slide = i == 5 ? std::sin(phase) * w * 0.06 : 0.0;
        const double hop = i >= 3 ? -std::abs(std::sin(phase * 2 + i)) * h * 0.03 : 0.0;
        Cube(cr, x + w * c.x + slide, y + h * c.y + hop, s, c.turn + c.sway * std::sin(phase + i), ice);
    }
    Sparkle(cr, x + w * (0.15 + 0.7 * st.t), y + h * (0.3 + 0.2 * std::sin(phase)), s * 0.22, 1.0);
}

}  // namespace artgen::figures

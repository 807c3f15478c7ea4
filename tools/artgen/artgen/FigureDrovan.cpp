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

// How the host's face looks in one frame: where his pupils look (in eye radii from the eye's
// centre), how far his upper lids are down (0 open .. 1 shut), how far his mouth is open.
struct Face {
    double look_x = 0.1, look_y = 0.1;  // at rest he looks a little down and outwards
    bool mirror = true;                 // look_x points outwards on both eyes
    double lid = 0, mouth = 0;
};

// Everything of the head from the face outline on: face, cheeks, sideburns, quiff, brows and eyes,
// nose, mouth and moustache. Painting it again inside a part of the face repaints that part
// exactly, so the eye and mouth frames join the head they stand on.
void DrawDrovanFace(cairo_t* cr, const Art& art, const Head& g, const Face& face) {
    const Colour hair = art.accent, skin = art.ink;
    const double cx = g.cx, hy = g.hy, r = g.hr;
    auto face_path = [&] {
        cairo_save(cr);
        cairo_translate(cr, cx, hy);
        cairo_scale(cr, 1.0, 1.12);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_restore(cr);
    };
    auto skin_source = [&] { Radial(cr, cx, hy, r * 1.2, Lighten(skin, 0.3), Darken(skin, 0.15)); };
    face_path();
    skin_source();
    cairo_fill_preserve(cr);
    Outline(cr, Darken(skin, 0.5), 1.5);
    // Rosy cheeks.
    for (int side = -1; side <= 1; side += 2)
        Glow(cr, cx + side * r * 0.55, hy + r * 0.35, r * 0.22, Rgb(0xE87060), 0.5);
    // Bushy sideburns down to his ears (they fill the head's sides, so the eye frames show his
    // hair there on every screen), and the quiff.
    for (int side = -1; side <= 1; side += 2) {
        const double in = cx + side * r * 0.78, out = cx + side * r * 1.18;
        cairo_move_to(cr, in, hy - r * 0.66);
        cairo_line_to(cr, out, hy - r * 0.66);
        cairo_line_to(cr, out, hy - r * 0.05);
        cairo_curve_to(cr, out, hy + r * 0.12, in, hy + r * 0.12, in, hy - r * 0.05);
        cairo_close_path(cr);
        SetColour(cr, Darken(hair, 0.1));
        cairo_fill(cr);
    }
    Quiff(cr, g, hair);
    // Bushy brows and the eyes under them; the upper lids come down in skin over the eyes.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * r * 0.4, ey = hy - r * 0.05, er = r * 0.2;
        cairo_arc(cr, ex, ey, er, 0, 2 * M_PI);
        SetColour(cr, Rgb(0xFFFFFF));
        cairo_fill(cr);
        cairo_save(cr);
        cairo_arc(cr, ex, ey, er + (face.lid > 0 ? 0.8 : 0.0), 0, 2 * M_PI);
        cairo_clip(cr);
        const double px = ex + (face.mirror ? side : 1) * face.look_x * er, py = ey + face.look_y * er;
        cairo_arc(cr, px, py, er * 0.5, 0, 2 * M_PI);
        SetColour(cr, Rgb(0x3A2A18));
        cairo_fill(cr);
        cairo_arc(cr, px - er * 0.15, py - er * 0.18, er * 0.14, 0, 2 * M_PI);
        SetColour(cr, Rgb(0xFFFFFF), 0.8);
        cairo_fill(cr);
        if (face.lid > 0) {
            // The lid's edge sags a little in the middle as it comes down.
            const double edge = ey - er + 2.1 * er * std::min(face.lid, 1.0);
            cairo_move_to(cr, ex - er * 1.1, ey - er * 1.1);
            cairo_line_to(cr, ex + er * 1.1, ey - er * 1.1);
            cairo_line_to(cr, ex + er * 1.1, edge - er * 0.25);
            cairo_curve_to(cr, ex + er * 0.4, edge + er * 0.12, ex - er * 0.4, edge + er * 0.12, ex - er * 1.1,
                           edge - er * 0.25);
            cairo_close_path(cr);
            skin_source();
            cairo_fill_preserve(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, ex + er * 1.1, edge - er * 0.25);
            cairo_curve_to(cr, ex + er * 0.4, edge + er * 0.12, ex - er * 0.4, edge + er * 0.12, ex - er * 1.1,
                           edge - er * 0.25);
            Outline(cr, Darken(skin, 0.6), std::max(1.0, er * 0.22));
        }
        cairo_restore(cr);
        // The eye's rim shows below the lid only.
        cairo_save(cr);
        if (face.lid > 0) {
            cairo_rectangle(cr, ex - er * 2, ey - er + 2.1 * er * std::min(face.lid, 1.0), er * 4, er * 3);
            cairo_clip(cr);
        }
        cairo_arc(cr, ex, ey, er, 0, 2 * M_PI);
        Outline(cr, Darken(skin, 0.6), 1.0);
        cairo_restore(cr);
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
    // The smile, or the open mouth (teeth above, tongue below), then the handlebar moustache over
    // it, its ends curled up.
    if (face.mouth <= 0) {
        cairo_arc(cr, cx, hy + r * 0.5, r * 0.3, M_PI * 0.2, M_PI * 0.8);
        Outline(cr, Rgb(0x802020), std::max(1.5, r * 0.07));
    } else {
        const double top = hy + r * 0.5, depth = r * (0.1 + 0.3 * std::min(face.mouth, 1.0)), mw = r * 0.3;
        cairo_move_to(cr, cx - mw, top);
        cairo_curve_to(cr, cx - mw * 0.5, top - r * 0.04, cx + mw * 0.5, top - r * 0.04, cx + mw, top);
        cairo_curve_to(cr, cx + mw * 0.8, top + depth * 1.2, cx - mw * 0.8, top + depth * 1.2, cx - mw, top);
        cairo_close_path(cr);
        SetColour(cr, Rgb(0x4A0C10));
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, cx - mw, top - r * 0.05, 2 * mw, r * 0.02 + depth * 0.3);
        SetColour(cr, Rgb(0xFFFFF4));
        cairo_fill(cr);
        Ellipse(cr, cx, top + depth * 0.95, mw * 0.55, depth * 0.35);
        SetColour(cr, Rgb(0xD05050));
        cairo_fill(cr);
        cairo_restore(cr);
        Outline(cr, Rgb(0x802020), std::max(1.2, r * 0.05));
    }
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

// Clips to the current path without smoothing its edge: a pixel is either painted again whole or
// left as it was, so painting a part of the face again leaves no seam where the part ends.
void HardClip(cairo_t* cr) {
    const cairo_antialias_t was = cairo_get_antialias(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_clip(cr);
    cairo_set_antialias(cr, was);
}

// The head's box (124 x 120) as the eye and mouth pictures see it.
constexpr double kHeadW = 124, kHeadH = 120;

}  // namespace

void DrawDrovanHead(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    const Colour coat = art.base, skin = art.ink;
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
    // Big ears, then the face.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, cx + side * r * 1.0, hy + r * 0.12, r * 0.3, 0, 2 * M_PI);
        SetColour(cr, Darken(skin, 0.08));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(skin, 0.45), 1);
    }
    DrawDrovanFace(cr, art, g, Face{});
}

void DrawDrovanEyes(cairo_t* cr, const Art& art, const FigureState& st) {
    // The picture stands 32 px right of and 24 px below the head's box.
    const Head g = HeadIn(-32, -24, kHeadW, kHeadH);
    const double t = st.t;
    Face face;
    switch (art.motion) {
        case Motion::Blink:  // the lids come down over the frames
            face.lid = static_cast<double>(st.frame + 1) / std::max(st.frames, 1);
            break;
        case Motion::Spin: {  // the eyes go once round, from rest back to rest
            const double a = -M_PI / 2 + 2 * M_PI * t, k = 0.5 * std::sqrt(std::sin(M_PI * t));
            face.mirror = false;
            face.look_x = 0.1 + k * std::cos(a);
            face.look_y = 0.1 + k * std::sin(a);
            break;
        }
        default: {  // rolled: from rest round by his right up to the brows, the lids following
            const double a = M_PI / 2 + M_PI * t, s = std::min(1.0, t * 3);
            face.mirror = false;
            face.look_x = 0.1 * (1 - s) + 0.5 * s * std::cos(a);
            face.look_y = 0.1 * (1 - s) + 0.5 * s * std::sin(a);
            face.lid = 0.3 * t;
            break;
        }
    }
    // Only round the eyes is the face painted again.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, g.cx + side * g.hr * 0.4, g.hy - g.hr * 0.05, g.hr * 0.26, 0, 2 * M_PI);
    }
    HardClip(cr);
    DrawDrovanFace(cr, art, g, face);
}

void DrawDrovanMouth(cairo_t* cr, const Art& art, const FigureState& st) {
    // The picture stands 29 px right of and 54 px below the head's box.
    const Head g = HeadIn(-29, -54, kHeadW, kHeadH);
    Face face;
    face.mouth = static_cast<double>(st.frame + 1) / std::max(st.frames, 1);
    Ellipse(cr, g.cx, g.hy + g.hr * 0.6, g.hr * 0.46, g.hr * 0.42);
    HardClip(cr);
    DrawDrovanFace(cr, art, g, face);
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

namespace artgen::figures {

namespace {

constexpr Colour kBottle = Rgb(0x1E5A30);

// The bottle's neck and shoulders rising from the picture's foot to its mouth at (cx, mouth).
void Bottle(cairo_t* cr, double x, double y, double w, double h, double mouth) {
    const double cx = x + w / 2, nw = w * 0.17, sh = y + h * 0.72;
    cairo_move_to(cr, x + w * 0.1, y + h);
    cairo_line_to(cr, x + w * 0.1, sh + h * 0.1);
    cairo_curve_to(cr, x + w * 0.1, sh, cx - nw, sh - h * 0.04, cx - nw, sh - h * 0.16);
    cairo_line_to(cr, cx - nw, mouth + h * 0.03);
    cairo_line_to(cr, cx + nw, mouth + h * 0.03);
    cairo_line_to(cr, cx + nw, sh - h * 0.16);
    cairo_curve_to(cr, cx + nw, sh - h * 0.04, x + w * 0.9, sh, x + w * 0.9, sh + h * 0.1);
    cairo_line_to(cr, x + w * 0.9, y + h);
    cairo_close_path(cr);
    SetLinear3(cr, x, 0, x + w, 0, Darken(kBottle, 0.5), Lighten(kBottle, 0.35), 0.3, Darken(kBottle, 0.6));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(kBottle, 0.7), 1.2);
    // The lip round the mouth and a gleam down the glass.
    RoundRect(cr, cx - nw * 1.2, mouth, nw * 2.4, h * 0.035, 2);
    SetColour(cr, Lighten(kBottle, 0.2));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(kBottle, 0.7), 1);
    cairo_rectangle(cr, cx - nw * 0.6, mouth + h * 0.06, nw * 0.3, sh - mouth - h * 0.1);
    SetColour(cr, Rgb(0xFFFFFF), 0.35);
    cairo_fill(cr);
    // The bottle's label on its shoulders.
    cairo_rectangle(cr, x + w * 0.1, y + h * 0.86, w * 0.8, h * 0.1);
    SetColour(cr, Rgb(0xE8D8B0));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0x8A1A1A), 1.2);
}

// A cork of width cw standing with its foot at (cx, foot), tilted by turn radians.
void CorkAt(cairo_t* cr, Colour cork, double cx, double foot, double cw, double ch, double turn) {
    cairo_save(cr);
    cairo_translate(cr, cx, foot);
    cairo_rotate(cr, turn);
    // The stem in the bottle's mouth, then the rounded top over it.
    cairo_rectangle(cr, -cw * 0.34, -ch * 0.45, cw * 0.68, ch * 0.45);
    SetLinear3(cr, -cw / 2, 0, cw / 2, 0, Darken(cork, 0.3), Lighten(cork, 0.3), 0.35, Darken(cork, 0.35));
    cairo_fill(cr);
    cairo_move_to(cr, -cw / 2, -ch * 0.4);
    cairo_curve_to(cr, -cw * 0.6, -ch * 1.05, cw * 0.6, -ch * 1.05, cw / 2, -ch * 0.4);
    cairo_close_path(cr);
    SetLinear3(cr, -cw / 2, 0, cw / 2, 0, Darken(cork, 0.25), Lighten(cork, 0.4), 0.35, Darken(cork, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(cork, 0.55), 1.2);
    // Its grain: dark specks.
    for (int i = 0; i < 14; ++i) {
        const double sx = std::sin(i * 2.39) * cw * 0.36, sy = -ch * (0.1 + 0.06 * ((i * 7) % 11));
        cairo_arc(cr, sx, sy, std::max(0.7, cw * 0.025), 0, 2 * M_PI);
        SetColour(cr, Darken(cork, 0.5));
        cairo_fill(cr);
    }
    // The wire cage over its top.
    for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, k * cw * 0.36, 0);
        cairo_curve_to(cr, k * cw * 0.5, -ch * 0.5, k * cw * 0.2, -ch * 0.8, 0, -ch * 0.8);
        Outline(cr, Rgb(0xC8C8D0), 1.2);
    }
    cairo_restore(cr);
}

}  // namespace

void DrawCork(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // The niche, flat, so a cork opened in the picture stands exactly where the closed one stood.
    cairo_rectangle(cr, x, y, w, h);
    SetColour(cr, art.base);
    cairo_fill(cr);
    const double mouth = y + h * 0.42, cw = w * 0.42, ch = h * 0.3;
    // Nothing reaches the niche's edges, so the pictures join it at every place.
    cairo_save(cr);
    cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
    cairo_clip(cr);
    Bottle(cr, x, y, w, h, mouth);
    const double cx = x + w / 2;
    if (st.open <= 0) {
        CorkAt(cr, art.accent, cx, mouth + h * 0.04, cw, ch, 0);
        cairo_restore(cr);
        return;
    }
    // Foam bubbling out of the mouth.
    const double foam = std::min(1.0, st.open * 1.5);
    for (int i = 0; i < 7; ++i) {
        const double fx = cx + (i - 3) * w * 0.05 * (0.6 + foam), fy = mouth - h * 0.02 - foam * h * 0.05 * (1 + (i % 3));
        cairo_arc(cr, fx, fy, w * (0.05 + 0.02 * (i % 2)) * (0.5 + foam), 0, 2 * M_PI);
        SetColour(cr, Rgb(0xFFFBEA));
        cairo_fill(cr);
    }
    if (st.open < 1) {
        // Popping: the cork flies up and turns, with a puff at the mouth.
        const double t = st.open;
        Glow(cr, cx, mouth, w * (0.2 + 0.25 * t), Rgb(0xFFFFFF), 0.8 * (1 - t));
        CorkAt(cr, art.accent, cx + w * 0.12 * t, mouth + h * 0.04 - t * h * 0.16, cw * (1 - 0.3 * t),
               ch * (1 - 0.3 * t), t * 1.6);
        cairo_restore(cr);
        return;
    }
    // Opened: a tag hangs on a string from the neck; the prize is written on it.
    const double tx = x + w * 0.1, ty = y + h * 0.075, tw = w * 0.8, th = h * 0.34;
    cairo_move_to(cr, cx + w * 0.17, mouth + h * 0.08);
    cairo_curve_to(cr, cx + w * 0.35, mouth, cx + w * 0.3, ty + th, cx + w * 0.2, ty + th - 2);
    Outline(cr, Rgb(0x8A1A1A), 1.5);
    RoundRect(cr, tx, ty, tw, th, 5);
    SetColour(cr, art.ink);
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.ink, 0.5), 1.5);
    cairo_restore(cr);
}

void DrawCloche(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    // A silver dish cover standing on its rim at the picture's foot, its knob on top.
    const double cx = x + w / 2, foot = y + h * 0.95, rim = h * 0.04;
    const double top = y + h * 0.14, rw = w * 0.48, c = (top - 0.25 * foot) / 0.75;
    auto dome = [&] {
        cairo_move_to(cr, cx - rw, foot);
        cairo_curve_to(cr, cx - rw, c, cx + rw, c, cx + rw, foot);
        cairo_close_path(cr);
    };
    dome();
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - rw * 0.35, top + h * 0.25, rw * 0.05, cx, foot, rw * 1.3);
    const Colour hi = Lighten(art.accent, 0.6), mid = art.base, lo = Darken(art.base, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r / 255.0, hi.g / 255.0, hi.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 0.45, mid.r / 255.0, mid.g / 255.0, mid.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r / 255.0, lo.g / 255.0, lo.b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Outline(cr, Darken(art.base, 0.6), 1.5);
    // Reflections in the dome: a broad gleam and the room's window.
    cairo_save(cr);
    dome();
    cairo_clip(cr);
    cairo_move_to(cr, cx - rw * 0.72, foot - h * 0.1);
    cairo_curve_to(cr, cx - rw * 0.72, top + h * 0.3, cx - rw * 0.45, top + h * 0.12, cx - rw * 0.15, top + h * 0.08);
    Outline(cr, Rgb(0xFFFFFF), std::max(2.0, w * 0.025));
    RoundRect(cr, cx + rw * 0.25, top + h * 0.2, rw * 0.22, h * 0.16, 3);
    SetColour(cr, Rgb(0xFFFFFF), 0.5);
    cairo_fill(cr);
    cairo_restore(cr);
    // The rim band.
    RoundRect(cr, cx - rw - w * 0.01, foot - rim, 2 * rw + w * 0.02, rim * 1.6, rim * 0.6);
    SetVertical(cr, foot - rim, foot + rim * 0.6, Lighten(art.base, 0.3), Darken(art.base, 0.35));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.6), 1);
    // The knob on its collar.
    Ellipse(cr, cx, top + h * 0.01, w * 0.09, h * 0.025);
    SetColour(cr, Darken(art.base, 0.2));
    cairo_fill(cr);
    Ellipse(cr, cx, top - h * 0.05, w * 0.07, h * 0.065);
    Radial(cr, cx, top - h * 0.05, w * 0.08, Lighten(art.accent, 0.5), Darken(art.base, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.6), 1);
}

void DrawWords(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    TextStyle s;
    s.size = h * 0.42;
    s.ink = art.base;
    s.wrap = art.label.find(' ') != std::string_view::npos;
    DrawText(cr, art.label, x, y, w, h, s);
}

void DrawSteam(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // Three wisps that rise from the picture's foot, swaying with the frames; they go on from the
    // steam of the dish below.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -1; i <= 1; ++i) {
        const double sx = x + w / 2 + i * w * 0.33;
        const double sway = w * 0.05 * std::sin(2 * M_PI * st.cycle + i * 1.7);
        cairo_move_to(cr, sx, y + h);
        cairo_curve_to(cr, sx + w * 0.06 + sway, y + h * 0.7, sx - w * 0.06 + sway, y + h * 0.4,
                       sx + sway * 1.5, y + h * (0.15 + 0.1 * std::sin(2 * M_PI * st.cycle + i)));
        Outline(cr, art.accent, std::max(1.5, w * 0.018));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

}  // namespace artgen::figures

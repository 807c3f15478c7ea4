/*
 * Draws cartoon figures and an explosion onto a cairo context, scaled to a given box or size.
 * DrawFigure switches on the shape and hands the box to one drawing routine, or draws small shapes
 * in place; colours come from Art and the pose from FigureState. The routines share the context's
 * current path and source: a step builds a path, sets a colour or gradient, fills while keeping
 * the path, then strokes it away. Some helpers leave a path for the caller, others consume it, so
 * a leftover path would leak into the next shape. Later shapes paint over earlier ones, so order
 * decides what is hidden.
 */
#include "artgen/Figures.h"

#include <algorithm>
#include <cmath>

#include "artgen/Canvas.h"
#include "artgen/FigureAnimals.h"
#include "artgen/FigureParts.h"

namespace artgen::figures {

// Sets the source and paints nothing, so the caller can build its path before or after the call.
// The bright spot is a small circle shifted 0.3r up and left, which makes shapes look lit from
// that side. Beyond r, cairo's default padding carries on with the out colour.
void Radial(cairo_t* cr, double cx, double cy, double r, Colour in, Colour out) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.05, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, in.r / 255.0, in.g / 255.0, in.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, out.r / 255.0, out.g / 255.0, out.b / 255.0);
    cairo_set_source(cr, p);
    // The context holds its own reference after cairo_set_source, so dropping ours here does not
    // free a pattern still in use.
    cairo_pattern_destroy(p);
}

// Paints a disc whose alpha falls from the given value at the centre to zero at r. The path must
// be empty on entry, because the arc would otherwise join to the current point and the old path
// would be filled too. The path is empty again on return.
void Glow(cairo_t* cr, double cx, double cy, double r, Colour c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
    // The rim repeats the same colour with zero alpha, so the glow fades without shifting hue and
    // shows no edge at r.
    cairo_pattern_add_color_stop_rgba(p, 1, c.r / 255.0, c.g / 255.0, c.b / 255.0, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Strokes the current path and clears it, so a fill of the same shape has to come first and use
// cairo_fill_preserve. The width is in user units at the time of the call: under a squeezed scale
// the line gets squeezed as well.
void Outline(cairo_t* cr, Colour c, double width) {
    cairo_set_line_width(cr, width);
    SetColour(cr, c);
    cairo_stroke(cr);
}

// Keeps the path through the fill so that Outline can stroke the same shape; Outline then clears
// it. Half of the line's width falls inside the shape and covers the edge of the fill.
void Fill(cairo_t* cr, Colour c, Colour line, double width) {
    SetColour(cr, c);
    cairo_fill_preserve(cr);
    Outline(cr, line, width);
}

// Adds an ellipse to the path without painting it. A unit circle is drawn under a moved, turned
// and scaled matrix. The radii must be non-zero, since a zero scale puts the context into an error
// state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double turn) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_scale(cr, rx, ry);
    // Starts a separate subpath, so no straight line runs from the previous current point to the
    // ellipse, and several ellipses can share one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The points already added keep their shape after the restore, as the path is not part of the
    // saved state. A later stroke therefore uses an even, undistorted pen.
    cairo_restore(cr);
}

// Replaces the current path with a closed star and leaves the painting to the caller. Outer and
// inner corners alternate, so 5 points give 10 corners spaced 36 degrees apart. The count must be
// at least 1.
void StarPath(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points, double turn) {
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Angles grow clockwise on screen because y points down. Taking off a quarter turn puts
        // the first tip straight up when turn is 0.
        const double a = turn - M_PI / 2 + i * M_PI / points;
        const double r = i % 2 ? r_in : r_out;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void DrawMan(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    const Colour jacket = art.accent, skin = art.ink, hair = art.base;
    const double cx = x + w / 2;
    // Shoulders.
    cairo_new_path(cr);
    cairo_move_to(cr, x + w * 0.08, y + h);
    cairo_curve_to(cr, x + w * 0.1, y + h * 0.66, x + w * 0.3, y + h * 0.62, cx, y + h * 0.62);
    cairo_curve_to(cr, x + w * 0.7, y + h * 0.62, x + w * 0.9, y + h * 0.66, x + w * 0.92, y + h);
    cairo_close_path(cr);
    SetVertical(cr, y + h * 0.62, y + h, Lighten(jacket, 0.2), Darken(jacket, 0.4));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(jacket, 0.6), 1.5);
    // Collar and tie.
    cairo_move_to(cr, cx - w * 0.08, y + h * 0.63);
    cairo_line_to(cr, cx, y + h * 0.75);
    cairo_line_to(cr, cx + w * 0.08, y + h * 0.63);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xF8F8F8));
    cairo_fill(cr);
    cairo_move_to(cr, cx - w * 0.025, y + h * 0.68);
    cairo_line_to(cr, cx + w * 0.025, y + h * 0.68);
    cairo_line_to(cr, cx + w * 0.035, y + h * 0.9);
    cairo_line_to(cr, cx, y + h * 0.95);
    cairo_line_to(cr, cx - w * 0.035, y + h * 0.9);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xC01820));
    cairo_fill(cr);
    // Head.
    const double hr = std::min(w * 0.24, h * 0.27), hy = y + h * 0.36;
    cairo_save(cr);
    cairo_translate(cr, cx, hy);
    cairo_scale(cr, 1.0, 1.12);
    cairo_arc(cr, 0, 0, hr, 0, 2 * M_PI);
    // Undoing the stretch before painting leaves the path oval but keeps the gradient circular and
    // the outline even.
    cairo_restore(cr);
    // The gradient radius of 1.2 hr is larger than the 1.12 hr half-height of the head, so the
    // shading does not flatten out before the chin.
    Radial(cr, cx, hy, hr * 1.2, Lighten(skin, 0.3), Darken(skin, 0.2));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(skin, 0.5), 1.5);
    // Hair.
    cairo_new_path(cr);
    // From 1.05 to 1.95 pi the arc runs over the top of the head from left to right, since 1.5 pi
    // points up. The curve that follows comes back across the forehead as the fringe.
    cairo_arc(cr, cx, hy - hr * 0.25, hr * 1.02, M_PI * 1.05, M_PI * 1.95);
    cairo_curve_to(cr, cx + hr * 0.6, hy - hr * 0.75, cx - hr * 0.4, hy - hr * 0.55, cx - hr * 1.0,
                   hy - hr * 0.4);
    cairo_close_path(cr);
    SetVertical(cr, hy - hr * 1.3, hy - hr * 0.3, Lighten(hair, 0.2), Darken(hair, 0.3));
    cairo_fill(cr);
    // Eyes: white, iris, lids closing with blink.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * hr * 0.4, ey = hy - hr * 0.05, er = hr * 0.2;
        // Turns the blink into an opening from 1 (wide) to 0 (shut). Clamping first keeps a blink
        // outside 0 to 1 from giving a negative or oversized eye.
        const double open = 1.0 - std::clamp(st.blink, 0.0, 1.0);
        // At an opening of 0.12 or less the eye would be a sliver, so the other branch draws a
        // closed lid as one downward curve.
        if (open > 0.12) {
            cairo_save(cr);
            cairo_translate(cr, ex, ey);
            cairo_scale(cr, 1.0, std::max(0.12, open));
            cairo_arc(cr, 0, 0, er, 0, 2 * M_PI);
            // The white's path keeps its flattened shape, while the outline below gets an even
            // width.
            cairo_restore(cr);
            SetColour(cr, Rgb(0xFFFFFF));
            cairo_fill_preserve(cr);
            Outline(cr, Darken(skin, 0.6), 1.0);
            // The iris stays full size until the opening falls under two thirds, then shrinks so
            // it fits between the lids. At an opening of 0.5 its radius is 0.375 er against a
            // half-height of 0.5 er.
            cairo_arc(cr, ex, ey, er * 0.5 * std::min(1.0, open * 1.5), 0, 2 * M_PI);
            SetColour(cr, Rgb(0x3A2A18));
            cairo_fill(cr);
            // The highlight is offset up and left for both eyes instead of being mirrored by side,
            // matching the light direction used by Radial.
            cairo_arc(cr, ex - er * 0.15, ey - er * 0.2, er * 0.15, 0, 2 * M_PI);
            SetColour(cr, Rgb(0xFFFFFF));
            cairo_fill(cr);
        } else {
            cairo_move_to(cr, ex - er, ey);
            cairo_curve_to(cr, ex - er * 0.4, ey + er * 0.5, ex + er * 0.4, ey + er * 0.5, ex + er, ey);
            Outline(cr, Darken(skin, 0.65), 2.0);
        }
        // Brows.
        cairo_move_to(cr, ex - er * 1.1, ey - er * 1.5);
        // The side term makes the brows uneven. For side -1 both ends sit 1.5 er above the eye, so
        // that brow is level; for side +1 the outer end is at 1.7 er, so it slants upwards.
        cairo_line_to(cr, ex + er * 1.1, ey - er * 1.6 - side * er * 0.1);
        Outline(cr, Darken(hair, 0.3), 2.2);
    }
    // Nose and mouth (opens with st.open).
    cairo_move_to(cr, cx, hy + hr * 0.05);
    cairo_line_to(cr, cx - hr * 0.1, hy + hr * 0.35);
    cairo_line_to(cr, cx + hr * 0.05, hy + hr * 0.38);
    Outline(cr, Darken(skin, 0.45), 1.4);
    const double my = hy + hr * 0.6, mw = hr * 0.45;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - mw, my);
    // The lower lip sinks as st.open grows. A curve with both control points at one depth reaches
    // three quarters of it, so the mouth dips 0.15 hr when shut and about 0.41 hr when st.open is
    // 1.
    cairo_curve_to(cr, cx - mw * 0.4, my + hr * (0.2 + 0.35 * st.open), cx + mw * 0.4,
                   my + hr * (0.2 + 0.35 * st.open), cx + mw, my);
    // Above this small threshold a second curve runs back as the upper lip and gives an area to
    // fill. Below it the path stays a single line, which the stroke shows as a smile.
    if (st.open > 0.05) {
        cairo_curve_to(cr, cx + mw * 0.4, my + hr * 0.08, cx - mw * 0.4, my + hr * 0.08, cx - mw, my);
        SetColour(cr, Rgb(0x701818));
        cairo_fill_preserve(cr);
    }
    Outline(cr, Rgb(0x701818), 1.8);
}

// Paints the body, then the inside, then the door over it, and the rivets last. A hollow safe
// differs only in its inside, which is erased instead of painted; its door still swings with
// st.open.
void DrawSafe(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st,
              bool hollow) {
    const Colour steel = art.base;
    RoundRect(cr, x, y, w, h * 0.94, w * 0.06);
    SetVertical(cr, y, y + h, Lighten(steel, 0.35), Darken(steel, 0.35));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(steel, 0.6), 2);
    // Feet.
    for (int i = 0; i < 2; ++i) {
        cairo_rectangle(cr, x + w * (i ? 0.78 : 0.08), y + h * 0.94, w * 0.14, h * 0.06);
        SetColour(cr, Darken(steel, 0.6));
        cairo_fill(cr);
    }
    // The door opening, which the inside and the door share. In a 100 by 100 box it spans 10 to 90
    // across and 8 to 86 down, within a body that ends at 94.
    const double dx = x + w * 0.1, dy = y + h * 0.08, dw = w * 0.8, dh = h * 0.78;
    // A hollow safe leaves its inside empty (transparent) for what it holds to show through.
    const double open = st.open;
    if (hollow) {
        cairo_save(cr);
        // Clearing removes what is already on the target surface in this area, including anything
        // drawn before the safe. What should show through therefore has to be added afterwards or
        // on another surface. The surrounding save and restore bring back the normal operator for
        // the door.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        RoundRect(cr, dx, dy, dw, dh, w * 0.03);
        cairo_fill(cr);
        cairo_restore(cr);
    } else {
        // Inside, shown as the door swings open: dark with the treasure's glow.
        RoundRect(cr, dx, dy, dw, dh, w * 0.03);
        SetColour(cr, Rgb(0x151515));
        cairo_fill(cr);
    }
    // Nothing is painted into a hollow safe, as that would cover the area just cleared. The glow
    // strengthens with st.open and goes down before the bars so they stand in front of it.
    if (open > 0 && !hollow) {
        Glow(cr, dx + dw / 2, dy + dh * 0.6, dw * 0.6, art.accent, 0.9 * open);
        for (int i = 0; i < 3; ++i) {
            // Bars start at 0.2, 0.4 and 0.6 of the opening and are 0.18 wide, which leaves a gap
            // of 0.02 between neighbours.
            cairo_rectangle(cr, dx + dw * (0.2 + 0.2 * i), dy + dh * 0.62, dw * 0.18, dh * 0.22);
            SetVertical(cr, dy + dh * 0.6, dy + dh * 0.85, Lighten(art.accent, 0.5), Darken(art.accent, 0.3));
            cairo_fill(cr);
        }
    }
    // The door, hinged on the left; its width shrinks as it turns.
    const double dw_now = dw * std::cos(open * M_PI * 0.45);
    if (dw_now > 2) {
        RoundRect(cr, dx, dy, dw_now, dh, w * 0.03);
        SetVertical(cr, dy, dy + dh, Lighten(steel, 0.2), Darken(steel, 0.25));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(steel, 0.55), 2);
        // The same ratio squeezes the dial sideways, so it foreshortens together with the door.
        // The gradient and strokes are made inside that scale and narrow too.
        const double s = dw_now / dw;
        const double kx = dx + dw_now * 0.5, ky = dy + dh * 0.45, kr = std::min(dw, dh) * 0.2;
        cairo_save(cr);
        cairo_translate(cr, kx, ky);
        cairo_scale(cr, s, 1);
        cairo_arc(cr, 0, 0, kr, 0, 2 * M_PI);
        Radial(cr, 0, 0, kr, Lighten(art.accent, 0.5), Darken(art.accent, 0.3));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(art.accent, 0.6), 1.5);
        for (int i = 0; i < 12; ++i) {
            // Twelve ticks stand 30 degrees apart, and the whole ring turns by 2 radians as
            // st.open goes from 0 to 1, so the dial spins while the door swings.
            const double a = i * M_PI / 6 + open * 2;
            cairo_move_to(cr, std::cos(a) * kr * 0.7, std::sin(a) * kr * 0.7);
            cairo_line_to(cr, std::cos(a) * kr * 0.92, std::sin(a) * kr * 0.92);
        }
        Outline(cr, Darken(art.accent, 0.7), 1.2);
        cairo_arc(cr, 0, 0, kr * 0.3, 0, 2 * M_PI);
        SetColour(cr, Darken(steel, 0.5));
        cairo_fill(cr);
        cairo_restore(cr);
        // Handle.
        cairo_rectangle(cr, dx + dw_now * 0.78, dy + dh * 0.35, dw_now * 0.08, dh * 0.2);
        SetColour(cr, Darken(steel, 0.6));
        cairo_fill(cr);
    }
    // Rivets.
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks left or right and i / 2 picks top or bottom, so i = 2 is bottom
        // left. At 0.05 and 0.95 of the width the rivets lie clear of the door, which covers 0.1
        // to 0.9.
        cairo_arc(cr, x + (i % 2 ? w * 0.95 : w * 0.05), y + (i / 2 ? h * 0.89 : h * 0.05), w * 0.02, 0,
                  2 * M_PI);
        SetColour(cr, Lighten(steel, 0.5));
        cairo_fill(cr);
    }
}

// Layers the frame, the view behind, a glow and finally the door leaf, hinged on the left. The
// leaf is painted last, so what lies behind appears as the leaf narrows. The frame has no bottom
// edge: the opening starts 0.05h down and runs to the foot of the box.
void DrawDoor(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    const Colour wood = art.base;
    cairo_rectangle(cr, x, y, w, h);
    SetVertical(cr, y, y + h, Darken(wood, 0.3), Darken(wood, 0.6));
    cairo_fill(cr);
    const double ix = x + w * 0.08, iy = y + h * 0.05, iw = w * 0.84, ih = h * 0.95;
    cairo_rectangle(cr, ix, iy, iw, ih);
    SetVertical(cr, iy, iy + ih, Lighten(art.ink, 0.3), art.ink);
    cairo_fill(cr);
    // The glow's alpha follows st.open, so a shut door shows none. Its radius is the full width of
    // the opening, which lets the light spill over the frame as it fades.
    Glow(cr, ix + iw / 2, iy + ih / 2, iw, Lighten(art.ink, 0.5), 0.6 * st.open);
    // The swing ends at about 85 degrees, leaving roughly 9 percent of the width: a leaf 84 wide
    // shrinks to about 7.9. The test below skips a leaf too thin to outline.
    const double dw = iw * std::cos(st.open * M_PI * 0.47);
    if (dw > 1.5) {
        cairo_rectangle(cr, ix, iy, dw, ih);
        SetVertical(cr, iy, iy + ih, Lighten(wood, 0.15), Darken(wood, 0.2));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(wood, 0.6), 1.5);
        for (int p = 0; p < 2; ++p) {
            // Two panels share the leaf's height: they cover 0.08 to 0.46 and 0.55 to 0.93. Their
            // left edge and width follow dw, so they narrow with the swing.
            cairo_rectangle(cr, ix + dw * 0.15, iy + ih * (0.08 + 0.47 * p), dw * 0.7, ih * 0.38);
            Outline(cr, Darken(wood, 0.45), 2);
        }
        // The knob's position follows the narrowing leaf, but its radius depends on the full
        // opening, so it stays round and does not thin out. The floor of 1.5 keeps it visible at
        // small sizes.
        cairo_arc(cr, ix + dw * 0.85, iy + ih * 0.52, std::max(1.5, iw * 0.05), 0, 2 * M_PI);
        Radial(cr, ix + dw * 0.85, iy + ih * 0.52, iw * 0.05, Lighten(art.accent, 0.6),
               Darken(art.accent, 0.3));
        cairo_fill(cr);
    }
}

// Draws one body and lid for two shapes. With gift set it has a flat lid, a central ribbon and a
// bow; otherwise a domed lid, two side bands and a lock plate.
void DrawChest(cairo_t* cr, const Art& art, double x, double y, double w, double h, bool gift,
               const FigureState& st) {
    const Colour body = art.base, trim = art.accent;
    // The body takes the lower 58 percent of the box, leaving the top 42 percent for the lid.
    const double by = y + h * 0.42, bh = h * 0.58;
    // Treasure glow when open.
    if (st.open > 0) Glow(cr, x + w / 2, by, w * 0.7, Lighten(trim, 0.4), 0.9 * st.open);
    cairo_rectangle(cr, x, by, w, bh);
    SetVertical(cr, by, by + bh, Lighten(body, 0.15), Darken(body, 0.35));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(body, 0.6), 1.5);
    if (gift) {
        cairo_rectangle(cr, x + w * 0.44, by, w * 0.12, bh);
    } else {
        cairo_rectangle(cr, x + w * 0.1, by, w * 0.08, bh);
        cairo_rectangle(cr, x + w * 0.82, by, w * 0.08, bh);
    }
    SetVertical(cr, by, by + bh, Lighten(trim, 0.4), Darken(trim, 0.3));
    cairo_fill(cr);
    // Lid rising and tilting back.
    const double lift = st.open * h * 0.3;
    cairo_save(cr);
    // Puts the origin at the middle of the lid's lower edge, so lid parts have negative y and the
    // tilt turns about that point. With h = 100 the edge rises from 42 to 12 as st.open goes from
    // 0 to 1.
    cairo_translate(cr, x + w * 0.5, by - lift);
    // A negative angle turns anticlockwise on screen, so the right end of the lid lifts and the
    // left end dips, by up to 0.35 radians.
    cairo_rotate(cr, -st.open * 0.35);
    const double lw = w * 1.04, lh = h * 0.3;
    if (gift) {
        cairo_rectangle(cr, -lw / 2, -lh * 0.6, lw, lh * 0.6);
    } else {
        cairo_move_to(cr, -lw / 2, 0);
        // With both control points at 1.1 lh, the dome peaks at three quarters of that, about
        // 0.825 lh. The trim strip below is 0.8 lh high, so it stays just under the top.
        cairo_curve_to(cr, -lw / 2, -lh * 1.1, lw / 2, -lh * 1.1, lw / 2, 0);
        cairo_close_path(cr);
    }
    SetVertical(cr, -lh, 0, Lighten(body, 0.3), Darken(body, 0.2));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(body, 0.6), 1.5);
    // Continues the trim onto the lid inside the tilted frame, so it moves with the lid. The
    // gift's strip is 0.12w wide, the same as the ribbon on the body, and the two line up when
    // shut.
    cairo_rectangle(cr, gift ? -w * 0.06 : -w * 0.05, -lh * (gift ? 0.6 : 0.8), w * (gift ? 0.12 : 0.1),
                    lh * (gift ? 0.6 : 0.8));
    SetColour(cr, trim);
    cairo_fill(cr);
    if (gift) {  // bow
        for (int s = -1; s <= 1; s += 2) {
            cairo_save(cr);
            cairo_translate(cr, s * w * 0.1, -lh * 0.75);
            // Stretching each loop to a half-width of 0.112w around centres 0.1w from the middle
            // makes the two loops overlap there, so the bow has no gap.
            cairo_scale(cr, 1.6, 1);
            cairo_arc(cr, 0, 0, w * 0.07, 0, 2 * M_PI);
            cairo_restore(cr);
            SetColour(cr, Lighten(trim, 0.2));
            cairo_fill_preserve(cr);
            Outline(cr, Darken(trim, 0.4), 1.2);
        }
    }
    cairo_restore(cr);
    if (!gift) {  // lock plate
        // Drawn after the lid's transform is undone, so the plate stays on the body when the lid
        // lifts.
        RoundRect(cr, x + w * 0.44, by + bh * 0.05, w * 0.12, bh * 0.3, 2);
        SetColour(cr, Lighten(trim, 0.2));
        cairo_fill(cr);
    }
}

// Replaces the current path with a closed heart and paints nothing, so the caller chooses the
// colours. The tip is 0.9s below the centre and the notch 0.45s above it. Anything pending in the
// path is lost.
void DrawHeart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.4, cy - s * 0.1, cx - s * 0.7, cy - s * 1.1, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.7, cy - s * 1.1, cx + s * 1.4, cy - s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

// Stacks three flames on one base point, each smaller and drawn over the last: the base colour
// outside, then the accent, then a pale accent core. The base point stays put while the tips sway.
void DrawFlame(cairo_t* cr, const Art& art, double cx, double base_y, double w, double h,
               const FigureState& st) {
    // One full sine wave per unit of st.cycle, so values 0 and 1 give the same picture and a loop
    // has no jump. The tip leans furthest, by 0.12w, at 0.25 and 0.75.
    const double sway = std::sin(2 * M_PI * st.cycle) * w * 0.12;
    for (int layer = 0; layer < 3; ++layer) {
        // The layers are scaled by 1, 0.7 and 0.4. The sway is multiplied by the same factor, so
        // inner tips lean less and stay within the outer flame.
        const double s = 1.0 - layer * 0.3;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, base_y);
        cairo_curve_to(cr, cx - w * 0.5 * s, base_y - h * 0.1, cx - w * 0.4 * s, base_y - h * 0.6 * s,
                       cx + sway * s, base_y - h * s);
        cairo_curve_to(cr, cx + w * 0.4 * s, base_y - h * 0.6 * s, cx + w * 0.5 * s, base_y - h * 0.1, cx,
                       base_y);
        cairo_close_path(cr);
        const Colour c = layer == 0 ? art.base : layer == 1 ? art.accent : Lighten(art.accent, 0.7);
        SetColour(cr, c, 0.9);
        cairo_fill(cr);
    }
}

// Paints a half-transparent white oval as a highlight, so it goes on after the shape it sits on.
// It needs an empty path, as its arc would join to a current point, and non-zero radii.
void Shine(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, Rgb(0xFFFFFF), 0.55);
    cairo_fill(cr);
}

// Uses its own gold tones and takes no Art, so it looks the same whatever colours the picture has.
// The rim is drawn over the flared bottom edge of the body, and the clapper over the rim.
void DrawBell(cairo_t* cr, double x, double y, double w, double h) {
    const double cx = x + w / 2;
    const Colour gold = Rgb(0xF2C230);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.08, y + h * 0.12);
    cairo_curve_to(cr, cx - w * 0.34, y + h * 0.14, cx - w * 0.3, y + h * 0.55, cx - w * 0.46, y + h * 0.8);
    cairo_line_to(cr, cx + w * 0.46, y + h * 0.8);
    cairo_curve_to(cr, cx + w * 0.3, y + h * 0.55, cx + w * 0.34, y + h * 0.14, cx + w * 0.08, y + h * 0.12);
    cairo_close_path(cr);
    SetLinear3(cr, x, 0, x + w, 0, Rgb(0x8C5905), Rgb(0xFFE673), 0.35, Rgb(0x99660D));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(gold, 0.6), 2);
    RoundRect(cr, cx - w * 0.5, y + h * 0.78, w, h * 0.08, h * 0.04);
    SetVertical(cr, y + h * 0.78, y + h * 0.86, Lighten(gold, 0.3), Darken(gold, 0.4));
    cairo_fill(cr);
    // The clapper spans 0.83h to 0.97h while the rim ends at 0.86h, so it overlaps the rim
    // slightly and most of it hangs below.
    cairo_arc(cr, cx, y + h * 0.9, h * 0.07, 0, 2 * M_PI);
    SetColour(cr, Darken(gold, 0.3));
    cairo_fill(cr);
    cairo_arc(cr, cx, y + h * 0.1, h * 0.06, 0, 2 * M_PI);
    Outline(cr, Darken(gold, 0.4), 3);
    Shine(cr, cx - w * 0.15, y + h * 0.4, w * 0.05, h * 0.15);
}

// A shaded ball with an outline and a highlight, also used for the crown's jewels. It starts with
// a bare arc, so callers must have stroked or filled their earlier path first.
void Fruit(cairo_t* cr, double cx, double cy, double r, Colour c) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // Making the gradient a tenth larger than the ball stops the rim from reaching the full dark
    // colour, which leaves the outline distinct.
    Radial(cr, cx, cy, r * 1.1, Lighten(c, 0.45), Darken(c, 0.45));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(c, 0.65), 1.5);
    Shine(cr, cx - r * 0.35, cy - r * 0.35, r * 0.22, r * 0.16);
}

// Draws a leaf between two points as a pair of curves mirrored about the line joining them, so
// swapping the ends gives the same shape. It begins with a move and not a new path, so pending
// path pieces would be painted as leaf.
void Leaf(cairo_t* cr, double x0, double y0, double x1, double y1, double bulge) {
    // The vector (dx, dy) is the line between the ends turned by a quarter, with the same length,
    // so bulge is a fraction of the leaf's length. Each side reaches three quarters of that:
    // length 40 and bulge 0.3 give 9 on each side, 18 across.
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2, dx = y1 - y0, dy = x0 - x1;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, mx + dx * bulge, my + dy * bulge, mx + dx * bulge, my + dy * bulge, x1, y1);
    cairo_curve_to(cr, mx - dx * bulge, my - dy * bulge, mx - dx * bulge, my - dy * bulge, x0, y0);
    cairo_close_path(cr);
    // The extra 1 keeps the gradient from having zero height when both ends are at the same y.
    SetVertical(cr, std::min(y0, y1), std::max(y0, y1) + 1, Rgb(0x60C040), Rgb(0x206010));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0x184808), 1.2);
}

// Both stalks start at one point and are stroked as a single path. The leaf and fruits come
// afterwards, so the fruits hide the lower ends of the stalks.
void DrawCherry(cairo_t* cr, double x, double y, double w, double h) {
    const double top_x = x + w * 0.58, top_y = y + h * 0.1;
    cairo_move_to(cr, top_x, top_y);
    cairo_curve_to(cr, x + w * 0.4, y + h * 0.3, x + w * 0.3, y + h * 0.45, x + w * 0.28, y + h * 0.62);
    cairo_move_to(cr, top_x, top_y);
    cairo_curve_to(cr, x + w * 0.65, y + h * 0.35, x + w * 0.7, y + h * 0.5, x + w * 0.7, y + h * 0.68);
    Outline(cr, Rgb(0x4A7A20), std::max(2.0, w * 0.035));
    Leaf(cr, top_x, top_y, x + w * 0.9, y + h * 0.16, 0.3);
    Fruit(cr, x + w * 0.28, y + h * 0.72, w * 0.22, Rgb(0xD81020));
    Fruit(cr, x + w * 0.7, y + h * 0.76, w * 0.22, Rgb(0xE01828));
}

// The body is drawn around its own centre and tilted by 0.35 radians, with gradient and highlight
// in the same frame so they tilt along with it. The leaf is placed after the restore, in plain box
// coordinates.
void DrawLemon(cairo_t* cr, double x, double y, double w, double h) {
    const double cx = x + w / 2, cy = y + h * 0.52;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, -w * 0.48, 0);
    // The curves start and end at the two pointed tips, 0.48w either side of the centre. Control
    // points at 0.42h give a belly of about 0.315h above and below.
    cairo_curve_to(cr, -w * 0.4, -h * 0.42, w * 0.4, -h * 0.42, w * 0.48, 0);
    cairo_curve_to(cr, w * 0.4, h * 0.42, -w * 0.4, h * 0.42, -w * 0.48, 0);
    cairo_close_path(cr);
    Radial(cr, 0, 0, w * 0.5, Rgb(0xFFF8A0), Rgb(0xD0A000));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0x806000), 1.5);
    Shine(cr, -w * 0.15, -h * 0.15, w * 0.12, h * 0.06);
    cairo_restore(cr);
    Leaf(cr, cx + w * 0.2, cy - h * 0.28, cx + w * 0.45, cy - h * 0.45, 0.25);
}

// An orange: a round fruit with a dimpled peel, its stalk and a leaf.
void DrawOrange(cairo_t* cr, double x, double y, double w, double h) {
    const double r = std::min(w, h) * 0.42, cx = x + w / 2, cy = y + h * 0.55;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Radial(cr, cx, cy, r * 1.1, Rgb(0xFFC060), Rgb(0xC04A00));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0x7A3000), 1.5);
    for (int i = 0; i < 14; ++i) {
        // A step of 2.4 radians, about 137.5 degrees, scatters the dimples without visible rows
        // and without random numbers. The distance grows from 0.25r to 0.8r over twelve steps,
        // then i = 12 and 13 start again near the middle, so all of them stay inside the peel.
        const double a = i * 2.4, d = r * (0.25 + 0.05 * (i % 12));
        cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, std::max(0.6, r * 0.035), 0, 2 * M_PI);
        SetColour(cr, Rgb(0xA04000), 0.45);
        cairo_fill(cr);
    }
    Shine(cr, cx - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.14);
    cairo_arc(cr, cx, cy - r * 0.95, std::max(1.0, r * 0.08), 0, 2 * M_PI);
    SetColour(cr, Rgb(0x4A5A10));
    cairo_fill(cr);
    Leaf(cr, cx, cy - r * 0.95, cx + r * 0.75, cy - r * 1.2, 0.3);
}

// A plum: a dusky oval fruit with its crease, a stalk and a leaf.
void DrawPlum(cairo_t* cr, double x, double y, double w, double h) {
    const double rx = std::min(w, h) * 0.38, ry = std::min(w, h) * 0.42, cx = x + w / 2, cy = y + h * 0.56;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, 0.25);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Once the turn and scale are undone, the path stays a tilted oval, while the gradient, crease
    // and stalk below are laid out upright in box coordinates.
    cairo_restore(cr);
    Radial(cr, cx, cy, ry * 1.1, Rgb(0xD098F4), Rgb(0x3C1068));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0x1A0430), 1.5);
    cairo_move_to(cr, cx - rx * 0.05, cy - ry * 0.9);
    cairo_curve_to(cr, cx + rx * 0.45, cy - ry * 0.4, cx + rx * 0.45, cy + ry * 0.4, cx + rx * 0.1,
                   cy + ry * 0.95);
    Outline(cr, Rgb(0x3A1060), std::max(1.0, rx * 0.06));
    Shine(cr, cx - rx * 0.4, cy - ry * 0.35, rx * 0.2, ry * 0.14);
    // The stalk starts at the same point as the top of the crease. If the crease's start moves,
    // this line has to move with it.
    cairo_move_to(cr, cx - rx * 0.05, cy - ry * 0.9);
    cairo_line_to(cr, cx + rx * 0.1, cy - ry * 1.25);
    Outline(cr, Rgb(0x5A3A10), std::max(1.5, rx * 0.08));
    // The leaf runs from the stalk to the left. Leaf accepts ends in either direction.
    Leaf(cr, cx + rx * 0.05, cy - ry * 1.1, cx - rx * 0.8, cy - ry * 1.3, 0.3);
}

// Draws the stalk and leaf first, then ten overlapping grapes over them in table order. A grape is
// 0.26w across while neighbours in a row are 0.2w apart, so later ones partly cover earlier ones.
void DrawGrapes(cairo_t* cr, double x, double y, double w, double h) {
    const double r = w * 0.13;
    static constexpr double kPos[][2] = {{0.3, 0.35}, {0.5, 0.33}, {0.7, 0.35}, {0.4, 0.53}, {0.6, 0.53},
                                         {0.3, 0.55}, {0.7, 0.55}, {0.5, 0.71}, {0.4, 0.86}, {0.6, 0.86}};
    cairo_move_to(cr, x + w * 0.5, y + h * 0.28);
    cairo_line_to(cr, x + w * 0.56, y + h * 0.05);
    Outline(cr, Rgb(0x5A3A10), std::max(2.0, w * 0.04));
    Leaf(cr, x + w * 0.52, y + h * 0.18, x + w * 0.15, y + h * 0.05, 0.35);
    // The table holds fractions of the box; the heights are squeezed by 0.95 and shifted down by
    // 0.3r. In a 100 by 100 box the lowest grapes are centred at 85.6 with radius 13, so they end
    // at 98.6, inside the box.
    for (const auto& p : kPos) Fruit(cr, x + w * p[0], y + h * p[1] * 0.95 + r * 0.3, r, Rgb(0x7A2AA8));
}

// The plate fills the width but only 42 percent of the height, centred: with h = 100 it spans 29
// to 71. The text comes from art.glyph, or reads BAR when that is empty.
void DrawBarPlate(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    const double ph = h * 0.42, py = y + (h - ph) / 2;
    RoundRect(cr, x, py, w, ph, ph * 0.2);
    SetVertical(cr, py, py + ph, Rgb(0x303030), Rgb(0x080808));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0xE0E0E0), 2.5);
    TextStyle s;
    s.size = ph * 0.8;
    s.ink = Rgb(0xFFFFFF);
    s.ink2 = Rgb(0xB0B0B0);
    DrawText(cr, art.glyph.empty() ? "BAR" : art.glyph, x + 4, py, w - 8, ph, s);
}

// Builds the outline first, then facet lines in a lighter tone, then a highlight on one facet. The
// facet lines meet the same corners as the outline, so moving a corner variable moves both.
void DrawGem(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    // White ink is replaced with light blue, so a white gem cannot be had through art.ink; any
    // other ink is used as it is.
    const Colour c = art.ink == Rgb(0xFFFFFF) ? Rgb(0x38B8FF) : art.ink;
    const double cx = x + w / 2, top = y + h * 0.2, mid = y + h * 0.42, bottom = y + h * 0.9;
    const double l = x + w * 0.05, r = x + w * 0.95, tl = x + w * 0.27, tr = x + w * 0.73;
    cairo_move_to(cr, tl, top);
    cairo_line_to(cr, tr, top);
    cairo_line_to(cr, r, mid);
    cairo_line_to(cr, cx, bottom);
    cairo_line_to(cr, l, mid);
    cairo_close_path(cr);
    SetVertical(cr, top, bottom, Lighten(c, 0.5), Darken(c, 0.35));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(c, 0.6), 1.8);
    // Facets.
    cairo_move_to(cr, l, mid);
    cairo_line_to(cr, r, mid);
    cairo_move_to(cr, tl, top);
    cairo_line_to(cr, x + w * 0.38, mid);
    cairo_line_to(cr, cx, bottom);
    cairo_line_to(cr, x + w * 0.62, mid);
    cairo_line_to(cr, tr, top);
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, x + w * 0.38, mid);
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, x + w * 0.62, mid);
    Outline(cr, Lighten(c, 0.6), 1.0);
    // The highlight fills the upper left facet, pulled in by a few fixed units so it stays off the
    // lines. These insets do not scale with the box, so they take a larger share of a small gem.
    cairo_move_to(cr, tl + 3, top + 2);
    cairo_line_to(cr, x + w * 0.38, mid - 2);
    cairo_line_to(cr, l + 6, mid - 2);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xFFFFFF), 0.5);
    cairo_fill(cr);
}

// The zigzag body comes first, then a band over its lower edge, then pearls on the tips and three
// jewels along the bottom. The colours are fixed and do not come from Art.
void DrawCrown(cairo_t* cr, double x, double y, double w, double h) {
    const Colour gold = Rgb(0xF0C030);
    const double base = y + h * 0.78, top = y + h * 0.22;
    cairo_move_to(cr, x + w * 0.08, base);
    cairo_line_to(cr, x + w * 0.02, top + h * 0.12);
    cairo_line_to(cr, x + w * 0.28, top + h * 0.3);
    cairo_line_to(cr, x + w * 0.5, top);
    cairo_line_to(cr, x + w * 0.72, top + h * 0.3);
    cairo_line_to(cr, x + w * 0.98, top + h * 0.12);
    cairo_line_to(cr, x + w * 0.92, base);
    cairo_close_path(cr);
    SetVertical(cr, top, base, Lighten(gold, 0.45), Darken(gold, 0.4));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(gold, 0.6), 1.8);
    RoundRect(cr, x + w * 0.06, base - h * 0.02, w * 0.88, h * 0.13, 3);
    SetVertical(cr, base, base + h * 0.12, Lighten(gold, 0.2), Darken(gold, 0.45));
    cairo_fill(cr);
    // These pairs repeat the tip positions of the outline above, as fractions of w and h measured
    // from top. They must change together, or the pearls leave their points.
    static constexpr double kTips[][2] = {{0.02, 0.12}, {0.5, 0.0}, {0.98, 0.12}};
    for (const auto& t : kTips) Fruit(cr, x + w * t[0], top + h * t[1] - h * 0.03, w * 0.05, Rgb(0xFFFFFF));
    Fruit(cr, x + w * 0.5, base - h * 0.15, w * 0.08, Rgb(0xE01030));
    Fruit(cr, x + w * 0.25, base - h * 0.1, w * 0.055, Rgb(0x2060E0));
    Fruit(cr, x + w * 0.75, base - h * 0.1, w * 0.055, Rgb(0x20B040));
}

// Paints the stem first, then four heart-shaped leaves over its upper end. The leaves point along
// the diagonals, at 45, 135, 225 and 315 degrees.
void DrawClover(cairo_t* cr, double x, double y, double w, double h) {
    const double cx = x + w / 2, cy = y + h * 0.42, r = std::min(w, h) * 0.2;
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + w * 0.05, cy + h * 0.25, cx + w * 0.15, cy + h * 0.4, cx + w * 0.25,
                   y + h * 0.95);
    Outline(cr, Rgb(0x2A7010), std::max(2.0, w * 0.04));
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + M_PI / 4;
        const double lx = cx + std::cos(a) * r * 0.95, ly = cy + std::sin(a) * r * 0.95;
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        // This turn makes the heart's tip face the middle. The tip lies 0.9 times the heart's size
        // from its own centre, so it ends about 0.095r from the clover's centre and the four
        // nearly touch.
        cairo_rotate(cr, a + M_PI / 2);
        DrawHeart(cr, 0, 0, r * 0.95);
        // The leaf path survives the restore, so the gradient runs straight down the page for all
        // four leaves instead of turning with them.
        cairo_restore(cr);
        SetVertical(cr, ly - r, ly + r, Rgb(0x70D850), Rgb(0x1E7A18));
        cairo_fill_preserve(cr);
        Outline(cr, Rgb(0x145010), 1.2);
    }
}

// The shackle is drawn before the body, so the body covers the ends of its legs when the lock is
// shut. st.open raises the shackle by up to 0.18h.
void DrawLock(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    const double bw = w * 0.8, bh = h * 0.5, bx = x + (w - bw) / 2, by = y + h * 0.45;
    const double lift = st.open * h * 0.18;
    const double sx = x + w / 2, sr = bw * 0.3;
    cairo_new_path(cr);
    cairo_arc(cr, sx, by - lift, sr, M_PI, 2 * M_PI);
    cairo_line_to(cr, sx + sr, by - lift + h * 0.05);
    cairo_move_to(cr, sx - sr, by - lift);
    // Up to 0.3 the left leg reaches 0.05h into the body, which hides its end. Beyond that it
    // stops where the arc ends, so this side looks released.
    cairo_line_to(cr, sx - sr, by + (st.open > 0.3 ? -lift : h * 0.05));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Outline(cr, Rgb(0x505058), std::max(3.0, w * 0.1));
    // A second, thinner and lighter stroke along the same arc gives the shackle a rounded metal
    // look. It has to follow the thick one.
    cairo_arc(cr, sx, by - lift, sr, M_PI, 2 * M_PI);
    Outline(cr, Rgb(0xC8C8D0), std::max(1.0, w * 0.03));
    RoundRect(cr, bx, by, bw, bh, bw * 0.12);
    SetVertical(cr, by, by + bh, Lighten(art.accent, 0.4), Darken(art.accent, 0.4));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.accent, 0.6), 1.6);
    cairo_arc(cr, sx, by + bh * 0.4, bw * 0.09, 0, 2 * M_PI);
    SetColour(cr, Rgb(0x201810));
    cairo_fill(cr);
    // The slot starts at the centre of the round hole so the two merge into one keyhole. It reuses
    // the dark source set for the hole.
    cairo_rectangle(cr, sx - bw * 0.035, by + bh * 0.4, bw * 0.07, bh * 0.35);
    cairo_fill(cr);
}

// The ring, shaft and two teeth are put into one path and filled with a single gradient, so the
// shading runs on across all the parts.
void DrawKey(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    const double cy = y + h / 2, r = std::min(w * 0.22, h * 0.35);
    const Colour c = art.accent;
    // Under the even-odd rule the smaller circle lies inside two outlines, so it counts as outside
    // and becomes the hole in the ring. The default winding rule would fill it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, x + r + 2, cy, r, 0, 2 * M_PI);
    // Without a new subpath the inner circle would be joined to the outer one by a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + r + 2, cy, r * 0.45, 0, 2 * M_PI);
    cairo_rectangle(cr, x + r * 1.9, cy - h * 0.07, w - r * 1.9 - 2, h * 0.14);
    cairo_rectangle(cr, x + w * 0.72, cy, w * 0.08, h * 0.22);
    cairo_rectangle(cr, x + w * 0.86, cy, w * 0.08, h * 0.3);
    SetVertical(cr, cy - r, cy + r, Lighten(c, 0.5), Darken(c, 0.35));
    cairo_fill_preserve(cr);
    // The fill rule belongs to the context, so it is put back to winding for whatever is drawn
    // next. That has to wait until after the fill; the stroke does not depend on it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Outline(cr, Darken(c, 0.6), 1.4);
}

// The balloon takes the top 78 percent of the box and the tail uses the rest. Both are in one
// path, so they share a fill and an outline.
void DrawBubble(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    const double bh = h * 0.78;
    RoundRect(cr, x, y, w, bh, std::min(w, bh) * 0.3);
    // The tail starts 2 units above the balloon's lower edge, so the two overlap and no gap shows
    // between them.
    cairo_move_to(cr, x + w * 0.25, y + bh - 2);
    cairo_line_to(cr, x + w * 0.18, y + h);
    cairo_line_to(cr, x + w * 0.42, y + bh - 2);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xFFFFFF));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.3), 2);
    TextStyle s;
    s.size = bh * 0.45;
    s.ink = Darken(art.base, 0.2);
    // Wrapping is asked for only when the label has a space to break at, so a single word is not
    // split over lines.
    s.wrap = art.label.find(' ') != std::string_view::npos;
    DrawText(cr, art.label, x + w * 0.08, y + bh * 0.08, w * 0.84, bh * 0.84, s);
}

// Paints the metal side, the coloured band, the two rims and then the text. The text shows
// art.label, or art.glyph when the label is empty, laid out in the same area as the band.
void DrawCan(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    const double ew = w * 0.1;  // ellipse height of the rims
    // The side stops ew short of both ends, where the rim ovals have their centres. In the scale
    // below ew is the vertical radius, so a rim is 2 ew high.
    cairo_rectangle(cr, x, y + ew, w, h - 2 * ew);
    SetLinear3(cr, x, 0, x + w, 0, Rgb(0x737380), Rgb(0xF2F2FF), 0.35, Rgb(0x666673));
    cairo_fill(cr);
    cairo_rectangle(cr, x, y + h * 0.28, w, h * 0.44);
    SetVertical(cr, y + h * 0.28, y + h * 0.72, Lighten(art.accent, 0.2), Darken(art.accent, 0.3));
    cairo_fill(cr);
    for (int rim = 0; rim < 2; ++rim) {
        cairo_save(cr);
        cairo_translate(cr, x + w / 2, rim ? y + h - ew : y + ew);
        cairo_scale(cr, w / 2, ew);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, rim ? Rgb(0x707078) : Rgb(0xD8D8E0));
        cairo_fill_preserve(cr);
        Outline(cr, Rgb(0x404048), 1.2);
    }
    TextStyle s;
    s.size = h * 0.2;
    s.ink = art.ink;
    s.outline = 1.2;
    s.outline_colour = Darken(art.accent, 0.6);
    DrawText(cr, art.label.empty() ? art.glyph : art.label, x + 2, y + h * 0.28, w - 4, h * 0.44, s);
}

}  // namespace artgen::figures

namespace artgen {

using namespace figures;

// Picks the routine for a shape. Some shapes are called without x and y, or without any box, so
// these arguments have no effect on where they appear. There is no default case: a Shape value
// added without its own case draws nothing.
void DrawFigure(cairo_t* cr, const Art& art, Shape shape, double x, double y, double w, double h,
                const FigureState& st) {
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2;
    switch (shape) {
        case Shape::Man:
            DrawMan(cr, art, x, y, w, h, st);
            break;
        case Shape::Safe:
        case Shape::SafeHollow:
            DrawSafe(cr, art, x, y, w, h, st, shape == Shape::SafeHollow);
            break;
        case Shape::Door:
            DrawDoor(cr, art, x, y, w, h, st);
            break;
        case Shape::Chest:
            DrawChest(cr, art, x, y, w, h, false, st);
            break;
        case Shape::Box:
            DrawChest(cr, art, x, y, w, h, true, st);
            break;
        case Shape::Star:
            // st.lit fades the glow and the rays, while the star itself is painted at full
            // strength.
            Glow(cr, cx, cy, r, Lighten(art.accent, 0.5), 0.7 * st.lit);
            for (int i = 0; i < 8; ++i) {
                // Eight rays stand 45 degrees apart and turn by 90 degrees over one cycle, which
                // is two ray spacings. The end therefore matches the start and the loop runs
                // smoothly.
                const double a = i * M_PI / 4 + st.cycle * M_PI / 2;
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + std::cos(a - 0.06) * r, cy + std::sin(a - 0.06) * r);
                cairo_line_to(cr, cx + std::cos(a + 0.06) * r, cy + std::sin(a + 0.06) * r);
                cairo_close_path(cr);
            }
            SetColour(cr, Lighten(art.accent, 0.7), 0.5 * st.lit);
            cairo_fill(cr);
            // StarPath drops the current path, so the rays have to be filled before this call.
            StarPath(cr, cx, cy, r * 0.62, r * 0.27, 5, 0);
            Radial(cr, cx, cy, r * 0.62, Lighten(art.accent, 0.7), Darken(art.accent, 0.2));
            cairo_fill_preserve(cr);
            Outline(cr, Darken(art.accent, 0.5), 1.5);
            break;
        case Shape::Coin: {
            // The absolute cosine narrows the coin as it spins, showing it face-on twice per
            // cycle. At 0.25 the cosine is zero; the floor of 0.08 then keeps a thin edge visible
            // and the scale below invertible.
            const double sx = std::max(0.08, std::abs(std::cos(st.cycle * 2 * M_PI)));
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, sx, 1);
            cairo_arc(cr, 0, 0, r * 0.95, 0, 2 * M_PI);
            Radial(cr, 0, 0, r, Lighten(art.accent, 0.6), Darken(art.accent, 0.35));
            cairo_fill_preserve(cr);
            Outline(cr, Darken(art.accent, 0.6), 2);
            cairo_arc(cr, 0, 0, r * 0.75, 0, 2 * M_PI);
            Outline(cr, Darken(art.accent, 0.35), 1.5);
            cairo_restore(cr);
            // The glyph is left out when the coin is nearly edge-on. It is drawn after the
            // restore, in a text box whose width follows the coin's.
            if (sx > 0.4) {
                TextStyle s;
                s.size = r;
                s.ink = Darken(art.accent, 0.45);
                DrawText(cr, art.glyph.empty() ? "\u2605" : art.glyph, cx - r * sx, cy - r * 0.6, 2 * r * sx,
                         r * 1.2, s);
            }
            break;
        }
        case Shape::Heart:
            // The glow comes before the heart's path, because it needs an empty path and clears it
            // when done.
            Glow(cr, cx, cy, r * 1.1, Lighten(art.base, 0.4), 0.5 * st.lit);
            DrawHeart(cr, cx, cy, r * 0.8);
            Radial(cr, cx, cy, r, Lighten(art.base, 0.5), Darken(art.base, 0.3));
            cairo_fill_preserve(cr);
            Outline(cr, Darken(art.base, 0.55), 1.5);
            break;
        case Shape::Flame:
            DrawFlame(cr, art, cx, y + h, w * 0.8, h * 0.95, st);
            break;
        case Shape::Lamp:
            Glow(cr, cx, cy, r * 1.0, Lighten(art.accent, 0.5), 0.9 * st.lit);
            cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * M_PI);
            // Both ends of the gradient are blends of a darkened accent and the plain accent,
            // governed by st.lit. At zero the glow behind also has no alpha, so the lamp looks
            // off.
            Radial(cr, cx, cy, r * 0.55,
                   Lighten(Mix(Darken(art.accent, 0.6), art.accent, st.lit), 0.6 * st.lit),
                   Mix(Darken(art.accent, 0.7), art.accent, st.lit));
            cairo_fill_preserve(cr);
            Outline(cr, Darken(art.base, 0.5), 2);
            break;
        case Shape::Bomb: {
            cairo_arc(cr, cx - r * 0.1, cy + r * 0.15, r * 0.7, 0, 2 * M_PI);
            Radial(cr, cx - r * 0.1, cy + r * 0.15, r * 0.7, Rgb(0x707078), Rgb(0x101014));
            cairo_fill(cr);
            // The length falls from 1 to 0.2 as st.t goes from 0 to 1, so a stub remains. With r =
            // 50 the tip moves from 42.5 right and 42.5 above the centre to 22.5 right and 26.5
            // above.
            const double fuse = 1.0 - 0.8 * st.t;  // burns down over the strip
            const double fx = cx + r * 0.35 + r * 0.5 * fuse, fy = cy - r * 0.45 - r * 0.4 * fuse;
            cairo_move_to(cr, cx + r * 0.35, cy - r * 0.45);
            cairo_line_to(cr, fx, fy);
            Outline(cr, Rgb(0xC0A070), 3);
            Glow(cr, fx, fy, r * 0.3, art.accent, 1.0);
            // The spark sits on the moving end of the fuse. It has six points, so the half turn
            // over one cycle brings it back to the same look.
            StarPath(cr, fx, fy, r * 0.2, r * 0.08, 6, st.cycle * M_PI);
            SetColour(cr, Lighten(art.accent, 0.6));
            cairo_fill(cr);
            break;
        }
        case Shape::Bell:
            DrawBell(cr, x, y, w, h);
            break;
        case Shape::Cherry:
            DrawCherry(cr, x, y, w, h);
            break;
        case Shape::Lemon:
            DrawLemon(cr, x, y, w, h);
            break;
        case Shape::Grapes:
            DrawGrapes(cr, x, y, w, h);
            break;
        case Shape::Orange:
            DrawOrange(cr, x, y, w, h);
            break;
        case Shape::Plum:
            DrawPlum(cr, x, y, w, h);
            break;
        case Shape::Bar:
            DrawBarPlate(cr, art, x, y, w, h);
            break;
        case Shape::Gem:
            DrawGem(cr, art, x, y, w, h);
            break;
        case Shape::Crown:
            DrawCrown(cr, x, y, w, h);
            break;
        case Shape::Clover:
            DrawClover(cr, x, y, w, h);
            break;
        case Shape::Lock:
            DrawLock(cr, art, x, y, w, h, st);
            break;
        case Shape::Key:
            DrawKey(cr, art, x, y, w, h);
            break;
        case Shape::Bubble:
            DrawBubble(cr, art, x, y, w, h);
            break;
        case Shape::Can:
            DrawCan(cr, art, x, y, w, h);
            break;
        case Shape::Gold:
            DrawGold(cr, art, x, y, w, h, st);
            break;
        case Shape::Goblet:
            DrawGoblet(cr, art, x, y, w, h, st);
            break;
        case Shape::Book:
            DrawBook(cr, art, x, y, w, h);
            break;
        case Shape::Dynamite:
            DrawDynamite(cr, art, x, y, w, h, st);
            break;
        case Shape::Extinguisher:
            DrawExtinguisher(cr, art, x, y, w, h);
            break;
        case Shape::Console:
            DrawConsole(cr, art, x, y, w, h, st);
            break;
        case Shape::Desk:
            DrawDesk(cr, art, x, y, w, h, st);
            break;
        case Shape::Camera:
            DrawCamera(cr, art, x, y, w, h, st);
            break;
        case Shape::Strawberry:
            // The fruit learns whether the picture is of the Figure kind, so the same shape can be
            // drawn differently there. The blink is passed directly instead of the whole state.
            DrawStrawberry(cr, x, y, w, h, art.kind == Kind::Figure, st.blink, 1.0);
            break;
        case Shape::Glass:
            DrawGlass(cr, art, x, y, w, h, st);
            break;
        case Shape::HandGlass:
            DrawHandGlass(cr, art, x, y, w, h, st);
            break;
        case Shape::Hand:
            DrawHand(cr, art, x, y, w, h, st);
            break;
        case Shape::Ice:
            DrawIce(cr, art, x, y, w, h, st);
            break;
        case Shape::Lion:
        case Shape::Elephant:
        case Shape::Giraffe:
        case Shape::Zebra:
        case Shape::Monkey:
        case Shape::Parrot:
        case Shape::Snake:
        case Shape::Frog:
        case Shape::Turtle:
        case Shape::Fish:
        case Shape::Bird:
        case Shape::Bush:
            // These cases share one routine, which is why the shape is passed on: DrawAnimal needs
            // it to tell them apart.
            DrawAnimal(cr, art, shape, x, y, w, h, st);
            break;
        case Shape::Gull:
            DrawGull(cr, art, x, y, w, h, st);
            break;
        case Shape::Fin:
            DrawFin(cr, art, x, y, w, h, st);
            break;
        case Shape::Dolphin:
            DrawDolphin(cr, art, x, y, w, h, st);
            break;
        case Shape::Shark:
            DrawShark(cr, art, x, y, w, h, st);
            break;
        case Shape::Sea:
            DrawSea(cr, art, x, y, w, h, st);
            break;
        case Shape::Swimmer:
            DrawSwimmer(cr, art, x, y, w, h, st);
            break;
        case Shape::Ham:
            DrawHam(cr, art, x, y, w, h, st);
            break;
        case Shape::Sky:
            DrawSky(cr, art, x, y, w, h);
            break;
        case Shape::Rock:
            DrawRock(cr, art, x, y, w, h);
            break;
        case Shape::Rope:
            DrawRope(cr, art, x, y, w, h);
            break;
        case Shape::Cap:
            DrawCap(cr, art, x, y, w, h);
            break;
        case Shape::Cave:
        case Shape::CaveShut:
            // Open and shut caves share a routine, and the comparison turns the shape into its
            // flag. From the state only the number is passed.
            DrawCave(cr, art, x, y, w, h, shape == Shape::CaveShut, st.number);
            break;
        case Shape::CaveEyes:
            DrawCaveEyes(cr, art, x, y, w, h, st);
            break;
        case Shape::CaveHand:
            DrawCaveHand(cr, art, x, y, w, h, st);
            break;
        case Shape::Climber:
            DrawClimber(cr, art, x, y, w, h, st);
            break;
        case Shape::Flag:
            DrawFlag(cr, art, x, y, w, h, st);
            break;
        case Shape::Peaks:
            DrawPeaks(cr, art, x, y, w, h);
            break;
        case Shape::Summit:
            DrawSummit(cr, art, x, y, w, h);
            break;
        case Shape::RoastChicken:
            DrawRoastChicken(cr, art, x, y, w, h, st);
            break;
        case Shape::SuitCan:
            DrawSuitCan(cr, art, x, y, w, h);
            break;
        case Shape::DrovanHead:
            DrawDrovanHead(cr, art, x, y, w, h);
            break;
        case Shape::DrovanHair:
            DrawDrovanHair(cr, art);
            break;
        case Shape::Tabbun:
            DrawTabbun(cr, art, x, y, w, h, st);
            break;
        case Shape::FendorMan:
            DrawFendorMan(cr, art, w, h, st);
            break;
        case Shape::Cat:
            DrawCat(cr, art, w, h, st);
            break;
        case Shape::Car:
            DrawCar(cr, art, x, y, w, h);
            break;
        case Shape::SuperKey:
            DrawSuperKey(cr, art, w, h, st);
            break;
        case Shape::Gauge:
            DrawGauge(cr, art, w, h, st);
            break;
        case Shape::Porch:
            DrawPorch(cr, art, x, y, w, h);
            break;
        case Shape::BarnDoors:
            DrawBarnDoors(cr, art, w, h, st);
            break;
        case Shape::DrovanEyes:
            DrawDrovanEyes(cr, art, st);
            break;
        case Shape::DrovanMouth:
            DrawDrovanMouth(cr, art, st);
            break;
        case Shape::Cork:
            DrawCork(cr, art, x, y, w, h, st);
            break;
        case Shape::Cloche:
            DrawCloche(cr, art, x, y, w, h);
            break;
        case Shape::Words:
            DrawWords(cr, art, x, y, w, h);
            break;
        case Shape::Steam:
            DrawSteam(cr, art, x, y, w, h, st);
            break;
        case Shape::Fisher:
        case Shape::FisherThrow:
        case Shape::Catch:
        case Shape::Catfish:
        case Shape::Squid:
        case Shape::Mermaid:
        case Shape::Tambourine:
        case Shape::Walrus:
        case Shape::Bear:
        case Shape::IceHole:
        case Shape::Aurora:
        case Shape::SpiritEyes:
        case Shape::Lightning:
        case Shape::Shaman:
        case Shape::PipCard:
        case Shape::CardCorner:
        case Shape::CardTurn:
            DrawNorth(cr, art, shape, x, y, w, h, st);
            break;
        case Shape::Cloud:
            // Five puffs are painted from left to right, centred from 0.7r left to 0.7r right. Odd
            // ones sit higher, and the radii go 0.38, 0.44, 0.50, 0.38 and 0.44 of r, which gives
            // an uneven outline.
            for (int i = 0; i < 5; ++i) {
                const double px = cx + (i - 2) * r * 0.35, py = cy + (i % 2 ? -r * 0.2 : r * 0.1);
                cairo_arc(cr, px, py, r * (0.38 + 0.06 * (i % 3)), 0, 2 * M_PI);
                Radial(cr, px, py, r * 0.45, Lighten(art.ink, 0.2), Darken(art.ink, 0.25));
                cairo_fill(cr);
            }
            break;
        case Shape::None:
        case Shape::Glyph: {
            // None and Glyph both end up here, so a picture without a shape still gets a round
            // badge with its glyph on it.
            cairo_arc(cr, cx, cy, r * 0.95, 0, 2 * M_PI);
            Radial(cr, cx, cy, r, Lighten(art.base, 0.4), Darken(art.base, 0.4));
            cairo_fill_preserve(cr);
            Outline(cr, art.accent, std::max(2.0, r * 0.08));
            TextStyle s;
            s.size = r * 1.2;
            s.ink = Mix(Darken(art.ink, 0.5), art.ink, st.lit);
            s.ink2 = Mix(art.ink, art.accent, 0.5);
            s.outline = 1.5;
            s.outline_colour = Darken(art.base, 0.7);
            // An empty glyph falls back to a star character, as on the coin, so the badge is not
            // left blank.
            DrawText(cr, art.glyph.empty() ? "\u2605" : art.glyph, cx - r, cy - r * 0.8, 2 * r, r * 1.6, s);
            break;
        }
    }
}

// Draws one moment of a blast in a box starting at the origin, with t expected from 0 to 1. From
// back to front it paints the glow, the fireball, flying debris and late smoke. A caller steps t
// to get successive frames.
void DrawExplosion(cairo_t* cr, const Art& art, double w, double h, double t) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    // Full strength until 0.6, then a straight fall: 0.825 at t = 0.8 and 0.65 at t = 1.
    const double fade = t < 0.6 ? 1.0 : 1.0 - (t - 0.6) / 0.4 * 0.35;  // stays above the key's cut
    Glow(cr, cx, cy, r * (0.3 + 0.7 * t), Lighten(art.accent, 0.6), fade);
    // The nine-pointed star grows from 0.25r to 0.95r at its tips and from 0.1r to 0.4r at its
    // notches, turning by t radians as it expands.
    StarPath(cr, cx, cy, r * (0.25 + 0.7 * t), r * (0.1 + 0.3 * t), 9, t);
    Radial(cr, cx, cy, r * (0.25 + 0.7 * t), Lighten(art.accent, 0.8), art.base);
    cairo_save(cr);
    // The gradient from Radial is opaque, so the star is used as a clip and painted with an
    // overall alpha. The restore lifts the clip, which would otherwise cut off debris and smoke.
    cairo_clip_preserve(cr);
    cairo_paint_with_alpha(cr, fade);
    cairo_restore(cr);
    // Neither the clip nor the restore clears the star's path, so it is dropped here; otherwise
    // the first piece of debris would fill the star again.
    cairo_new_path(cr);
    // Seeding from the picture's path gives the same debris on each call for that picture. A piece
    // keeps its angle and reach as t changes, so it flies in a straight line between frames.
    uint32_t seed = HashText(art.path);
    for (int i = 0; i < 14; ++i) {
        // A linear congruential step; unsigned 32-bit overflow simply wraps. The code takes its
        // values from the upper bits, which are less regular than the low ones in such a
        // generator.
        seed = seed * 1664525u + 1013904223u;
        // The pieces are about 0.449 radians apart and the random shift is at most 0.4, so they
        // look scattered but do not swap places.
        const double a = i * 2 * M_PI / 14 + (seed >> 24) / 255.0 * 0.4;
        // The reach grows with t and is scaled by a random 0.7 to 1.0, so no piece goes beyond
        // 0.95r for t up to 1.
        const double d = r * (0.15 + 0.8 * t) * (0.7 + ((seed >> 16) & 0xFF) / 255.0 * 0.3);
        const double px = cx + std::cos(a) * d, py = cy + std::sin(a) * d, s = r * 0.08 * (1.2 - t * 0.5);
        cairo_save(cr);
        cairo_translate(cr, px, py);
        // A piece tumbles by 4 radians over the blast, starting from its own flight angle, so the
        // pieces do not all lie the same way.
        cairo_rotate(cr, a + t * 4);
        cairo_rectangle(cr, -s, -s / 2, 2 * s, s);
        cairo_restore(cr);
        // Pieces whose index divides by three take the light accent and the rest the darkened base
        // colour: 5 light and 9 dark out of 14.
        SetColour(cr, i % 3 ? Darken(art.base, 0.3) : Lighten(art.accent, 0.3), fade);
        cairo_fill(cr);
    }
    // Smoke appears in the second half and is painted last, over the debris. The six puffs start
    // at 0.125r and grow to 0.25r, while the last term lifts them by up to 0.2r. Their alpha stays
    // at 0.9 and does not follow the fade.
    if (t > 0.5) {
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3 + 0.3;
            cairo_arc(cr, cx + std::cos(a) * r * 0.45 * t, cy + std::sin(a) * r * 0.45 * t - t * r * 0.2,
                      r * 0.25 * t, 0, 2 * M_PI);
            SetColour(cr, Mix(Rgb(0x505050), Rgb(0x909090), t), 0.9);
            cairo_fill(cr);
        }
    }
}

}  // namespace artgen

// The bonus games' and characters' props: gold, a goblet, a book, dynamite, an extinguisher, a
// console, a man at his desk and a camera, on the shared drawing helpers of the figures.
#include <algorithm>
#include <cmath>

#include "artgen/Canvas.h"
#include "artgen/FigureParts.h"

namespace artgen::figures {

namespace {

// Paints each prop straight onto the caller's cairo context, inside a box given by x, y, w and h,
// with sizes taken mainly as fractions of that box so a prop scales with it. Depth comes only from
// paint order: what lies behind is filled first and nearer parts cover it, so moving a block
// changes what hides what. Where a shape has a rim, its path is filled with cairo_fill_preserve so
// that Outline can still use it. Art supplies colours and text, FigureState supplies the motion,
// and nothing is remembered between calls, so a frame depends only on its arguments.
void Sparkle(cairo_t* cr, double cx, double cy, double r, double lit) {
    if (lit <= 0.05) return;
    Glow(cr, cx, cy, r * 1.6, Rgb(0xFFF8D0), 0.8 * lit);
    StarPath(cr, cx, cy, r, r * 0.18, 4, 0);
    SetColour(cr, Rgb(0xFFFFFF), lit);
    cairo_fill(cr);
}

// One ingot seen from the front: a trapezoid with a lighter top face.
void Ingot(cairo_t* cr, double x, double y, double w, double h, Colour gold) {
    // The slanted sides come from inset: with w = 100 the front's upper edge runs from 16 to 84,
    // and the top face narrows further, from 25.6 to 74.4. Both faces share the edge at y + top_h,
    // so they meet without a gap.
    const double inset = w * 0.16, top_h = h * 0.35;
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x + inset, y + top_h);
    cairo_line_to(cr, x + w - inset, y + top_h);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    SetLinear3(cr, x, 0, x + w, 0, Darken(gold, 0.35), Lighten(gold, 0.45), 0.4, Darken(gold, 0.25));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(gold, 0.6), 1.2);
    cairo_move_to(cr, x + inset, y + top_h);
    cairo_line_to(cr, x + inset * 1.6, y);
    cairo_line_to(cr, x + w - inset * 1.6, y);
    cairo_line_to(cr, x + w - inset, y + top_h);
    cairo_close_path(cr);
    SetVertical(cr, y, y + top_h, Lighten(gold, 0.65), Lighten(gold, 0.15));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(gold, 0.6), 1.2);
}

}  // namespace

// Stacks the ingots three, two, one. Each row starts 0.16 w further right than the one below, half
// the 0.32 w spacing, so an ingot sits over the joint beneath it.
void DrawGold(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    const Colour gold = art.accent;
    const double iw = w * 0.36, ih = h * 0.3;
    for (int i = 0; i < 3; ++i) Ingot(cr, x + w * 0.02 + i * (w * 0.32), y + h - ih, iw, ih, gold);
    // The extra 2 here and 4 for the top ingot sink each row two units into the one below, which
    // hides the seam. The rows must be painted from the bottom up for that overlap to fall the
    // right way.
    for (int i = 0; i < 2; ++i) Ingot(cr, x + w * 0.18 + i * (w * 0.32), y + h - 2 * ih + 2, iw, ih, gold);
    Ingot(cr, x + w * 0.34, y + h - 3 * ih + 4, iw, ih, gold);
    static constexpr double kSpark[][2] = {{0.3, 0.45}, {0.72, 0.62}, {0.5, 0.2}};
    // Frames step through the three spots in turn, so frame 4 uses entry 1, at 0.72 w and 0.62 h.
    // The frame number must not be negative, or the remainder could index before the table.
    const auto& sp = kSpark[st.frame % 3];
    Sparkle(cr, x + w * sp[0], y + h * sp[1], std::min(w, h) * 0.1, st.lit);
}

// Builds the cup from the bowl down, mirrored about cx, and leaves the jewels and the glint for
// last so that they lie on top of the metal.
void DrawGoblet(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    const Colour gold = art.accent;
    const double cx = x + w / 2;
    // Bowl.
    cairo_move_to(cr, cx - w * 0.42, y + h * 0.08);
    cairo_curve_to(cr, cx - w * 0.42, y + h * 0.5, cx - w * 0.15, y + h * 0.58, cx - w * 0.06, y + h * 0.6);
    cairo_line_to(cr, cx + w * 0.06, y + h * 0.6);
    cairo_curve_to(cr, cx + w * 0.15, y + h * 0.58, cx + w * 0.42, y + h * 0.5, cx + w * 0.42, y + h * 0.08);
    cairo_close_path(cr);
    SetLinear3(cr, x, 0, x + w, 0, Darken(gold, 0.4), Lighten(gold, 0.5), 0.35, Darken(gold, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(gold, 0.6), 1.5);
    // The rim is a unit circle stretched to 0.42 w by 0.05 h. Cairo keeps the path across
    // cairo_restore, so the ellipse survives while the stretched scale does not reach later
    // drawing. A zero w or h would make the matrix singular and put the context in an error state.
    cairo_save(cr);
    cairo_translate(cr, cx, y + h * 0.08);
    cairo_scale(cr, w * 0.42, h * 0.05);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, Darken(gold, 0.55));
    cairo_fill(cr);
    // Stem, knop and foot.
    cairo_rectangle(cr, cx - w * 0.05, y + h * 0.6, w * 0.1, h * 0.25);
    SetLinear3(cr, cx - w * 0.05, 0, cx + w * 0.05, 0, Darken(gold, 0.3), Lighten(gold, 0.4), 0.4,
               Darken(gold, 0.3));
    cairo_fill(cr);
    // The knop is painted after the stem so that it covers the stem's middle. The foot then starts
    // at 0.84 h, just above the stem's end at 0.85 h, so no gap shows between them.
    cairo_arc(cr, cx, y + h * 0.7, w * 0.09, 0, 2 * M_PI);
    Radial(cr, cx, y + h * 0.7, w * 0.09, Lighten(gold, 0.6), Darken(gold, 0.3));
    cairo_fill(cr);
    cairo_move_to(cr, cx - w * 0.3, y + h);
    cairo_curve_to(cr, cx - w * 0.25, y + h * 0.88, cx - w * 0.1, y + h * 0.86, cx - w * 0.05, y + h * 0.84);
    cairo_line_to(cr, cx + w * 0.05, y + h * 0.84);
    cairo_curve_to(cr, cx + w * 0.1, y + h * 0.86, cx + w * 0.25, y + h * 0.88, cx + w * 0.3, y + h);
    cairo_close_path(cr);
    SetVertical(cr, y + h * 0.84, y + h, Lighten(gold, 0.3), Darken(gold, 0.4));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(gold, 0.6), 1.2);
    // Jewels on the bowl.
    Fruit(cr, cx, y + h * 0.3, w * 0.08, Rgb(0xD81838));
    Fruit(cr, cx - w * 0.24, y + h * 0.24, w * 0.055, Rgb(0x2070E0));
    Fruit(cr, cx + w * 0.24, y + h * 0.24, w * 0.055, Rgb(0x20B050));
    // A glint that runs round the bowl over the frames.
    const double a = 2 * M_PI * st.cycle;
    // Sine drives the sideways position and cosine the height, so the glint follows an ellipse. At
    // cycle 0 it is at the centre and 0.35 h down, at 0.25 it is 0.32 w to the right and 0.2 h
    // down, and at 0.5 it is back at the centre near the rim. Cycle 1 equals cycle 0, so a loop
    // closes without a jump.
    Sparkle(cr, cx + std::sin(a) * w * 0.32, y + h * (0.2 + 0.15 * std::cos(a)), std::min(w, h) * 0.09,
            st.lit);
}

// Takes no frame state, so a book looks the same in every frame. The page block is painted first
// and the cover over it, leaving the pages visible mainly as a strip of width d on the right.
void DrawBook(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    const Colour cover = art.base, trim = art.accent;
    const double d = w * 0.1;  // thickness seen at the side
    // Pages.
    cairo_move_to(cr, x + d, y + h * 0.06);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w, y + h * 0.94);
    cairo_line_to(cr, x + d, y + h);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xF4EEDA));
    cairo_fill(cr);
    // The page lines are 1.5 units apart whatever the size of the book, from 1.5 to 6 in from the
    // right edge. They stay clear of the cover only while d is more than 6, that is with w above
    // 60. All of them gather in one path for the single Outline call below.
    for (int i = 1; i < 5; ++i) {
        cairo_move_to(cr, x + w - i * 1.5, y + 2);
        cairo_line_to(cr, x + w - i * 1.5, y + h * 0.94 - 2);
    }
    Outline(cr, Rgb(0xC8BC9C), 0.8);
    // Cover.
    RoundRect(cr, x, y + h * 0.04, w - d, h * 0.96, w * 0.04);
    SetVertical(cr, y, y + h, Lighten(cover, 0.25), Darken(cover, 0.35));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(cover, 0.6), 1.5);
    cairo_rectangle(cr, x + w * 0.06, y + h * 0.1, w * 0.07, h * 0.84);
    SetColour(cr, Darken(cover, 0.3));
    cairo_fill(cr);
    RoundRect(cr, x + w * 0.2, y + h * 0.14, w * 0.58, h * 0.72, 3);
    // The lower bound keeps the frame visible on small books: w = 40 would give a width of 1.0 and
    // gets 1.2, while w = 100 gives 2.5.
    Outline(cr, trim, std::max(1.2, w * 0.025));
    // Clasp.
    cairo_rectangle(cr, x + w - d - w * 0.12, y + h * 0.44, w * 0.18, h * 0.12);
    // The clasp spans 0.78 w to 0.96 w, so it begins at the frame's right side and reaches past
    // the cover's edge at 0.9 w onto the pages.
    SetVertical(cr, y + h * 0.44, y + h * 0.56, Lighten(trim, 0.5), Darken(trim, 0.3));
    cairo_fill(cr);
    TextStyle s;
    s.size = h * 0.2;
    s.ink = Lighten(trim, 0.3);
    s.ink2 = trim;
    // The label wins, then the glyph, and a star stands in when both are empty, so the cover is
    // not left bare. The text box has the same left and right limits as the frame.
    DrawText(cr, art.label.empty() ? (art.glyph.empty() ? "\u2726" : art.glyph) : art.label, x + w * 0.2,
             y + h * 0.2, w * 0.58, h * 0.6, s);
}

void DrawDynamite(cairo_t* cr, const Art& art, double x, double y, double w, double h,
                  const FigureState& st) {
    // Only the red channel is tested: a base with r of 90 or less gives way to a fixed red, while
    // 91 or more keeps the art's own colour, whatever its green and blue are.
    const Colour red = art.base.r > 90 ? art.base : Rgb(0xC02018);
    const double sw = w * 0.22, top = y + h * 0.32, sh = h * 0.66;
    for (int i = 0; i < 3; ++i) {
        // The sticks together fill 0.17 w to 0.83 w, which puts the middle one's centre at 0.5 w.
        // It is also raised by 0.04 h, and the fuse below starts from exactly that point, so these
        // numbers must change together.
        const double sx = x + w * 0.17 + i * sw;
        RoundRect(cr, sx, top + (i == 1 ? -h * 0.04 : 0), sw - 1, sh, sw * 0.3);
        SetLinear3(cr, sx, 0, sx + sw, 0, Darken(red, 0.35), Lighten(red, 0.35), 0.4, Darken(red, 0.4));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(red, 0.6), 1.2);
    }
    for (int band = 0; band < 2; ++band) {
        cairo_rectangle(cr, x + w * 0.15, top + sh * (0.25 + 0.4 * band), w * 0.7, sh * 0.08);
        SetVertical(cr, top, top + sh, Rgb(0x4A4030), Rgb(0x2A2418));
        cairo_fill(cr);
    }
    // The fuse burns down from its full length over the frames.
    const double left = 1.0 - 0.85 * st.t;
    // Both offsets of the tip shrink by the same factor, so the spark slides in a straight line
    // towards the root. In a box of 100 by 100 it starts 30 right and 28 up, level with the box's
    // top, and at t = 1 it is 4.5 right and 4.2 up, so a stub of fuse remains.
    const double fx0 = x + w * 0.5, fy0 = top - h * 0.04;
    const double fx1 = fx0 + w * 0.3 * left, fy1 = fy0 - h * 0.28 * left;
    cairo_move_to(cr, fx0, fy0);
    cairo_curve_to(cr, fx0, fy0 - h * 0.12 * left, fx1 - w * 0.12 * left, fy1, fx1, fy1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Outline(cr, Rgb(0xD8C8A0), std::max(2.0, w * 0.035));
    Glow(cr, fx1, fy1, w * 0.16, Rgb(0xFFB020), 0.9);
    StarPath(cr, fx1, fy1, w * 0.1, w * 0.03, 7, st.cycle * M_PI * 2);
    SetColour(cr, Rgb(0xFFF4A0));
    cairo_fill(cr);
}

// The body takes only 0.22 w to 0.72 w and starts 0.22 h down, which leaves room for the hose on
// the right and the valve and levers above. The colour falls back to a fixed red by the same test
// as the dynamite.
void DrawExtinguisher(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    const Colour red = art.base.r > 90 ? art.base : Rgb(0xD02020);
    const double bx = x + w * 0.22, bw = w * 0.5, by = y + h * 0.22, bh = h * 0.76;
    RoundRect(cr, bx, by, bw, bh, bw * 0.45);
    SetLinear3(cr, bx, 0, bx + bw, 0, Darken(red, 0.4), Lighten(red, 0.4), 0.35, Darken(red, 0.45));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(red, 0.65), 1.5);
    // Label band.
    cairo_rectangle(cr, bx + 1, by + bh * 0.38, bw - 2, bh * 0.24);
    // The band is one unit narrower than the body on each side, so the body's outline is not
    // painted over completely.
    SetColour(cr, Rgb(0xF4F0E0));
    cairo_fill(cr);
    TextStyle s;
    s.size = bh * 0.14;
    s.ink = Darken(red, 0.3);
    DrawText(cr, art.label.empty() ? "FIRE" : art.label, bx + 2, by + bh * 0.38, bw - 4, bh * 0.24, s);
    // Valve, handle and hose.
    cairo_rectangle(cr, bx + bw * 0.32, by - h * 0.08, bw * 0.36, h * 0.1);
    SetVertical(cr, by - h * 0.08, by, Rgb(0xD0D0D8), Rgb(0x707078));
    cairo_fill(cr);
    cairo_move_to(cr, bx + bw * 0.4, by - h * 0.07);
    cairo_line_to(cr, bx - w * 0.05, by - h * 0.16);
    cairo_line_to(cr, bx - w * 0.05, by - h * 0.11);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0x202024));
    cairo_fill(cr);
    cairo_move_to(cr, bx + bw * 0.68, by - h * 0.04);
    // The hose leaves the valve's right side, at 0.68 of the body's width, and the control points
    // near the box's right edge make it bulge outwards before it hangs down beside the body.
    cairo_curve_to(cr, x + w * 1.0, by - h * 0.04, x + w * 0.98, by + bh * 0.3, x + w * 0.9, by + bh * 0.55);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Outline(cr, Rgb(0x181818), std::max(2.5, w * 0.07));
    cairo_move_to(cr, bx + bw * 0.5, by - h * 0.08);
    cairo_line_to(cr, bx + bw * 0.5, y + h * 0.02);
    cairo_line_to(cr, bx + bw * 0.5 + w * 0.18, y + h * 0.02);
    Outline(cr, Rgb(0x303034), std::max(2.0, w * 0.05));
    Shine(cr, bx + bw * 0.3, by + bh * 0.2, bw * 0.08, bh * 0.1);
}

// The screen's traces repeat every four frames and the lamps every two, so a looping strip joins
// cleanly only when its frame count is a multiple of four.
void DrawConsole(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    const Colour body = art.base, trim = art.accent;
    // Sloped desk with a screen on top.
    RoundRect(cr, x + w * 0.2, y, w * 0.6, h * 0.42, 6);
    SetVertical(cr, y, y + h * 0.42, Lighten(body, 0.2), Darken(body, 0.4));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(body, 0.65), 1.5);
    RoundRect(cr, x + w * 0.27, y + h * 0.05, w * 0.46, h * 0.3, 4);
    SetVertical(cr, y, y + h * 0.35, Rgb(0x104828), Rgb(0x06200F));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, x + w * 0.3, y + h * (0.1 + 0.06 * i));
        // Each trace takes its length from its row plus the frame. In frame 0 the ends are at
        // 0.45, 0.51, 0.57 and 0.63 w, and in frame 1 they are at 0.51, 0.57, 0.63 and 0.45 w, so
        // the pattern seems to move up one row. The longest still ends inside the screen.
        cairo_line_to(cr, x + w * (0.45 + 0.06 * ((i + st.frame) % 4)), y + h * (0.1 + 0.06 * i));
    }
    // The opacity runs from 0.5 at lit 0 to 1 at lit 1, so the traces dim but do not vanish.
    SetColour(cr, Rgb(0x60FF90), 0.5 + 0.5 * st.lit);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x + w * 0.08, y + h * 0.42);
    cairo_line_to(cr, x + w * 0.92, y + h * 0.42);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    SetVertical(cr, y + h * 0.42, y + h, Lighten(body, 0.1), Darken(body, 0.5));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(body, 0.65), 1.5);
    // Keys and lamps.
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 8; ++k) {
            // Each lower row shifts left by 0.02 w to follow the desk's side, which slopes
            // outwards towards the bottom.
            const double ky = y + h * (0.5 + 0.14 * row), kx = x + w * (0.12 + 0.095 * k) - row * w * 0.02;
            RoundRect(cr, kx, ky, w * 0.075, h * 0.09, 2);
            SetVertical(cr, ky, ky + h * 0.09, Rgb(0xE8E4D8), Rgb(0x9C988C));
            cairo_fill(cr);
        }
    for (int i = 0; i < 5; ++i) {
        const bool on = (i + st.frame) % 2 == 0;
        cairo_arc(cr, x + w * (0.3 + 0.1 * i), y + h * 0.46, h * 0.022, 0, 2 * M_PI);
        SetColour(cr, on ? Lighten(trim, 0.4) : Darken(trim, 0.5));
        cairo_fill(cr);
    }
}

// A man at his desk from the shoulders down (his head is a picture of its own above): jacket,
// arms on the desk, and papers; over the frames a sheet turns from the right pile to the left
// one, or with open > 0 the hands rise to hold a camera.
void DrawDesk(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // The art's colours have other roles here than in the props above: accent is the jacket, base
    // the wood and ink the skin.
    const Colour jacket = art.accent, wood = art.base, skin = art.ink;
    const double cx = x + w / 2, desk_y = y + h * 0.62;
    // Shoulders and torso.
    cairo_move_to(cr, x + w * 0.1, desk_y + 2);
    // The torso runs two units below the desk's top edge, and the desk painted later covers that
    // part, so no gap shows where they meet.
    cairo_curve_to(cr, x + w * 0.12, y + h * 0.22, x + w * 0.3, y + h * 0.05, cx, y + h * 0.05);
    cairo_curve_to(cr, x + w * 0.7, y + h * 0.05, x + w * 0.88, y + h * 0.22, x + w * 0.9, desk_y + 2);
    cairo_close_path(cr);
    SetVertical(cr, y, desk_y, Lighten(jacket, 0.2), Darken(jacket, 0.35));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(jacket, 0.6), 1.5);
    cairo_move_to(cr, cx - w * 0.08, y + h * 0.05);
    cairo_line_to(cr, cx, y + h * 0.3);
    cairo_line_to(cr, cx + w * 0.08, y + h * 0.05);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xF4F4F4));
    cairo_fill(cr);
    cairo_move_to(cr, cx - w * 0.02, y + h * 0.1);
    cairo_line_to(cr, cx + w * 0.02, y + h * 0.1);
    cairo_line_to(cr, cx + w * 0.03, y + h * 0.34);
    cairo_line_to(cr, cx - w * 0.03, y + h * 0.34);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xB01820));
    cairo_fill(cr);
    // Desk top and front.
    cairo_rectangle(cr, x, desk_y, w, h - (desk_y - y));
    SetVertical(cr, desk_y, y + h, Lighten(wood, 0.15), Darken(wood, 0.45));
    cairo_fill(cr);
    cairo_rectangle(cr, x, desk_y, w, h * 0.05);
    SetColour(cr, Lighten(wood, 0.35));
    cairo_fill(cr);
    // Paper piles.
    for (int side = 0; side < 2; ++side) {
        const double px = side ? x + w * 0.6 : x + w * 0.12;
        for (int k = 0; k < 3; ++k) {
            cairo_rectangle(cr, px + k * 1.5, desk_y - h * 0.02 - k * 2, w * 0.28, h * 0.1);
            SetColour(cr, k % 2 ? Rgb(0xE8E2CC) : Rgb(0xFAF6E8));
            cairo_fill_preserve(cr);
            Outline(cr, Rgb(0xA89C80), 0.8);
        }
    }
    // Draw a hand after its sleeve. The sleeve is a stroke 0.12 w wide with a round cap, which
    // reaches 0.06 w past the wrist, exactly the hand's radius, so the hand covers the cap.
    auto hand = [&](double hx, double hy) {
        cairo_arc(cr, hx, hy, w * 0.06, 0, 2 * M_PI);
        Radial(cr, hx, hy, w * 0.07, Lighten(skin, 0.3), Darken(skin, 0.25));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(skin, 0.5), 1);
    };
    auto sleeve = [&](double sx, double sy, double hx, double hy) {
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, hx, hy);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Outline(cr, Darken(jacket, 0.15), w * 0.12);
    };
    if (st.open > 0) {
        // Hands rising with the camera.
        const double lift = st.open * h * 0.45;
        // At open = 1 the hands are at 0.17 h and the camera's top, 0.16 h above them, is at 0.01
        // h. A larger value of open would push the camera out of the box.
        const double lx = x + w * 0.32, rx = x + w * 0.68, hy = desk_y - lift;
        sleeve(x + w * 0.16, y + h * 0.3, lx, hy);
        sleeve(x + w * 0.84, y + h * 0.3, rx, hy);
        RoundRect(cr, lx - w * 0.02, hy - h * 0.16, rx - lx + w * 0.04, h * 0.2, 3);
        SetVertical(cr, hy - h * 0.16, hy + h * 0.04, Rgb(0x404048), Rgb(0x18181C));
        cairo_fill(cr);
        cairo_arc(cr, cx, hy - h * 0.06, h * 0.07, 0, 2 * M_PI);
        Radial(cr, cx, hy - h * 0.06, h * 0.07, Rgb(0x90A0C0), Rgb(0x101018));
        cairo_fill(cr);
        hand(lx, hy);
        hand(rx, hy);
        // Leaving here keeps the sheet and the resting arms out of the picture, as otherwise the
        // man would have four arms.
        return;
    }
    // A sheet turning over from the right pile to the left one.
    const double turn = st.frames > 1 ? st.cycle : 0;
    const double ang = M_PI * turn;
    // The cosine eases the sheet's left edge from 0.6 w to 0.25 w, slow at both ends, while the
    // sine lifts it highest halfway. At turn 0.5 it is at 0.425 w and raised by 0.22 h. A strip of
    // one frame has turn 0, so the sheet lies flat on the right pile.
    const double sx = x + w * 0.6 - (w * 0.35) * (0.5 - 0.5 * std::cos(ang));
    const double lift = std::sin(ang) * h * 0.22;
    cairo_save(cr);
    cairo_translate(cr, sx + w * 0.14, desk_y - h * 0.04 - lift);
    cairo_rotate(cr, -0.3 * std::sin(ang));
    // The shrinking width imitates the sheet seen edge-on. The floor of 0.25 keeps it at least
    // 0.07 w wide halfway, where the cosine is zero and the sheet would otherwise disappear.
    cairo_rectangle(cr, -w * 0.14, -h * 0.05, w * 0.28 * std::max(0.25, std::abs(std::cos(ang))), h * 0.1);
    cairo_restore(cr);
    SetColour(cr, Rgb(0xFFFFFF));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0x908470), 0.8);
    sleeve(x + w * 0.16, y + h * 0.3, x + w * 0.3, desk_y - h * 0.02);
    // The right hand uses the sheet's own sx and lift, so it stays with the paper through the turn
    // while the left hand rests on the desk.
    sleeve(x + w * 0.84, y + h * 0.3, sx + w * 0.18, desk_y - h * 0.04 - lift);
    hand(x + w * 0.3, desk_y - h * 0.02);
    hand(sx + w * 0.18, desk_y - h * 0.04 - lift);
}

// DrawMan paints first and the camera goes over him, so with open at zero or below the picture is
// the man alone.
void DrawCamera(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    DrawMan(cr, art, x, y, w, h, st);
    if (st.open <= 0) return;
    // The camera rises in front of the face.
    const double cx = x + w / 2, cw = w * 0.62, ch = h * 0.3;
    // The centre climbs from 0.95 h just after opening through 0.675 h at open = 0.5 to 0.4 h when
    // fully raised.
    const double cy = y + h * (0.95 - 0.55 * st.open);
    RoundRect(cr, cx - cw / 2, cy - ch / 2, cw, ch, 4);
    SetVertical(cr, cy - ch / 2, cy + ch / 2, Rgb(0x505058), Rgb(0x1A1A20));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0x0A0A0C), 1.2);
    cairo_rectangle(cr, cx - cw * 0.36, cy - ch / 2 - ch * 0.22, cw * 0.24, ch * 0.24);
    SetColour(cr, Rgb(0xD8D8E0));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, ch * 0.36, 0, 2 * M_PI);
    Radial(cr, cx, cy, ch * 0.36, Rgb(0x98B0E0), Rgb(0x080810));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0xB0B0B8), 1.5);
    // The flash needs both a nearly full lit and a fully raised camera, so open = 0.99 gives none.
    // Its glow is centred on the small pale block on top of the camera, so the two must move
    // together.
    if (st.lit > 0.9 && st.open >= 1.0) Glow(cr, cx - cw * 0.24, cy - ch * 0.6, w * 0.3, Rgb(0xFFFFF0), 0.95);
}

}  // namespace artgen::figures

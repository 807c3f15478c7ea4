// Game 7's figures: the fisher and his harpoon, what he brings up from under the ice (fish, squid,
// mermaid, the shaman's drum, or a walrus or a bear that chases him off), the spirits of the second
// stage (northern lights, eyes in the dark, lightning, the masked drum spirit), and the pieces of
// the card table (pip faces, rank corners, turning cards). Each draws into its box with the art's
// colours; strips move with the frame's progress.
#include <algorithm>
#include <cmath>

#include "artgen/Canvas.h"
#include "artgen/FigureParts.h"

namespace artgen::figures {

namespace {

// These colours are shared across figures: kWood tints both the harpoon shaft and the handle of
// the drum's beater, and kParkaFur the fisher's hood, hem and mittens as well as the beater's
// head, so a change here shows in more than one picture.
constexpr Colour kParkaRed = Rgb(0xB03A2A), kParkaFur = Rgb(0x8A5A30), kSkin = Rgb(0xE0A878);
constexpr Colour kBoot = Rgb(0x3A2418), kWood = Rgb(0x8A6030), kSteel = Rgb(0xD0D8E0),
                 kInkBlack = Rgb(0x101418);

// An eye: white, iris and glint; closed (blink 1) it is a curved lid line.
void Eye(cairo_t* cr, double cx, double cy, double r, double blink, Colour iris = kInkBlack) {
    // Past 0.7 the eye switches to a lid line instead of flattening further, so the open eye below
    // is never squeezed under 0.3 of its radius. The curve's control points lie 0.6 r down, which
    // puts its lowest point at 0.45 r.
    if (blink > 0.7) {
        cairo_move_to(cr, cx - r, cy);
        cairo_curve_to(cr, cx - r * 0.4, cy + r * 0.6, cx + r * 0.4, cy + r * 0.6, cx + r, cy);
        Outline(cr, kInkBlack, std::max(1.2, r * 0.35));
        return;
    }
    // White and iris share the factor 1 - blink so they close together: r 6 at blink 0.5 gives a
    // white of 6 by 3 and an iris of 3.3 by 1.65. The lower limits on line width keep small eyes
    // readable, as with the fisher's r of 2.6, where 0.2 r would be only 0.52.
    Ellipse(cr, cx, cy, r, r * (1 - blink));
    SetColour(cr, Rgb(0xFFFFFF));
    cairo_fill_preserve(cr);
    Outline(cr, kInkBlack, std::max(0.8, r * 0.2));
    Ellipse(cr, cx, cy, r * 0.55, r * 0.55 * (1 - blink));
    SetColour(cr, iris);
    cairo_fill(cr);
    cairo_arc(cr, cx - r * 0.2, cy - r * 0.25, r * 0.18, 0, 2 * M_PI);
    SetColour(cr, Rgb(0xFFFFFF));
    cairo_fill(cr);
}

// A drawing in units: u x u units fill the smaller side of the box, centred.
struct Units {
    // Scales by the tighter of the two ratios and centres what is left over. A 150 x 140 drawing
    // in a 300 x 300 box gets min(2, 2.14) = 2, so it fills the width and starts 10 down. The
    // translation comes before the scale because its offsets are in the caller's coordinates.
    Units(cairo_t* cr, double x, double y, double w, double h, double units_w, double units_h) : cr_(cr) {
        const double s = std::min(w / units_w, h / units_h);
        cairo_save(cr);
        cairo_translate(cr, x + (w - units_w * s) / 2, y + (h - units_h * s) / 2);
        cairo_scale(cr, s, s);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    }
    // Undoes the scale, the offset, the round joins and caps, and whatever transform the drawing
    // code added meanwhile. The object must therefore be a named local that lives as long as the
    // drawing, and any save made inside its scope needs its own restore first.
    ~Units() { cairo_restore(cr_); }
    // A copy would call cairo_restore a second time for a single save, which puts the context into
    // an error state and stops later drawing.
    Units(const Units&) = delete;
    Units& operator=(const Units&) = delete;
    cairo_t* cr_;
};

// ---- The fisher (units: 100 wide, 140 high, standing on y 140) ----

void Harpoon(cairo_t* cr, double x0, double y0, double x1, double y1) {
    // The shaft is stroked twice, 5 wide in dark and 3 wide in wood, which leaves a dark edge of 1
    // unit on each side.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Outline(cr, Darken(kWood, 0.4), 5);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Outline(cr, kWood, 3);
    // The barbed steel head at (x1, y1), pointing away from (x0, y0).
    const double a = std::atan2(y1 - y0, x1 - x0);
    // The head is drawn along +x in a frame turned to the shaft's angle, so its tip reaches 16
    // units beyond (x1, y1). Callers must leave room for that. For an upright shaft the angle is
    // -90 degrees and the tip lies 16 above the end point.
    cairo_save(cr);
    cairo_translate(cr, x1, y1);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 16, 0);
    cairo_line_to(cr, 0, -5);
    cairo_line_to(cr, 4, 0);
    cairo_line_to(cr, 0, 5);
    cairo_close_path(cr);
    SetColour(cr, kSteel);
    cairo_fill_preserve(cr);
    Outline(cr, Darken(kSteel, 0.6), 1);
    cairo_restore(cr);
}

// arm: 0 harpoon held upright at his side, 1 drawn back over the shoulder, 2 thrown forward.
void FisherBody(cairo_t* cr, double arm, double blink, double lean, bool with_harpoon, double scare = 0) {
    // The lean turns the whole figure about the point between his feet, so the boots stay on the
    // ground. A positive lean tips him to the right: 0.06 moves the face, about 102 units up, some
    // 6 units sideways.
    cairo_save(cr);
    cairo_translate(cr, 50, 140);
    cairo_rotate(cr, lean);
    cairo_translate(cr, -50, -140);
    // Boots and legs.
    for (int side = -1; side <= 1; side += 2) {
        // Boots go first because the parka reaches down to 118 and has to cover their tops, which
        // start at 112. The two sides span 29 to 47 and 53 to 71.
        RoundRect(cr, 50 + side * 12 - 9, 112, 18, 28, 5);
        SetColour(cr, kBoot);
        cairo_fill(cr);
    }
    // The parka, flaring to its fur hem.
    cairo_move_to(cr, 34, 52);
    cairo_curve_to(cr, 26, 80, 20, 100, 18, 118);
    cairo_line_to(cr, 82, 118);
    cairo_curve_to(cr, 80, 100, 74, 80, 66, 52);
    cairo_close_path(cr);
    SetVertical(cr, 50, 118, Lighten(kParkaRed, 0.15), Darken(kParkaRed, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(kParkaRed, 0.6), 1.5);
    // Pattern band and fur hem.
    for (int i = 0; i < 6; ++i) {
        // Each tooth ends where the next one begins (34 + 10i), so the six pieces read as one
        // zigzag and a single stroke after the loop draws them all.
        cairo_move_to(cr, 24 + i * 10, 104);
        cairo_line_to(cr, 29 + i * 10, 98);
        cairo_line_to(cr, 34 + i * 10, 104);
    }
    Outline(cr, Rgb(0xF0E0B0), 2);
    // The hem lies over the parka's lower edge at 118 and hides its outline there.
    RoundRect(cr, 15, 114, 70, 9, 4);
    SetColour(cr, kParkaFur);
    cairo_fill(cr);
    // The hood with its fur ring and the face.
    cairo_arc(cr, 50, 38, 22, 0, 2 * M_PI);
    Radial(cr, 46, 32, 24, Lighten(kParkaFur, 0.35), Darken(kParkaFur, 0.3));
    cairo_fill(cr);
    Ellipse(cr, 50, 40, 14, 15);
    SetColour(cr, kSkin);
    cairo_fill_preserve(cr);
    Outline(cr, Darken(kSkin, 0.5), 1);
    Eye(cr, 44.5, 38, 2.6, blink);
    Eye(cr, 55.5, 38, 2.6, blink);
    // The mouth has two states with no blend between them. Catch passes the beast's rise as scare,
    // so the jaw drops once the beast is more than half way up.
    if (scare > 0.5) {
        cairo_arc(cr, 50, 48, 3.5, 0, 2 * M_PI);
        SetColour(cr, Rgb(0x501010));
        cairo_fill(cr);
    } else {
        // Angles grow clockwise with y pointing down, so an arc from 0.2 pi to 0.8 pi passes
        // through the bottom of the circle and makes a smile.
        cairo_arc(cr, 50, 45, 4, 0.2 * M_PI, 0.8 * M_PI);
        Outline(cr, Rgb(0x702010), 1.4);
    }
    // Both cheeks share one path. Cairo links the second arc to the first with a straight line,
    // but that line encloses no area, so the fill shows two separate discs.
    cairo_arc(cr, 41, 45, 3, 0, 2 * M_PI);
    cairo_arc(cr, 59, 45, 3, 0, 2 * M_PI);
    SetColour(cr, Rgb(0xE06050), 0.35);
    cairo_fill(cr);
    // The left arm hangs; the right arm holds the harpoon as the pose says.
    cairo_move_to(cr, 34, 60);
    cairo_curve_to(cr, 26, 74, 24, 86, 26, 94);
    Outline(cr, Darken(kParkaRed, 0.2), 9);
    cairo_arc(cr, 26, 96, 5, 0, 2 * M_PI);
    SetColour(cr, kParkaFur);
    cairo_fill(cr);
    double hx = 74, hy = 86;  // the right hand
    // The hand follows two straight legs that meet at arm 1: from (74, 86) up to (78, 36) while
    // drawing back, then on to (92, 66) at arm 2. Both formulas give (78, 36) at arm 1, and that
    // must hold after any change or the arm jumps. FisherThrow starts its line at the arm 2
    // position.
    if (arm < 1) {
        hx = 74 + arm * 4;
        hy = 86 - arm * 50;
    } else {
        const double k = arm - 1;
        hx = 78 + k * 14;
        hy = 36 + k * 30;
    }
    cairo_move_to(cr, 66, 60);
    cairo_line_to(cr, hx, hy);
    Outline(cr, Darken(kParkaRed, 0.1), 9);
    cairo_arc(cr, hx, hy, 5, 0, 2 * M_PI);
    SetColour(cr, kParkaFur);
    cairo_fill(cr);
    if (with_harpoon) {
        // The harpoon does not turn gradually; it changes from upright to slanted at arm 0.5.
        // Upright at arm 0 it runs from y 126 to 16, and the head adds 16 more, so the tip just
        // touches the top of the 140-high drawing.
        if (arm < 0.5) {
            Harpoon(cr, hx, hy + 40, hx, hy - 70);
        } else {
            // Drawn back: the shaft lies along the arm, the head forward.
            Harpoon(cr, hx - 40, hy + 22, hx + 30, hy - 16);
        }
    }
    cairo_restore(cr);
}

// The line and its splash where it meets the water at (x, y).
void Splash(cairo_t* cr, double x, double y, double t) {
    // Three flattened rings run about a third of a period apart, each growing from radius 6 to 16
    // and starting over twice while t goes from 0 to 1. At t 0 the radii are 6, 9.3 and 12.6. The
    // line itself is drawn by the callers.
    for (int i = 0; i < 3; ++i) {
        const double r = 6 + 10 * std::fmod(t * 2 + i * 0.33, 1.0);
        Ellipse(cr, x, y, r * 1.8, r * 0.5);
        Outline(cr, Rgb(0xE8F8FF), 1.6);
    }
}

void Fisher(cairo_t* cr, double x, double y, double w, double h, const FigureState& st) {
    Units u(cr, x, y, w, h, 100, 140);
    // A strip of five places: right of the hole he turns towards it.
    if (st.frames == 5 && st.frame >= 3) {
        cairo_translate(cr, 100, 0);
        cairo_scale(cr, -1, 1);
    }
    FisherBody(cr, 0, st.blink, st.frames == 5 ? (st.frame - 2) * -0.03 : 0, true);
}

void FisherThrow(cairo_t* cr, double x, double y, double w, double h, const FigureState& st) {
    // The fisher stands in the left of the strip; his harpoon flies to the hole on the right.
    Units u(cr, x, y, w, h, 170, 140);
    // The throw has three phases on t: up to 0.35 the arm is drawn back, up to 0.5 it swings
    // forward while the harpoon flies, and after that the harpoon stands in the water. FisherBody
    // holds the harpoon only in the first phase; in the others it is drawn separately, so there is
    // just one at a time.
    const double t = st.t;
    if (t < 0.35) {
        FisherBody(cr, t / 0.35, 0, -0.06 * t / 0.35, true);
    } else if (t < 0.5) {
        FisherBody(cr, 1 + (t - 0.35) / 0.15, 0, 0.08, false);
        const double k = (t - 0.35) / 0.15;
        // In flight k runs from 0 to 1 and the shaft goes from (40, 30)-(100, 48) to (90,
        // 80)-(150, 88), levelling out as it travels.
        const double hx = 90 + k * 50, hy = 40 + k * 40;
        Harpoon(cr, hx - 50, hy - 10 * (1 - k), hx + 10, hy + 8);
    } else {
        FisherBody(cr, 2, 0, 0.05, false);
        // The settling takes from t 0.5 to 0.7, then k stays at 1. Only the butt end moves, from
        // (170, 60) to (140, 70), while the point at (148, 122) stays fixed, so the shaft rocks in
        // place.
        const double k = std::min(1.0, (t - 0.5) / 0.2);
        // The harpoon stands in the water, its line back to his hand.
        cairo_move_to(cr, 92, 66);
        // The line starts at (92, 66), the hand's position for arm 2 before the slight lean, and
        // has to follow if that pose is changed.
        cairo_curve_to(cr, 110, 80, 130, 96, 148, 112);
        Outline(cr, Rgb(0xF0F0E0), 1.2);
        Harpoon(cr, 170 - 30 * k, 60 + 10 * k, 148, 122);
        Splash(cr, 150, 124, t);
    }
}

// ---- Beasts and prizes (units: 100 x 100) ----

void Catfish(cairo_t* cr, const Art& art, const FigureState& st) {
    // One full sine wave per unit of cycle makes the first and last poses of a loop meet. The
    // other swimmers and the drum use the same scheme.
    const double sway = std::sin(2 * M_PI * st.cycle) * 3;
    // Tail fin, then the long body with its belly, back fin, whiskers and a small eye.
    cairo_move_to(cr, 84, 50);
    // Only the two fin tips get the sway; the root at x 84 stays put and is then covered by the
    // body, so no gap opens as the tail beats.
    cairo_line_to(cr, 98, 36 + sway);
    cairo_curve_to(cr, 94, 46, 94, 54, 98, 64 + sway);
    cairo_close_path(cr);
    SetColour(cr, Darken(art.base, 0.2));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.6), 1.2);
    cairo_move_to(cr, 8, 52);
    cairo_curve_to(cr, 14, 34, 50, 32, 86, 46);
    cairo_curve_to(cr, 88, 50, 88, 52, 86, 54);
    cairo_curve_to(cr, 50, 68, 16, 68, 8, 52);
    cairo_close_path(cr);
    SetVertical(cr, 34, 66, Lighten(art.base, 0.15), Darken(art.base, 0.35));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.6), 1.4);
    cairo_move_to(cr, 14, 58);
    cairo_curve_to(cr, 36, 66, 62, 62, 84, 54);
    Outline(cr, art.accent, 3);
    cairo_move_to(cr, 36, 38);
    cairo_curve_to(cr, 44, 26, 54, 28, 58, 38);
    SetColour(cr, Darken(art.base, 0.3));
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        // The i % 2 term puts the six spots alternately at y 46 and 50, in a staggered row.
        cairo_arc(cr, 30 + i * 9, 46 + (i % 2) * 4, 1.6, 0, 2 * M_PI);
        SetColour(cr, Darken(art.base, 0.5));
        cairo_fill(cr);
    }
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 10, 53 + side);
        // Only the second control point sways, so the whiskers bend while both ends stay in place.
        // That point may lie at x -2, outside the drawing, but the curve itself stays at about x 1
        // or more.
        cairo_curve_to(cr, 2, 53 + side * 8, -2, 53 + side * 14 + sway, 4, 53 + side * 22);
        Outline(cr, Darken(art.base, 0.6), 1.6);
    }
    Eye(cr, 20, 47, 3, st.blink);
}

void Squid(cairo_t* cr, const Art& art, const FigureState& st) {
    const double wave = std::sin(2 * M_PI * st.cycle);
    // Arms first, curling below the mantle.
    for (int i = 0; i < 8; ++i) {
        // The eight arms start side by side between x 30 and 70, and sway spreads them by their
        // distance from the middle (3.5), so at wave 0 the tips fan out from about x 14 to 86.
        // Their roots at y 56 disappear under the mantle, which ends at 60.
        const double x0 = 30 + i * 5.7, sway = (i - 3.5) * 4.5;
        // Neighbouring arms curl opposite ways. The size stays between 3 and 9, so an arm tightens
        // and loosens but never flips to the other side. The curl is added at the second control
        // point and subtracted at the tip, which gives the S shape.
        const double curl = (i % 2 ? 1 : -1) * (6 + 3 * wave);
        cairo_move_to(cr, x0, 56);
        cairo_curve_to(cr, x0 + sway * 0.4, 72, x0 + sway + curl, 84, x0 + sway * 1.4 - curl, 96);
        Outline(cr, Darken(art.base, 0.35), 6.5);
        cairo_move_to(cr, x0, 56);
        cairo_curve_to(cr, x0 + sway * 0.4, 72, x0 + sway + curl, 84, x0 + sway * 1.4 - curl, 96);
        Outline(cr, art.base, 4.5);
        // The suckers sit on a straight line that approximates the arm's curve, at y 69, 78 and
        // 87, and do not follow the curl.
        for (int k = 1; k < 4; ++k) {
            cairo_arc(cr, x0 + sway * 0.3 * k, 60 + k * 9, 1.1, 0, 2 * M_PI);
            SetColour(cr, Lighten(art.ink, 0.5));
            cairo_fill(cr);
        }
    }
    // The mantle: a rounded cone with fins.
    cairo_move_to(cr, 50, 4);
    cairo_curve_to(cr, 74, 14, 76, 44, 70, 60);
    cairo_line_to(cr, 30, 60);
    cairo_curve_to(cr, 24, 44, 26, 14, 50, 4);
    cairo_close_path(cr);
    Radial(cr, 44, 24, 40, Lighten(art.base, 0.35), Darken(art.base, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.6), 1.6);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 50 + side * 20, 14);
        cairo_curve_to(cr, 50 + side * 34, 10, 50 + side * 36, 22, 50 + side * 24, 30);
        cairo_close_path(cr);
        SetColour(cr, Darken(art.base, 0.15));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(art.base, 0.6), 1.2);
    }
    for (int i = 0; i < 6; ++i) {
        // The remainder picks the column and the integer division the row: i 4 gives column 1, row
        // 1, at (50, 32).
        cairo_arc(cr, 40 + (i % 3) * 10, 20 + (i / 3) * 12, 2.2, 0, 2 * M_PI);
        SetColour(cr, art.accent, 0.8);
        cairo_fill(cr);
    }
    Eye(cr, 40, 48, 6, st.blink);
    Eye(cr, 60, 48, 6, st.blink);
}

void Mermaid(cairo_t* cr, const Art& art, const FigureState& st) {
    const double sway = std::sin(2 * M_PI * st.cycle) * 4;
    // The colour roles differ from the fish: skin comes from accent and tail from ink, while base
    // is not read. Creature moves the catch's base into ink before calling, but DrawNorth passes
    // the art unchanged.
    const Colour skin = art.accent, tail = art.ink, hair = Rgb(0xD04A20);
    // The tail curving to its fin.
    cairo_move_to(cr, 36, 52);
    // The waist points at x 36 and 62 carry no sway, so the tail swings from the hips and stays
    // joined to the body, which overlaps it between y 52 and 54.
    cairo_curve_to(cr, 30, 70, 44, 82, 60 + sway, 86);
    cairo_curve_to(cr, 66 + sway, 88, 70 + sway, 84, 66 + sway, 80);
    cairo_curve_to(cr, 60, 74, 62, 64, 62, 52);
    cairo_close_path(cr);
    SetVertical(cr, 52, 90, Lighten(tail, 0.2), Darken(tail, 0.35));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(tail, 0.6), 1.4);
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, 44 + i * 3, 58 + i * 5, 3, 0.1 * M_PI, 0.9 * M_PI);
        Outline(cr, Lighten(tail, 0.45), 1);
    }
    cairo_move_to(cr, 64 + sway, 82);
    // Every point of the fin carries the same sway, so it moves as a rigid piece with the end of
    // the tail.
    cairo_curve_to(cr, 76 + sway, 74, 92 + sway, 78, 94 + sway, 70);
    cairo_curve_to(cr, 90 + sway, 86, 80 + sway, 96, 68 + sway, 92);
    cairo_close_path(cr);
    SetColour(cr, Lighten(tail, 0.15));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(tail, 0.6), 1.2);
    // Body, arms and a shell top.
    cairo_move_to(cr, 38, 30);
    cairo_curve_to(cr, 34, 40, 34, 48, 36, 54);
    cairo_line_to(cr, 62, 54);
    cairo_curve_to(cr, 64, 46, 62, 38, 58, 30);
    cairo_close_path(cr);
    SetColour(cr, skin);
    cairo_fill_preserve(cr);
    Outline(cr, Darken(skin, 0.5), 1.2);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, 48 + side * 6, 38, 5, 0, 2 * M_PI);
        SetColour(cr, Rgb(0xF080A0));
        cairo_fill_preserve(cr);
        Outline(cr, Rgb(0xA04060), 1);
    }
    cairo_move_to(cr, 37, 34);
    cairo_curve_to(cr, 26, 40, 24, 30, 22, 22);
    Outline(cr, Darken(skin, 0.1), 5);
    cairo_move_to(cr, 60, 34);
    cairo_curve_to(cr, 70, 42, 76, 38, 78, 30);
    Outline(cr, Darken(skin, 0.1), 5);
    // Long hair behind and around the face.
    cairo_move_to(cr, 36, 12);
    // The hair is painted over the shoulders and before the face, which then covers its inner
    // part. The left lock takes +sway and the right one -sway, so the ends close in and spread
    // apart: at sway 4 they are at x 36 and 62, at -4 at x 28 and 70.
    cairo_curve_to(cr, 26, 24, 28 + sway, 40, 32 + sway, 50);
    cairo_line_to(cr, 40, 40);
    cairo_curve_to(cr, 42, 28, 56, 28, 58, 40);
    cairo_line_to(cr, 66 - sway, 50);
    cairo_curve_to(cr, 70 - sway, 38, 72, 22, 62, 10);
    cairo_curve_to(cr, 56, 4, 42, 4, 36, 12);
    cairo_close_path(cr);
    SetVertical(cr, 4, 50, Lighten(hair, 0.2), Darken(hair, 0.3));
    cairo_fill(cr);
    Ellipse(cr, 49, 20, 9, 10.5);
    SetColour(cr, skin);
    cairo_fill_preserve(cr);
    Outline(cr, Darken(skin, 0.5), 1);
    Eye(cr, 45.5, 19, 2.2, st.blink, Rgb(0x208060));
    Eye(cr, 52.5, 19, 2.2, st.blink, Rgb(0x208060));
    cairo_arc(cr, 49, 24, 3, 0.2 * M_PI, 0.8 * M_PI);
    Outline(cr, Rgb(0xB03040), 1.2);
}

void Tambourine(cairo_t* cr, const Art& art, const FigureState& st) {
    // A shaman's drum seen a little from above: hide, rim with its painted band, a beater.
    const double beat = std::sin(2 * M_PI * st.cycle);
    // Two equal ellipses, the darker one 2 units lower, give the drum its visible thickness.
    Ellipse(cr, 50, 50, 40, 34);
    SetColour(cr, Darken(art.accent, 0.45));
    cairo_fill(cr);
    Ellipse(cr, 50, 48, 40, 34);
    SetColour(cr, art.accent);
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.accent, 0.6), 1.6);
    Ellipse(cr, 50, 47, 34, 28);
    Radial(cr, 44, 40, 36, Lighten(art.base, 0.3), Darken(art.base, 0.2));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.5), 1.2);
    // Painted band of dots on the rim, and the hide's drawings: a sun and a deer's antlers.
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * M_PI / 14;
        // The dots run on the ellipse midway between the rim's edge (40 by 34) and the hide's (34
        // by 28), hence 37 by 31. Change these sizes together.
        cairo_arc(cr, 50 + std::cos(a) * 37, 48 + std::sin(a) * 31, 1.6, 0, 2 * M_PI);
        SetColour(cr, Rgb(0xF4E0A0));
        cairo_fill(cr);
    }
    cairo_arc(cr, 50, 46, 8, 0, 2 * M_PI);
    Outline(cr, art.ink, 2.2);
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * M_PI / 10;
        cairo_move_to(cr, 50 + std::cos(a) * 11, 46 + std::sin(a) * 11);
        // The rays reach 16 sideways but only 14 up and down, to match the flattened view of the
        // hide.
        cairo_line_to(cr, 50 + std::cos(a) * 16, 46 + std::sin(a) * 14);
    }
    Outline(cr, art.ink, 1.6);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 50 + side * 18, 66);
        cairo_line_to(cr, 50 + side * 24, 58);
        cairo_line_to(cr, 50 + side * 20, 54);
        cairo_move_to(cr, 50 + side * 24, 58);
        cairo_line_to(cr, 50 + side * 28, 56);
    }
    Outline(cr, art.ink, 1.4);
    // Ribbons hanging from the rim.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 20 + i * 4, 70);
        // The ribbon's upper control point and its free end move in opposite directions with the
        // beat, so it ripples while its top stays tied to the rim.
        cairo_curve_to(cr, 16 + i * 4 + beat * 2, 82, 22 + i * 4, 88, 18 + i * 4 - beat * 2, 98);
        Outline(cr, i == 1 ? Rgb(0x2A6AC0) : Rgb(0xD03A2A), 2.2);
    }
    // The beater, swinging with the beat.
    cairo_save(cr);
    // The origin moves to the handle's outer end, so the beater swings about (84, 30), between
    // -0.85 and -0.15 radians.
    cairo_translate(cr, 84, 30);
    cairo_rotate(cr, -0.5 + 0.35 * beat);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, -30, 22);
    Outline(cr, Darken(kWood, 0.3), 4);
    Ellipse(cr, -31, 23, 6, 4.5);
    SetColour(cr, Lighten(kParkaFur, 0.2));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(kParkaFur, 0.5), 1);
    cairo_restore(cr);
}

void Walrus(cairo_t* cr, const Art& art, const FigureState& st) {
    const Colour hide = art.ink;
    // Body and flippers.
    Ellipse(cr, 50, 70, 40, 26);
    Radial(cr, 44, 60, 44, Lighten(hide, 0.25), Darken(hide, 0.35));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(hide, 0.6), 1.5);
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, 50 + side * 34, 88, 12, 6);
        SetColour(cr, Darken(hide, 0.25));
        cairo_fill(cr);
    }
    // Head, whisker pad, tusks.
    Ellipse(cr, 50, 40, 26, 22);
    Radial(cr, 44, 32, 28, Lighten(hide, 0.3), Darken(hide, 0.25));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(hide, 0.6), 1.5);
    for (int side = -1; side <= 1; side += 2) {
        // Tusks come before the whisker pads, because the pads reach down to y 58 and hide the
        // tusks' roots at 56.
        cairo_move_to(cr, 50 + side * 6, 56);
        cairo_curve_to(cr, 50 + side * 7, 70, 50 + side * 6, 82, 50 + side * 3, 90);
        cairo_curve_to(cr, 50 + side * 2, 80, 50 + side * 1, 68, 50 + side * 1, 56);
        cairo_close_path(cr);
        SetVertical(cr, 56, 90, Rgb(0xFFFFF0), Rgb(0xD8D0B0));
        cairo_fill_preserve(cr);
        Outline(cr, Rgb(0x807860), 1);
    }
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, 50 + side * 8, 50, 10, 8);
        SetColour(cr, Lighten(hide, 0.2));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(hide, 0.45), 1);
        for (int k = 0; k < 3; ++k) {
            // The whiskers start 3 apart on the pad and end 4 apart, so they fan out. All three on
            // a side are gathered in one path and stroked once.
            cairo_move_to(cr, 50 + side * 12, 48 + k * 3);
            cairo_line_to(cr, 50 + side * 24, 45 + k * 4);
        }
        Outline(cr, Rgb(0x302010), 0.8);
    }
    Eye(cr, 40, 32, 3, st.blink);
    Eye(cr, 60, 32, 3, st.blink);
    Ellipse(cr, 50, 43, 4, 2.5);
    SetColour(cr, Rgb(0x402818));
    cairo_fill(cr);
}

void Bear(cairo_t* cr, const Art& art, const FigureState& st) {
    // As with the walrus, the body colour is read from ink, so an art that only sets base would
    // not colour this figure.
    const Colour fur = art.ink;
    for (int side = -1; side <= 1; side += 2) {
        // The ears are drawn first so that the head covers their inner halves.
        cairo_arc(cr, 50 + side * 26, 20, 10, 0, 2 * M_PI);
        SetColour(cr, Darken(fur, 0.12));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(fur, 0.5), 1.4);
        cairo_arc(cr, 50 + side * 26, 21, 5, 0, 2 * M_PI);
        SetColour(cr, Rgb(0x504848));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 50, 8);
    cairo_curve_to(cr, 82, 8, 90, 40, 84, 62);
    cairo_curve_to(cr, 78, 86, 62, 96, 50, 96);
    cairo_curve_to(cr, 38, 96, 22, 86, 16, 62);
    cairo_curve_to(cr, 10, 40, 18, 8, 50, 8);
    cairo_close_path(cr);
    Radial(cr, 42, 34, 56, Lighten(fur, 0.4), Darken(fur, 0.22));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(fur, 0.5), 1.6);
    Ellipse(cr, 50, 68, 18, 15);
    SetColour(cr, Lighten(fur, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(fur, 0.35), 1);
    Ellipse(cr, 50, 60, 7, 5);
    SetColour(cr, Rgb(0x181818));
    cairo_fill(cr);
    cairo_move_to(cr, 50, 65);
    cairo_line_to(cr, 50, 72);
    cairo_move_to(cr, 42, 76);
    cairo_curve_to(cr, 46, 80, 54, 80, 58, 76);
    Outline(cr, Rgb(0x303030), 1.6);
    Eye(cr, 38, 44, 4, st.blink);
    Eye(cr, 62, 44, 4, st.blink);
}

// What a catch param brings up (the prize or the beast).
void Creature(cairo_t* cr, const Art& art, int kind, double x, double y, double w, double h,
              const FigureState& st) {
    // A working copy, because the figure painters expect colours in different fields than the
    // catch's art holds them. The caller's art stays untouched.
    Art body = art;
    switch (kind) {
        // The plain fish goes back through the general DrawFigure with the box as given, with no
        // Units around it, unlike the painters below, which draw in 100 x 100 units.
        case 0: DrawFigure(cr, body, Shape::Fish, x, y, w, h, st); break;
        case 1: {
            Units u(cr, x, y, w, h, 100, 100);
            Catfish(cr, art, st);
            break;
        }

        case 2: {
            Units u(cr, x, y, w, h, 100, 100);
            Squid(cr, art, st);
            break;
        }
        case 3: {
            Units u(cr, x, y, w, h, 100, 100);
            body.accent = art.accent;
            // The catch's base becomes the tail colour, since Mermaid reads that from ink.
            body.ink = art.base;
            Mermaid(cr, body, st);
            break;
        }
        case 4: {
            Units u(cr, x, y, w, h, 100, 100);
            body.base = art.base;
            body.accent = art.accent;
            // The drum keeps base for the hide and accent for the rim; its drawings get a fixed
            // dark brown in place of the art's own ink.
            body.ink = Rgb(0x2A1A10);
            Tambourine(cr, body, st);
            break;
        }
        case 5: {
            Units u(cr, x, y, w, h, 100, 100);
            body.ink = art.base;
            Walrus(cr, body, st);
            break;
        }
        // Catch clamps the kind to 0..6, so from there this branch means 6, the bear.
        default: {
            Units u(cr, x, y, w, h, 100, 100);
            body.ink = art.base;
            Bear(cr, body, st);
            break;
        }
    }
}

void Catch(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // Out-of-range params fall to the nearest kind. Kinds 5 and 6 are the beasts, and the order
    // has to match the cases in Creature, as the beast flag alters size, motion, line and the
    // fisher's pose.
    const int kind = std::clamp(art.param, 0, 6);
    const bool beast = kind >= 5;
    const double t = st.t;
    Units u(cr, x, y, w, h, 150, 140);
    // The creature rises out of the water on the right (a beast climbs out of it and looms).
    const double rise = std::min(1.0, t / 0.45);
    const double size = beast ? 54 + 20 * rise : 60;
    const double cx = 104, cy = 128 - rise * (beast ? 58 : 74);
    if (!beast) {
        cairo_move_to(cr, 74, 60);
        // The line ends at the top edge of the prize, cy - size / 2, so it shortens as the catch
        // comes up. It is drawn first so that the creature covers its end.
        cairo_curve_to(cr, 90, 50, 100, cy - 30, cx, cy - size / 2);
        Outline(cr, Rgb(0xF0F0E0), 1.2);
    }
    Splash(cr, cx, 130, t);
    // The creature gets its own state: three swim cycles over the strip, whatever cycle the caller
    // passed, and eyes that stay open.
    FigureState creature = st;
    creature.cycle = t * 3;
    creature.blink = 0;
    const double wobble = std::sin(t * 6 * M_PI) * (beast ? 0.0 : 0.12);
    cairo_save(cr);
    // The origin is moved to the creature's centre so the wobble turns about it; that is why its
    // box starts at -size / 2. Prizes swing three times over the strip, by up to 0.12 radians, and
    // beasts not at all.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, wobble);
    Creature(cr, art, kind, -size / 2, -size / 2, size, size, creature);
    cairo_restore(cr);
    // The fisher hauls in, or backs off from the beast.
    cairo_save(cr);
    // The step back comes before the squeeze, so it is measured in full units: 18 to the left by t
    // 1. The scale narrows him to 72 units of width but keeps his height.
    cairo_translate(cr, beast ? -t * 18 : 0, 0);
    cairo_scale(cr, 0.72, 1);
    // With a prize, the arm swings four times between 0.7 and 1.3, around the drawn-back pose, and
    // the harpoon is left out. With a beast, the arm stays at 0.2, low enough for an upright
    // harpoon, and both the lean and the fright grow with the rise.
    FisherBody(cr, beast ? 0.2 : 1.0 - 0.3 * std::sin(t * 8 * M_PI), 0, beast ? -0.12 * rise : 0.06, beast,
               beast ? rise : 0);
    cairo_restore(cr);
}

// ---- The second stage -----------------------------------------------------------------------

void IceHole(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // A ring of snow-covered ice round dark water; glints move over the frames.
    Ellipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
    SetVertical(cr, y, y + h, Lighten(art.ink, 0.5), art.ink);
    cairo_fill(cr);
    Ellipse(cr, x + w / 2, y + h * 0.52, w * 0.42, h * 0.36);
    // The gradient's ends are the water ellipse's own top and bottom: 0.52 h minus and plus its
    // half height 0.36 h.
    SetVertical(cr, y + h * 0.16, y + h * 0.88, Darken(art.base, 0.4), Lighten(art.base, 0.15));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0xFFFFFF), 2);
    for (int i = 0; i < 3; ++i) {
        // The three ripples are a third of a cycle apart and grow from 0.1 to 0.4 of the width,
        // just inside the water's 0.42. The line thins from 1.6 to 0.2, so a ring has nearly faded
        // when it jumps back to the centre.
        const double k = std::fmod(st.cycle + i / 3.0, 1.0);
        Ellipse(cr, x + w / 2, y + h * 0.52, w * 0.1 + w * 0.3 * k, h * 0.05 + h * 0.26 * k);
        Outline(cr, Lighten(art.base, 0.6), 1.4 * (1 - k) + 0.2);
    }
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2.4 + st.cycle * 2 * M_PI;
        // The glints lie on three orbits, at 0.1, 0.2 and 0.3 of the width, chosen by i % 3.
        const double gx = x + w / 2 + std::cos(a) * w * 0.3 * ((i % 3) + 1) / 3;
        const double gy = y + h * 0.52 + std::sin(a * 1.3) * h * 0.22;
        // Each glint flashes three times per cycle with its own phase from i; lit drives both its
        // size and its opacity, which stays at 0.4 or more.
        const double lit = 0.5 + 0.5 * std::sin(st.cycle * 2 * M_PI * 3 + i);
        StarPath(cr, gx, gy, 4 * lit + 1, 1, 4, 0);
        SetColour(cr, Rgb(0xFFFFFF), 0.4 + 0.6 * lit);
        cairo_fill(cr);
    }
}

void Aurora(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // The night closes in; over the chosen side curtains of light unfold as it opens: thin rays
    // hanging from a waving hem, brightest at the hem and fading upwards.
    const bool right = art.param == 1;
    // The darkness is painted three times the box in each direction, so no lighter border shows
    // round the strip. It deepens from 0.55 to 0.9 as the scene opens.
    cairo_rectangle(cr, x - w, y - h, 3 * w, 3 * h);
    SetColour(cr, Darken(art.base, 0.2), 0.55 + 0.35 * st.open);
    cairo_fill(cr);
    // Both centres, and ey below, are fixed drawing coordinates that do not follow w and h. A
    // strip with another size or layout needs new numbers here.
    const double cx = right ? 573 : 220;  // the side's centre in the strip
    for (int band = 0; band < 3; ++band) {
        const Colour c = band == 1 ? Mix(art.accent, Rgb(0x60A0FF), 0.5) : art.accent;
        // Later bands are wider and hang higher: fully open, they reach 120, 160 and 200 to each
        // side, with hems around 0.42, 0.34 and 0.26 of the height.
        const double half = st.open * (120 + band * 40);
        for (double px = cx - half; px <= cx + half; px += 2) {
            // k runs from -1 to 1 across the band, and the factor 1 - k * k below fades the
            // curtain out at both ends. The lower limit avoids dividing zero by zero at open 0,
            // when the loop still runs once.
            const double k = (px - cx) / std::max(1.0, half);
            const double hem = h * (0.42 - band * 0.08) + std::sin(px * 0.025 + band * 1.7) * h * 0.05;
            const double ray = h * (0.22 + 0.1 * std::sin(px * 0.07 + band));
            const double a = (0.16 + 0.1 * std::sin(px * 0.13 + band * 2)) * (1 - k * k);
            // Each 2-wide column has its own gradient, because the hem and the ray's length change
            // from column to column. The context holds its own reference to the source, so the
            // pattern can be released right after the fill; without that, every column would leak
            // one.
            cairo_pattern_t* p = cairo_pattern_create_linear(0, hem - ray, 0, hem);
            cairo_pattern_add_color_stop_rgba(p, 0, c.r / 255.0, c.g / 255.0, c.b / 255.0, 0);
            cairo_pattern_add_color_stop_rgba(p, 1, c.r / 255.0, c.g / 255.0, c.b / 255.0, a);
            cairo_set_source(cr, p);
            cairo_rectangle(cr, px, hem - ray, 2, ray);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
    }
    // The spirit's dark hollow where its eyes will open.
    const double ex = cx, ey = 171;  // the eyes' centres in the strip
    // Drawn after the curtains so that it darkens them. The paint covers the whole surface, but a
    // gradient repeats its end colour beyond its circles by default, so past radius 130 it is
    // transparent and changes nothing.
    cairo_pattern_t* p = cairo_pattern_create_radial(ex, ey, 10, ex, ey, 130);
    const Colour d = Darken(art.base, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 0, d.r / 255.0, d.g / 255.0, d.b / 255.0, 0.9 * st.open);
    cairo_pattern_add_color_stop_rgba(p, 1, d.r / 255.0, d.g / 255.0, d.b / 255.0, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // A low snowfield along the bottom.
    cairo_move_to(cr, x - w, y + h * 0.95);
    // The snow's wavy top spans the box in 24 steps; the corners lie far outside, so its sides and
    // bottom stay out of view.
    for (int k = 0; k <= 24; ++k)
        cairo_line_to(cr, x + w * k / 24, y + h * (0.93 + 0.015 * std::sin(k * 1.3)));
    cairo_line_to(cr, x + 2 * w, y + 2 * h);
    cairo_line_to(cr, x - w, y + 2 * h);
    cairo_close_path(cr);
    SetVertical(cr, y + h * 0.9, y + h, Rgb(0x8CA0C0), Rgb(0x405070));
    cairo_fill(cr);
}

void SpiritEyes(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // The eyes glow out of the dark; a closing blink narrows them to slits.
    const double open = 1 - st.blink;
    for (int side = -1; side <= 1; side += 2) {
        const double cx = x + w / 2 + side * w * 0.22, cy = y + h / 2;
        // The glow never goes out with the blink: its strength falls from 0.6 with open eyes to
        // 0.25 with closed ones.
        Glow(cr, cx, cy, h * 0.6, art.accent, 0.25 + 0.35 * open);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // A unit circle is stretched into the eye's shape. The minimum of 0.04 keeps the vertical
        // scale above zero at full blink; a zero scale cannot be inverted and would put the cairo
        // context into an error state.
        cairo_scale(cr, w * 0.14, std::max(0.04, h * 0.26 * open));
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The path is not part of the saved state and keeps its stretched shape, so the fill after
        // the restore still draws the ellipse.
        cairo_restore(cr);
        SetColour(cr, Lighten(art.accent, 0.6));
        cairo_fill(cr);
        // The pupil shrinks with the opening and is dropped at 0.3 and below, leaving the slit one
        // plain bright colour.
        if (open > 0.3) {
            Ellipse(cr, cx, cy, w * 0.03, h * 0.2 * open);
            SetColour(cr, Darken(art.base, 0.3));
            cairo_fill(cr);
        }
    }
}

void Lightning(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    const bool right = art.param == 1;
    cairo_rectangle(cr, x - w, y - h, 3 * w, 3 * h);
    SetVertical(cr, y, y + h, Mix(Rgb(0x101830), art.accent, 0.25 * st.lit), Rgb(0x080C18));
    cairo_fill(cr);
    // A bank of storm clouds along the top, lit from within by the flash.
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 12; ++i) {
            // Dividing by 11 places the first of the twelve clouds on the left edge and the last
            // on the right one. The sines vary height and size by index, so the bank looks
            // irregular but is the same in each frame.
            const double px = x + w * (i / 11.0),
                         py = y + h * (0.05 + row * 0.08) + std::sin(i * 1.9) * h * 0.03;
            const double r = h * (0.09 + 0.03 * std::sin(i * 2.3 + row));
            Ellipse(cr, px, py, r * 1.6, r);
            Radial(cr, px, py - r * 0.3, r * 1.6, Mix(Rgb(0x485468), Rgb(0xB0C0E0), 0.6 * st.lit),
                   Mix(Rgb(0x181E2C), Rgb(0x505C78), 0.4 * st.lit));
            cairo_fill(cr);
        }
    }
    const double bx = x + w * (right ? 0.72 : 0.28);
    cairo_move_to(cr, bx, y + h * 0.08);
    // In each pair the first number is an offset from bx in widths, the second a height within the
    // box. The points go down and left, then a little up and right (0.22, then 0.2), which makes
    // the jagged kinks. The last one, (-0.06, 0.86), is where the ground glow below is centred.
    const double zig[][2] = {{-0.03, 0.22}, {0.02, 0.2}, {-0.04, 0.42}, {0.01, 0.4},
                             {-0.05, 0.66}, {0.0, 0.64}, {-0.06, 0.86}};
    for (const auto& z : zig) cairo_line_to(cr, bx + w * z[0], y + h * z[1]);
    Glow(cr, bx, y + h * 0.4, h * 0.35, art.accent, 0.35 * st.lit);
    cairo_move_to(cr, bx, y + h * 0.08);
    for (const auto& z : zig) cairo_line_to(cr, bx + w * z[0], y + h * z[1]);
    // The coloured stroke goes from 2 to 9 wide with the flash and the white core on top from 0.5
    // to 2.5, so a thin bolt remains visible at lit 0.
    Outline(cr, Lighten(art.accent, 0.3), 7 * st.lit + 2);
    cairo_move_to(cr, bx, y + h * 0.08);
    for (const auto& z : zig) cairo_line_to(cr, bx + w * z[0], y + h * z[1]);
    Outline(cr, Rgb(0xFFFFFF), 2 * st.lit + 0.5);
    Glow(cr, bx - w * 0.06, y + h * 0.86, h * 0.2, art.accent, 0.6 * st.lit);
}

void Shaman(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    // The drawing is wider than the others, 130 units with its middle at x 65, to make room for
    // the raised arms, whose hands reach 44 to each side.
    Units u(cr, x, y, w, h, 130, 100);
    // Robe, raised arms, a carved mask and the feathered crown.
    cairo_move_to(cr, 50, 46);
    cairo_curve_to(cr, 40, 70, 36, 86, 34, 100);
    cairo_line_to(cr, 96, 100);
    cairo_curve_to(cr, 94, 86, 90, 70, 80, 46);
    cairo_close_path(cr);
    SetVertical(cr, 46, 100, Lighten(art.base, 0.2), Darken(art.base, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(art.base, 0.6), 1.4);
    for (int i = 0; i < 7; ++i) {
        cairo_move_to(cr, 40 + i * 8, 88);
        cairo_line_to(cr, 42 + i * 8, 100);
    }
    Outline(cr, art.accent, 2);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 65 + side * 12, 52);
        cairo_curve_to(cr, 65 + side * 30, 48, 65 + side * 40, 36, 65 + side * 44, 18);
        Outline(cr, Darken(art.base, 0.1), 8);
        cairo_arc(cr, 65 + side * 44, 16, 4.5, 0, 2 * M_PI);
        SetColour(cr, art.ink);
        cairo_fill(cr);
    }
    for (int i = 0; i < 7; ++i) {
        // Seven feathers fan out 0.32 radians apart, with the middle one upright, so the outer
        // ones lean 0.96 (about 55 degrees). Each is drawn pointing up from the turned origin at
        // (65, 30), and the mask painted afterwards covers the inner ends.
        const double a = -M_PI / 2 + (i - 3) * 0.32;
        cairo_save(cr);
        cairo_translate(cr, 65, 30);
        cairo_rotate(cr, a + M_PI / 2);
        Ellipse(cr, 0, -26, 4, 14);
        SetColour(cr, i % 2 ? art.accent : Rgb(0xF0E8D0));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(art.accent, 0.6), 0.8);
        cairo_restore(cr);
    }
    Ellipse(cr, 65, 34, 15, 18);
    SetVertical(cr, 16, 52, Rgb(0xE8D8B0), Rgb(0xB09870));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0x503820), 1.4);
    for (int side = -1; side <= 1; side += 2) {
        // The added 0.3 keeps a thin glowing slit at full blink and the ellipse's height above
        // zero.
        Ellipse(cr, 65 + side * 6, 30, 4, 2.5 * (1 - st.blink) + 0.3);
        SetColour(cr, art.accent);
        cairo_fill(cr);
        cairo_move_to(cr, 65 + side * 11, 38);
        cairo_line_to(cr, 65 + side * 4, 41);
        Outline(cr, Rgb(0xB02A1A), 1.6);
    }
    cairo_move_to(cr, 59, 45);
    cairo_line_to(cr, 71, 45);
    Outline(cr, Rgb(0x503820), 1.6);
}

// ---- The card table ----------------------------------------------------------------------------

const char* SuitGlyph(int suit) {
    // The order is hearts, diamonds, spades, clubs. SuitInk relies on it, as it paints suits below
    // 2 red, so the two must change together.
    static constexpr const char* glyphs[] = {"\u2665", "\u2666", "\u2660", "\u2663"};
    return glyphs[std::clamp(suit, 0, 3)];
}
Colour SuitInk(int suit) { return suit < 2 ? Rgb(0xD01818) : Rgb(0x141414); }

void CardFace(cairo_t* cr, double w, double h) {
    // The inset of 1 leaves room for the 1.5 wide outline, which extends 0.75 beyond its path and
    // would otherwise be cut at the card's edge.
    RoundRect(cr, 1, 1, w - 2, h - 2, w * 0.09);
    SetVertical(cr, 0, h, Rgb(0xFFFFFF), Rgb(0xECE6D8));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0x707070), 1.5);
}

void PipCard(cairo_t* cr, const Art& art, double w, double h) {
    // Clamped here once, so that the glyph, its ink and the frame agree even for a param out of
    // range.
    const int suit = std::clamp(art.param, 0, 3);
    CardFace(cr, w, h);
    RoundRect(cr, w * 0.22, h * 0.2, w * 0.56, h * 0.6, 6);
    Outline(cr, Lighten(SuitInk(suit), 0.55), 1.4);
    TextStyle s;
    s.size = h * 0.36;
    s.ink = SuitInk(suit);
    s.ink2 = Lighten(SuitInk(suit), 0.2);
    DrawText(cr, SuitGlyph(suit), w * 0.2, h * 0.28, w * 0.6, h * 0.44, s);
}

void CardCorner(cairo_t* cr, const Art& art, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetColour(cr, Rgb(0xFCFAF4));
    cairo_fill(cr);
    cairo_save(cr);
    // Param 1 gives the opposite corner of a card: moving to (w, h) and turning by half a circle
    // maps the box onto itself, with the label upside down.
    if (art.param == 1) {
        cairo_translate(cr, w, h);
        cairo_rotate(cr, M_PI);
    }
    TextStyle s;
    s.size = h * 0.8;
    s.ink = art.accent;
    DrawText(cr, art.label, 0, 0, w, h, s);
    cairo_restore(cr);
}

void CardTurn(cairo_t* cr, const Art& art, const FigureState& st, double w, double h) {
    // Frames 0..7 widen the card to full width, 8..13 narrow it away to its edge.
    const int i = st.frame;
    // Frame 0 shows 1/8 of the width, frame 7 all of it, frame 8 drops to 6/7 and frame 13 to 1/7.
    // The strip has to have 14 frames for this split to fit.
    const double k = i < 8 ? (i + 1) / 8.0 : (14 - i) / 7.0;
    // A width of at least 2 keeps the edge-on card visible and the horizontal scale below above
    // zero.
    const double cw = std::max(2.0, w * k);
    cairo_save(cr);
    // The card is drawn at full size and squeezed about its middle, so both of its edges move in
    // evenly. Param 1 shows the patterned back and other values the face with the star; the side
    // does not change within a strip.
    cairo_translate(cr, (w - cw) / 2, 0);
    cairo_scale(cr, cw / w, 1);
    if (art.param == 1) {
        RoundRect(cr, 1, 1, w - 2, h - 2, w * 0.09);
        SetColour(cr, Rgb(0xF4F0E6));
        cairo_fill(cr);
        RoundRect(cr, 5, 5, w - 10, h - 10, w * 0.06);
        SetVertical(cr, 0, h, Lighten(art.base, 0.15), Darken(art.base, 0.3));
        cairo_fill(cr);
        cairo_arc(cr, w / 2, h / 2, w * 0.22, 0, 2 * M_PI);
        Outline(cr, art.accent, 2);
    } else {
        CardFace(cr, w, h);
        TextStyle s;
        s.size = h * 0.3;
        s.ink = Rgb(0xC8A040);
        DrawText(cr, "\u2605", 0, h * 0.3, w, h * 0.4, s);
    }
    cairo_restore(cr);
    // The light catches the card's face as it turns.
    cairo_rectangle(cr, (w - cw) / 2, 0, cw, h);
    SetColour(cr, Rgb(0xFFFFFF), 0.25 * (1 - k));
    cairo_fill(cr);
}

}  // namespace

// Picks the painter for a shape. The beasts and prizes need a Units object around them here,
// whereas the fisher, the catch and the shaman set up their own; wrapping those again would scale
// them twice.
void DrawNorth(cairo_t* cr, const Art& art, Shape shape, double x, double y, double w, double h,
               const FigureState& st) {
    switch (shape) {
        case Shape::Fisher:
            Fisher(cr, x, y, w, h, st);
            break;
        case Shape::FisherThrow:
            FisherThrow(cr, x, y, w, h, st);
            break;
        case Shape::Catch:
            Catch(cr, art, x, y, w, h, st);
            break;
        // The braces end the life of u before the switch is left, which restores the context, and
        // they keep the other case labels from jumping past its construction.
        case Shape::Squid: {
            Units u(cr, x, y, w, h, 100, 100);
            Squid(cr, art, st);
            break;
        }
        case Shape::Catfish: {
            Units u(cr, x, y, w, h, 100, 100);
            Catfish(cr, art, st);
            break;
        }
        case Shape::Mermaid: {
            Units u(cr, x, y, w, h, 100, 100);
            Mermaid(cr, art, st);
            break;
        }
        case Shape::Tambourine: {
            Units u(cr, x, y, w, h, 100, 100);
            Tambourine(cr, art, st);
            break;
        }
        // Unlike the way through Creature, the art arrives here as it is, so the walrus and the
        // bear take their colour from the ink the caller set.
        case Shape::Walrus: {
            Units u(cr, x, y, w, h, 100, 100);
            Walrus(cr, art, st);
            break;
        }
        case Shape::Bear: {
            Units u(cr, x, y, w, h, 100, 100);
            Bear(cr, art, st);
            break;
        }
        case Shape::IceHole:
            IceHole(cr, art, x, y, w, h, st);
            break;
        case Shape::Aurora:
            Aurora(cr, art, x, y, w, h, st);
            break;
        case Shape::SpiritEyes:
            SpiritEyes(cr, art, x, y, w, h, st);
            break;
        case Shape::Lightning:
            Lightning(cr, art, x, y, w, h, st);
            break;
        case Shape::Shaman:
            Shaman(cr, art, x, y, w, h, st);
            break;
        case Shape::PipCard:
            // The card painters take no x and y: they draw from the context's origin, so the
            // caller has to place the card by moving the context.
            PipCard(cr, art, w, h);
            break;
        case Shape::CardCorner:
            CardCorner(cr, art, w, h);
            break;
        case Shape::CardTurn:
            CardTurn(cr, art, st, w, h);
            break;
        // Shapes that belong to other painters fall through here without drawing anything or
        // reporting an error.
        default:
            break;
    }
}

}  // namespace artgen::figures

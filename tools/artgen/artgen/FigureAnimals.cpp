// The animals: heads and whole beasts drawn in a square of 100 units centred in their box, each in
// its own natural colours (the art's accent trims the parrot's wing, the base colours the bush).
// Eyes close with the state's blink; tails, wings, the trunk and the tongue move with its cycle
// in a strip that moves.
#include "artgen/FigureAnimals.h"

#include <algorithm>
#include <cmath>

#include "artgen/Canvas.h"
#include "artgen/FigureParts.h"
#include "artgen/PaintParts.h"

namespace artgen::figures {
namespace {

constexpr Colour kInk = Rgb(0x201008);
constexpr Colour kWhite = Rgb(0xFFFFFF);

// Fills the current path with a radial shade of c and strokes it darker.
void Body(cairo_t* cr, double cx, double cy, double r, Colour c, double line = 2) {
    // The shade's centre is the caller's choice. Most callers put it a little above the shape's
    // own centre, as the monkey's head at y 50 does with 45, so the light seems to fall from
    // above.
    Radial(cr, cx, cy, r, Lighten(c, 0.45), Darken(c, 0.3));
    // The fill keeps the path because the outline needs the same shape. A plain cairo_fill would
    // clear it and leave nothing to stroke.
    cairo_fill_preserve(cr);
    Outline(cr, Darken(c, 0.65), line);
}

// For small marks without shade or rim. The fill clears the path, so the next shape starts from an
// empty one.
void Flat(cairo_t* cr, Colour c) {
    SetColour(cr, c);
    cairo_fill(cr);
}

// An eye of radius r: white, pupil and glint while open, a lid line as it closes.
void Eye(cairo_t* cr, double cx, double cy, double r, double blink, Colour iris = kInk) {
    // The switch at 0.6 also keeps the open eye from flattening to nothing: ry stays at 0.4 of r
    // or more. With r 6, a blink of 0.5 gives a height of 3, and 0.7 gives the lid line.
    if (blink > 0.6) {
        cairo_move_to(cr, cx - r, cy);
        // Both control points lie 0.6 r below the ends, so the lid sags to 0.45 r at its middle,
        // three quarters of the way to them.
        cairo_curve_to(cr, cx - r * 0.4, cy + r * 0.6, cx + r * 0.4, cy + r * 0.6, cx + r, cy);
        // The floor keeps small eyes readable: r 4 would give 1.4 and gets 1.5, while r 6 gets
        // 2.1.
        Outline(cr, kInk, std::max(1.5, r * 0.35));
        return;
    }
    const double ry = r * (1 - blink);
    Ellipse(cr, cx, cy, r, ry);
    SetColour(cr, kWhite);
    cairo_fill_preserve(cr);
    Outline(cr, kInk, 1.2);
    // The pupil is shifted to the right whichever eye is drawn, so a pair looks the same way. Its
    // far edge lies at 0.7 r, still inside the white, and its height shrinks with ry.
    Ellipse(cr, cx + r * 0.15, cy, r * 0.55, ry * 0.6);
    Flat(cr, iris);
    // The glint keeps its size as the eye closes and just moves nearer the middle. At a blink of
    // 0.6 it reaches 0.28 r above the centre, within the 0.4 r left open.
    cairo_arc(cr, cx + r * 0.3, cy - ry * 0.25, r * 0.18, 0, 2 * M_PI);
    Flat(cr, kWhite);
}

// The curve's lowest point is three quarters of depth below cy, so the frog's depth of 12 gives a
// mouth 9 units deep. The round cap stays set on cr afterwards, until DrawAnimal restores the
// state.
void Smile(cairo_t* cr, double cx, double cy, double w, double depth, double line) {
    cairo_move_to(cr, cx - w / 2, cy);
    cairo_curve_to(cr, cx - w / 4, cy + depth, cx + w / 4, cy + depth, cx + w / 2, cy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Outline(cr, kInk, line);
}

// Painted from back to front: the mane, the ears on it, then the head over the ears' lower parts,
// and the features last. The other beasts rely on call order for depth in the same way.
void Lion(cairo_t* cr, const FigureState& st) {
    const Colour mane = Rgb(0xB05818), fur = Rgb(0xF0B040);
    StarPath(cr, 50, 52, 49, 36, 14, 0.1);
    Body(cr, 50, 52, 48, mane);
    // Mirrored parts are placed from the middle column with side as the sign: here the ears'
    // centres fall at x 28 and 72.
    for (const double side : {-1.0, 1.0}) {
        cairo_arc(cr, 50 + side * 22, 26, 9, 0, 2 * M_PI);
        Body(cr, 50 + side * 22, 26, 9, fur);
    }
    Ellipse(cr, 50, 54, 30, 32);
    Body(cr, 50, 50, 32, fur);
    Ellipse(cr, 50, 68, 17, 12);
    Flat(cr, Rgb(0xFFF0C8));
    Eye(cr, 38, 46, 6, st.blink, Rgb(0x603000));
    Eye(cr, 62, 46, 6, st.blink, Rgb(0x603000));
    cairo_move_to(cr, 43, 58);
    cairo_line_to(cr, 57, 58);
    cairo_line_to(cr, 50, 66);
    cairo_close_path(cr);
    Flat(cr, Rgb(0x603020));
    cairo_move_to(cr, 50, 66);
    cairo_line_to(cr, 50, 71);
    Outline(cr, kInk, 1.8);
    Smile(cr, 50, 71, 16, 4, 1.8);
}

void Elephant(cairo_t* cr, const FigureState& st) {
    const Colour skin = Rgb(0x8C98A8);
    // The ears come before the head, which covers their inner edges: they reach in to about x 40
    // and 60, while the head spans 25 to 75. The tilt takes the sign of side, so they lean as
    // mirror images.
    for (const double side : {-1.0, 1.0}) {
        Ellipse(cr, 50 + side * 30, 44, 20, 27, side * 0.25);
        Body(cr, 50 + side * 30, 44, 27, skin);
        Ellipse(cr, 50 + side * 31, 45, 12, 18, side * 0.25);
        Flat(cr, Rgb(0xD8A0A8));
    }
    Ellipse(cr, 50, 40, 25, 27);
    Body(cr, 50, 36, 28, skin);
    // The trunk swings a little with the frames.
    const double swing = 6 * std::sin(2 * M_PI * st.cycle);
    cairo_move_to(cr, 50, 55);
    cairo_curve_to(cr, 50, 75, 46 + swing, 84, 58 + swing, 92);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The trunk is one line stroked twice: 15 wide in dark, then 11.5 in skin, which leaves a dark
    // edge of 1.75 on both sides. The first stroke must keep the path for the second.
    cairo_set_line_width(cr, 15);
    SetColour(cr, Darken(skin, 0.65));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 11.5);
    SetColour(cr, skin);
    cairo_stroke(cr);
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 50 + side * 10, 60);
        cairo_curve_to(cr, 50 + side * 12, 70, 50 + side * 18, 74, 50 + side * 24, 72);
        cairo_line_to(cr, 50 + side * 14, 62);
        cairo_close_path(cr);
        SetColour(cr, Rgb(0xFFF8E8));
        cairo_fill_preserve(cr);
        Outline(cr, Rgb(0x807060), 1.2);
    }
    Eye(cr, 40, 38, 5, st.blink);
    Eye(cr, 60, 38, 5, st.blink);
}

void Giraffe(cairo_t* cr, const FigureState& st) {
    const Colour coat = Rgb(0xF0C050), spot = Rgb(0xA05820);
    // The neck from the bottom to the head at the upper middle.
    cairo_move_to(cr, 30, 100);
    cairo_curve_to(cr, 36, 70, 40, 50, 44, 34);
    cairo_line_to(cr, 62, 36);
    cairo_curve_to(cr, 60, 55, 62, 75, 72, 100);
    cairo_close_path(cr);
    cairo_save(cr);
    Body(cr, 50, 60, 45, coat);
    cairo_restore(cr);
    cairo_save(cr);
    // The clip needs the neck's outline a second time, and cairo_save does not store a path. These
    // points must stay equal to those above, or the spots will spill over the neck or stop short
    // of its edge.
    cairo_move_to(cr, 30, 100);
    cairo_curve_to(cr, 36, 70, 40, 50, 44, 34);
    cairo_line_to(cr, 62, 36);
    cairo_curve_to(cr, 60, 55, 62, 75, 72, 100);
    cairo_close_path(cr);
    cairo_clip(cr);
    // Each row holds a centre x, a centre y and a half width; the half height is 0.8 of that.
    const double spots[][3] = {{42, 52, 6}, {55, 62, 7}, {40, 74, 7}, {58, 84, 8}, {46, 92, 6}, {54, 44, 5}};
    for (const auto& s : spots) {
        Ellipse(cr, s[0], s[1], s[2], s[2] * 0.8, 0.5);
        Flat(cr, spot);
    }
    cairo_restore(cr);
    // The giraffe's head is centred on x 53, not 50. Horns and ears are drawn before it so that it
    // hides where they start.
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 53 + side * 6, 16);
        cairo_line_to(cr, 53 + side * 8, 2);
        Outline(cr, spot, 3.5);
        cairo_arc(cr, 53 + side * 8, 3, 3.2, 0, 2 * M_PI);
        Flat(cr, Rgb(0x603010));
        Ellipse(cr, 53 + side * 19, 18, 8, 3.5, side * 0.35);
        Body(cr, 53 + side * 19, 18, 8, coat, 1.5);
    }
    Ellipse(cr, 53, 24, 15, 13);
    Body(cr, 53, 22, 16, coat);
    Ellipse(cr, 53, 36, 11, 8);
    Body(cr, 53, 36, 11, Rgb(0xE8B880), 1.5);
    for (const double side : {-1.0, 1.0}) {
        cairo_arc(cr, 53 + side * 4.5, 37, 1.6, 0, 2 * M_PI);
        Flat(cr, kInk);
    }
    Eye(cr, 46, 22, 4, st.blink);
    Eye(cr, 60, 22, 4, st.blink);
}

// A function of its own because the head is needed twice, once to paint it and once to clip the
// stripes. The points mirror each other about x 50.
void ZebraHead(cairo_t* cr) {
    // Drops leftover points, so that the outline used as a clip holds the head and nothing else.
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 14);
    cairo_curve_to(cr, 72, 14, 76, 36, 68, 58);
    cairo_curve_to(cr, 64, 72, 68, 90, 50, 94);
    cairo_curve_to(cr, 32, 90, 36, 72, 32, 58);
    cairo_curve_to(cr, 24, 36, 28, 14, 50, 14);
    cairo_close_path(cr);
}

void Zebra(cairo_t* cr, const FigureState& st) {
    // The mane between the ears.
    for (int i = 0; i < 5; ++i) {
        // The tufts step right and down from (44, 10) to (56, 18). The head starts at y 14 and is
        // painted later, so it covers their lower parts.
        Ellipse(cr, 44 + i * 3, 10 + i * 2, 5, 7, 0.3);
        Flat(cr, i % 2 ? kInk : Rgb(0xF0F0F0));
    }
    for (const double side : {-1.0, 1.0}) {
        Ellipse(cr, 50 + side * 18, 12, 6, 12, side * 0.4);
        Body(cr, 50 + side * 18, 12, 12, Rgb(0xF4F4F4), 1.5);
        Ellipse(cr, 50 + side * 18, 13, 2.5, 7, side * 0.4);
        Flat(cr, Rgb(0x404040));
    }
    ZebraHead(cr);
    Body(cr, 50, 40, 50, Rgb(0xF8F8F8));
    cairo_save(cr);
    ZebraHead(cr);
    cairo_clip(cr);
    // Eight bands a side, with y from 20 to 72.5. They start at x 20 and 80, outside the head, and
    // the clip trims them to its edge; they end 4 units from the middle, which leaves a white
    // blaze 8 wide at their tips.
    for (int i = 0; i < 8; ++i) {
        const double y = 20 + i * 7.5;
        for (const double side : {-1.0, 1.0}) {
            cairo_move_to(cr, 50 + side * 30, y - 4);
            cairo_curve_to(cr, 50 + side * 18, y - 1, 50 + side * 10, y + 2, 50 + side * 4, y + 5);
            cairo_curve_to(cr, 50 + side * 12, y + 5, 50 + side * 20, y + 4, 50 + side * 30, y + 2);
            cairo_close_path(cr);
            Flat(cr, kInk);
        }
    }
    // Drawn while the clip still holds, because the ellipse is wider than the lower end of the
    // head and would stick out beyond it.
    Ellipse(cr, 50, 84, 16, 11);
    Flat(cr, Rgb(0x303030));
    cairo_restore(cr);
    for (const double side : {-1.0, 1.0}) {
        Ellipse(cr, 50 + side * 7, 84, 3, 4.5);
        Flat(cr, Rgb(0x101010));
    }
    Eye(cr, 37, 42, 5, st.blink);
    Eye(cr, 63, 42, 5, st.blink);
}

void Monkey(cairo_t* cr, const FigureState& st) {
    const Colour fur = Rgb(0x7A4420), face = Rgb(0xF0C898);
    for (const double side : {-1.0, 1.0}) {
        cairo_arc(cr, 50 + side * 36, 48, 13, 0, 2 * M_PI);
        Body(cr, 50 + side * 36, 48, 13, fur);
        cairo_arc(cr, 50 + side * 36, 48, 7, 0, 2 * M_PI);
        Flat(cr, face);
    }
    cairo_arc(cr, 50, 50, 34, 0, 2 * M_PI);
    Body(cr, 50, 45, 36, fur);
    // The face: two rounds for the eyes over a wide muzzle.
    cairo_new_path(cr);
    cairo_arc(cr, 39, 42, 12, 0, 2 * M_PI);
    // Without a new sub-path, cairo_arc would join the end of the first round to the start of the
    // next with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 61, 42, 12, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    Ellipse(cr, 50, 64, 22, 16);
    // The three rounds are filled as one shape, so no borders show where they overlap. The line is
    // almost zero wide because a visible one would trace each round's full rim across the face.
    Body(cr, 50, 55, 30, face, 0.01);
    Eye(cr, 40, 43, 6, st.blink);
    Eye(cr, 60, 43, 6, st.blink);
    for (const double side : {-1.0, 1.0}) {
        Ellipse(cr, 50 + side * 4, 57, 2, 1.4);
        Flat(cr, Rgb(0x603020));
    }
    Smile(cr, 50, 65, 22, 9, 2.2);
}

void Parrot(cairo_t* cr, const Art& art, const FigureState& st) {
    const Colour red = Rgb(0xE02828), wing = art.accent;
    // The tail, long feathers hanging down to the left.
    const Colour tail[] = {Rgb(0x2060E0), Rgb(0xF0C020), red};
    // Each feather leans further left, with its outer tip at x 18, 14 and 10, and lies over the
    // one before, so red ends on top. Their roots are hidden by the body, painted next.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 44, 68);
        cairo_curve_to(cr, 34 - i * 4, 80, 26 - i * 6, 90, 18 - i * 4, 100);
        cairo_line_to(cr, 28 - i * 4, 100);
        cairo_curve_to(cr, 36 - i * 3, 90, 44 - i * 2, 82, 52, 72);
        cairo_close_path(cr);
        Body(cr, 35, 85, 20, tail[i], 1);
    }
    Ellipse(cr, 50, 56, 18, 26, 0.35);
    Body(cr, 50, 50, 28, red);
    // The wing lifts and falls with the frames.
    const double flap = 0.25 * std::sin(2 * M_PI * st.cycle);
    cairo_save(cr);
    // Moving the origin to the shoulder before turning makes the wing swing about that point.
    // Until the restore, coordinates are counted from the shoulder, where the wing's path starts
    // and ends.
    cairo_translate(cr, 52, 46);
    cairo_rotate(cr, flap);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 16, 6, 12, 30, -6, 44);
    cairo_curve_to(cr, -10, 30, -8, 10, 0, 0);
    cairo_close_path(cr);
    Body(cr, 2, 20, 24, wing, 1.5);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 4 - i * 2, 22 + i * 6);
        cairo_line_to(cr, -6 - i, 30 + i * 5);
        Outline(cr, Darken(wing, 0.5), 1.2);
    }
    cairo_restore(cr);
    cairo_arc(cr, 62, 26, 15, 0, 2 * M_PI);
    Body(cr, 62, 22, 16, red);
    // The hooked beak.
    cairo_move_to(cr, 72, 20);
    cairo_curve_to(cr, 88, 18, 92, 30, 84, 42);
    cairo_curve_to(cr, 82, 34, 78, 32, 72, 34);
    cairo_close_path(cr);
    Body(cr, 80, 26, 12, Rgb(0xF0E0C0), 1.5);
    Ellipse(cr, 64, 25, 6, 5);
    Flat(cr, kWhite);
    Eye(cr, 64, 25, 3.5, st.blink);
}

void Snake(cairo_t* cr, const FigureState& st) {
    const Colour green = Rgb(0x40A030), belly = Rgb(0xD8E860);
    // Stroking clears the path, so the coil is built afresh for its three passes: dark edge, green
    // body and belly marks. They go from widest to narrowest, since a wide one drawn later would
    // cover the others.
    auto coil = [cr] {
        cairo_new_path(cr);
        cairo_move_to(cr, 14, 84);
        cairo_curve_to(cr, 30, 100, 80, 98, 84, 80);
        cairo_curve_to(cr, 88, 62, 20, 66, 24, 50);
        cairo_curve_to(cr, 28, 34, 70, 44, 66, 28);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    coil();
    cairo_set_line_width(cr, 17);
    SetColour(cr, Darken(green, 0.6));
    cairo_stroke(cr);
    coil();
    cairo_set_line_width(cr, 13.5);
    SetColour(cr, green);
    cairo_stroke(cr);
    coil();
    // The round cap set above adds 3 units, half the line width, to both ends of a dash. Thus 4 on
    // and 8 off show as marks about 10 long with gaps of about 2.
    const double dash[] = {4, 8};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 6);
    SetColour(cr, belly);
    cairo_stroke(cr);
    // The dash belongs to the drawing state, so without this the tongue and the outlines after it
    // would be broken lines too.
    cairo_set_dash(cr, nullptr, 0, 0);
    // The tongue flicks in and out with the frames.
    const double tongue = 6 + 6 * (0.5 + 0.5 * std::sin(2 * M_PI * st.cycle));
    cairo_move_to(cr, 66, 16);
    cairo_line_to(cr, 66 + tongue, 16 - tongue * 0.4);
    cairo_move_to(cr, 66 + tongue, 16 - tongue * 0.4);
    cairo_line_to(cr, 70 + tongue, 12 - tongue * 0.4);
    cairo_move_to(cr, 66 + tongue, 16 - tongue * 0.4);
    cairo_line_to(cr, 71 + tongue, 17 - tongue * 0.4);
    Outline(cr, Rgb(0xE02030), 1.8);
    // The head is painted after the tongue and the coil, covering the tongue's root at x 66 and
    // the coil's upper end.
    Ellipse(cr, 58, 18, 14, 10, -0.2);
    Body(cr, 58, 16, 14, green);
    Eye(cr, 56, 14, 4, st.blink, Rgb(0x806000));
    cairo_arc(cr, 69, 16, 1.2, 0, 2 * M_PI);
    Flat(cr, kInk);
}

void Frog(cairo_t* cr, const FigureState& st) {
    const Colour green = Rgb(0x50C040);
    for (const double side : {-1.0, 1.0}) {
        Ellipse(cr, 50 + side * 28, 86, 14, 7);
        Body(cr, 50 + side * 28, 86, 14, green, 1.5);
    }
    Ellipse(cr, 50, 62, 42, 28);
    Body(cr, 50, 55, 42, green);
    Ellipse(cr, 50, 74, 26, 12);
    Flat(cr, Rgb(0xE8F0A0));
    for (const double side : {-1.0, 1.0}) {
        cairo_arc(cr, 50 + side * 20, 34, 14, 0, 2 * M_PI);
        Body(cr, 50 + side * 20, 30, 14, green);
        Eye(cr, 50 + side * 20, 34, 9, st.blink, Rgb(0x302000));
        cairo_arc(cr, 50 + side * 6, 52, 1.6, 0, 2 * M_PI);
        Flat(cr, kInk);
    }
    Smile(cr, 50, 60, 50, 12, 2.5);
    for (const double side : {-1.0, 1.0}) {
        Ellipse(cr, 50 + side * 28, 62, 5, 3.5);
        SetColour(cr, Rgb(0xF08080), 0.6);
        cairo_fill(cr);
    }
}

void Turtle(cairo_t* cr, const FigureState& st) {
    const Colour skin = Rgb(0x90C060), shell = Rgb(0x6A8A30), plate = Rgb(0xA07030);
    // The head peeks out and back with the frames.
    const double peek = 4 * std::sin(2 * M_PI * st.cycle);
    for (const double lx : {22.0, 70.0}) {
        Ellipse(cr, lx + 4, 80, 9, 8);
        Body(cr, lx + 4, 80, 9, skin, 1.5);
    }
    Ellipse(cr, 84 + peek, 56, 13, 11);
    Body(cr, 84 + peek, 52, 13, skin);
    Eye(cr, 88 + peek, 52, 4, st.blink);
    Smile(cr, 90 + peek, 60, 8, 2, 1.4);
    cairo_new_path(cr);
    // With y pointing down, the angles from pi to 2 pi run over the top, giving a dome; closing
    // the path draws its flat base at y 72.
    cairo_arc(cr, 46, 72, 40, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    Body(cr, 40, 50, 42, shell, 2.2);
    cairo_save(cr);
    cairo_new_path(cr);
    // The clip's radius is 4 less than the shell's, so a plain border remains around the plates.
    cairo_arc(cr, 46, 72, 36, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (int row = 0; row < 3; ++row)
        for (int col = -2; col <= 2; ++col) {
            // Plates stand 17 apart, and the middle row is shifted by half of that, 8.5, like
            // bricks. Rows go upwards from y 66 to 36, and the clip cuts those that pass the dome.
            const double px = 46 + col * 17 + (row % 2) * 8.5, py = 66 - row * 15;
            cairo_new_path(cr);
            for (int k = 0; k < 6; ++k) {
                // Starting at 30 degrees puts a corner at the top and bottom. A plate is then
                // about 13 wide, which leaves some 4 units of shell between neighbours.
                const double a = k * M_PI / 3 + M_PI / 6;
                cairo_line_to(cr, px + 7.5 * std::cos(a), py + 7.5 * std::sin(a));
            }
            cairo_close_path(cr);
            SetColour(cr, plate);
            cairo_fill_preserve(cr);
            Outline(cr, Darken(shell, 0.5), 1.5);
        }
    cairo_restore(cr);
    // The rim goes on last to cover the dome's flat base and the tops of the legs.
    RoundRect(cr, 4, 70, 84, 7, 3.5);
    Body(cr, 46, 72, 40, Rgb(0xD8C070), 1.5);
}

void Fish(cairo_t* cr, const FigureState& st) {
    const Colour orange = Rgb(0xF07820);
    // The tail beats from side to side with the frames.
    const double beat = 8 * std::sin(2 * M_PI * st.cycle);
    cairo_move_to(cr, 26, 50);
    // Both tips of the tail move by the same amount while its root at (26, 50) stays put, hidden
    // by the body painted over it.
    cairo_line_to(cr, 4, 28 + beat);
    cairo_curve_to(cr, 10, 44, 10, 56, 4, 72 + beat);
    cairo_close_path(cr);
    Body(cr, 14, 50, 24, orange);
    cairo_move_to(cr, 40, 28);
    cairo_curve_to(cr, 48, 10, 62, 12, 66, 28);
    cairo_close_path(cr);
    Body(cr, 54, 22, 16, Darken(orange, 0.2), 1.5);
    Ellipse(cr, 54, 50, 36, 24);
    Body(cr, 52, 44, 38, orange);
    cairo_save(cr);
    Ellipse(cr, 54, 50, 36, 24);
    cairo_clip(cr);
    // The bands run from y 20 to 80, past the body's 26 to 74, so that the clip cuts their ends
    // along its curve.
    for (const double sx : {38.0, 58.0}) {
        cairo_move_to(cr, sx, 20);
        cairo_curve_to(cr, sx + 8, 40, sx + 8, 60, sx, 80);
        cairo_line_to(cr, sx + 7, 80);
        cairo_curve_to(cr, sx + 15, 60, sx + 15, 40, sx + 7, 20);
        cairo_close_path(cr);
        // The outline is stroked before the white fill, which then covers its inner half; a thin
        // dark edge of about 0.6 remains. The path is built again for the fill, so both copies
        // must keep the same points.
        Outline(cr, Darken(orange, 0.6), 1.2);
        cairo_move_to(cr, sx, 20);
        cairo_curve_to(cr, sx + 8, 40, sx + 8, 60, sx, 80);
        cairo_line_to(cr, sx + 7, 80);
        cairo_curve_to(cr, sx + 15, 60, sx + 15, 40, sx + 7, 20);
        cairo_close_path(cr);
        Flat(cr, kWhite);
    }
    cairo_restore(cr);
    Eye(cr, 76, 44, 6, st.blink);
    Smile(cr, 84, 58, 8, 2, 1.8);
}

void Bird(cairo_t* cr, const FigureState& st) {
    const Colour blue = Rgb(0x3A8AE0), breast = Rgb(0xF8E0A0);
    for (const double lx : {42.0, 56.0}) {
        cairo_move_to(cr, lx, 78);
        cairo_line_to(cr, lx, 94);
        cairo_move_to(cr, lx - 5, 96);
        cairo_line_to(cr, lx + 5, 96);
        Outline(cr, Rgb(0xD08020), 2.5);
    }
    cairo_move_to(cr, 24, 58);
    cairo_line_to(cr, 4, 50);
    cairo_line_to(cr, 8, 66);
    cairo_close_path(cr);
    Body(cr, 12, 58, 14, Darken(blue, 0.2), 1.5);
    cairo_arc(cr, 50, 54, 28, 0, 2 * M_PI);
    Body(cr, 46, 46, 30, blue);
    Ellipse(cr, 56, 64, 16, 16);
    Flat(cr, breast);
    // The wing lifts and falls with the frames.
    const double flap = 0.45 * std::sin(2 * M_PI * st.cycle);
    cairo_save(cr);
    cairo_translate(cr, 42, 52);
    // The minus sign sends the wing's long left end down during the first half of the cycle and up
    // during the second.
    cairo_rotate(cr, -flap);
    Ellipse(cr, -6, 4, 18, 11, 0.4);
    Body(cr, -6, 0, 18, Darken(blue, 0.25), 1.5);
    cairo_restore(cr);
    cairo_move_to(cr, 76, 42);
    cairo_line_to(cr, 94, 48);
    cairo_line_to(cr, 76, 54);
    cairo_close_path(cr);
    Body(cr, 82, 46, 10, Rgb(0xF0A020), 1.5);
    Eye(cr, 64, 40, 6, st.blink);
    Ellipse(cr, 70, 54, 4, 2.5);
    SetColour(cr, Rgb(0xF08080), 0.7);
    cairo_fill(cr);
}

// A leafy bush of the art's base colour: rounds of leaves heaped over a dark root shadow.
void Bush(cairo_t* cr, const Art& art) {
    const double clumps[][3] = {{20, 70, 22}, {80, 70, 22}, {50, 74, 24}, {32, 46, 22},
                                {68, 46, 22}, {50, 30, 22}, {50, 56, 20}};
    // Darker leaves behind fill the box to its edges, so the cover reads as a patch of
    // undergrowth rather than a bush on a board.
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) {
            // Odd rows shift by 9, half the spacing. The spot farthest from the nearest centres is
            // 11.25 away, less than the radius of 13, so no gap shows. The outermost rounds reach
            // past the square, and nothing here clips them.
            const double lx = -4 + col * 18 + (row % 2) * 9, ly = -4 + row * 18;
            cairo_arc(cr, lx, ly, 13, 0, 2 * M_PI);
            Body(cr, lx, ly - 4, 13, Darken(art.base, 0.45), 1.2);
        }
    for (const auto& c : clumps) {
        cairo_arc(cr, c[0], c[1], c[2], 0, 2 * M_PI);
        Body(cr, c[0], c[1] - c[2] * 0.3, c[2], art.base, 1.8);
    }
    // The seed depends on the art's path alone, not on the state, so the leaves do not jump from
    // frame to frame.
    parts::Scatter rnd{HashText(art.path)};
    for (int i = 0; i < 26; ++i) {
        // A leaf draws four values in a fixed order: x, y, angle and lightness. Adding or moving a
        // call to Next() shifts the values of all that follow and changes the look of the bush.
        const double lx = 12 + rnd.Next() * 76, ly = 14 + rnd.Next() * 74;
        Ellipse(cr, lx, ly, 4.5, 2.2, rnd.Next() * M_PI);
        SetColour(cr, Lighten(art.base, 0.35 + 0.3 * rnd.Next()), 0.9);
        cairo_fill(cr);
    }
}

}  // namespace

void DrawAnimal(cairo_t* cr, const Art& art, Shape shape, double x, double y, double w, double h,
                const FigureState& st) {
    // A tall or wide box keeps the square drawing whole and centred; the bush fills its box.
    const bool fill = shape == Shape::Bush;
    // The shorter side sets the scale: a box of 200 by 120 gives 1.2, a square of 120 and a margin
    // of 40 left and right. Both sides must be above zero, as cairo does not accept a scale of 0.
    const double s = std::min(w, h) / 100;
    // The animals leave caps, widths and colours changed; the restore at the end puts these back
    // along with the scale and the line join.
    cairo_save(cr);
    // The path is not part of the saved state, so points left by the caller would otherwise join
    // the first shape.
    cairo_new_path(cr);
    if (fill) {
        cairo_translate(cr, x, y);
        // The two axes scale apart, so in a box that is not square the bush's rounds become ovals.
        cairo_scale(cr, w / 100, h / 100);
    } else {
        cairo_translate(cr, x + (w - 100 * s) / 2, y + (h - 100 * s) / 2);
        cairo_scale(cr, s, s);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A still strip keeps every frame alike: tails and wings move only where the strip moves.
    FigureState pose = st;
    // At cycle 0 every sine is 0, so trunk, wings, head and tail rest in their middle position.
    if (art.motion == Motion::None) pose.cycle = 0;
    switch (shape) {
        case Shape::Lion:
            Lion(cr, pose);
            break;
        case Shape::Elephant:
            Elephant(cr, pose);
            break;
        case Shape::Giraffe:
            Giraffe(cr, pose);
            break;
        case Shape::Zebra:
            Zebra(cr, pose);
            break;
        case Shape::Monkey:
            Monkey(cr, pose);
            break;
        case Shape::Parrot:
            Parrot(cr, art, pose);
            break;
        case Shape::Snake:
            Snake(cr, pose);
            break;
        case Shape::Frog:
            Frog(cr, pose);
            break;
        case Shape::Turtle:
            Turtle(cr, pose);
            break;
        case Shape::Fish:
            Fish(cr, pose);
            break;
        case Shape::Bird:
            Bird(cr, pose);
            break;
        case Shape::Bush:
            Bush(cr, art);
            break;
        // A shape that is no animal paints nothing, but still reaches the restore below, which
        // must match the save above.
        default:
            break;
    }
    cairo_restore(cr);
}

}  // namespace artgen::figures

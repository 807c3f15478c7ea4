// Game 3's figures: the monkey in every pose of his three screens (main, double-up, rope bonus and
// super game), his helmet, the jungle he stands in, the swinging ropes, bananas and the objects that
// knock him down, the super game's boards, the double-up's marker and speech bubble.
//
// A piece's glyph names what it shows and, after "@", where the picture stands on the screen
// ("stage+blink+helmet@240,400"). Such pieces are drawn in screen pixels, so a part drawn over the
// background or over another piece lines up with it exactly. Without "@" the figure fills its box
// (a reel symbol, a falling object, a board).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "artgen/Canvas.h"
#include "artgen/FigureParts.h"
#include "artgen/PaintParts.h"

namespace artgen::figures {

namespace {

constexpr Colour kFurDark = Rgb(0x4A2A12);
constexpr Colour kLeafLight = Rgb(0x3E8A3A);
constexpr Colour kLeafDark = Rgb(0x0C2A12);
constexpr Colour kBananaYellow = Rgb(0xF8D838);
constexpr Colour kWood = Rgb(0x8A5A2A);

// This is a plain substring test, so the "+" between pose words is never parsed and run-together
// words match too: "yawnhelmet" answers to both "yawn" and "helmet". A new pose word must not
// contain an existing one, or both poses will be applied.
bool Has(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// What the glyph says: the pose words, the context ("bonus3:" gives place 3) and the offset.
struct Piece {
    // Both views point into the glyph text that was parsed and own nothing, so a Piece must not
    // outlive that text.
    std::string_view words;
    std::string_view context;
    int place = 0;
    // The offset is the screen position of the picture's top left corner. DrawTabbun subtracts it,
    // so figures can be laid out in screen coordinates.
    double ox = 0, oy = 0;
    bool placed = false;
};

// Splits the glyph from the back: the "@" part is cut off first, then the context before the
// colon, and what is left is the pose words. "bonus3:pull@270,200" gives placed, offset 270,200,
// context "bonus3", place 3 and words "pull".
Piece Parse(std::string_view glyph) {
    Piece s;
    std::string_view rest = glyph;
    const size_t at = rest.find('@');
    if (at != std::string_view::npos) {
        s.placed = true;
        std::string_view where = rest.substr(at + 1);
        rest = rest.substr(0, at);
        const size_t comma = where.find(',');
        int x = 0, y = 0;
        // The offsets are whole pixels. from_chars leaves its target alone when it finds no
        // number, so the 0 set above stands in that case. It does not skip blanks either, so "240,
        // 400" would give y = 0.
        std::from_chars(where.data(), where.data() + comma, x);
        std::from_chars(where.data() + comma + 1, where.data() + where.size(), y);
        s.ox = x;
        s.oy = y;
    }
    const size_t colon = rest.find(':');
    if (colon != std::string_view::npos) {
        s.context = rest.substr(0, colon);
        rest = rest.substr(colon + 1);
        // The length check makes sure there is a character after "bonus" before it is read. Only
        // that one character counts, so places run from 0 to 9.
        if (s.context.size() > 5 && s.context.starts_with("bonus")) s.place = s.context[5] - '0';
    }
    s.words = rest;
    return s;
}

// ---- The monkey -------------------------------------------------------------------------------------

struct Monkey {
    // The radius is the unit of the whole figure: limbs, line widths and features are multiples of
    // r, so changing r scales the monkey about his head centre.
    double hx = 0, hy = 0, r = 28;  // head centre and radius
    double dy = 0;                  // the whole figure raised (negative) or lowered
    double eyes = 0;                // 0 open .. 1 shut
    double look_x = 0, look_y = 0;  // pupils, -1 .. 1
    double brow = 0;                // frown lines 0 .. 1
    double mouth = 0;               // 0 closed .. 1 wide open
    double smile = 1;               // 1 grin .. -1 frown
    bool chew = false;
    bool dizzy = false;           // crossed-out eyes
    // Values above 1 are not a further raise. HandAt gives them one fixed sideways angle, so 1.8
    // and 2 draw the same arm, and a pose that counts upward by frame has to stop at 1.
    double arm_l = 0, arm_r = 0;  // 0 hanging .. 1 straight up; 2 out to the side
    double breathe = 0;
    bool legs = false;  // the whole body, legs, feet and tail
    double tilt = 0;    // leaning, radians, about the feet
    bool helmet = false;
    int hold = 0;                     // in the right hand: 1 banana, 2 peeled banana, 3 bunch
    // Both at 0 means not set. The height is given without dy, because DrawMonkey adds dy to it,
    // so a pose that wants a fixed screen height has to subtract dy first.
    double hand_rx = 0, hand_ry = 0;  // the right hand's place when set (overrides arm_r)
    bool reach = false;
};

// The banana is built lying along the x axis around its own centre, belly towards positive y and
// stalk at the right end, then turned by the rotation. The save and restore pair keeps that
// transform away from the caller's later drawing.
void Banana(cairo_t* cr, double cx, double cy, double len, double turn, bool peeled) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    const double t = len * 0.27;
    cairo_move_to(cr, -len / 2, -t * 0.2);
    cairo_curve_to(cr, -len * 0.2, t * 1.4, len * 0.25, t * 1.4, len / 2, -t * 0.4);
    cairo_curve_to(cr, len * 0.2, t * 0.5, -len * 0.2, t * 0.5, -len / 2, -t * 0.2);
    cairo_close_path(cr);
    SetLinear3(cr, 0, -t, 0, t * 1.4, Lighten(kBananaYellow, 0.4), kBananaYellow, 0.5,
               Darken(kBananaYellow, 0.3));
    // The preserving fill keeps the path so that the outline can follow the same shape; a plain
    // cairo_fill would clear it. The other filled and outlined shapes here work the same way.
    cairo_fill_preserve(cr);
    Outline(cr, Darken(kBananaYellow, 0.55), std::max(1.0, len * 0.03));
    // The stalk, and the peel hanging open at the top of a peeled one.
    cairo_move_to(cr, len / 2, -t * 0.4);
    cairo_line_to(cr, len / 2 + len * 0.07, -t * 0.9);
    Outline(cr, Rgb(0x5A4A10), std::max(2.0, len * 0.06));
    if (peeled) {
        Ellipse(cr, -len * 0.36, t * 0.1, len * 0.14, t * 0.45);
        Fill(cr, Rgb(0xFFF6D0), Darken(kBananaYellow, 0.4), 1);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, -len * 0.22, t * 0.3);
            cairo_curve_to(cr, -len * 0.1, t * (1.2 + 0.3 * i), len * 0.02, t * (1.8 + 0.4 * i), -len * 0.05,
                           t * (2.4 + 0.3 * i));
            Outline(cr, kBananaYellow, std::max(2.0, len * 0.08));
        }
    }
    cairo_restore(cr);
}

void Bunch(cairo_t* cr, double cx, double cy, double len) {
    for (int i = 0; i < 4; ++i)
        Banana(cr, cx + (i - 1.5) * len * 0.12, cy + std::abs(i - 1.5) * len * 0.08, len, -0.9 + i * 0.35,
               false);
    Ellipse(cr, cx + len * 0.02, cy - len * 0.32, len * 0.09, len * 0.07);
    Fill(cr, Rgb(0x5A4A10), Rgb(0x2A2008), 1);
}

// Needs nothing but the head's centre and radius, so it can be painted on a head by Head or alone
// as an overlay picture. Its proportions have to stay matched to Head's, or the two uses no longer
// agree with the skull.
void Helmet(cairo_t* cr, const Art& art, double hx, double hy, double r) {
    const Colour gold = art.accent;
    const double cy = hy - r * 0.18;
    // Dome, its ridge and brim, and the lamp in front.
    cairo_move_to(cr, hx - r * 1.08, cy);
    // With both control points 1.35 r up, the curve peaks at three quarters of that, about 1.01 r
    // above the brim line. The ridge below starts at 1.0 r for that reason, just inside the dome's
    // edge.
    cairo_curve_to(cr, hx - r * 1.1, cy - r * 1.35, hx + r * 1.1, cy - r * 1.35, hx + r * 1.08, cy);
    cairo_close_path(cr);
    SetLinear3(cr, hx - r, cy - r, hx + r, cy, Lighten(gold, 0.45), gold, 0.45, Darken(gold, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(gold, 0.55), std::max(1.2, r * 0.06));
    cairo_move_to(cr, hx, cy - r * 1.0);
    cairo_line_to(cr, hx, cy - r * 0.05);
    Outline(cr, Darken(gold, 0.25), r * 0.22);
    // The brim is painted after the dome and ridge so that it hides their flat lower ends.
    Ellipse(cr, hx, cy, r * 1.3, r * 0.2);
    SetVertical(cr, cy - r * 0.2, cy + r * 0.2, gold, Darken(gold, 0.35));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(gold, 0.55), std::max(1.0, r * 0.05));
    Ellipse(cr, hx - r * 0.55, cy - r * 0.55, r * 0.18, r * 0.14);
    Fill(cr, Rgb(0xFFFFE0), Darken(gold, 0.5), 1);
    Shine(cr, hx - r * 0.35, cy - r * 0.8, r * 0.3, r * 0.12);
}

// The arm is one curve from shoulder to hand, stroked twice: a wide dark stroke, then a narrower
// one in the fur colour. With r = 28 the widths are about 11.8 and 9, which leaves a dark rim of
// 1.4 pixels on each side. The path is built again because the first stroke uses it up.
void Arm(cairo_t* cr, const Art& art, double sx, double sy, double hx, double hy, double r) {
    // The elbow is the midpoint pushed 0.15 r away in the direction the hand lies and slightly
    // down. It serves as both control points, which gives a soft bend.
    const double mx = (sx + hx) / 2 + (hx > sx ? r * 0.15 : -r * 0.15), my = (sy + hy) / 2 + r * 0.1;
    cairo_move_to(cr, sx, sy);
    cairo_curve_to(cr, mx, my, mx, my, hx, hy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Outline(cr, Darken(art.base, 0.45), r * 0.42);
    cairo_move_to(cr, sx, sy);
    cairo_curve_to(cr, mx, my, mx, my, hx, hy);
    Outline(cr, art.base, r * 0.32);
    // Back to cairo's default cap, since the shapes drawn afterwards would otherwise get round
    // ends as well.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_arc(cr, hx, hy, r * 0.2, 0, 2 * M_PI);
    Fill(cr, art.ink, Darken(art.ink, 0.45), 1);
}

// Where a hand is for an arm's raise (0 down, 1 up, 2 out sideways), on side s (-1 left, 1 right).
void HandAt(double raise, double s, double sx, double sy, double r, double& x, double& y) {
    // The angle runs from straight down to 171 degrees, just short of vertical, so a raised arm
    // still leans outwards. With r = 28 the arm is 43.4 long: a raise of 0.5 puts the hand about
    // 46 pixels out at roughly shoulder height, and a raise of 1 puts it about 43 above the
    // shoulder and 10 out.
    double a = raise <= 1 ? raise * M_PI * 0.95 : M_PI * 0.5;  // from straight down
    if (raise > 1) a = M_PI * 0.55;
    const double len = r * 1.55;
    x = sx + s * std::sin(a) * len + s * r * 0.1;
    y = sy + std::cos(a) * len;
}

// Paints in layers: white, pupil, glint, then the lid over them. A half-shut eye therefore still
// has its pupil drawn in full beneath the lid.
void Eye(cairo_t* cr, const Monkey& m, double ex, double ey) {
    const double r = m.r;
    // Crossed-out eyes replace the whole eye, so look_x, look_y and eyes have no effect while
    // dizzy is set.
    if (m.dizzy) {
        for (int d = -1; d <= 1; d += 2) {
            cairo_move_to(cr, ex - r * 0.14, ey - d * r * 0.14);
            cairo_line_to(cr, ex + r * 0.14, ey + d * r * 0.14);
        }
        Outline(cr, Rgb(0x201008), r * 0.07);
        return;
    }
    Ellipse(cr, ex, ey, r * 0.17, r * 0.21);
    Fill(cr, Rgb(0xFFFFFF), Rgb(0x3A2010), std::max(1.0, r * 0.04));
    cairo_arc(cr, ex + m.look_x * r * 0.07, ey + m.look_y * r * 0.08, r * 0.095, 0, 2 * M_PI);
    SetColour(cr, Rgb(0x181008));
    cairo_fill(cr);
    cairo_arc(cr, ex + m.look_x * r * 0.07 - r * 0.03, ey + m.look_y * r * 0.08 - r * 0.04, r * 0.03, 0,
              2 * M_PI);
    SetColour(cr, Rgb(0xFFFFFF));
    cairo_fill(cr);
    // The small threshold matters for poses driven by Wave, whose last frame is the sine of pi and
    // comes out as a tiny number rather than exactly 0. Without it a lid line would appear over an
    // eye that is meant to be open.
    if (m.eyes > 0.02) {
        // The lid comes down from above in the face's colour.
        cairo_save(cr);
        Ellipse(cr, ex, ey, r * 0.19, r * 0.23);
        cairo_clip(cr);
        // The lid's lower edge travels the full height of the clip ellipse: at eyes = 0 it is at
        // the top, at 0.5 level with the eye's centre, at 1 at the bottom. The ellipse is a little
        // larger than the white so that the eye's outline gets covered too.
        const double lid = ey - r * 0.23 + m.eyes * r * 0.46;
        cairo_rectangle(cr, ex - r * 0.3, ey - r * 0.3, r * 0.6, lid - (ey - r * 0.3));
        SetColour(cr, Rgb(0xD8A878));
        cairo_fill(cr);
        cairo_restore(cr);
        // The lid line is drawn after the restore so that the clip does not cut its ends. The
        // minimum stops it 0.2 r below the centre, so a shut or slightly overshooting value keeps
        // the line on the eye.
        cairo_move_to(cr, ex - r * 0.18, std::min(ey - r * 0.23 + m.eyes * r * 0.46, ey + r * 0.2));
        cairo_line_to(cr, ex + r * 0.18, std::min(ey - r * 0.23 + m.eyes * r * 0.46, ey + r * 0.2));
        Outline(cr, Rgb(0x3A2010), std::max(1.0, r * 0.05));
    }
}

// Builds the head from back to front, each layer hiding part of the one before: ears, skull, tuft,
// face, eyes, brows, nose, mouth, helmet. The centre comes in as arguments and m.hx and m.hy are
// not read, because DrawMonkey passes a centre already moved by dy.
void Head(cairo_t* cr, const Art& art, const Monkey& m, double hx, double hy) {
    const double r = m.r;
    for (int s = -1; s <= 1; s += 2) {
        cairo_arc(cr, hx + s * r * 1.0, hy - r * 0.02, r * 0.38, 0, 2 * M_PI);
        Fill(cr, art.base, kFurDark, std::max(1.0, r * 0.05));
        cairo_arc(cr, hx + s * r * 1.0, hy - r * 0.02, r * 0.22, 0, 2 * M_PI);
        SetColour(cr, Darken(art.ink, 0.1));
        cairo_fill(cr);
    }
    cairo_arc(cr, hx, hy, r, 0, 2 * M_PI);
    Radial(cr, hx - r * 0.3, hy - r * 0.4, r * 1.3, Lighten(art.base, 0.25), Darken(art.base, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, kFurDark, std::max(1.2, r * 0.06));
    // Tuft of hair on top.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, hx + i * r * 0.15, hy - r * 0.9);
        cairo_curve_to(cr, hx + i * r * 0.25, hy - r * 1.15, hx + i * r * 0.4, hy - r * 1.2,
                       hx + i * r * 0.45, hy - r * 1.1);
        Outline(cr, art.base, r * 0.12);
    }
    // The face: two rounds round the eyes and the muzzle.
    cairo_arc(cr, hx - r * 0.32, hy - r * 0.12, r * 0.42, 0, 2 * M_PI);
    // cairo_arc joins itself to the current point with a straight line. Starting a new sub-path
    // keeps such a line from running between the rounds.
    cairo_new_sub_path(cr);
    cairo_arc(cr, hx + r * 0.32, hy - r * 0.12, r * 0.42, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    Ellipse(cr, hx, hy + r * 0.38, r * 0.62, r * 0.45);
    // The three shapes overlap and are filled in one go. The winding rule makes them a single
    // patch; the even-odd rule would punch holes where two of them overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColour(cr, art.ink);
    cairo_fill(cr);
    Eye(cr, m, hx - r * 0.3, hy - r * 0.12);
    Eye(cr, m, hx + r * 0.3, hy - r * 0.12);
    // Brows, and frown lines on the forehead.
    for (int s = -1; s <= 1; s += 2) {
        // As brow grows, the inner end sinks from 0.42 r to 0.32 r above the centre and the outer
        // end rises from 0.40 r to 0.48 r, which tips the brows into a frown.
        cairo_move_to(cr, hx + s * r * 0.14, hy - r * (0.42 - 0.1 * m.brow));
        cairo_curve_to(cr, hx + s * r * 0.25, hy - r * (0.52 + 0.05 * m.brow), hx + s * r * 0.4, hy - r * 0.5,
                       hx + s * r * 0.5, hy - r * (0.4 + 0.08 * m.brow));
        Outline(cr, kFurDark, std::max(1.2, r * 0.07));
    }
    if (m.brow > 0.05) {
        for (int i = 0; i < 3; ++i) {
            const double y = hy - r * (0.62 + 0.1 * i);
            cairo_move_to(cr, hx - r * (0.22 - 0.03 * i), y);
            cairo_curve_to(cr, hx - r * 0.08, y - r * 0.06 * m.brow, hx + r * 0.08, y - r * 0.06 * m.brow,
                           hx + r * (0.22 - 0.03 * i), y);
            // The forehead lines fade in with the frown and are fully opaque from a brow of about
            // 0.83 upwards.
            SetColour(cr, kFurDark, std::min(1.0, m.brow * 1.2));
            cairo_set_line_width(cr, std::max(1.0, r * 0.05));
            cairo_stroke(cr);
        }
    }
    for (int s = -1; s <= 1; s += 2) {
        Ellipse(cr, hx + s * r * 0.1, hy + r * 0.25, r * 0.05, r * 0.035);
        SetColour(cr, Rgb(0x3A2010));
        cairo_fill(cr);
    }
    const double my = hy + r * 0.55;
    // The three mouths exclude one another: an open mouth wins over chewing, and chewing over the
    // smile line. A pose that sets chew or smile has to leave mouth at 0.05 or less for it to
    // show.
    if (m.mouth > 0.05) {
        Ellipse(cr, hx, my, r * 0.3, r * 0.25 * m.mouth + r * 0.04);
        Fill(cr, Rgb(0x7A1A18), Rgb(0x3A1008), std::max(1.0, r * 0.05));
        Ellipse(cr, hx, my + r * 0.15 * m.mouth, r * 0.16, r * 0.08 * m.mouth + r * 0.02);
        SetColour(cr, Rgb(0xE86A70));
        cairo_fill(cr);
        cairo_rectangle(cr, hx - r * 0.18, my - r * 0.25 * m.mouth - r * 0.02, r * 0.36, r * 0.08);
        SetColour(cr, Rgb(0xFFFFF0));
        cairo_fill(cr);
    } else if (m.chew) {
        Ellipse(cr, hx, my, r * 0.22, r * 0.09);
        Fill(cr, Rgb(0x7A1A18), Rgb(0x3A1008), 1);
        for (int s = -1; s <= 1; s += 2) {
            cairo_arc(cr, hx + s * r * 0.45, hy + r * 0.4, r * 0.16, 0, 2 * M_PI);
            SetColour(cr, Darken(art.ink, 0.08));
            cairo_fill(cr);
        }
    } else {
        // The corners and the middle move in opposite directions with the sign of smile. At 1 the
        // corners rise and the middle sags into a grin, at -1 it turns over, and at 0 the line is
        // straight.
        cairo_move_to(cr, hx - r * 0.3, my - m.smile * r * 0.05);
        cairo_curve_to(cr, hx - r * 0.1, my + m.smile * r * 0.18, hx + r * 0.1, my + m.smile * r * 0.18,
                       hx + r * 0.3, my - m.smile * r * 0.05);
        Outline(cr, Rgb(0x3A1008), std::max(1.2, r * 0.07));
    }
    if (m.helmet) Helmet(cr, art, hx, hy, r);
}

// Draws the figure from back to front: tail, legs, body, arms with whatever is held, then the
// head. Because the head comes last, raised arms and a banana held near the face pass behind it.
void DrawMonkey(cairo_t* cr, const Art& art, const Monkey& m) {
    const double r = m.r;
    const double hx = m.hx, hy = m.hy + m.dy;
    // The ground line comes from hy without dy, so it stays put while the figure moves. With hy =
    // 334 and r = 26 it lies at 471.8.
    const double foot_y = m.hy + r * 5.3;
    cairo_save(cr);
    // Moving the origin to the feet, turning and moving back leans the body while the feet stay in
    // place. DrawTabbun repeats this pivot, 5.3 r below the head, for the separate helmet of the
    // super game, so the two must be changed together.
    if (m.tilt != 0) {
        cairo_translate(cr, m.hx, foot_y);
        cairo_rotate(cr, m.tilt);
        cairo_translate(cr, -m.hx, -foot_y);
    }
    const double by = hy + r * (m.legs ? 2.0 : 2.05);  // body centre
    const double bry = r * (m.legs ? 1.15 : 1.3) + m.breathe * r * 0.06;
    const double brx = r * 0.95 + m.breathe * r * 0.08;
    if (m.legs) {
        // Tail curling up behind, then the legs and feet.
        cairo_move_to(cr, hx + r * 0.5, by + r * 0.8);
        cairo_curve_to(cr, hx + r * 2.2, by + r * 1.2, hx + r * 2.2, by - r * 1.2, hx + r * 1.5,
                       by - r * 1.1);
        cairo_curve_to(cr, hx + r * 1.1, by - r * 1.05, hx + r * 1.2, by - r * 0.6, hx + r * 1.45,
                       by - r * 0.7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Outline(cr, kFurDark, r * 0.3);
        cairo_move_to(cr, hx + r * 0.5, by + r * 0.8);
        cairo_curve_to(cr, hx + r * 2.2, by + r * 1.2, hx + r * 2.2, by - r * 1.2, hx + r * 1.5,
                       by - r * 1.1);
        cairo_curve_to(cr, hx + r * 1.1, by - r * 1.05, hx + r * 1.2, by - r * 0.6, hx + r * 1.45,
                       by - r * 0.7);
        Outline(cr, art.base, r * 0.2);
        // The feet follow the body but never go below the ground line. At dy = -80 they leave the
        // ground with him; at dy = 30 and r = 26 they would reach 499.2 and are held at 471.8, so
        // lowering him shortens his legs and looks like sinking down.
        const double knee = by + r * 1.5, foot = std::min(foot_y, by + r * 3.2);
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, hx + s * r * 0.45, by + r * 0.7);
            cairo_curve_to(cr, hx + s * r * 0.9, knee, hx + s * r * 0.7, knee, hx + s * r * 0.6,
                           foot - r * 0.2);
            Outline(cr, Darken(art.base, 0.45), r * 0.5);
            cairo_move_to(cr, hx + s * r * 0.45, by + r * 0.7);
            cairo_curve_to(cr, hx + s * r * 0.9, knee, hx + s * r * 0.7, knee, hx + s * r * 0.6,
                           foot - r * 0.2);
            Outline(cr, art.base, r * 0.38);
            Ellipse(cr, hx + s * r * 0.8, foot - r * 0.1, r * 0.4, r * 0.18);
            Fill(cr, art.ink, Darken(art.ink, 0.45), 1);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    }
    Ellipse(cr, hx, by, brx, bry);
    Radial(cr, hx - r * 0.3, by - r * 0.5, r * 1.6, Lighten(art.base, 0.2), Darken(art.base, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, kFurDark, std::max(1.2, r * 0.06));
    Ellipse(cr, hx, by + r * 0.15, brx * 0.6, bry * 0.7);
    SetColour(cr, Lighten(art.ink, 0.05));
    cairo_fill(cr);
    // Arms, from the shoulders.
    const double sy = hy + r * 1.25;
    for (int s = -1; s <= 1; s += 2) {
        const double sx = hx + s * r * 0.8;
        double ax = 0, ay = 0;
        HandAt(s < 0 ? m.arm_l : m.arm_r, s, sx, sy, r, ax, ay);
        // Only the right hand can be placed by coordinates. Adding dy here is what the poses count
        // on when they subtract it beforehand.
        if (s > 0 && (m.hand_rx != 0 || m.hand_ry != 0)) {
            ax = m.hand_rx;
            ay = m.hand_ry + m.dy;
        }
        Arm(cr, art, sx, sy, ax, ay, r);
        // Whatever he holds is positioned from the final hand point, so it follows the hand
        // whether that came from HandAt or from the explicit place.
        if (s > 0 && m.hold == 1) Banana(cr, ax, ay - r * 0.3, r * 1.2, -0.6, false);
        if (s > 0 && m.hold == 2) Banana(cr, ax + r * 0.1, ay - r * 0.35, r * 1.1, -1.3, true);
        if (s > 0 && m.hold == 3) Bunch(cr, ax, ay - r * 0.6, r * 1.3);
    }
    Head(cr, art, m, hx, hy);
    cairo_restore(cr);
}

// ---- The places he stands in --------------------------------------------------------------------

// The jungle floor of the main screen: leaves over a dark green, the game's name at the left.
void Stage(cairo_t* cr, const Art& art) {
    cairo_save(cr);
    // The clip keeps leaves that reach over the edge inside the strip, 416 wide and 96 high, and
    // limits cairo_paint to it.
    cairo_rectangle(cr, 0, 384, 416, 96);
    cairo_clip(cr);
    SetVertical(cr, 384, 480, Rgb(0x1E4A22), kLeafDark);
    cairo_paint(cr);
    // The seed is fixed so that the leaves fall in the same places each time. Pictures that repeat
    // the stage behind another pose depend on this to match the background. Adding, removing or
    // reordering a call to Next shifts all the leaves after it.
    parts::Scatter rnd{12345};
    for (int i = 0; i < 26; ++i) {
        const double x = rnd.Next() * 430 - 10, y = 392 + rnd.Next() * 100, len = 26 + rnd.Next() * 30;
        const double a = -1.2 + rnd.Next() * 2.4;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.75, -len * 0.3, len, 0);
        cairo_curve_to(cr, len * 0.75, len * 0.3, len * 0.3, len * 0.35, 0, 0);
        SetColour(cr, Mix(kLeafLight, kLeafDark, 0.35 + rnd.Next() * 0.4), 0.9);
        cairo_fill(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, len * 0.9, 0);
        SetColour(cr, kLeafDark, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    TextStyle s;
    s.size = 34;
    s.ink = Lighten(art.accent, 0.2);
    s.ink2 = Darken(art.accent, 0.25);
    s.outline = 2;
    s.outline_colour = Rgb(0x2A1A08);
    s.shadow = 2;
    DrawText(cr, "TABBUN", 6, 408, 146, 40, s);
    TextStyle t;
    t.size = 12;
    t.ink = Rgb(0xFFF4D0);
    DrawText(cr, "THE BANANA JUNGLE", 6, 446, 146, 18, t);
    Bunch(cr, 380, 452, 40);
    cairo_restore(cr);
}

// x is the trunk's middle and the trunk runs from top down to the bottom of the 480 pixel screen.
// Jungle paints the ground afterwards, which covers the foot of it.
void Tree(cairo_t* cr, double x, double top, double w, Colour c) {
    cairo_rectangle(cr, x - w / 2, top, w, 480 - top);
    SetLinear3(cr, x - w / 2, 0, x + w / 2, 0, Darken(c, 0.3), c, 0.4, Darken(c, 0.5));
    cairo_fill(cr);
    for (double y = top + 20; y < 480; y += 28) {
        cairo_move_to(cr, x - w / 2, y);
        cairo_curve_to(cr, x - w / 4, y + 6, x + w / 4, y + 6, x + w / 2, y);
        Outline(cr, Darken(c, 0.5), 1.5);
    }
}

void Foliage(cairo_t* cr, uint32_t seed, double y0, double y1, int count, Colour a, Colour b) {
    // y0 and y1 bound the centres of the circles, not their edges, so foliage spills over by up to
    // a radius and relies on the caller's clip. A given seed and count repeat the same pattern.
    parts::Scatter rnd{seed};
    for (int i = 0; i < count; ++i) {
        const double x = rnd.Next() * 660 - 10, y = y0 + rnd.Next() * (y1 - y0), rr = 18 + rnd.Next() * 34;
        cairo_arc(cr, x, y, rr, 0, 2 * M_PI);
        SetColour(cr, Mix(a, b, rnd.Next()), 0.85);
        cairo_fill(cr);
    }
}

// The rope bonus: a jungle with a branch across the top for the ropes, grass below.
void Jungle(cairo_t* cr, bool clearing) {
    cairo_save(cr);
    // Nothing above row 52 is touched, which also trims the top of the branch and of the leaves
    // around it.
    cairo_rectangle(cr, 0, 52, 640, 428);
    cairo_clip(cr);
    SetVertical(cr, 52, 420, clearing ? Rgb(0x8ACBE8) : Rgb(0x5AA0A8),
                clearing ? Rgb(0xD8F0C0) : Rgb(0xA8D8A0));
    cairo_paint(cr);
    Foliage(cr, clearing ? 77 : 33, 60, 250, 40, Rgb(0x2A7A3A), Rgb(0x4EA04A));
    Tree(cr, 24, 60, 40, kWood);
    Tree(cr, 616, 60, 40, kWood);
    if (!clearing) {
        Tree(cr, 128, 140, 22, Darken(kWood, 0.2));
        Tree(cr, 560, 120, 24, Darken(kWood, 0.2));
        // The branch the ropes hang from.
        cairo_move_to(cr, 0, 60);
        cairo_curve_to(cr, 200, 48, 440, 72, 640, 58);
        cairo_line_to(cr, 640, 80);
        cairo_curve_to(cr, 440, 92, 200, 70, 0, 82);
        cairo_close_path(cr);
        SetVertical(cr, 48, 92, Lighten(kWood, 0.2), Darken(kWood, 0.4));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(kWood, 0.6), 2);
        // A second, thin band of leaves goes on after the branch so that it looks grown over
        // rather than laid on top.
        Foliage(cr, 91, 52, 70, 14, Rgb(0x2A7A3A), Rgb(0x5AB04A));
    } else {
        // Two tree stumps for the boards and the sun through the leaves.
        Glow(cr, 320, 120, 120, Rgb(0xFFF8C0), 0.6);
        for (double x : {128.0, 480.0}) {
            cairo_rectangle(cr, x - 40, 430, 80, 30);
            SetVertical(cr, 430, 460, Lighten(kWood, 0.2), Darken(kWood, 0.4));
            cairo_fill(cr);
        }
    }
    // The ground.
    cairo_move_to(cr, 0, 452);
    // Makes the ragged grass edge: even steps lie at 452 and odd ones at 442, so the points go
    // 452, 442, 452 at x = 0, 16, 32. The last one, x = 640, is step 40 and ends at 452 again.
    for (int x = 0; x <= 640; x += 16) cairo_line_to(cr, x, 448 + (x / 16 % 2 ? -6 : 4));
    cairo_line_to(cr, 640, 480);
    cairo_line_to(cr, 0, 480);
    cairo_close_path(cr);
    SetVertical(cr, 440, 480, Rgb(0x4A8A2A), Rgb(0x5A3A18));
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- Props ----------------------------------------------------------------------------------------------

void Coconut(cairo_t* cr, double cx, double cy, double rr) {
    cairo_arc(cr, cx, cy, rr, 0, 2 * M_PI);
    Radial(cr, cx - rr * 0.3, cy - rr * 0.3, rr * 1.3, Rgb(0x9A6A3A), Rgb(0x3A2410));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0x2A1808), 1.5);
    // A fixed seed gives the coconut the same hairs in each frame, so its surface does not flicker
    // while it moves.
    parts::Scatter rnd{7};
    for (int i = 0; i < 24; ++i) {
        const double a = rnd.Next() * 2 * M_PI, d = rnd.Next() * rr * 0.85;
        cairo_move_to(cr, cx + std::cos(a) * d, cy + std::sin(a) * d);
        cairo_rel_line_to(cr, rr * 0.15, rr * 0.1);
        Outline(cr, Rgb(0xB08050), 1);
    }
    for (int i = 0; i < 3; ++i) {
        // The three eyes form a triangle with the middle one lower. For rr = 14 they sit at x
        // offsets -3.5, 0 and 3.5, and at y offsets -4.2, 0 and -4.2.
        cairo_arc(cr, cx - rr * 0.25 + i * rr * 0.25, cy - rr * 0.3 + (i == 1 ? rr * 0.3 : 0), rr * 0.1, 0,
                  2 * M_PI);
        SetColour(cr, Rgb(0x1A1008));
        cairo_fill(cr);
    }
}

void Pot(cairo_t* cr, double x, double y, double w, double h) {
    cairo_move_to(cr, x + w * 0.12, y + h * 0.35);
    cairo_line_to(cr, x + w * 0.88, y + h * 0.35);
    cairo_line_to(cr, x + w * 0.75, y + h);
    cairo_line_to(cr, x + w * 0.25, y + h);
    cairo_close_path(cr);
    SetLinear3(cr, x, 0, x + w, 0, Rgb(0x9A4A20), Rgb(0xE08050), 0.4, Rgb(0x7A3010));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0x4A1A08), 1.5);
    // The rim goes over the top edge of the body, and the stems are drawn after it so that they
    // appear to rise out of the pot.
    RoundRect(cr, x + w * 0.05, y + h * 0.28, w * 0.9, h * 0.16, 3);
    Fill(cr, Rgb(0xC86A38), Rgb(0x4A1A08), 1.5);
    for (int i = 0; i < 3; ++i) {
        const double lx = x + w * (0.3 + 0.2 * i);
        cairo_move_to(cr, lx, y + h * 0.3);
        cairo_curve_to(cr, lx - w * 0.1, y + h * 0.1, lx + w * 0.05, y, lx + w * (i - 1) * 0.1, y + h * 0.02);
        Outline(cr, Rgb(0x2A8A2A), 3);
    }
    cairo_arc(cr, x + w * 0.5, y + h * 0.08, w * 0.1, 0, 2 * M_PI);
    Fill(cr, Rgb(0xE83A6A), Rgb(0x8A1A3A), 1);
}

void Anvil(cairo_t* cr, double x, double y, double w, double h) {
    cairo_move_to(cr, x + w * 0.02, y + h * 0.25);
    cairo_line_to(cr, x + w * 0.95, y + h * 0.25);
    cairo_line_to(cr, x + w * 0.95, y + h * 0.45);
    cairo_line_to(cr, x + w * 0.7, y + h * 0.5);
    cairo_line_to(cr, x + w * 0.7, y + h * 0.72);
    cairo_line_to(cr, x + w * 0.9, y + h * 0.95);
    cairo_line_to(cr, x + w * 0.1, y + h * 0.95);
    cairo_line_to(cr, x + w * 0.3, y + h * 0.72);
    cairo_line_to(cr, x + w * 0.3, y + h * 0.5);
    cairo_curve_to(cr, x + w * 0.15, y + h * 0.48, x + w * 0.05, y + h * 0.4, x + w * 0.02, y + h * 0.25);
    cairo_close_path(cr);
    SetVertical(cr, y, y + h, Rgb(0xB0B8C0), Rgb(0x404850));
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0x202428), 1.5);
    TextStyle s;
    s.size = h * 0.16;
    s.ink = Rgb(0xFFFFFF);
    s.outline = 1;
    // The text box shares the 0.3 and 0.7 of the width with the anvil's waist above, so the
    // lettering stays on the metal at any size.
    DrawText(cr, "1 T", x + w * 0.3, y + h * 0.52, w * 0.4, h * 0.18, s);
}

// The rope of frame k of 9, hanging from the branch and swinging about its knot.
void Rope(cairo_t* cr, const Art& art, double w, int frame) {
    // Frame 4 hangs straight. Frames 0 and 8 are 0.09 radians to the left and right, which moves
    // the lower end about 20 pixels at this length.
    const double a = (frame - 4) / 4.0 * 0.09;
    const double px = w / 2, py = 62, len = 226;
    // A local copy of the art carries the rope's own colours into DrawRope, so the caller's
    // colours are left as they were.
    Art rope = art;
    rope.base = Rgb(0xC8A060);
    rope.accent = Rgb(0x6A4A20);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, -a);
    DrawRope(cr, rope, -8, 0, 16, len);
    // The knot at its end.
    Ellipse(cr, 0, len + 4, 9, 8);
    Fill(cr, Rgb(0xC8A060), Rgb(0x6A4A20), 1.5);
    cairo_restore(cr);
    // The upper knot is painted after the restore, so it stays still while the rope swings and
    // covers the point it turns about.
    Ellipse(cr, px, py, 10, 6);
    Fill(cr, Rgb(0xB08848), Rgb(0x6A4A20), 1.5);
}

// A board of the super game: closed (a carved question mark), or turning open over eight frames to a
// golden inside (won) or a cracked empty one (lost). The won board's plate leaves room for the prize.
void Board(cairo_t* cr, double w, double h, std::string_view words, const FigureState& st) {
    const bool won = Has(words, "win"), lost = Has(words, "loss");
    // A board that is neither won nor lost counts as closed whatever st.t says. For the others t
    // is the share of the opening, 0 shut and 1 fully open.
    const double t = (won || lost) ? st.t : 0;
    // Posts.
    cairo_rectangle(cr, w * 0.15, h * 0.8, w * 0.1, h * 0.2);
    cairo_rectangle(cr, w * 0.75, h * 0.8, w * 0.1, h * 0.2);
    SetColour(cr, Darken(kWood, 0.35));
    cairo_fill(cr);
    const double bw = w * 0.94, bh = h * 0.82, bx = (w - bw) / 2, by = 2;
    // Inside, shown as the cover swings open.
    if (t > 0) {
        RoundRect(cr, bx + 6, by + 6, bw - 12, bh - 12, 8);
        if (won)
            SetVertical(cr, by, by + bh, Rgb(0xFFF0A0), Rgb(0xC89020));
        else
            SetVertical(cr, by, by + bh, Rgb(0x504038), Rgb(0x201810));
        cairo_fill(cr);
        if (won) {
            Glow(cr, w / 2, bh * 0.7, bw * 0.35, Rgb(0xFFFFFF), 0.5 * t);
            Bunch(cr, w / 2, bh * 0.78, bw * 0.45);
            // The plate for the prize number.
            RoundRect(cr, w / 2 - 42, 28, 84, 40, 6);
            // The plate has a fixed size in pixels, 84 by 40 from row 28 down, and does not scale
            // with the board.
            Fill(cr, Rgb(0x3A2410), Rgb(0xF5C518), 2);
        } else {
            for (int i = 0; i < 2; ++i) {
                cairo_move_to(cr, bx + bw * (0.3 + 0.4 * i), by + bh * 0.25);
                cairo_line_to(cr, bx + bw * (0.7 - 0.4 * i), by + bh * 0.75);
            }
            Outline(cr, Rgb(0xE03020), 7);
        }
    }
    // The cover, narrowing as it turns on its left hinge.
    const double cw = bw * std::cos(t * M_PI * 0.5);
    // The width follows the cosine of a quarter turn: 94 pixels at t = 0 become about 66 at t =
    // 0.5 and nothing at t = 1. Below one pixel the cover is left out. It is painted after the
    // inside, so it hides what has not been uncovered yet.
    if (cw > 1) {
        RoundRect(cr, bx, by, cw, bh, 8);
        SetLinear3(cr, bx, 0, bx + cw, 0, Darken(kWood, 0.2), Lighten(kWood, 0.25), 0.5, Darken(kWood, 0.35));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(kWood, 0.6), 2.5);
        for (int i = 1; i < 4; ++i) {
            cairo_move_to(cr, bx + 6, by + bh * i / 4.0);
            cairo_line_to(cr, bx + cw - 6, by + bh * i / 4.0);
            Outline(cr, Darken(kWood, 0.45), 1.5);
        }
        // The question mark goes early in the turn, while the cover still has about nine tenths of
        // its width, so it is not squeezed into a narrow strip.
        if (t < 0.3) {
            TextStyle s;
            s.size = bh * 0.5;
            s.ink = Rgb(0xFFE070);
            s.outline = 2;
            s.outline_colour = Rgb(0x3A2008);
            DrawText(cr, "?", bx, by + bh * 0.2, cw, bh * 0.6, s);
        }
    }
}

void Marker(cairo_t* cr, const Art& art, double w, double h, std::string_view text) {
    cairo_move_to(cr, w / 2, 1);
    cairo_line_to(cr, w / 2 + 10, 10);
    cairo_line_to(cr, w / 2 - 10, 10);
    cairo_close_path(cr);
    Fill(cr, art.accent, Darken(art.accent, 0.5), 1);
    // The plate starts one pixel above the foot of the arrow and is painted second, so the line
    // between the two shapes disappears.
    RoundRect(cr, 4, 9, w - 8, h - 10, 6);
    Fill(cr, art.accent, Darken(art.accent, 0.5), 1.5);
    TextStyle s;
    s.size = h * 0.5;
    s.ink = Rgb(0x2A1A08);
    DrawText(cr, text, 6, 10, w - 12, h - 12, s);
}

// The speech bubble opening over frames (tail at the monkey's mouth on the left).
void BubbleOpening(cairo_t* cr, double w, double h, const FigureState& st) {
    // The first frame already shows something: with 8 frames the size runs from 0.125 to 1. The
    // lower limit of 0.1 keeps the bubble drawable in long sequences, and the maximum avoids
    // dividing by a frame count of 0.
    const double t = std::clamp((st.frame + 1.0) / std::max(st.frames, 1), 0.1, 1.0);
    const double bx = 16, by = 0, bw = (w - 20) * t, bh = (h - 12) * t;
    // The tail's tip stays fixed while the bubble grows right and down from its top left corner.
    // The tail is painted first, so the bubble covers the edge where they join.
    cairo_move_to(cr, 2, h * 0.62);
    cairo_line_to(cr, bx + 6, by + bh * 0.45);
    cairo_line_to(cr, bx + 6, by + bh * 0.8);
    cairo_close_path(cr);
    Fill(cr, Rgb(0xFFFFFF), Rgb(0x203040), 2);
    RoundRect(cr, bx, by + 2, bw, bh, std::min(bw, bh) * 0.35);
    Fill(cr, Rgb(0xFFFFFF), Rgb(0x203040), 2.5);
}

// ---- Poses --------------------------------------------------------------------------------------

double Wave(const FigureState& st) { return std::sin(M_PI * st.frame / std::max(st.frames - 1, 1)); }

// The main screen's monkey: his head at (272, 432), shoulders below; pose from the words.
Monkey MainMonkey(std::string_view w, const FigureState& st) {
    // The pose words are checked one after another on the same monkey, so they combine, and a
    // later check overwrites what an earlier one set. None of them moves the head, which lets the
    // separate helmet pictures use the same position.
    Monkey m{.hx = 272, .hy = 432, .r = 28};
    // Wave goes from 0 up to 1 and back over the sequence, for 5 frames 0, 0.71, 1, 0.71, 0, so a
    // pose starts and ends at rest. With only two frames both values are 0 and nothing would move.
    const double k = st.frames > 1 ? Wave(st) : 0;
    if (Has(w, "breathe")) m.breathe = k;
    // The comma puts both assignments under the if. The frown grows steadily to 1 and stays there
    // on the last frame instead of falling back as Wave does.
    if (Has(w, "crease")) m.brow = st.frames > 1 ? st.frame / double(st.frames - 1) : 0, m.smile = -0.2;
    if (Has(w, "yawn")) {
        m.mouth = k;
        m.eyes = k * 0.85;
        m.arm_l = m.arm_r = 0.85 * k;
    }
    if (Has(w, "blink")) m.eyes = k;
    if (Has(w, "round")) {
        // The pupils start at the top and circle clockwise; in 8 frames, frame 2 looks right and
        // frame 4 down. Dividing by the frame count rather than one less keeps the last frame from
        // repeating the first when it loops.
        const double a = 2 * M_PI * st.frame / std::max(st.frames, 1) - M_PI / 2;
        m.look_x = std::cos(a);
        m.look_y = std::sin(a);
    }
    if (Has(w, "play")) {
        const double p = std::sin(2 * M_PI * st.frame / std::max(st.frames, 1));
        // The arms move in opposition and always add up to 1: when one is at 0.85 the other is at
        // 0.15.
        m.arm_l = 0.5 + 0.35 * p;
        m.arm_r = 0.5 - 0.35 * p;
        m.look_y = -1;
        m.mouth = 0.3;
    }
    if (Has(w, "win")) {
        m.arm_l = m.arm_r = st.frame == 0 ? 0.6 : 0.95;
        m.mouth = st.frame == 0 ? 0.5 : 0.9;
        m.eyes = 0.35;
    }
    if (Has(w, "bonus")) {
        // Frames 0 to 2 give 0.75, 0.85 and 0.95. A frame 3 would come to 1.05, which HandAt reads
        // as an arm held out sideways.
        m.arm_r = 0.75 + 0.1 * st.frame;
        m.arm_l = 0.3 - 0.1 * st.frame;
        m.hold = 3;
        m.mouth = 0.6;
        m.look_x = 0.6;
        m.look_y = -0.6;
    }
    return m;
}

// The double-up's poses work like those of MainMonkey, with the whole body shown. Only "tie" sets
// dy, and DrawTabbun adds it when it draws the helmet on its own.
Monkey DoubleMonkey(std::string_view w, const FigureState& st) {
    Monkey m{.hx = 80, .hy = 350, .r = 30, .legs = true};
    const double k = st.frames > 1 ? Wave(st) : 0;
    if (Has(w, "breathe")) m.breathe = k;
    if (Has(w, "eye")) m.look_x = std::sin(M_PI * 2 * st.frame / std::max(st.frames, 1)), m.look_y = -0.3;
    if (Has(w, "win")) {
        // The first frame is still anxious; the cheer begins with the second, and frame 2 lifts
        // the arms to their highest before they drop back to 0.85.
        if (st.frame == 0) {
            m.arm_l = m.arm_r = 0.35;
            m.brow = 0.8;
            m.smile = -0.3;
            m.look_x = 1;
        } else {
            m.arm_l = m.arm_r = st.frame == 2 ? 1.0 : 0.85;
            m.mouth = 0.9;
            m.eyes = 0.3;
        }
    }
    if (Has(w, "loss")) {
        m.smile = -1;
        m.eyes = 0.45 + 0.2 * st.frame;
        m.brow = 0.6;
        m.look_y = 1;
    }
    if (Has(w, "tie")) {
        m.arm_l = m.arm_r = 2;
        m.dy = st.frame ? -4 : 0;
        m.smile = 0.2;
        m.brow = 0.4;
        m.look_x = st.frame ? 1 : -1;
    }
    return m;
}

// The bonus monkey at place p: head at (80 p + 64, 334).
Monkey BonusMonkey(std::string_view w, int place, const FigureState& st) {
    // Places are 80 pixels apart: place 0 has the head at x = 64, place 3 at 304. The rope he
    // pulls is 34 pixels to the right of the head.
    Monkey m{.hx = 80.0 * place + 64, .hy = 334, .r = 26, .legs = true};
    m.helmet = Has(w, "helmet");
    const int f = st.frame;
    if (Has(w, "idle")) m.breathe = st.frames > 1 ? Wave(st) : 0;
    if (Has(w, "pull")) {
        // He stretches up to the rope's knot, grips it and pulls it down to his shoulder.
        static constexpr double lift[] = {4, 0, -4, -8, -8, -8, -6, -4, -2, 0, 0};
        // These are the screen heights of the hand, one for each of 11 frames. The index is capped
        // at 10, so a longer sequence holds the last pose and does not read past the table.
        static constexpr double hand[] = {340, 318, 300, 294, 294, 296, 304, 314, 324, 334, 342};
        m.dy = lift[std::min(f, 10)];
        m.look_y = -1;
        // The hand stays on the rope's line until frame 5, then comes 3 pixels closer to him with
        // each frame.
        m.hand_rx = 80.0 * place + 98 - (f >= 6 ? (f - 5) * 3.0 : 0.0);
        // Taking dy off here cancels what DrawMonkey adds, so the hand lands on the tabled height
        // although the body is moving. In frame 3, 294 + 8 = 302 is stored and 302 - 8 = 294 is
        // drawn.
        m.hand_ry = hand[std::min(f, 10)] - m.dy;
        m.arm_l = f >= 3 && f <= 7 ? 0.9 : 0.3;
        m.mouth = f >= 4 && f <= 7 ? 0.4 : 0;
        m.brow = 0.3;
    }
    if (Has(w, "eat")) {
        if (f < 4) {
            // He leaps for the banana and catches it.
            static constexpr double leap[] = {-30, -80, -60, -20};
            // The branch admits only frames 0 to 3, which match the table's four entries. Both
            // numbers have to change together.
            m.dy = leap[f];
            m.arm_r = 1;
            m.arm_l = 0.8;
            m.hold = f >= 1 ? 1 : 0;
            m.look_y = -1;
            m.mouth = 0.5;
        } else if (f < 9) {
            m.hold = 2;
            // From frame 4 to 8 the peeled banana is held just beside the mouth, which opens on
            // odd frames and nearly closes on even ones to make the bites.
            m.hand_rx = m.hx + 14;
            m.hand_ry = m.hy + m.r * 0.6;
            m.mouth = f % 2 ? 0.6 : 0.2;
            m.eyes = 0.3;
        } else {
            // mouth keeps its default of 0 here, which Head needs in order to draw the full
            // cheeks.
            m.chew = true;
            m.eyes = f % 2 ? 0.7 : 0.4;
            m.arm_l = m.arm_r = 0.2 + 0.05 * (f % 2);
        }
    }
    if (Has(w, "knock")) {
        // Each frame leans him further and sinks him 6 pixels. The ground line in DrawMonkey holds
        // the feet, so his legs fold under him.
        m.tilt = 0.05 * f;
        m.dy = 6.0 * f;
        m.dizzy = f >= 1;
        m.mouth = 0.5;
        m.arm_l = m.arm_r = 0.6 + 0.1 * (f % 2);
    }
    if (Has(w, "stars")) {
        // The lean and the drop equal what "knock" would reach at frame 5, 0.25 radians and 30
        // pixels, so this picture carries on from that fall.
        m.tilt = 0.25;
        m.dy = 30;
        m.dizzy = true;
        m.mouth = 0.3;
        m.arm_l = 1.8;
        m.arm_r = 0.4;
        m.hy = 334;  // the picture stands 80 lower; the figure is drawn in screen pixels
    }
    if (Has(w, "bonk")) {
        // The first frame is the hit, with eyes squeezed and arms up; the frames after it show him
        // recovered, with the right arm held out.
        m.eyes = f == 0 ? 0.8 : 0;
        m.brow = f == 0 ? 0.8 : 0;
        m.mouth = f == 0 ? 0.4 : 0;
        m.smile = 1;
        m.arm_l = f == 0 ? 0.9 : 0.3;
        m.arm_r = f == 0 ? 0.9 : 2;
    }
    return m;
}

Monkey SuperMonkey(std::string_view w, const FigureState& st) {
    const bool right = Has(w, "right");
    Monkey m{.hx = right ? 320.0 : 304.0, .hy = 334, .r = 26, .legs = true};
    m.helmet = Has(w, "helmet");
    const int f = st.frame;
    if (Has(w, "select")) {
        // Frame 0 stands at 304 and points left, frame 1 at 320 and points right. These are the
        // same two head positions that the "right" word chooses between for the other poses.
        m.hx = 304 + 16.0 * f;
        m.look_x = f ? 1 : -1;
        m.arm_l = f ? 0.2 : 2;
        m.arm_r = f ? 2 : 0.2;
        m.brow = 0.3;
    }
    if (Has(w, "win")) {
        m.arm_l = m.arm_r = 0.95;
        m.mouth = 0.9;
        m.eyes = 0.3;
        m.look_x = right ? 1 : -1;
        m.dy = -8;
    }
    if (Has(w, "loss")) {
        m.smile = -1;
        m.brow = 0.7;
        // The eyelids droop by 0.15 a frame and stop at 0.6 from frame 4 on. The head shake starts
        // in that same frame, and the cap on the index keeps later frames at the last lean.
        m.eyes = std::min(0.6, 0.15 * f);
        m.look_y = 1;
        static constexpr double sway[] = {0, 0, 0, 0, -0.08, 0, 0.08};
        m.tilt = sway[std::min(f, 6)];
    }
    return m;
}

}  // namespace

// Draws one picture. The glyph decides between a shape that fills the box and a piece laid out in
// screen coordinates; for the latter the context chooses the pose function, and its Monkey goes to
// DrawMonkey, Head or Helmet.
void DrawTabbun(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st) {
    const Piece piece = Parse(art.glyph);
    const std::string_view words = piece.words;
    if (!piece.placed) {
        // Things that fill their box.
        const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2;
        // This test comes first so that a phrase is never taken for a figure's name. The full
        // glyph is printed, because Parse would cut off anything before a colon. A phrase must not
        // contain "@", which would send it to the screen branch.
        if (art.param == 1) {
            // A phrase inside the bubble.
            RoundRect(cr, x, y, w, h, 10);
            SetColour(cr, Rgb(0xFFFFFF));
            cairo_fill(cr);
            TextStyle s;
            s.size = h * 0.4;
            s.ink = art.ink;
            s.wrap = true;
            DrawText(cr, art.glyph, x + 4, y + 4, w - 8, h - 8, s);
        } else if (words == "banana") {
            Bunch(cr, cx, cy + r * 0.3, r * 2.0);
        } else if (words == "face") {
            Monkey m{.hx = cx, .hy = cy + r * 0.12, .r = r * 0.62};
            m.mouth = 0.5;
            Head(cr, art, m, m.hx, m.hy);
        } else if (piece.context == "drop") {
            if (words == "banana") Banana(cr, cx, cy, r * 1.7, -0.5, false);
            if (words == "coconut") Coconut(cr, cx, cy, r * 0.8);
            if (words == "pot") Pot(cr, x + w * 0.1, y + h * 0.05, w * 0.8, h * 0.9);
            if (words == "anvil") Anvil(cr, x, y + h * 0.1, w, h * 0.8);
        } else if (words == "rope") {
            Rope(cr, art, w, st.frame);
        } else if (words == "board" || piece.context == "board") {
            Board(cr, w, h, words, st);
        } else if (piece.context == "marker") {
            Marker(cr, art, w, h, words);
        }
        return;
    }
    // Pieces drawn in screen pixels.
    cairo_save(cr);
    // From here on drawing uses screen coordinates, and the picture's corner falls on the origin.
    // For "@240,400" the main monkey's head at 272,432 lands at 32,32 in the picture.
    cairo_translate(cr, -piece.ox, -piece.oy);
    if (piece.context.empty()) {
        // The background goes down first and the monkey is painted over it, so one glyph can hold
        // both.
        if (Has(words, "stage")) Stage(cr, art);
        Monkey m = MainMonkey(words, st);
        const bool helmet = Has(words, "helmet");
        // These exact words mean the helmet alone, to be laid over a picture without it. Any other
        // pose that includes "helmet" is drawn as the whole monkey wearing it.
        if (words == "helmet" || words == "yawnhelmet" || words == "bonushelmet") {
            Helmet(cr, art, m.hx, m.hy, m.r);
        } else if (words == "jungle" || words == "clearing") {
            Jungle(cr, words == "clearing");
        } else if (words == "bubble") {
            // The bubble is laid out in its own box, so the shift to screen coordinates is undone
            // first.
            cairo_translate(cr, piece.ox, piece.oy);
            BubbleOpening(cr, w, h, st);
        } else {
            m.helmet = helmet;
            DrawMonkey(cr, art, m);
        }
    } else if (piece.context == "dbl") {
        Monkey m = DoubleMonkey(words, st);
        // Here any glyph with "helmet" gives the helmet alone, unlike on the main screen. dy is
        // included so that it moves along in the tie pose.
        if (Has(words, "helmet")) {
            Helmet(cr, art, m.hx, m.hy + m.dy, m.r);
        } else if (words == "eye") {
            Head(cr, art, m, m.hx, m.hy);
        } else {
            DrawMonkey(cr, art, m);
        }
    } else if (piece.context == "super") {
        Monkey m = SuperMonkey(words, st);
        if (words == "helmet" || (Has(words, "loss") && Has(words, "helmet"))) {
            // Helmet overlays move with their picture: the head is 32 pixels in.
            m.hx = piece.ox + 32;
            // A lone helmet has to lean exactly as the head under it does, so the losing sway is
            // applied about the same foot point that DrawMonkey uses.
            const double sway = Has(words, "loss") ? m.tilt : 0;
            cairo_translate(cr, m.hx, m.hy + m.r * 5.3);
            cairo_rotate(cr, sway);
            cairo_translate(cr, -m.hx, -(m.hy + m.r * 5.3));
            Helmet(cr, art, m.hx, m.hy + m.dy, m.r);
        } else {
            DrawMonkey(cr, art, m);
        }
    } else {
        // Any context not handled above ends up here as a bonus place; one that does not begin
        // with "bonus" and a digit gets place 0.
        Monkey m = BonusMonkey(words, piece.place, st);
        if (words == "helmet") {
            Helmet(cr, art, m.hx, m.hy, m.r);
        } else {
            // The rope is drawn before the monkey so that his hand covers its end. Adding dy
            // restores the tabled hand height, so the line grows from 290 to 296 at frame 5 and to
            // 342 at frame 10.
            if (Has(words, "pull") && st.frame >= 5) {
                // The pulled rope stretched down into his hand.
                cairo_move_to(cr, 80.0 * piece.place + 98, 290);
                cairo_line_to(cr, m.hand_rx, m.hand_ry + m.dy);
                Outline(cr, Rgb(0xC8A060), 6);
            }
            DrawMonkey(cr, art, m);
            if (Has(words, "bonk")) {
                const double bx = m.hx + (st.frame ? 40 : 0), by = (st.frame ? 230 : 286);
                // The coconut touches his head in frame 0, then sits 40 pixels to the right and 56
                // higher as it bounces away. The five strokes after it fan out over the upper half
                // and are outlined together once the loop is done.
                Coconut(cr, bx, by, 14);
                for (int i = 0; i < 5; ++i) {
                    const double a = -M_PI * (0.15 + 0.17 * i);
                    cairo_move_to(cr, m.hx + std::cos(a) * 36, 300 + std::sin(a) * 30);
                    cairo_line_to(cr, m.hx + std::cos(a) * 48, 300 + std::sin(a) * 40);
                }
                Outline(cr, Rgb(0xFFFFFF), 2.5);
            }
            // The coconut flies off over three frames, 14 pixels right and 30 up each time, and is
            // gone from frame 3 on.
            if (Has(words, "knock") && st.frame <= 2)
                Coconut(cr, m.hx + 10 + 14 * st.frame, 280 - 30 * st.frame, 13);
            if (Has(words, "stars")) {
                for (int i = 0; i < 4; ++i) {
                    // Over one full sequence each star moves a quarter turn, to where its
                    // neighbour started, so the loop closes without a jump.
                    const double a = 2 * M_PI * (i / 4.0 + st.frame / double(std::max(st.frames, 1)) / 4.0);
                    // The orbit is a flat ellipse, which reads as a ring seen from the side. Its
                    // centre is 30 pixels to the right because the lean of 0.25 radians carries
                    // the head about 27 pixels that way, and the stars themselves are drawn
                    // outside that rotation.
                    const double sx = m.hx + 30 + std::cos(a) * 30, sy = 318 + std::sin(a) * 9;
                    StarPath(cr, sx, sy, 9, 4, 5, a);
                    Fill(cr, Rgb(0xFFE040), Rgb(0x8A6A10), 1);
                }
            }
        }
    }
    cairo_restore(cr);
}

}  // namespace artgen::figures

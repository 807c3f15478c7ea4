// Game 5's figures: the man in a cap on his porch, drawn where he sits on the screen and cut to
// each picture of him, so his parts join whichever are drawn together; his cat; the car behind the
// doors; the super key of nine parts; the indicators' glass tubes; the porch itself.
#include <algorithm>
#include <cmath>

#include "artgen/Canvas.h"
#include "artgen/FigureParts.h"
#include "games/fendor/Fendor_ArtParts.h"

namespace artgen::figures {

namespace {

using namespace Fendor::art;

// Where the man sits on the screen: his head's centre and radius.
constexpr double kHeadX = 208, kHeadY = 424, kHeadR = 20;

// The defaults describe the man at rest, so a picture sets only the fields it changes. Raising
// arm_up above 0 makes Body ignore hand_left and the bottle, as one arm serves both.
struct Pose {
    double head_dy = 0;             // the head nodding down
    double hand_right = 0;          // 0 down .. 1 at the mouth: his right hand (the picture's left)
    double hand_left = 0;           // 0 down .. 1 at the mouth: his left hand (the bottle)
    double arm_up = 0;              // 0 .. 1: his left arm raised in a cheer
    double wave = 0;                // the cheering fist's sway
    double lids = 0;                // 0 open .. 1 shut
    double look_x = 0, look_y = 0;  // pupils, -1 .. 1
    bool cigarette = false, bottle = false, mouth_open = false;
};

// Strokes one shoulder-to-hand line twice, 11 wide in a dark shade and then 8.5 wide in the sleeve
// colour, which leaves an edge of 1.25 on either side. The first stroke must preserve the path for
// the second. The hand goes on last to cover the sleeve's round end, and the round line cap stays
// set on cr afterwards.
void Arm(cairo_t* cr, double sx, double sy, double hx, double hy, Colour sleeve, Colour skin) {
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, hx, hy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 11);
    SetColour(cr, Darken(sleeve, 0.35));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8.5);
    SetColour(cr, sleeve);
    cairo_stroke(cr);
    cairo_arc(cr, hx, hy, 5.2, 0, 2 * M_PI);
    Fill(cr, skin, Darken(skin, 0.45), 1.0);
}

// Works in screen coordinates and relies on the caller's translation to bring them into the
// picture. The arms come after the jacket so that they lie over it, and Head follows later so that
// the face lies over the collar.
void Body(cairo_t* cr, const Art& art, const Pose& p) {
    const Colour jacket = art.base, skin = art.ink;
    // The jacket over a shirt, his shoulders rounded, sitting.
    cairo_move_to(cr, 170, 480);
    cairo_curve_to(cr, 170, 458, 178, 446, 196, 443);
    cairo_line_to(cr, 220, 443);
    cairo_curve_to(cr, 238, 446, 246, 458, 246, 480);
    cairo_close_path(cr);
    SetVertical(cr, 443, 480, Lighten(jacket, 0.15), Darken(jacket, 0.3));
    // Filling with preserve keeps the path alive for the outline that follows; a plain cairo_fill
    // would clear it.
    cairo_fill_preserve(cr);
    Outline(cr, Darken(jacket, 0.6), 1.4);
    // Shirt collar and a scarf knot.
    cairo_move_to(cr, 200, 443);
    cairo_line_to(cr, 208, 458);
    cairo_line_to(cr, 216, 443);
    cairo_close_path(cr);
    Fill(cr, Rgb(0xE8E0D0), Rgb(0x807060), 1.0);
    cairo_move_to(cr, 204, 446);
    cairo_line_to(cr, 212, 446);
    cairo_line_to(cr, 208, 454);
    cairo_close_path(cr);
    Fill(cr, Rgb(0xB02020), Rgb(0x601010), 0.8);
    // Buttons.
    for (int b = 0; b < 2; ++b) {
        cairo_arc(cr, 208, 464 + 8 * b, 1.6, 0, 2 * M_PI);
        SetColour(cr, Darken(jacket, 0.6));
        cairo_fill(cr);
    }
    // His right arm (the picture's left): resting on his knee, or up at his mouth with a cigarette.
    const double rx = 178 + (196 - 178) * p.hand_right, ry = 474 - (474 - 436) * p.hand_right;
    // The hand slides in a straight line from 178, 474 to 196, 436. At hand_right 0.4, for
    // example, it is at 185.2, 458.8.
    Arm(cr, 178, 452, rx, ry, jacket, skin);
    if (p.cigarette) {
        // The cigarette hangs from the hand by a fixed offset, so it travels with it. With the
        // hand at the mouth its tip is at 183, 430, close to where Smoke starts its puffs at 180,
        // 430; the two places have to be kept in step by hand.
        const double cx = rx - 2, cy = ry - 3;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx - 11, cy - 3);
        cairo_set_line_width(cr, 2.4);
        SetColour(cr, Rgb(0xF4F0E8));
        cairo_stroke(cr);
        Glow(cr, cx - 11, cy - 3, 3.5, Rgb(0xFF6020), 0.9);
    }
    // His left arm: resting, raising the bottle, or raised in a cheer.
    if (p.arm_up > 0) {
        const double a = p.arm_up;
        // At a = 1 with no wave the fist is at 268, 398, well above the shoulder at 238, 452. A
        // wave of 1 or -1 moves it 6 sideways.
        const double hx = 246 + 22 * a + p.wave * 6, hy = 470 - 72 * a;
        Arm(cr, 238, 452, hx, hy, jacket, skin);
        // The fist's knuckles.
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, hx - 3 + 3 * k, hy - 4, 1.4, 0, 2 * M_PI);
            SetColour(cr, Darken(skin, 0.3));
            cairo_fill(cr);
        }
    } else {
        // This hand goes from 238, 474 at rest to 222, 438 by the mouth.
        const double hx = 238 - (238 - 222) * p.hand_left, hy = 474 - (474 - 438) * p.hand_left;
        Arm(cr, 238, 452, hx, hy, jacket, skin);
        if (p.bottle) {
            // The bottle is drawn with the hand as its origin, so moving and tilting it needs no
            // change to its own shapes. The save and restore keep that origin and tilt away from
            // the head drawn next.
            cairo_save(cr);
            cairo_translate(cr, hx, hy);
            // The angle runs from -0.4 to -2.0 radians, turning anticlockwise on the screen. At
            // the top the neck points left towards the mouth and slightly below level, as it would
            // for drinking.
            cairo_rotate(cr, -0.4 - 1.6 * p.hand_left);
            RoundRect(cr, -5, -4, 10, 24, 3);
            SetVertical(cr, -4, 20, Rgb(0x50A060), Rgb(0x1A5028));
            cairo_fill_preserve(cr);
            Outline(cr, Rgb(0x103018), 1.0);
            cairo_rectangle(cr, -2.5, -11, 5, 8);
            Fill(cr, Rgb(0x3A8048), Rgb(0x103018), 0.8);
            cairo_rectangle(cr, -4, 4, 8, 8);
            SetColour(cr, Rgb(0xF0E0B0));
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
}

// Paints from back to front: ears, face, then features, so the face hides the inner half of the
// ears and the nose sits over the face. Every feature hangs from cx and cy, so head_dy moves them
// together.
void Head(cairo_t* cr, const Art& art, const Pose& p) {
    const Colour skin = art.ink;
    // Cap starts from kHeadY and does not see head_dy, so a nod here does not carry the cap along;
    // the cap has its own down value for that.
    const double cx = kHeadX, cy = kHeadY + p.head_dy, r = kHeadR;
    // Ears, face, stubble on the chin.
    for (int s = -1; s <= 1; s += 2) {
        Ellipse(cr, cx + s * r * 0.98, cy + 2, 4, 6);
        Fill(cr, skin, Darken(skin, 0.45), 1.0);
    }
    Ellipse(cr, cx, cy, r * 0.95, r * 1.05);
    Radial(cr, cx - 4, cy - 6, r * 1.2, Lighten(skin, 0.2), Darken(skin, 0.15));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(skin, 0.5), 1.3);
    Ellipse(cr, cx, cy + 13, 11, 6);
    SetColour(cr, Darken(skin, 0.25), 0.35);
    cairo_fill(cr);
    // Eyes: whites, pupils and lids.
    for (int s = -1; s <= 1; s += 2) {
        const double ex = cx + s * 7, ey = cy - 3;
        Ellipse(cr, ex, ey, 4.2, 3.4);
        Fill(cr, Rgb(0xFFFFFF), Darken(skin, 0.6), 0.8);
        // The reach keeps the pupil within the white. Sideways its edge gets to 2 + 1.8 = 3.8 of
        // 4.2, and up or down to 1.6 + 1.8 = 3.4 of 3.4.
        cairo_arc(cr, ex + p.look_x * 2, ey + p.look_y * 1.6, 1.8, 0, 2 * M_PI);
        SetColour(cr, Rgb(0x302018));
        cairo_fill(cr);
        if (p.lids > 0) {
            // The lid is a skin-coloured box let down from above the eye, painted over the pupil.
            // At lids 0.5 its lower edge is at ey, and at 1 it is at ey + 3.8, past the bottom of
            // the white at ey + 3.4. The cap at 1.0 matters because the falling-asleep picture
            // asks for up to 1.1.
            cairo_rectangle(cr, ex - 4.6, ey - 3.8, 9.2, 7.6 * std::min(p.lids, 1.0));
            SetColour(cr, Darken(skin, 0.08));
            cairo_fill(cr);
            // The lash line follows the lid's lower edge, so it must use the same drop as the box
            // above.
            cairo_move_to(cr, ex - 4.4, ey - 3.8 + 7.6 * std::min(p.lids, 1.0));
            cairo_line_to(cr, ex + 4.4, ey - 3.8 + 7.6 * std::min(p.lids, 1.0));
            Outline(cr, Darken(skin, 0.6), 1.0);
        }
        // Bushy brows.
        cairo_move_to(cr, ex - 5, ey - 6 - (p.look_y < 0 ? 1.5 : 0));
        cairo_line_to(cr, ex + 5, ey - 7 - (p.look_y < 0 ? 1.5 : 0));
        cairo_set_line_width(cr, 2.2);
        SetColour(cr, Rgb(0x5A4030));
        cairo_stroke(cr);
    }
    // A big nose, a grey moustache and the mouth.
    Ellipse(cr, cx, cy + 4, 3.6, 4.6);
    Fill(cr, Darken(skin, 0.08), Darken(skin, 0.5), 1.0);
    // The moustache is one closed shape: the first curve runs along its upper edge to the right,
    // the second comes back along the lower edge.
    cairo_move_to(cr, cx - 9, cy + 11);
    cairo_curve_to(cr, cx - 5, cy + 6, cx + 5, cy + 6, cx + 9, cy + 11);
    cairo_curve_to(cr, cx + 4, cy + 9, cx - 4, cy + 9, cx - 9, cy + 11);
    Fill(cr, Rgb(0x9A9088), Rgb(0x5A5048), 0.8);
    if (p.mouth_open) {
        Ellipse(cr, cx, cy + 13, 3, 2.2);
        SetColour(cr, Rgb(0x401818));
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, cx - 4, cy + 13);
        cairo_line_to(cr, cx + 4, cy + 13);
        Outline(cr, Rgb(0x602818), 1.2);
    }
}

// The flat cloth cap: crown over the top of his head, the peak in front; lift raises it, tip
// turns the peak up (drinking), down slides it over his eyes.
void Cap(cairo_t* cr, const Art& art, double lift, double tip, double down) {
    const Colour cloth = art.accent;
    // At rest top is 424 - 20 - 4 = 400. Screen y grows downwards, so lift is subtracted and down
    // is added.
    const double cx = kHeadX, top = kHeadY - kHeadR - 4 - lift + down;
    cairo_save(cr);
    // The origin is put near the cap's rim, at y 412 at rest, so that the tilt turns the cap about
    // its seat on the head rather than swinging it away.
    cairo_translate(cr, cx, top + 12);
    // A full tip is a quarter radian anticlockwise, which raises the right end of the peak by
    // about 6.
    cairo_rotate(cr, -tip * 0.25);
    // Crown.
    cairo_move_to(cr, -23, 2);
    cairo_curve_to(cr, -24, -12, 22, -16, 25, 0);
    cairo_curve_to(cr, 20, 6, -18, 7, -23, 2);
    cairo_close_path(cr);
    SetVertical(cr, -14, 6, Lighten(cloth, 0.2), Darken(cloth, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(cloth, 0.6), 1.3);
    // Tweed flecks and the button on top.
    for (int k = 0; k < 9; ++k) {
        // The flecks step 4.5 to the right from -18 to 18, and k % 3 cycles them through three
        // heights to look scattered.
        cairo_arc(cr, -18 + 4.5 * k, -4 + (k % 3) * 2.5, 0.9, 0, 2 * M_PI);
        SetColour(cr, Lighten(cloth, 0.35), 0.7);
        cairo_fill(cr);
    }
    cairo_arc(cr, 2, -10, 2, 0, 2 * M_PI);
    Fill(cr, Darken(cloth, 0.2), Darken(cloth, 0.6), 0.8);
    // The peak.
    cairo_move_to(cr, -22, 3);
    // Tipping also pulls the lower curve's control points up from 14 to 6, so the peak looks
    // thinner as it turns up.
    cairo_curve_to(cr, -12, 14 - tip * 8, 14, 14 - tip * 8, 24, 2);
    cairo_curve_to(cr, 12, 7, -10, 7, -22, 3);
    cairo_close_path(cr);
    SetVertical(cr, 2, 12, Darken(cloth, 0.1), Darken(cloth, 0.45));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(cloth, 0.65), 1.2);
    cairo_restore(cr);
}

// Smoke rising from the cigarette at progress t of one puff.
void Smoke(cairo_t* cr, double t) {
    // Four puffs share one path a quarter of a cycle apart, and fmod sends each back to the start.
    // With t = 0.9, puff 1 is at 0.15. At t = 1 the puffs stand exactly where they did at t = 0,
    // so a run from 0 to 1 loops without a jump. t must not be negative, since fmod would keep the
    // sign.
    for (int k = 0; k < 4; ++k) {
        const double u = std::fmod(t + k * 0.25, 1.0);
        const double x = 180 - 40 * u - 6 * std::sin(u * 7 + k), y = 430 - 44 * u;
        Ellipse(cr, x, y, 4 + 7 * u, 3 + 5 * u);
        // The puff fades to nothing as u nears 1, which hides its jump back to the cigarette.
        SetColour(cr, Rgb(0xD8D8E0), 0.7 * (1 - u));
        cairo_fill(cr);
    }
}

// Two letters rise half a cycle apart in the same wrapped way as the puffs of Smoke, growing from
// 9 to 15 as they drift up and to the right.
void Zzz(cairo_t* cr, double t) {
    TextStyle s;
    s.size = 12;
    s.ink = Rgb(0xE8F0FF);
    s.outline = 1.2;
    s.outline_colour = Rgb(0x203050);
    for (int k = 0; k < 2; ++k) {
        const double u = std::fmod(t + k * 0.5, 1.0);
        s.size = 9 + 6 * u;
        DrawText(cr, "z", 232 + 12 * u, 400 - 16 * u, 18, 18, s);
    }
}

// Ping-pong position of frame f among n frames, 0 .. 1 .. 0.
double There(int f, int n) {
    // A single frame would otherwise divide by zero. Five frames give 0, 0.5, 1, 0.5, 0; four give
    // 0, 0.67, 0.67, 0, so an even count never quite reaches 1.
    if (n <= 1) return 0;
    const double u = static_cast<double>(f) / (n - 1);
    return u < 0.5 ? u * 2 : (1 - u) * 2;
}

}  // namespace

// Picks the picture from art.param, turns the frame number into a Pose and cap offsets, then draws
// with the figure held in screen coordinates. Since all pictures share those coordinates, parts
// cut from different pictures line up when each is put at its own place.
void DrawFendorMan(cairo_t* cr, const Art& art, double w, double h, const FigureState& st) {
    const int part = std::clamp(art.param, 0, static_cast<int>(fpPartCount) - 1);
    const PartPlace& place = kPartPlaces[part];
    cairo_save(cr);
    // The clip is set before the translation, so it is measured in the picture's own 0..w and
    // 0..h. Whatever of the man lies outside is cut off.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    // A screen point lands at itself minus the picture's place, so the head's centre falls at 208
    // - place.x, 424 - place.y.
    cairo_translate(cr, -place.x, -place.y);
    // At least one frame is assumed, because the running eyes divide by n.
    const int f = st.frame, n = std::max(st.frames, 1);
    Pose p;
    bool body = true, cap = false;
    double lift = 0, tip = 0, down = 0;
    switch (part) {
        case fpSmoke: {
            // Up to the mouth (0..4), drawing on it (5..9), down again (10).
            p.cigarette = true;
            // The hand rises by quarters over frames 0 to 4, stays at the mouth to frame 9 and is
            // at 0.4 from frame 10 on. Dividing by 4.0 avoids whole-number division.
            p.hand_right = f <= 4 ? f / 4.0 : (f <= 9 ? 1.0 : 0.4);
            lift = f >= 5 && f <= 9 ? 1.5 * (2 - std::abs(f - 7)) : 0;
            break;
        }
        case fpDrink:
            p.bottle = true;
            // The hand peaks in the middle of n frames, but the mouth opens on fixed frames 3 to
            // 5. The two agree for nine frames, where the peak is frame 4; another count needs the
            // mouth's frames looked at again.
            p.hand_left = There(f, n);
            p.mouth_open = f >= 3 && f <= 5;
            break;
        case fpEyesUp:
            p.look_y = -There(f, n);
            cap = true;
            break;
        case fpEyesRun:
            // Dividing by n and not n - 1 makes frame n equal to frame 0, so a loop does not show
            // the same pose twice running. With eight frames the eyes are far right at frame 2 and
            // far left at frame 6.
            p.look_x = std::sin(2 * M_PI * f / n);
            cap = true;
            break;
        case fpTrySleep:
            // The extra tenth shuts the eyes fully even when There stops short of 1. With 20
            // frames its peak is 18/19, which becomes 1.04 and is cut to 1 in Head.
            p.lids = There(f, n) * 1.1;
            cap = true;
            break;
        case fpSleep:
            p.lids = 1;
            // The head sinks between 1 and 4 below its usual height and comes back, as in slow
            // breathing.
            p.head_dy = 3 * There(f, n) + 1;
            break;
        case fpWin: {
            // The arm goes up (frames 0..4), then waves and comes down (5..10).
            p.arm_up = f <= 4 ? (f + 1) / 5.0 : 1.0 - std::max(0, f - 8) * 0.3;
            // The arm starts at 0.2, not 0, so Body takes the raised-arm branch from the first
            // frame. It is full from frame 4 to 8, then 0.7 and 0.4. The sway begins at sin 0, so
            // the fist does not jump at frame 5.
            p.wave = f >= 5 ? std::sin((f - 5) * 1.6) : 0;
            p.mouth_open = true;
            break;
        }
        case fpCap:
            body = false;
            cap = true;
            break;
        case fpCapSmoke:
            body = false;
            cap = true;
            lift = 1.5 * f;
            break;
        case fpCapDrink:
            body = false;
            cap = true;
            // The same There curve drives the drinking hand, so cap and bottle move together when
            // both pictures run the same number of frames.
            tip = There(f, n);
            break;
        case fpCapSleep:
            body = false;
            cap = true;
            down = 2.2 * f;
            break;
        default:
            break;
    }
    if (body) {
        Body(cr, art, p);
        Head(cr, art, p);
        // Smoke and the letters follow st.t instead of the frame, so they can move on while the
        // pose stands still.
        if (part == fpSmoke) Smoke(cr, st.t);
        if (part == fpSleep) Zzz(cr, st.t);
    }
    // The cap comes last because it has to cover the top of the face, which reaches up to y 403.
    if (cap) Cap(cr, art, lift, tip, down);
    cairo_restore(cr);
}

// The cat is placed by w and h but her shapes have fixed sizes, so a larger picture gives her more
// room and does not enlarge her. She is painted from the tail forward, with the head over the
// body.
void DrawCat(cairo_t* cr, const Art& art, double w, double h, const FigureState& st) {
    const Colour fur = art.base, belly = art.accent, eye = art.ink;
    const double t = st.frames > 1 ? static_cast<double>(st.frame) / (st.frames - 1) : 0;
    const double bx = w * 0.5, by = h * 0.72;
    // The tail sweeping behind her.
    const double swing = -0.9 + 1.5 * t;
    // The tail's end swings one way, from -0.9 to 0.6 radians between the first and last frame.
    // The head's turn instead comes back to its start, as it follows half a sine wave.
    cairo_move_to(cr, bx + 18, by + 20);
    cairo_curve_to(cr, bx + 44, by + 18, bx + 40 + 12 * std::cos(swing), by - 10 + 14 * std::sin(swing),
                   bx + 50 + 14 * std::cos(swing), by - 26 + 10 * std::sin(swing));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 9);
    SetColour(cr, Darken(fur, 0.45));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 6.5);
    SetColour(cr, fur);
    cairo_stroke(cr);
    // Body sitting, chest and front paws.
    Ellipse(cr, bx, by + 4, 24, 22);
    Radial(cr, bx - 6, by - 6, 30, Lighten(fur, 0.2), Darken(fur, 0.3));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(fur, 0.55), 1.4);
    Ellipse(cr, bx - 4, by + 6, 11, 15);
    SetColour(cr, belly);
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
        Ellipse(cr, bx - 4 + s * 8, by + 25, 6, 4);
        Fill(cr, belly, Darken(fur, 0.5), 1.0);
    }
    // Stripes on the back.
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, bx + 8 + k * 5, by - 14 + k * 2);
        cairo_curve_to(cr, bx + 14 + k * 5, by - 8 + k * 2, bx + 16 + k * 5, by + k * 2, bx + 14 + k * 5,
                       by + 6 + k * 2);
        Outline(cr, Darken(fur, 0.35), 2);
    }
    // The head, turning a little as the frames go.
    const double hx = bx - 6 + 8 * std::sin(M_PI * t), hy = by - 30;
    // The ears go on before the skull so that it hides their inner corners. The head is furthest
    // to the right, by 8, halfway through the frames.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, hx + s * 6, hy - 10);
        cairo_line_to(cr, hx + s * 16, hy - 24);
        cairo_line_to(cr, hx + s * 17, hy - 5);
        cairo_close_path(cr);
        Fill(cr, fur, Darken(fur, 0.55), 1.2);
        cairo_move_to(cr, hx + s * 9, hy - 11);
        cairo_line_to(cr, hx + s * 15, hy - 20);
        cairo_line_to(cr, hx + s * 15, hy - 8);
        cairo_close_path(cr);
        SetColour(cr, Rgb(0xF0A0A0));
        cairo_fill(cr);
    }
    Ellipse(cr, hx, hy, 17, 14);
    Radial(cr, hx - 4, hy - 5, 20, Lighten(fur, 0.25), Darken(fur, 0.2));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(fur, 0.55), 1.3);
    Ellipse(cr, hx, hy + 6, 8, 5);
    SetColour(cr, belly);
    cairo_fill(cr);
    // The blink lasts one frame, the middle one: frame 4 of nine, when the head is also at its
    // furthest turn.
    const bool blink = st.frame == st.frames / 2;
    for (int s = -1; s <= 1; s += 2) {
        const double ex = hx + s * 6.5, ey = hy - 2;
        if (blink) {
            cairo_move_to(cr, ex - 3.5, ey);
            cairo_line_to(cr, ex + 3.5, ey);
            Outline(cr, Rgb(0x202020), 1.4);
        } else {
            Ellipse(cr, ex, ey, 3.6, 3.2);
            Fill(cr, eye, Rgb(0x203010), 0.8);
            Ellipse(cr, ex, ey, 1.0, 2.6);
            SetColour(cr, Rgb(0x101010));
            cairo_fill(cr);
        }
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, hx + s * 5, hy + 5 + k);
            // The whiskers start 1 apart at the muzzle and end 3 apart, which fans them out.
            cairo_line_to(cr, hx + s * 18, hy + 3 + 3 * k);
            Outline(cr, Rgb(0xF8F8F8), 0.7);
        }
    }
    cairo_move_to(cr, hx - 2, hy + 3);
    cairo_line_to(cr, hx + 2, hy + 3);
    cairo_line_to(cr, hx, hy + 5.5);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xD06070));
    cairo_fill(cr);
}

// Nearly all measures are fractions of the given box, so the car scales with it. It has no frames
// and takes its place from x and y, unlike the figures drawn from 0, 0.
void DrawCar(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    const Colour paint = art.base, chrome = art.accent;
    // Shadow, body, cabin, windows, wheels, lights and grille.
    Ellipse(cr, x + w / 2, y + h * 0.92, w * 0.48, h * 0.07);
    SetColour(cr, Rgb(0x000000), 0.45);
    cairo_fill(cr);
    cairo_move_to(cr, x + w * 0.04, y + h * 0.78);
    cairo_curve_to(cr, x + w * 0.02, y + h * 0.55, x + w * 0.12, y + h * 0.5, x + w * 0.28, y + h * 0.47);
    cairo_line_to(cr, x + w * 0.38, y + h * 0.2);
    cairo_curve_to(cr, x + w * 0.42, y + h * 0.12, x + w * 0.72, y + h * 0.12, x + w * 0.76, y + h * 0.22);
    cairo_line_to(cr, x + w * 0.86, y + h * 0.47);
    cairo_curve_to(cr, x + w * 0.96, y + h * 0.5, x + w * 0.99, y + h * 0.6, x + w * 0.97, y + h * 0.78);
    cairo_close_path(cr);
    SetVertical(cr, y + h * 0.12, y + h * 0.8, Lighten(paint, 0.35), Darken(paint, 0.4));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(paint, 0.7), 2.2);
    for (int k = 0; k < 2; ++k) {
        // The two panes leave a pillar of 2% of the width between 0.565 and 0.585. Only their
        // outer edges slant, to follow the windscreen and the rear of the cabin.
        const double x0 = k == 0 ? x + w * 0.40 : x + w * 0.585, x1 = k == 0 ? x + w * 0.565 : x + w * 0.735;
        cairo_move_to(cr, x0 + (k == 0 ? 6 : 0), y + h * 0.2);
        cairo_line_to(cr, x1 - (k == 1 ? 6 : 0), y + h * 0.2);
        cairo_line_to(cr, x1 + (k == 1 ? w * 0.06 : 0), y + h * 0.45);
        cairo_line_to(cr, x0 - (k == 0 ? w * 0.06 : 0), y + h * 0.45);
        cairo_close_path(cr);
        SetVertical(cr, y + h * 0.2, y + h * 0.45, Rgb(0xB8D8F0), Rgb(0x406080));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(chrome, 0.4), 1.5);
    }
    Shine(cr, x + w * 0.3, y + h * 0.56, w * 0.12, h * 0.03);
    cairo_rectangle(cr, x + w * 0.05, y + h * 0.62, w * 0.9, h * 0.04);
    SetColour(cr, chrome);
    cairo_fill(cr);
    for (int k = 0; k < 2; ++k) {
        // The wheels reach down to 0.93 of the height, which sets them on the shadow centred at
        // 0.92.
        const double wx = x + w * (k == 0 ? 0.22 : 0.78), wy = y + h * 0.8, r = h * 0.13;
        cairo_arc(cr, wx, wy, r, 0, 2 * M_PI);
        Fill(cr, Rgb(0x181818), Rgb(0x000000), 1.5);
        cairo_arc(cr, wx, wy, r * 0.55, 0, 2 * M_PI);
        Radial(cr, wx, wy, r * 0.6, Lighten(chrome, 0.4), Darken(chrome, 0.4));
        cairo_fill(cr);
    }
    for (int k = 0; k < 2; ++k) {
        // The pale lamp is on the left and the red one on the right, so the car faces left.
        const double lx = k == 0 ? x + w * 0.06 : x + w * 0.93;
        Ellipse(cr, lx, y + h * 0.55, w * 0.025, h * 0.04);
        SetColour(cr, k == 0 ? Rgb(0xFFF8C0) : Rgb(0xFF3020));
        cairo_fill(cr);
        Glow(cr, lx, y + h * 0.55, w * 0.06, k == 0 ? Rgb(0xFFF0A0) : Rgb(0xFF4020), 0.5);
    }
}

void DrawSuperKey(cairo_t* cr, const Art& art, double w, double h, const FigureState& st) {
    // When animated, the frame number is itself the count of parts found, so showing none to all
    // nine takes ten frames. A still picture takes the count from art.param.
    const int parts = st.frames > 1 ? st.frame : std::clamp(art.param, 0, 9);
    Plate(cr, 1, 1, w - 2, h - 2, 8, art.base, Darken(art.accent, 0.3));
    // Nine parts: the bow's three arcs, the shaft's four pieces and the bit's two teeth.
    const double cy = h / 2, bow_x = w * 0.2, bow_r = h * 0.3;
    const double shaft0 = bow_x + bow_r, shaft1 = w * 0.9;
    // Sets only the colour for part k, so it must be called before the stroke or fill that paints
    // it. With parts = 4 the three arcs and the first shaft piece are lit and the rest stay dim.
    auto part = [&](int k) {
        const bool have = k < parts;
        SetColour(cr, have ? art.accent : Darken(art.ink, 0.2), have ? 1.0 : 0.8);
    };
    // Flat caps keep the arcs apart. The gap is 0.24 radians, about 0.07 of the height, and round
    // caps would add 0.13 and close it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int k = 0; k < 3; ++k) {
        // cairo_arc draws a line from any current point to its start, so each arc begins with an
        // empty path.
        cairo_new_path(cr);
        cairo_arc(cr, bow_x, cy, bow_r, k * 2 * M_PI / 3 + 0.12, (k + 1) * 2 * M_PI / 3 - 0.12);
        cairo_set_line_width(cr, h * 0.13);
        part(k);
        cairo_stroke(cr);
    }
    const double seg = (shaft1 - shaft0) / 4;
    for (int k = 0; k < 4; ++k) {
        // Each piece is trimmed by 1.5 at both ends, which leaves gaps of 3 so the pieces can be
        // counted.
        cairo_rectangle(cr, shaft0 + seg * k + 1.5, cy - h * 0.07, seg - 3, h * 0.14);
        part(3 + k);
        cairo_fill(cr);
    }
    for (int k = 0; k < 2; ++k) {
        // The teeth count back from the tip: part 7 hangs under the last shaft piece and part 8
        // under the one before, each centred on its piece.
        cairo_rectangle(cr, shaft1 - seg * (k + 1) + seg * 0.25, cy + h * 0.08, seg * 0.5, h * 0.2);
        part(7 + k);
        cairo_fill(cr);
    }
    if (parts >= 9) Glow(cr, bow_x, cy, bow_r * 1.8, art.accent, 0.35);
}

// Draws one of two pictures by art.param: 1 gives the foot, where the frame picks the lamp's
// colour, and any other value gives the tube, where the frame sets the level.
void DrawGauge(cairo_t* cr, const Art& art, double w, double h, const FigureState& st) {
    if (art.param == 1) {
        // The base: a brass foot with a lamp in the indicator's colour (frame k: indicator k).
        static constexpr Colour lamps[] = {Rgb(0xFF4040), Rgb(0x40D040), Rgb(0x4080FF)};
        const Colour lamp = lamps[std::clamp(st.frame, 0, 2)];
        RoundRect(cr, 4, 4, w - 8, h - 8, 6);
        SetVertical(cr, 4, h - 4, Lighten(art.accent, 0.2), Darken(art.accent, 0.5));
        cairo_fill_preserve(cr);
        Outline(cr, Darken(art.accent, 0.7), 1.4);
        cairo_arc(cr, w / 2, h / 2, h * 0.2, 0, 2 * M_PI);
        Radial(cr, w / 2, h / 2, h * 0.22, Lighten(lamp, 0.5), Darken(lamp, 0.3));
        cairo_fill(cr);
        return;
    }
    // The tube, filled with frame + 1 units of five.
    const int units = std::clamp(st.frame + 1, 1, 5);
    // Frame 0 already shows one unit and frame 4 shows five, so there is no picture here of an
    // empty tube.
    const double tx = w * 0.28, tw = w * 0.44, top = 4, bottom = h - 2;
    RoundRect(cr, tx, top, tw, bottom - top, tw / 2);
    SetColour(cr, Rgb(0x202830));
    cairo_fill(cr);
    // A margin of 4 is kept at both ends before dividing by five. For h = 106 the cell is (104 - 4
    // - 8) / 5 = 18.4, and the lowest one starts at y 81.6.
    const double cell = (bottom - top - 8) / 5;
    for (int u = 0; u < units; ++u) {
        const double y0 = bottom - 4 - cell * (u + 1);
        RoundRect(cr, tx + 3, y0 + 1, tw - 6, cell - 2, 4);
        SetVertical(cr, y0, y0 + cell, Lighten(art.accent, 0.3), Darken(art.accent, 0.3));
        cairo_fill(cr);
    }
    // The tube's path is built again because the first fill cleared it, and its rim is drawn now
    // so that it lies over the units.
    RoundRect(cr, tx, top, tw, bottom - top, tw / 2);
    Outline(cr, Rgb(0xD0D8E0), 2);
    Shine(cr, tx + tw * 0.3, top + (bottom - top) * 0.3, tw * 0.1, (bottom - top) * 0.2);
    for (int u = 1; u < 5; ++u) {
        // The marks use the same sum as the units' edges, so they stay level with them if the cell
        // size changes.
        cairo_move_to(cr, tx + tw, bottom - 4 - cell * u);
        cairo_line_to(cr, tx + tw + 6, bottom - 4 - cell * u);
        Outline(cr, Rgb(0xD0D8E0), 1.2);
    }
}

// The wall and floor follow the given box, but the bench has fixed screen coordinates to match the
// man's. The porch must therefore be drawn in screen coordinates and before him, and moving him
// means moving the bench too.
void DrawPorch(cairo_t* cr, const Art& art, double x, double y, double w, double h) {
    // The back wall of planks, the floor boards and the bench he sits on.
    const double floor_y = y + h * 0.45;
    cairo_rectangle(cr, x, y, w, floor_y - y);
    SetVertical(cr, y, floor_y, Darken(art.base, 0.1), Darken(art.base, 0.45));
    cairo_fill(cr);
    for (double px = x + 28; px < x + w; px += 28) {
        cairo_move_to(cr, px, y);
        cairo_line_to(cr, px, floor_y);
        Outline(cr, Darken(art.base, 0.6), 1.2);
    }
    cairo_rectangle(cr, x, floor_y, w, y + h - floor_y);
    SetVertical(cr, floor_y, y + h, Lighten(art.accent, 0.15), Darken(art.accent, 0.4));
    cairo_fill(cr);
    for (double py = floor_y + 8; py < y + h; py += 9) {
        cairo_move_to(cr, x, py);
        cairo_line_to(cr, x + w, py);
        Outline(cr, Darken(art.accent, 0.6), 1);
    }
    // The bench below the man.
    cairo_rectangle(cr, 150, 468, 120, 8);
    Fill(cr, Lighten(art.base, 0.2), Darken(art.base, 0.7), 1.2);
    cairo_rectangle(cr, 156, 476, 6, 4);
    cairo_rectangle(cr, 258, 476, 6, 4);
    SetColour(cr, Darken(art.base, 0.6));
    cairo_fill(cr);
    // The frame is drawn last to cover the ends of the seams; half of its width of 2 falls outside
    // the box.
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_line_width(cr, 2);
    SetColour(cr, Darken(art.base, 0.7));
    cairo_stroke(cr);
}

void DrawBarnDoors(cairo_t* cr, const Art& art, double w, double h, const FigureState& st) {
    // Each leaf turns on its outer hinge: seen from the front it narrows as it opens.
    const double open = st.frames > 1 ? 0.7 * st.frame / (st.frames - 1) : 0;
    // The leaf never gets narrower than 30% of its closed width, as open stops at 0.7. With w =
    // 400 it goes from 200 to 60.
    const double leaf = w / 2 * (1 - open);
    for (int side = 0; side < 2; ++side) {
        // The left leaf stays fixed at 0 and the right one ends at w, so the gap opens in the
        // middle, where nothing is painted and what lies behind shows through.
        const double x0 = side == 0 ? 0 : w - leaf;
        cairo_rectangle(cr, x0, 0, leaf, h);
        SetLinear3(cr, x0, 0, x0 + leaf, 0, Darken(art.base, 0.25), Lighten(art.base, 0.15), 0.5,
                   Darken(art.base, 0.35));
        cairo_fill(cr);
        for (int k = 1; k < 6; ++k) {
            // Seams are set in sixths of the leaf, so the planks narrow with it as it turns.
            const double px = x0 + leaf * k / 6;
            cairo_move_to(cr, px, 0);
            cairo_line_to(cr, px, h);
            Outline(cr, Darken(art.base, 0.6), 1.5);
        }
        // The Z brace.
        cairo_move_to(cr, x0 + 6, h * 0.2);
        cairo_line_to(cr, x0 + leaf - 6, h * 0.2);
        cairo_line_to(cr, x0 + 6, h * 0.8);
        cairo_line_to(cr, x0 + leaf - 6, h * 0.8);
        cairo_set_line_width(cr, 14);
        SetColour(cr, Darken(art.base, 0.4));
        cairo_stroke(cr);
        cairo_rectangle(cr, x0, 0, leaf, h);
        Outline(cr, Darken(art.base, 0.75), 3);
        // Iron hinges and the handle by the middle.
        for (int k = 0; k < 2; ++k) {
            // The hinges keep to the outer edge, while the handle below is measured from the inner
            // edge and travels with it.
            cairo_rectangle(cr, side == 0 ? x0 : x0 + leaf - 40, h * (k ? 0.75 : 0.15), 40, 10);
            SetColour(cr, Rgb(0x303034));
            cairo_fill(cr);
        }
        cairo_arc(cr, side == 0 ? x0 + leaf - 16 : x0 + 16, h / 2, 7, 0, 2 * M_PI);
        Radial(cr, side == 0 ? x0 + leaf - 16 : x0 + 16, h / 2, 8, Lighten(art.accent, 0.3),
               Darken(art.accent, 0.4));
        cairo_fill(cr);
    }
}

}  // namespace artgen::figures

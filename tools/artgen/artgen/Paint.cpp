/*
 * Paints one picture, or a strip of frames stacked top to bottom, from its art table entry.
 * PaintPicture settles the size of one frame with FrameSize, picks a painter by the entry's kind,
 * runs it once per frame in a shifted and clipped context, and converts the finished surface to an
 * Image. The painters share no state beyond that context and the Frame they get; a strip comes
 * alive because Brightness, FigureStateOf and ApplyMotion turn the frame's index and progress into
 * colours, figure states and transforms. Line pictures are traced twice, once for their height and
 * once to draw them.
 */
#include "artgen/Paint.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "artgen/Canvas.h"
#include "artgen/Figures.h"
#include "artgen/PaintParts.h"

namespace artgen {
namespace {

using namespace parts;

// Indexed by line number less one through LineColour, for the lines and their lamps alike.
// Changing the order recolours both together, so a lamp keeps matching its line.
constexpr Colour kLinePalette[] = {
    Rgb(0xFF3030), Rgb(0x30A0FF), Rgb(0x30D040), Rgb(0xFFB000), Rgb(0xD040FF), Rgb(0x00D0C0), Rgb(0xFF6FA0),
    Rgb(0xA0E020), Rgb(0xFF7A00), Rgb(0x6060FF), Rgb(0xE0E000), Rgb(0x00B070), Rgb(0xC08040), Rgb(0xFF40D0),
    Rgb(0x40E0FF), Rgb(0xB0B0FF), Rgb(0xE04060), Rgb(0x80FF80), Rgb(0xFFD080), Rgb(0x9040C0),
};

void Backdrop(cairo_t* cr, const Art& art, const Frame& f) {
    // cairo_paint covers the whole clip area, so this relies on the clip PaintPicture sets to stay
    // within one frame.
    SetVertical(cr, 0, f.h, Darken(art.base, 0.35), Darken(art.base, 0.75));
    cairo_paint(cr);
}

// ---- Background ------------------------------------------------------------------------------

void PaintReelWindow(cairo_t* cr, const Art& art, const Reels& reels) {
    const double x0 = reels.x - 8, y0 = reels.y - 8;
    // Without an explicit window height the cells decide it: three rows with a pitch of 100 and
    // cells 90 high show 2 * 100 + 90 = 290 rows. The width below follows the same rule, and the
    // extra 16 is the 8 pixel dark margin on both sides.
    const double shown =
        reels.window_h > 0 ? reels.window_h : (reels.rows - 1) * reels.pitch_y + reels.cell_h;
    const double w = (reels.reels - 1) * reels.pitch_x + reels.cell_w + 16;
    const double h = shown + 16;
    RoundRect(cr, x0 - 6, y0 - 6, w + 12, h + 12, 14);
    SetVertical(cr, y0, y0 + h, Lighten(art.accent, 0.3), Darken(art.accent, 0.45));
    cairo_fill(cr);
    RoundRect(cr, x0, y0, w, h, 9);
    SetColour(cr, Rgb(0x101018));
    cairo_fill(cr);
    for (int j = 0; j < reels.reels; ++j) {
        const double x = reels.x + j * reels.pitch_x;
        cairo_rectangle(cr, x, reels.y, reels.cell_w, shown);
        SetVertical(cr, reels.y, reels.y + h, Rgb(0x606068), Rgb(0x303038));
        cairo_fill(cr);
    }
}

// The panel's rectangle is the paper itself. The rim is a larger shape drawn first, 3 pixels out
// on each side, and the paper then covers its middle, so the flat area keeps exactly the size the
// scene gives.
void PaintScenePanel(cairo_t* cr, const Art& art, const ScenePanel& p) {
    const Rect& r = p.rect;
    RoundRect(cr, r.x - 3, r.y - 3, r.w + 6, r.h + 6, 10);
    SetVertical(cr, r.y - 3, r.y + r.h + 3, Lighten(art.accent, 0.35), Darken(art.accent, 0.4));
    cairo_fill(cr);
    RoundRect(cr, r.x, r.y, r.w, r.h, 7);
    SetColour(cr, p.paper);
    cairo_fill(cr);
    if (r.h > 80) {  // a big panel (a shelf, a reel area) gets a soft sheen; number panels stay flat
        RoundRect(cr, r.x, r.y, r.w, r.h, 7);
        SetVertical(cr, r.y, r.y + r.h, Lighten(p.paper, 0.12), Darken(p.paper, 0.2));
        cairo_fill(cr);
    }
    if (!p.label.empty()) {
        TextStyle s;
        s.size = 13;
        s.ink = Lighten(art.accent, 0.5);
        s.ink2 = art.accent;
        // A small panel is all label; a big one carries its label along its top.
        DrawText(cr, p.label, r.x + 4, r.y + 1, r.w - 8, r.h < 40 ? r.h - 2 : 18, s);
    }
}

void PaintBackground(cairo_t* cr, const Art& art, const Frame& f) {
    SetVertical(cr, 0, f.h, Lighten(art.base, 0.12), Darken(art.base, 0.6));
    cairo_paint(cr);
    const double cx = f.w / 2, cy = f.h * 0.32;
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, f.w * 0.65);
    cairo_pattern_add_color_stop_rgba(glow, 0, art.accent.r / 255.0, art.accent.g / 255.0,
                                      art.accent.b / 255.0, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0, 0, 0, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    // The context holds its own reference to the source pattern, so ours can be dropped as soon as
    // the paint is done.
    cairo_pattern_destroy(glow);
    // Light rays from the glow.
    for (int i = 0; i < 24; i += 2) {
        // Each step is 15 degrees and i advances by two, so twelve rays alternate with twelve
        // gaps: i = 2 covers 30 to 45 degrees. The wedges gather in one path and are filled
        // together after the loop.
        const double a0 = i * M_PI / 12, a1 = (i + 1) * M_PI / 12;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a0) * f.w * 1.5, cy + std::sin(a0) * f.w * 1.5);
        cairo_line_to(cr, cx + std::cos(a1) * f.w * 1.5, cy + std::sin(a1) * f.w * 1.5);
        cairo_close_path(cr);
    }
    SetColour(cr, Rgb(0xFFFFFF), 0.035);
    cairo_fill(cr);
    // Sparkles.
    Scatter rnd{HashText(f.request->path)};
    // The seed is the picture's path, so a picture gets the same sparkles on every run. Each
    // sparkle draws four values in a fixed order (x, y, size, opacity); one more call to Next
    // would move the sparkles after it.
    for (int i = 0; i < 70; ++i) {
        const double x = rnd.Next() * f.w, y = rnd.Next() * f.h, s = 0.6 + rnd.Next() * 1.8;
        cairo_arc(cr, x, y, s, 0, 2 * M_PI);
        SetColour(cr, Lighten(art.accent, 0.6), 0.25 + rnd.Next() * 0.5);
        cairo_fill(cr);
    }
    // A bevelled border round the screen.
    cairo_rectangle(cr, 2, 2, f.w - 4, f.h - 4);
    // A stroke is centred on its path: 4 pixels wide on a rectangle inset by 2, it covers exactly
    // the outer 4 pixels of the picture.
    cairo_set_line_width(cr, 4);
    SetColour(cr, Darken(art.accent, 0.3), 0.9);
    cairo_stroke(cr);
    if (art.scene) {
        const Scene& scene = *art.scene;
        if (scene.reels) PaintReelWindow(cr, art, *scene.reels);
        // Panels first: a title may stand on one (a game's logo on its desk band).
        for (const ScenePanel& p : scene.panels) PaintScenePanel(cr, art, p);
        // The title takes the upper 72 percent of this box and the subtitle the rest: a box 100
        // high gives a title of size 70 in 72 rows and a subtitle of size 20 in 28. The ornament
        // goes below the box, not in it.
        const Rect& tb = scene.title_box;
        if (!scene.title.empty()) {
            TextStyle s;
            s.size = tb.h * 0.7;
            s.ink = Lighten(art.accent, 0.55);
            s.ink2 = Darken(art.accent, 0.25);
            s.outline = 3;
            s.outline_colour = Darken(art.base, 0.8);
            s.shadow = 5;
            DrawText(cr, scene.title, tb.x, tb.y, tb.w, tb.h * 0.72, s);
        }
        if (!scene.subtitle.empty()) {
            TextStyle s;
            s.size = tb.h * 0.2;
            s.bold = false;
            s.ink = art.ink;
            s.shadow = 2;
            DrawText(cr, scene.subtitle, tb.x, tb.y + tb.h * 0.72, tb.w, tb.h * 0.28, s);
        }
        if (!scene.ornament.empty()) {
            TextStyle s;
            s.size = 22;
            s.ink = Lighten(art.accent, 0.3);
            s.ink2 = Darken(art.accent, 0.2);
            s.shadow = 2;
            const double y = tb.y + tb.h + 4;
            // The returned width places a fading rule on each side of the ornament. With a width
            // of 100 about a centre at 300, the right rule runs from 362 to 452 and the left one
            // from 238 to 148. Both gradients start at the ornament, so on the left x1 is the
            // smaller end and the rectangle must begin at the minimum of the two.
            const double used = DrawText(cr, scene.ornament, tb.x, y, tb.w, 28, s);
            for (int side = -1; side <= 1; side += 2) {
                const double x0 = tb.x + tb.w / 2.0 + side * (used / 2 + 12), x1 = x0 + side * 90;
                cairo_pattern_t* rule = cairo_pattern_create_linear(x0, 0, x1, 0);
                cairo_pattern_add_color_stop_rgba(rule, 0, art.accent.r / 255.0, art.accent.g / 255.0,
                                                  art.accent.b / 255.0, 0.9);
                cairo_pattern_add_color_stop_rgba(rule, 1, art.accent.r / 255.0, art.accent.g / 255.0,
                                                  art.accent.b / 255.0, 0);
                cairo_rectangle(cr, std::min(x0, x1), y + 13, 90, 2);
                cairo_set_source(cr, rule);
                cairo_fill(cr);
                cairo_pattern_destroy(rule);
            }
        }
        for (const Rect& g : scene.glows) {
            cairo_save(cr);
            // Draws a unit circle stretched to the rectangle, which gives an elliptical glow. The
            // pattern is set as source after the scaling, so it is stretched along with the
            // circle. A rectangle with no width or height would make the matrix singular and put
            // the context into an error state, which PaintPicture reports at the end.
            cairo_translate(cr, g.x + g.w / 2.0, g.y + g.h / 2.0);
            cairo_scale(cr, g.w / 2.0, g.h / 2.0);
            cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
            const Colour c = Lighten(art.accent, 0.3);
            cairo_pattern_add_color_stop_rgba(p, 0, c.r / 255.0, c.g / 255.0, c.b / 255.0, 0.45);
            cairo_pattern_add_color_stop_rgba(p, 1, c.r / 255.0, c.g / 255.0, c.b / 255.0, 0);
            cairo_set_source(cr, p);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            cairo_restore(cr);
        }
        for (const SceneFigure& fig : scene.figures) {
            // Works on a copy, so one figure's colours do not leak into the next. The label goes
            // in as both label and glyph, because the shape decides which of them is used. The
            // default FigureState draws the figure closed, with open eyes and full light.
            Art look = art;
            look.base = fig.base;
            look.accent = fig.accent;
            look.ink = fig.ink;
            look.label = fig.label;
            look.glyph = fig.label;
            look.param = fig.param;
            DrawFigure(cr, look, fig.shape, fig.rect.x, fig.rect.y, fig.rect.w, fig.rect.h, FigureState{});
            // The shapes listed here get no caption, as DrawFigure has already been handed their
            // label; for a Glyph the label is the drawing itself.
            if (!fig.label.empty() && fig.shape != Shape::Glyph && fig.shape != Shape::Can &&
                fig.shape != Shape::SuitCan && fig.shape != Shape::Bubble && fig.shape != Shape::Bar &&
                fig.shape != Shape::Tabbun) {
                TextStyle s;
                s.size = 14;
                s.ink = fig.ink;
                s.outline = 1.5;
                s.outline_colour = Darken(fig.base, 0.8);
                DrawText(cr, fig.label, fig.rect.x, fig.rect.y + fig.rect.h - 20, fig.rect.w, 18, s);
            }
        }
    }
}

// ---- Panels, digits, frames ------------------------------------------------------------------

double Brightness(const Art& art, const Frame& f) {
    // The result is an offset for Shade, not a factor, and 0 stands for the plain colours. Flash
    // darkens the odd frames; Pulse rises from 0 at the start of the cycle to 0.3 halfway and
    // falls back, so the strip loops without a jump.
    switch (art.motion) {
        case Motion::Flash:
            return f.index % 2 == 0 ? 0.0 : -0.45;
        case Motion::Pulse:
            return 0.3 * (0.5 - 0.5 * std::cos(2 * M_PI * f.cycle()));
        default:
            return 0.0;
    }
}

// A strip whose frames say different things writes their labels one after another, split by '|';
// frame i shows the i-th (the last one when there are fewer).
std::string_view FrameLabel(std::string_view label, int index) {
    // Cuts one label off the front per step. For "A|B|C", index 1 gives "B" and index 5 stops at
    // "C", since no bar is left to cut at. An empty label gives an empty view.
    for (int i = 0; i < index; ++i) {
        const size_t bar = label.find('|');
        if (bar == std::string_view::npos) break;
        label.remove_prefix(bar + 1);
    }
    return label.substr(0, label.find('|'));
}

// Draws a plate with its label and, if there is a scene, the scene's panels. The brightness
// changes the plate, its rim and the text, while the ground behind the plate and the text's
// outline stay the same in every frame.
void PaintPanel(cairo_t* cr, const Art& art, const Frame& f) {
    const double b = Brightness(art, f);
    const Colour base = Shade(art.base, b), rim = Shade(art.accent, b);
    if (!f.transparent()) {
        SetColour(cr, Darken(art.base, 0.7));
        cairo_paint(cr);
    }
    // A transparent panel with param is a rail along its bottom param rows, clear above.
    const double top = f.transparent() && art.param > 0 ? std::max(0.0, f.h - art.param) : 0.0;
    // From here on sizes follow the rail's height, not the picture's: a transparent panel 100 high
    // with param 30 has its top at 70, a plate within the lower 30 rows, a corner radius of 9 and
    // text of size 15.
    const double ph = f.h - top;
    const double r = std::min(ph * 0.3, 16.0);
    Plate(cr, 1, top + 1, f.w - 2, ph - 2, r, base, rim);
    TextStyle s;
    s.size = std::min(ph * 0.5, 40.0);
    s.ink = Shade(art.ink, b);
    s.ink2 = Darken(s.ink, 0.2);
    s.outline = std::max(1.0, f.h / 24);
    s.outline_colour = Darken(art.base, 0.75);
    // With a scene the label sits in its title box and the scene's panels are the flat places
    // where the program draws numbers (positions relative to the picture).
    Rect box{8, static_cast<int>(top) + 2, static_cast<int>(f.w) - 16, static_cast<int>(ph) - 4};
    // A scene may be there only for its panels. Its title box then has no width, and the label
    // keeps the default box.
    if (art.scene && art.scene->title_box.w > 0) box = art.scene->title_box;
    // Each line of the frame's label gets an equal band of the box and shrinks to fit it.
    const std::string_view label = FrameLabel(art.label, f.index);
    std::vector<std::string_view> lines;
    // Adds at least one line even for an empty label, so the division by the number of lines below
    // is never by zero. Two lines in a box 60 high get bands of 30 and a size of at most 23.4.
    for (size_t start = 0;;) {
        const size_t end = label.find('\n', start);
        lines.push_back(label.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const double band = static_cast<double>(box.h) / static_cast<double>(lines.size());
    if (lines.size() > 1) s.size = std::min(s.size, band * 0.78);
    for (size_t i = 0; i < lines.size(); ++i)
        DrawText(cr, lines[i], box.x, box.y + band * static_cast<double>(i), box.w, band, s);
    // Drawn after the label, so a panel covers any text it overlaps.
    if (art.scene)
        for (const ScenePanel& p : art.scene->panels) PaintScenePanel(cr, art, p);
}

void PaintDigits(cairo_t* cr, const Art& art, const Frame& f) {
    if (!f.transparent()) {
        SetColour(cr, art.base);
        cairo_paint(cr);
    }
    // Ten frames are the digits 0..9; thirteen are the card ranks two to ace.
    static constexpr const char* ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    // A strip of any length but thirteen counts through the digits and wraps round, so frame 10
    // shows 0 again. The second character ends the string for DrawText.
    const char digit[2] = {static_cast<char>('0' + f.index % 10), 0};
    const char* text = f.count == 13 ? ranks[f.index % 13] : digit;
    TextStyle s;
    // For this kind the label names the font family and is not written as text.
    s.family = art.label.empty() ? "DejaVu Sans" : art.label;
    s.size = f.h * 1.05;
    s.ink = Lighten(art.ink, 0.25);
    s.ink2 = Darken(art.ink, 0.3);
    s.outline = std::max(1.0, f.h / 22);
    s.outline_colour = Darken(art.accent, 0.2);
    DrawText(cr, text, 0, 0, f.w, f.h, s);
}

// Draws a ring and leaves its middle alone: clear in a transparent picture, the backdrop in an
// opaque one. param is the ring's thickness, 7 when it is not set.
void PaintFrame(cairo_t* cr, const Art& art, const Frame& f) {
    const double b = Brightness(art, f);
    const double th = art.param > 0 ? art.param : 7;
    if (!f.transparent()) Backdrop(cr, art, f);
    // The ring: a gold gradient between a dark outer and inner edge, a light bevel on top.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Under the even-odd rule two nested outlines fill only the space between them. With a
    // thickness of 7 the dark ring covers 0 to 7 and the gold one 1 to 6, which leaves a dark line
    // one pixel wide on both edges. The rule stays in force until it is changed, so it is set back
    // before anything else is drawn.
    RoundRect(cr, 0, 0, f.w, f.h, th * 1.6);
    RoundRect(cr, th, th, f.w - 2 * th, f.h - 2 * th, th * 0.6);
    SetColour(cr, Shade(Darken(art.accent, 0.55), b));
    cairo_fill(cr);
    RoundRect(cr, 1, 1, f.w - 2, f.h - 2, th * 1.5);
    RoundRect(cr, th - 1, th - 1, f.w - 2 * th + 2, f.h - 2 * th + 2, th * 0.6);
    SetVertical(cr, 0, f.h, Shade(Lighten(art.accent, 0.45), b), Shade(Darken(art.accent, 0.15), b));
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    RoundRect(cr, 2, 2, f.w - 4, f.h - 4, th * 1.4);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Rgb(0xFFFFFF), 0.55);
    cairo_stroke(cr);
    if (th >= 10) {  // room for a line of the second colour along the ring
        RoundRect(cr, th / 2, th / 2, f.w - th, f.h - th, th * 1.1);
        cairo_set_line_width(cr, th / 5);
        SetColour(cr, Shade(art.base, b), 0.9);
        cairo_stroke(cr);
    }
}

// ---- Symbols and icons -----------------------------------------------------------------------

// How a figure stands in frame f of a strip that moves with motion: eyes, door, lights.
FigureState FigureStateOf(Motion motion, const Frame& f) {
    // Motions without a case here, such as Grow or Shake, leave the figure in its resting state,
    // as ApplyMotion moves the whole drawing for them. Spin is handled in both places: a figure
    // painted without ApplyMotion turns only the part it chooses by st.spin.
    FigureState st;
    st.t = f.t();
    st.cycle = f.cycle();
    st.frame = f.index;
    st.frames = f.count;
    if (f.request) st.number = Number(*f.request, 0, -1);
    switch (motion) {
        case Motion::Blink:
            // Half a sine wave: open at the start, closed at the middle of the strip, open again
            // at the end. A single frame has no progress to show and keeps its eyes open.
            st.blink = f.count > 1 ? std::sin(M_PI * f.t()) : 0.0;
            break;
        case Motion::Open:
            st.open = f.t();
            break;
        case Motion::Opened:
            st.open = 1;
            break;
        case Motion::Flash:
            st.lit = f.index % 2 == 0 ? 1.0 : 0.15;
            break;
        case Motion::Pulse:
            // Runs from 0.35 at the start of the cycle to 1 halfway, so the lights dim but never
            // go out.
            st.lit = 0.35 + 0.65 * (0.5 - 0.5 * std::cos(2 * M_PI * f.cycle()));
            break;
        case Motion::Spin:
            st.spin = 2 * M_PI * f.cycle();
            break;
        default:
            break;
    }
    return st;
}

// Fills the whole clip area, not just w x h, so a caller that wants rounded corners must clip
// first, as PaintSymbol does for transparent pictures and PaintIcon does for its inner field.
void RadialCell(cairo_t* cr, double w, double h, Colour base) {
    cairo_pattern_t* p =
        cairo_pattern_create_radial(w / 2, h * 0.42, 2, w / 2, h * 0.42, std::max(w, h) * 0.75);
    const Colour in = Lighten(base, 0.35), out = Darken(base, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0, in.r / 255.0, in.g / 255.0, in.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, out.r / 255.0, out.g / 255.0, out.b / 255.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// Applies a Motion to the drawing about (cx, cy).
void ApplyMotion(cairo_t* cr, Motion motion, const Frame& f, double cx, double cy) {
    // Moves the origin to the centre so that scaling and turning happen about it, and moves it
    // back at the end. The changed matrix stays on the context, so callers wrap this and the
    // drawing in cairo_save and cairo_restore.
    cairo_translate(cr, cx, cy);
    switch (motion) {
        case Motion::Grow: {
            const double s = 0.2 + 0.8 * f.t();
            cairo_scale(cr, s, s);
            break;
        }
        case Motion::Spin:
            cairo_rotate(cr, 2 * M_PI * f.cycle());
            break;
        case Motion::Bounce:
            // Half a sine wave with a minus sign, as y grows downwards: the drawing leaves its
            // rest position only upwards, by at most 15 percent of the frame's height. Shake uses
            // the full wave and so swings to both sides.
            cairo_translate(cr, 0, -std::sin(M_PI * f.cycle()) * f.h * 0.15);
            break;
        case Motion::Shake:
            cairo_translate(cr, std::sin(2 * M_PI * f.cycle()) * f.w * 0.06, 0);
            break;
        case Motion::Rise: {
            // Colour-keyed pictures cannot fade, so the puff drifts up and shrinks away instead.
            const double s = 1.0 - 0.55 * f.t();
            // The shift comes before the scaling, so the drift is measured in unscaled pixels: at
            // the end of a strip 100 high the puff stands 28 higher at 0.45 of its size.
            cairo_translate(cr, 0, -f.t() * f.h * 0.28);
            cairo_scale(cr, s, s);
            break;
        }
        case Motion::Pulse: {
            const double s = 0.92 + 0.1 * (0.5 - 0.5 * std::cos(2 * M_PI * f.cycle()));
            cairo_scale(cr, s, s);
            break;
        }
        default:
            break;
    }
    cairo_translate(cr, -cx, -cy);
}

// Paints a reel symbol: a shaded cell with a border, then the figure or glyph, then a name strip
// if there is a label. Only the middle step is subject to the motion; cell, border and strip stand
// still through the strip of frames.
void PaintSymbol(cairo_t* cr, const Art& art, const Frame& f) {
    // RadialCell paints everything inside the clip. Without this the corners of a transparent
    // picture would be coloured too and not come out as the key. The clip lasts until PaintPicture
    // restores the context after the frame.
    if (f.transparent()) {
        RoundRect(cr, 2, 2, f.w - 4, f.h - 4, 12);
        cairo_clip(cr);
    }
    RadialCell(cr, f.w, f.h, art.base);
    RoundRect(cr, 3, 3, f.w - 6, f.h - 6, 10);
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, art.accent, 0.85);
    cairo_stroke(cr);
    const bool named = !art.label.empty();
    // The drawing keeps to the rows the window always shows.
    const double shown = std::max(f.h * 0.5, f.h - std::max(art.param, 0));
    // param is the number of rows at the bottom that may be hidden, though at least half the
    // height counts as shown. A named symbol 120 high with param 20 has 100 rows shown: the
    // drawing gets the upper 74 and the name strip runs from 75 to 95.
    const double glyph_h = named ? shown * 0.74 : shown;
    cairo_save(cr);
    ApplyMotion(cr, art.motion, f, f.w / 2, glyph_h / 2);
    // The glow lies inside the saved state, so on Pulse it grows and shrinks with the drawing. On
    // Flash it is bright on the even frames, the same ones for which FigureStateOf lights the
    // figure.
    if (art.motion == Motion::Pulse || art.motion == Motion::Flash) {
        const double glow = art.motion == Motion::Flash ? (f.index % 2 ? 0.0 : 0.8)
                                                        : 0.8 * (0.5 - 0.5 * std::cos(2 * M_PI * f.cycle()));
        cairo_pattern_t* p =
            cairo_pattern_create_radial(f.w / 2, glyph_h / 2, 0, f.w / 2, glyph_h / 2, f.w * 0.5);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.85, glow);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.85, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    if (art.shape != Shape::None && art.shape != Shape::Glyph) {
        const FigureState st = FigureStateOf(art.motion, f);
        // base already colours the cell behind the figure. The shapes listed below take ink as
        // their body colour, so that they stand out from it; the others keep base.
        Art body = art;
        switch (art.shape) {
            case Shape::Safe:
            case Shape::SafeHollow:
            case Shape::Door:
            case Shape::Chest:
            case Shape::Box:
            case Shape::Book:
            case Shape::Dynamite:
            case Shape::Extinguisher:
            case Shape::Console:
                body.base = art.ink;
                break;
            default:
                break;
        }
        DrawFigure(cr, body, art.shape, f.w * 0.12, glyph_h * 0.1, f.w * 0.76, glyph_h * 0.8, st);
    } else {
        TextStyle s;
        s.size = glyph_h * 0.72;
        s.ink = art.ink;
        s.ink2 = Mix(art.ink, art.accent, 0.55);
        s.outline = std::max(2.0, f.h / 45);
        s.outline_colour = Darken(art.base, 0.75);
        s.shadow = 3;
        DrawText(cr, art.glyph, 2, 4, f.w - 4, glyph_h - 4, s);
    }
    cairo_restore(cr);
    if (named) {
        const double rh = shown * 0.2, ry = shown - rh - 5;
        Plate(cr, 6, ry, f.w - 12, rh, rh / 2, art.accent, Darken(art.accent, 0.5));
        TextStyle s;
        s.size = rh * 0.62;
        s.ink = Darken(art.accent, 0.85);
        DrawText(cr, art.label, 10, ry, f.w - 20, rh, s);
    }
}

// Paints a selector icon in colour or, with param 1, in grey. Both versions run through the same
// steps with the same geometry and differ only in colours and strengths, so they match in shape
// when one replaces the other.
void PaintIcon(cairo_t* cr, const Art& art, const Frame& f) {
    const bool grey = art.param == 1;
    const Colour base = grey ? Greyed(art.base) : art.base;
    const Colour accent = grey ? Greyed(art.accent) : art.accent;
    const Colour ink = grey ? Mix(Greyed(art.ink), Rgb(0x808080), 0.3) : art.ink;
    // The rim, in the game's own colour, reaches the picture's edges: icons are drawn opaque over
    // whatever lies behind them.
    SetVertical(cr, 0, f.h, Lighten(base, 0.5), Darken(base, 0.35));
    cairo_paint(cr);
    cairo_rectangle(cr, 0.75, 0.75, f.w - 1.5, f.h - 1.5);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, Darken(base, 0.6));
    cairo_stroke(cr);
    RoundRect(cr, 6, 6, f.w - 12, f.h - 12, 12);
    // The path is not part of the saved state, so the rounded rectangle built just before survives
    // this call and becomes the clip. The restore after the sparkles lifts the clip again.
    cairo_save(cr);
    cairo_clip(cr);
    RadialCell(cr, f.w, f.h, base);
    // Seeded with the label, not the path: the coloured and the grey icon of a game share their
    // label, so their sparkles fall on the same spots.
    Scatter rnd{HashText(art.label)};
    for (int i = 0; i < 14; ++i) {
        // Drawn in order: a call's arguments are evaluated in an order each compiler picks, and the
        // icon must not depend on the compiler.
        const double r = 0.8 + rnd.Next() * 1.6, y = rnd.Next() * f.h * 0.7, x = rnd.Next() * f.w;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetColour(cr, Lighten(accent, 0.7), grey ? 0.25 : 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    if (art.shape != Shape::None) {
        // The game's figure, in its own colours (ink the body, accent the trim), on a spotlight.
        Art figure = art;
        // IconArt puts the figure's colour into ink, while DrawFigure expects the body colour in
        // base, so the roles are swapped here. The figure's own ink becomes the light that shows
        // inside it.
        figure.base = ink;
        figure.accent = accent;
        figure.ink = grey ? Greyed(Rgb(0xFFE8A0)) : Rgb(0xFFE8A0);
        const double fw = f.w * 0.56, fh = f.h * 0.5;
        cairo_pattern_t* spot =
            cairo_pattern_create_radial(f.w / 2, f.h * 0.4, 2, f.w / 2, f.h * 0.4, f.w * 0.42);
        const Colour glow = Lighten(accent, 0.4);
        cairo_pattern_add_color_stop_rgba(spot, 0, glow.r / 255.0, glow.g / 255.0, glow.b / 255.0,
                                          grey ? 0.2 : 0.5);
        cairo_pattern_add_color_stop_rgba(spot, 1, glow.r / 255.0, glow.g / 255.0, glow.b / 255.0, 0);
        cairo_set_source(cr, spot);
        cairo_paint(cr);
        cairo_pattern_destroy(spot);
        FigureState st;
        st.open = 0.55;  // the door ajar, the gold inside showing
        st.lit = grey ? 0.3 : 1.0;
        DrawFigure(cr, figure, art.shape, (f.w - fw) / 2, 12, fw, fh, st);
    } else {
        TextStyle g;
        g.size = f.h * 0.5;
        g.ink = ink;
        g.ink2 = Mix(ink, accent, 0.6);
        g.outline = 2.5;
        g.outline_colour = Darken(base, 0.8);
        g.shadow = 3;
        DrawText(cr, art.glyph, 8, 8, f.w - 16, f.h * 0.62, g);
    }
    // For an icon 125 high the name plate is 30 high and runs from 86 to 116, which leaves 9 rows
    // below it.
    const double rh = f.h * 0.24, ry = f.h - rh - 9;
    Plate(cr, 9, ry, f.w - 18, rh, 8, Darken(base, 0.45), accent);
    TextStyle s;
    s.size = rh * 0.62;
    s.ink = Lighten(accent, 0.6);
    s.ink2 = accent;
    s.outline = 1.2;
    s.outline_colour = Darken(base, 0.85);
    DrawText(cr, art.label, 12, ry, f.w - 24, rh, s);
    // Comes last so that it dims everything drawn before, the name included.
    if (grey) {
        SetColour(cr, Rgb(0x000000), 0.25);
        cairo_paint(cr);
    }
}

// ---- Lines, lamps ----------------------------------------------------------------------------

struct LinePoints {
    // The points run from the picture's left edge to its right edge, in the picture's own
    // coordinates. max_y is the lowest place the trace reaches on the screen; FrameSize takes the
    // height from it.
    std::vector<std::pair<double, double>> points;
    double max_y = 0;
};

// Works out the course of one line across the five reels. The reel geometry is in screen
// coordinates, so la.x and the line's own top are subtracted to get positions in the picture.
// Raises when the entry has no line geometry or when the number has no shape or no top.
LinePoints TraceLine(const Art& art, const PaintRequest& req, double width) {
    if (!art.line || !art.line->reels)
        throw std::runtime_error("line picture without line geometry: " + std::string(req.path));
    const LineArt& la = *art.line;
    // The number comes from the path, or from param when the path holds none. It counts from 1, so
    // the check below must come before any indexing with n - 1.
    const int n = Number(req, 0, art.param);
    if (n < 1 || n > static_cast<int>(la.shapes.size()) || n > static_cast<int>(la.y.size()))
        throw std::runtime_error("line number " + std::to_string(n) +
                                 " has no shape: " + std::string(req.path));
    const Reels& reels = *la.reels;
    const int top = la.y[static_cast<size_t>(n - 1)];
    const LineShape& shape = la.shapes[static_cast<size_t>(n - 1)];
    const double row_centre = reels.y + reels.cell_h / 2.0;
    // With lamps the line keeps its lamps' height within every row it crosses; without, it runs
    // through the cells' centres. Either way it stays below the picture's top.
    double offset = 0, ends = 0;
    // The lamp list may be shorter than the list of lines; a line beyond its end is drawn as if
    // there were no lamps.
    const bool lamps = static_cast<int>(la.lamp_y.size()) >= n;
    if (lamps) {
        ends = la.lamp_y[static_cast<size_t>(n - 1)] + la.lamp_h / 2.0;
        // Shifts the whole line so that it meets the first reel at the lamp's height. With row 0
        // centred at 150, a pitch of 100 and a first cell in row 1, a lamp centred at 240 gives
        // 240 - 250 = -10, and the line runs 10 above the centre in every row.
        offset = ends - (row_centre + shape[0] * reels.pitch_y);
    }
    const double lowest_top = la.thickness + 1.0;  // the joints' dots reach 0.9 thickness up
    LinePoints out;
    for (int j = 0; j < 5; ++j) {
        const double x = reels.x + j * reels.pitch_x + reels.cell_w / 2.0 - la.x;
        double y = row_centre + shape[static_cast<size_t>(j)] * reels.pitch_y + offset - top;
        if (lamps) y = std::max(y, lowest_top);
        // An extra point before the first reel and one after the last carry the line to the
        // picture's edges, seven points in all. With lamps they sit at the lamp's height,
        // otherwise level with the nearest cell.
        if (j == 0) out.points.emplace_back(0.0, lamps ? std::max(ends - top, lowest_top) : y);
        out.points.emplace_back(x, y);
        if (j == 4) out.points.emplace_back(width, lamps ? std::max(ends - top, lowest_top) : y);
        out.max_y = std::max(out.max_y, y);
    }
    if (lamps) out.max_y = std::max(out.max_y, ends - top);
    return out;
}

// Draws the traced line as three strokes over one another, with a dot on each reel. Relies on
// TraceLine having accepted the entry: FrameSize may skip the trace for a fixed height, but the
// thickness is read here before the trace runs, so the entry must have line art.
void PaintLine(cairo_t* cr, const Art& art, const Frame& f) {
    const PaintRequest& req = *f.request;
    // An opaque line picture still gets its empty area filled with the registered key colour.
    if (!f.transparent()) {
        SetColour(cr, req.key);
        cairo_paint(cr);
    }
    const double th = art.line->thickness;
    LinePoints lp = TraceLine(art, req, f.w);
    const int n = Number(req, 0, art.param);
    const Colour colour = LineColour(n);
    cairo_new_path(cr);
    for (size_t i = 0; i < lp.points.size(); ++i) {
        auto& [x, y] = lp.points[i];
        // Keeps the stroke inside a picture whose table height is less than the trace needs. The
        // inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires: with thickness 6 and height 10 both bounds are 6 and the line runs flat.
        y = std::clamp(y, th, std::max(th, f.h - th));
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The strokes go from wide to narrow over the same path: dark edge, line colour, light core.
    // The first two preserve the path for the next; the last one clears it, so the dots start
    // afresh.
    cairo_set_line_width(cr, th + 3);
    SetColour(cr, Darken(colour, 0.6));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, th);
    SetColour(cr, colour);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, std::max(1.0, th / 3));
    SetColour(cr, Lighten(colour, 0.55));
    cairo_stroke(cr);
    // Skips the first and last points, which lie on the picture's edges and not on a reel.
    for (size_t i = 1; i + 1 < lp.points.size(); ++i) {
        cairo_arc(cr, lp.points[i].first, lp.points[i].second, th * 0.9, 0, 2 * M_PI);
        SetColour(cr, Lighten(colour, 0.3));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        SetColour(cr, Darken(colour, 0.6));
        cairo_stroke(cr);
    }
}

void PaintLamps(cairo_t* cr, const Art& art, const Frame& f) {
    const int per_side = art.param > 0 ? art.param : std::max(1, f.count / 2);
    const int n = f.index % per_side + 1;
    const bool right = f.index >= per_side;
    const Colour c = LineColour(n);
    if (!f.transparent()) {
        SetColour(cr, Darken(art.base, 0.5));
        cairo_paint(cr);
    }
    // A lamp with a pointed end towards the reels.
    const double tip = f.w * 0.22, x0 = right ? tip : 1, x1 = right ? f.w - 1 : f.w - tip;
    const double r = f.h * 0.3;
    // The outline goes once round the lamp, starting at its tip. cairo_arc adds a straight line
    // from the current point to the start of the arc, so the long edges need no line_to of their
    // own. The order of the points matters: swapping the two arcs would make the outline cross
    // itself.
    cairo_new_path(cr);
    if (right) {
        cairo_move_to(cr, 1, f.h / 2);
        cairo_line_to(cr, x0, 1);
        cairo_arc(cr, x1 - r, 1 + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x1 - r, f.h - 1 - r, r, 0, M_PI / 2);
        cairo_line_to(cr, x0, f.h - 1);
    } else {
        cairo_move_to(cr, f.w - 1, f.h / 2);
        cairo_line_to(cr, x1, f.h - 1);
        cairo_arc(cr, x0 + r, f.h - 1 - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x0 + r, 1 + r, r, M_PI, 3 * M_PI / 2);
        cairo_line_to(cr, x1, 1);
    }
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(f.w / 2, f.h * 0.4, 1, f.w / 2, f.h / 2, f.w * 0.6);
    const Colour hot = Lighten(c, 0.7), edge = Darken(c, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 0, hot.r / 255.0, hot.g / 255.0, hot.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 0.5, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, edge.r / 255.0, edge.g / 255.0, edge.b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, Darken(c, 0.65));
    cairo_stroke(cr);
    TextStyle s;
    s.size = f.h * 0.62;
    s.ink = Rgb(0xFFFFFF);
    s.outline = 1.6;
    s.outline_colour = Darken(c, 0.7);
    const std::string label = std::to_string(n);
    // The number is centred on the body between x0 and x1, so the pointed end does not pull it off
    // centre.
    DrawText(cr, label, x0 + 1, 0, x1 - x0 - 2, f.h, s);
}

// ---- Figures ---------------------------------------------------------------------------------

void PaintFigure(cairo_t* cr, const Art& art, const Frame& whole) {
    // Uses the whole frame, before the shift below, so the backdrop also covers the rows above the
    // figure.
    if (!whole.transparent()) Backdrop(cr, art, whole);
    // param > 0: the figure stands in the frame's lower part, param rows below the frame's top, so
    // what the program draws under the frame's upper part stays in view.
    // Game 5's figures fill their whole picture and give param a meaning of their own.
    const bool own_picture = art.shape == Shape::FendorMan || art.shape == Shape::Cat ||
                             art.shape == Shape::SuperKey || art.shape == Shape::Gauge ||
                             art.shape == Shape::BarnDoors;
    // A frame 100 high with param 30 gives the figure the lower 70 rows. The cap at 80 percent
    // always leaves it a fifth of the height, so param 95 puts the top at 80.
    const double top =
        art.param > 0 && !own_picture ? std::min(static_cast<double>(art.param), whole.h * 0.8) : 0.0;
    // The copy is shortened and the origin moved down by the same amount, so everything after this
    // works as if the lower part were the whole frame.
    Frame f = whole;
    f.h -= top;
    cairo_save(cr);
    cairo_translate(cr, 0, top);
    FigureState st = FigureStateOf(art.motion, f);
    // Must stay before the second cairo_save: one save is open here, and one restore closes it. An
    // explosion also gets no caption.
    if (art.motion == Motion::Explode) {
        DrawExplosion(cr, art, f.w, f.h, f.t());
        cairo_restore(cr);
        return;
    }
    // This second save encloses the motion alone, so the caption further down does not turn, shake
    // or grow with the figure.
    cairo_save(cr);
    // The glass's parts fill their picture edge to edge so they join, and the glass and the ice
    // move their own parts instead of moving as a whole.
    const bool whole_picture = art.shape == Shape::Glass || art.shape == Shape::HandGlass ||
                               art.shape == Shape::SuitCan || art.shape == Shape::DrovanHair ||
                               art.shape == Shape::Tabbun || own_picture ||
                               art.shape == Shape::DrovanEyes || art.shape == Shape::DrovanMouth ||
                               art.shape == Shape::Cork || art.shape == Shape::Steam ||
                               art.shape == Shape::Swimmer || art.shape == Shape::Climber ||
                               art.shape == Shape::PipCard || art.shape == Shape::CardCorner ||
                               art.shape == Shape::CardTurn;
    if (whole_picture) {
        DrawFigure(cr, art, art.shape, 0, 0, f.w, f.h, st);
    } else {
        if (art.shape != Shape::Ice) ApplyMotion(cr, art.motion, f, f.w / 2, f.h / 2);
        // Bounce lifts the drawing by up to 15 percent of the height, so its box starts lower: in
        // a frame 100 high it spans 14 to 96 at rest and rises into the space above.
        const double m = art.motion == Motion::Bounce ? 0.14 : 0.04;
        DrawFigure(cr, art, art.shape == Shape::None ? Shape::Glyph : art.shape, f.w * 0.04, f.h * m,
                   f.w * 0.92, f.h * (1 - m - 0.04), st);
    }
    cairo_restore(cr);
    if (!art.label.empty() && art.shape != Shape::Bubble && art.shape != Shape::Can && art.shape != Shape::Words &&
        art.shape != Shape::Flag &&
        art.shape != Shape::SuitCan && art.shape != Shape::Bar && art.shape != Shape::CardCorner) {
        TextStyle s;
        s.size = f.h * 0.14;
        s.ink = art.ink;
        s.outline = 1.5;
        s.outline_colour = Darken(art.base, 0.8);
        DrawText(cr, art.label, 2, f.h * 0.82, f.w - 4, f.h * 0.17, s);
    }
    cairo_restore(cr);
}

using Painter = void (*)(cairo_t*, const Art&, const Frame&);

// Returns null for a sound, which has nothing to paint. PaintPicture turns that into an error with
// the picture's path, both for the entry itself and for a single frame's look.
Painter PainterFor(Kind kind) {
    switch (kind) {
        case Kind::Background:
            return PaintBackground;
        case Kind::Panel:
            return PaintPanel;
        case Kind::Digits:
            return PaintDigits;
        case Kind::Symbol:
            return PaintSymbol;
        case Kind::Card:
            return PaintCard;
        case Kind::CardBack:
            return PaintCardBack;
        case Kind::Line:
            return PaintLine;
        case Kind::Lamps:
            return PaintLamps;
        case Kind::Help:
            return PaintHelp;
        case Kind::Icon:
            return PaintIcon;
        case Kind::Frame:
            return PaintFrame;
        case Kind::Figure:
            return PaintFigure;
        case Kind::Sound:
            break;
    }
    return nullptr;
}

}  // namespace

Colour LineColour(int n) {
    constexpr int count = static_cast<int>(sizeof(kLinePalette) / sizeof(kLinePalette[0]));
    return kLinePalette[((n - 1) % count + count) % count];
}

// Gives the size of one frame, not of the strip. Only a line picture may leave its height open,
// and it then depends on the line's number, so two pictures of the same entry can differ in
// height. Raises if either side is still not positive.
void FrameSize(const Art& art, const PaintRequest& request, int& width, int& height) {
    width = art.width;
    height = art.height;
    if (art.kind == Kind::Line && height <= 0 && art.line) {
        const LinePoints lp = TraceLine(art, request, width);
        // Tall enough for the trace, and never less than a band of twice the line's width (a line
        // whose cells lie above its picture's top is drawn along the top edge).
        const double th = art.line->thickness;
        // With thickness 6, a trace down to 100 gives 100 + 6 + 3 = 109 rows, and a trace that
        // stays at the top gives the minimum of 18.
        height = static_cast<int>(std::ceil(std::max(lp.max_y + th + 3, 2 * th + 6)));
    }
    if (width <= 0 || height <= 0)
        throw std::runtime_error("no size for picture " + std::string(request.path) + " in its art table");
}

// Paints all frames onto one surface and converts it at the end. Raises std::runtime_error for a
// sound entry, a depth other than 24 or 32, a missing size, an underlying picture that cannot be
// had, or a cairo error.
Image PaintPicture(const Art& art, const PaintRequest& request) {
    const Painter painter = PainterFor(art.kind);
    if (!painter)
        throw std::runtime_error(std::string(request.path) + " is a sound in the art table, not a picture");
    if (art.depth != 24 && art.depth != 32)
        throw std::runtime_error(std::string(request.path) + ": depth must be 24 or 32");
    int w = 0, h = 0;
    FrameSize(art, request, w, h);
    const int frames = std::max(request.frames, 1);
    SurfacePtr surface = MakeSurface(w, h * frames);
    ContextPtr cr = MakeContext(surface.get());
    // An opaque picture over another shows that one's part behind its drawing; its painter then
    // paints as for a transparent picture, onto that part.
    SurfacePtr under;
    // Only the painters see this copy, marked transparent so that they leave out their own ground.
    // The conversion at the end uses the original request, so the result is still an opaque
    // picture.
    PaintRequest bare = request;
    if (art.over && !request.transparent) {
        if (!request.picture)
            throw std::runtime_error(std::string(request.path) + " stands over a picture it cannot paint");
        under = ToSurface(request.picture(std::string(art.over->path), false));
        bare.transparent = true;
    }
    for (int i = 0; i < frames; ++i) {
        cairo_save(cr.get());
        cairo_translate(cr.get(), 0, static_cast<double>(i) * h);
        // Clips to this frame in the strip. Many painters fill with cairo_paint or draw past their
        // edges, and without the clip they would run over the neighbouring frames.
        cairo_rectangle(cr.get(), 0, 0, w, h);
        cairo_clip(cr.get());
        Frame f{static_cast<double>(w), static_cast<double>(h), i, frames, under ? &bare : &request};
        if (under) {
            // over holds this picture's position on the other one, so that one is moved left and
            // up by as much to bring the right part into view. It is painted afresh for every
            // frame.
            cairo_set_source_surface(cr.get(), under.get(), -art.over->x, -art.over->y);
            cairo_paint(cr.get());
        }
        // A look replaces the painter, colours and texts of one frame, while the size stays that
        // of the main entry. Frames past the end of the looks use the main entry.
        if (art.looks && i < art.looks_count) {
            const Art& look = art.looks[i];
            const Painter own = PainterFor(look.kind);
            if (!own)
                throw std::runtime_error(std::string(request.path) + ": a frame's look is not a picture");
            own(cr.get(), look, f);
        } else {
            painter(cr.get(), art, f);
        }
        cairo_restore(cr.get());
    }
    // A cairo context keeps its first error and ignores the calls after it, so one check here
    // covers all the frames.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string(request.path) + ": " +
                                 cairo_status_to_string(cairo_status(cr.get())));
    return ToImage(surface.get(), request.transparent, request.key);
}

}  // namespace artgen

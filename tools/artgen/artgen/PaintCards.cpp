// Playing cards: faces with corners, pip layouts and court cards, the joker, and the back.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "artgen/PaintParts.h"

namespace artgen::parts {

// Draws one playing card or card back, taking from the frame its size, transparency and request.
// PaintCard lays down the blank card first, then takes one of four routes: joker, court card, ace
// or number pips. Suit and rank are settled once, as table indexes, and the later steps rely on
// their having been clamped. PaintCardBack builds its own layers and shares only the card's outer
// shape.
static constexpr const char* kSuitGlyph[] = {"\u2660", "\u2665", "\u2666",
                                             "\u2663"};  // spades hearts diamonds clubs
// Index 0 is the two, so up to index 8 the index plus 2 is the number of pips; 9 to 11 are the
// court cards and 12 the ace.
static constexpr const char* kRankText[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
static constexpr const char* kFaceGlyph[] = {"\u265E", "\u265B", "\u265A"};  // knight, queen, king

static Colour SuitColour(int suit) { return suit == 1 || suit == 2 ? Rgb(0xD01818) : Rgb(0x141414); }

// Without transparency the base colour fills the whole frame and shows outside the rounded
// corners; with it, those pixels stay as they were. The 1 pixel inset leaves room for the outer
// half of the 1.5 pixel outline.
static void CardBody(cairo_t* cr, const Art& art, const Frame& f) {
    if (!f.transparent()) {
        SetColour(cr, art.base);
        cairo_paint(cr);
    }
    const double r = f.w * 0.09;
    RoundRect(cr, 1, 1, f.w - 2, f.h - 2, r);
    SetVertical(cr, 0, f.h, Rgb(0xFFFFFF), Rgb(0xECE6D8));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, Rgb(0x707070));
    cairo_stroke(cr);
}

// Centres the glyph on (cx, cy) through a text box 2 sizes wide and 1.2 high. The suit indexes the
// glyph table unchecked, so it must already be 0 to 3.
static void Pip(cairo_t* cr, double cx, double cy, double size, int suit) {
    TextStyle s;
    s.size = size;
    s.ink = SuitColour(suit);
    s.ink2 = Lighten(SuitColour(suit), 0.15);
    DrawText(cr, kSuitGlyph[suit], cx - size, cy - size * 0.6, size * 2, size * 1.2, s);
}

void PaintCard(cairo_t* cr, const Art& art, const Frame& f) {
    const PaintRequest& req = *f.request;
    // Decided before suit and rank are read, so param 15 means a joker whatever numbers the path
    // holds.
    const bool joker = art.param == 15 || req.path.find("Joker") != std::string_view::npos;
    CardBody(cr, art, f);
    if (joker) {
        RoundRect(cr, f.w * 0.1, f.h * 0.08, f.w * 0.8, f.h * 0.84, f.w * 0.06);
        SetLinear3(cr, 0, 0, f.w, f.h, Rgb(0x8C1ABF), Rgb(0xF24059), 0.5, Rgb(0xFFBF1A));
        cairo_fill(cr);
        TextStyle star;
        star.size = f.h * 0.45;
        star.ink = Rgb(0xFFF6A0);
        star.ink2 = Rgb(0xFFB000);
        star.outline = 2;
        star.outline_colour = Rgb(0x501040);
        DrawText(cr, "\u2605", 0, f.h * 0.12, f.w, f.h * 0.5, star);
        TextStyle word;
        word.size = f.h * 0.16;
        word.ink = Rgb(0xFFFFFF);
        word.outline = 1.5;
        word.outline_colour = Rgb(0x400830);
        DrawText(cr, "JOKER", f.w * 0.1, f.h * 0.64, f.w * 0.8, f.h * 0.2, word);
        return;
    }
    // Param packs suit times 100 plus rank: 211 gives suit 2 and rank 11, the king of diamonds.
    // The clamps keep both inside the tables.
    const int suit = std::clamp(Number(req, 0, art.param / 100), 0, 3);
    const int rank = std::clamp(Number(req, 1, art.param % 100), 0, 12);
    const Colour ink = SuitColour(suit);
    // Corners: rank over suit, top-left and (turned) bottom-right.
    for (int corner = 0; corner < 2; ++corner) {
        cairo_save(cr);
        // Moving the origin to the far corner and turning half a circle maps (x, y) to (w - x, h -
        // y), so the same drawing code serves both corners.
        if (corner == 1) {
            cairo_translate(cr, f.w, f.h);
            cairo_rotate(cr, M_PI);
        }
        TextStyle s;
        s.size = f.h * 0.15;
        s.ink = ink;
        DrawText(cr, kRankText[rank], 2, 3, f.w * 0.26, f.h * 0.15, s);
        Pip(cr, 2 + f.w * 0.13, 5 + f.h * 0.22, f.h * 0.1, suit);
        cairo_restore(cr);
    }
    const double l = f.w * 0.36, m = f.w * 0.5, r = f.w * 0.64;
    const double top = f.h * 0.2, bottom = f.h * 0.8, mid = f.h * 0.5;
    const double pip = f.h * 0.14;
    if (rank >= 9 && rank <= 11) {  // faces
        RoundRect(cr, f.w * 0.24, f.h * 0.14, f.w * 0.52, f.h * 0.72, 4);
        SetVertical(cr, f.h * 0.14, f.h * 0.86, Lighten(art.accent, 0.55), Lighten(art.accent, 0.15));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        SetColour(cr, ink);
        cairo_stroke(cr);
        TextStyle s;
        s.size = f.h * 0.42;
        s.ink = ink;
        s.ink2 = Lighten(ink, 0.3);
        DrawText(cr, kFaceGlyph[rank - 9], f.w * 0.24, f.h * 0.16, f.w * 0.52, f.h * 0.5, s);
        Pip(cr, m, f.h * 0.74, pip * 0.9, suit);
        return;
    }
    if (rank == 12) {  // ace
        Pip(cr, m, mid, f.h * 0.32, suit);
        return;
    }
    const int n = rank + 2;
    struct P {
        double x, y;
    };
    std::vector<P> pips;
    // The inner two of four rows, for nine and ten: in a frame 100 high the rows fall at 20, 40,
    // 60 and 80.
    const double q1 = top + (bottom - top) / 3, q2 = top + 2 * (bottom - top) / 3;
    switch (n) {
        case 2:
            pips = {{m, top}, {m, bottom}};
            break;
        case 3:
            pips = {{m, top}, {m, mid}, {m, bottom}};
            break;
        case 4:
            pips = {{l, top}, {r, top}, {l, bottom}, {r, bottom}};
            break;
        case 5:
            pips = {{l, top}, {r, top}, {m, mid}, {l, bottom}, {r, bottom}};
            break;
        case 6:
            pips = {{l, top}, {r, top}, {l, mid}, {r, mid}, {l, bottom}, {r, bottom}};
            break;
        case 7:
            pips = {{l, top}, {r, top}, {m, (top + mid) / 2}, {l, mid}, {r, mid}, {l, bottom}, {r, bottom}};
            break;
        case 8:
            pips = {{l, top},    {r, top},   {m, (top + mid) / 2},
                    {l, mid},    {r, mid},   {m, (mid + bottom) / 2},
                    {l, bottom}, {r, bottom}};
            break;
        case 9:
            pips = {{l, top}, {r, top}, {l, q1},     {r, q1},    {m, mid},
                    {l, q2},  {r, q2},  {l, bottom}, {r, bottom}};
            break;
        // Only ranks 0 to 8 get this far, so this case is the ten.
        default:
            pips = {{l, top}, {r, top}, {m, (top + q1) / 2},    {l, q1},     {r, q1},
                    {l, q2},  {r, q2},  {m, (q2 + bottom) / 2}, {l, bottom}, {r, bottom}};
            break;
    }
    for (const P& p : pips) Pip(cr, p.x, p.y, pip, suit);
}

void PaintCardBack(cairo_t* cr, const Art& art, const Frame& f) {
    if (!f.transparent()) {
        SetColour(cr, Darken(art.base, 0.6));
        cairo_paint(cr);
    }
    const double r = f.w * 0.09;
    RoundRect(cr, 1, 1, f.w - 2, f.h - 2, r);
    SetColour(cr, Rgb(0xF4F0E6));
    cairo_fill(cr);
    RoundRect(cr, 5, 5, f.w - 10, f.h - 10, r * 0.7);
    cairo_save(cr);
    // Keeps the path for the fill below and confines the hatching to the inner panel; the restore
    // lifts the clip before the medallion is drawn.
    cairo_clip_preserve(cr);
    SetVertical(cr, 0, f.h, Lighten(art.base, 0.15), Darken(art.base, 0.3));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, art.accent, 0.45);
    // Starts one height left of the frame so the slanting lines also cover the lower left. Both
    // directions go into one path stroked once, so the translucent colour does not build up where
    // lines cross.
    for (double d = -f.h; d < f.w + f.h; d += 9) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + f.h, f.h);
        cairo_move_to(cr, d + f.h, 0);
        cairo_line_to(cr, d, f.h);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_arc(cr, f.w / 2, f.h / 2, f.w * 0.22, 0, 2 * M_PI);
    SetColour(cr, Darken(art.base, 0.35));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    SetColour(cr, art.accent);
    cairo_stroke(cr);
    TextStyle s;
    s.size = f.w * 0.3;
    s.ink = Lighten(art.accent, 0.4);
    s.ink2 = art.accent;
    DrawText(cr, art.glyph.empty() ? "\u2605" : art.glyph, 0, f.h / 2 - f.w * 0.2, f.w, f.w * 0.4, s);
}

}  // namespace artgen::parts

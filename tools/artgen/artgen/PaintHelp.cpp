// Help pages drawn from the game's tables: pay table with the symbols' pictures, line diagrams,
// rules and the page footer.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "artgen/PaintParts.h"

namespace artgen::parts {

// Lays out a help page from top to bottom with a running y: title plate, pay rows, line diagrams,
// placed pictures, then rules. Each section is drawn only if the page has data for it, and moves y
// down for the next, so their order matters; the footer sits at a fixed height. Pictures of other
// assets come through the request's callback, and without one they are left out. LineDiagram draws
// a single line on a grid of five columns and three rows, so its shape values must be 0 to 2.
static void LineDiagram(cairo_t* cr, double x, double y, double w, double h, const LineShape& shape,
                        int number) {
    RoundRect(cr, x, y, w, h, 4);
    SetColour(cr, Rgb(0x000000), 0.35);
    cairo_fill(cr);
    // Leaves 4 pixels at the sides and bottom and 16 at the top for the number: a box of 108 by 80
    // gives cells of 20 by 20.
    const double cw = (w - 8) / 5, ch = (h - 20) / 3;
    for (int j = 0; j < 5; ++j)
        for (int r = 0; r < 3; ++r) {
            cairo_rectangle(cr, x + 4 + j * cw + 1, y + 16 + r * ch + 1, cw - 2, ch - 2);
            SetColour(cr, Rgb(0x505868));
            cairo_fill(cr);
        }
    const Colour c = LineColour(number);
    for (int j = 0; j < 5; ++j) {
        cairo_rectangle(cr, x + 4 + j * cw + 1, y + 16 + shape[static_cast<size_t>(j)] * ch + 1, cw - 2,
                        ch - 2);
        SetColour(cr, c, 0.45);
        cairo_fill(cr);
    }
    // The line through its cells, drawn once they are all filled (a fill would end the path).
    for (int j = 0; j < 5; ++j) {
        const double px = x + 4 + j * cw + cw / 2, py = y + 16 + shape[static_cast<size_t>(j)] * ch + ch / 2;
        if (j == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, Lighten(c, 0.2));
    cairo_stroke(cr);
    TextStyle s;
    s.size = 12;
    s.ink = Lighten(c, 0.4);
    DrawText(cr, std::to_string(number), x, y + 1, w, 14, s);
}

// A null help page is allowed: the title then comes from the art's label, and only the frame,
// plate and short footer are drawn.
void PaintHelp(cairo_t* cr, const Art& art, const Frame& f) {
    SetVertical(cr, 0, f.h, Lighten(art.base, 0.1), Darken(art.base, 0.55));
    cairo_paint(cr);
    cairo_rectangle(cr, 3, 3, f.w - 6, f.h - 6);
    cairo_set_line_width(cr, 4);
    SetColour(cr, art.accent);
    cairo_stroke(cr);
    const HelpPage* page = art.help;
    const PaintRequest& req = *f.request;
    const std::string_view title = page ? page->title : art.label;
    Plate(cr, 20, 12, f.w - 40, 48, 14, Darken(art.base, 0.3), art.accent);
    TextStyle ts;
    ts.size = 30;
    ts.ink = Lighten(art.accent, 0.55);
    ts.ink2 = art.accent;
    ts.outline = 2;
    ts.outline_colour = Darken(art.base, 0.8);
    DrawText(cr, title, 30, 12, f.w - 60, 48, ts);
    double y = 72;
    // Content must end here, 6 pixels above the footer text.
    const double bottom = f.h - 40;
    if (page && !page->pays.empty()) {
        // One row per symbol, in the order the pay table first names it.
        std::vector<int> symbols;
        for (const PayEntry& e : page->pays)
            if (std::find(symbols.begin(), symbols.end(), e.Symbol) == symbols.end())
                symbols.push_back(e.Symbol);
        const int columns = symbols.size() > 5 ? 2 : 1;
        // Rounds up so the left column takes the odd one: 7 symbols in 2 columns give 4 and 3.
        const int per_column = static_cast<int>((symbols.size() + columns - 1) / columns);
        const double col_w = (f.w - 60) / columns;
        // Rows shrink to fit but never grow past the cap, and 60 pixels are held back when rules
        // follow. With a frame 480 high, rules and 5 pictured symbols, (440 - 72 - 60) / 5 gives
        // 61.6, just under the cap of 62.
        const double row_h =
            std::min(page->symbol_pictures.empty() ? 44.0 : 62.0,
                     (bottom - y - (page->rules.empty() ? 0 : 60)) / std::max(per_column, 1));
        for (size_t i = 0; i < symbols.size(); ++i) {
            const int s = symbols[i];
            // Fills down the first column before starting the second: with 4 per column, symbol 4
            // goes to column 1, row 0.
            const int column = static_cast<int>(i) / per_column, row = static_cast<int>(i) % per_column;
            const double cx = 30 + column * col_w;
            const double cy = y + row * row_h;
            RoundRect(cr, cx, cy + 2, col_w - 10, row_h - 4, 6);
            SetColour(cr, Rgb(0x000000), 0.3);
            cairo_fill(cr);
            double text_x = cx + 8;
            if (!page->symbol_pictures.empty() && req.picture) {
                std::string path(page->symbol_pictures);
                // The pattern must contain "{}"; otherwise find returns npos and replace throws
                // std::out_of_range.
                path.replace(path.find("{}"), 2, std::to_string(s));
                const Image thumb = req.picture(path, false);
                SurfacePtr ts = ToSurface(thumb);
                const double scale = (row_h - 6) / thumb.height;
                cairo_save(cr);
                // Translating before scaling keeps the offset in page pixels. The scale comes from
                // the height alone, so the width keeps its proportion and pushes the text to the
                // right.
                cairo_translate(cr, cx + 4, cy + 3);
                cairo_scale(cr, scale, scale);
                cairo_set_source_surface(cr, ts.get(), 0, 0);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
                cairo_paint(cr);
                cairo_restore(cr);
                text_x += thumb.width * scale + 2;
            }
            // A symbol number beyond the name list falls back to "Symbol n"; a negative one does
            // too, since the cast makes it huge.
            const std::string name = static_cast<size_t>(s) < page->symbol_names.size()
                                         ? std::string(page->symbol_names[static_cast<size_t>(s)])
                                         : "Symbol " + std::to_string(s);
            std::string pays;
            for (const PayEntry& e : page->pays)
                if (e.Symbol == s) {
                    if (!pays.empty()) pays += "    ";
                    pays += std::to_string(e.Count) + "\u00D7  " + std::to_string(e.Multiplier);
                }
            // The name over its pays, both at one size on every row so the table reads evenly.
            const double text_w = cx + col_w - 18 - text_x;
            TextStyle ns;
            ns.size = row_h * 0.3;
            ns.ink = Lighten(art.accent, 0.4);
            ns.align = Align::Left;
            DrawText(cr, name, text_x, cy + row_h * 0.08, text_w, row_h * 0.4, ns);
            TextStyle ps;
            ps.size = row_h * 0.28;
            ps.bold = false;
            ps.ink = art.ink;
            ps.align = Align::Left;
            DrawText(cr, pays, text_x, cy + row_h * 0.48, text_w, row_h * 0.42, ps);
        }
        // Uses the full column height, even when the second column is shorter.
        y += per_column * row_h + 8;
    }
    if (page && !page->lines.empty()) {
        const int count = static_cast<int>(page->lines.size());
        const int per_row = count > 10 ? 7 : 5;
        // Takes the gaps out before dividing: a frame 640 wide with 5 per row gives (640 - 60 -
        // 40) / 5 = 108.
        const double dw = (f.w - 60 - (per_row - 1) * 10) / per_row;
        const double dh = std::min(dw * 0.7, 84.0);
        for (int i = 0; i < count; ++i) {
            const int column = i % per_row, row = i / per_row;
            const double dx = 30 + column * (dw + 10), dy = y + row * (dh + 8);
            // Later diagrams are on the same row or lower, so the first that does not fit ends the
            // loop.
            if (dy + dh > bottom) break;
            // Numbering continues from first_line, so a later page keeps the right line numbers
            // and colours.
            LineDiagram(cr, dx, dy, dw, dh, page->lines[static_cast<size_t>(i)], page->first_line + i);
        }
        const int rows = (count + per_row - 1) / per_row;
        y += rows * (dh + 8);
    }
    if (page && !page->pictures.empty() && req.picture) {
        // Placements use page coordinates, not y. Starting from y keeps a picture placed higher up
        // from pulling the rules back over earlier sections.
        double lowest = y;
        for (const Placement& p : page->pictures) {
            const Image image = req.picture(std::string(p.path), true);
            // Unlike the opaque thumbnails, these were painted with the key colour outside the
            // drawing, so the key is passed on here.
            SurfacePtr ps = ToSurface(image, true, ToPixel(kKeyColour));
            cairo_set_source_surface(cr, ps.get(), p.x, p.y);
            cairo_paint(cr);
            lowest = std::max(lowest, static_cast<double>(p.y + image.height));
        }
        y = lowest + 10;
    }
    if (page && !page->rules.empty()) {
        // Fixed before the loop moves y. With 240 pixels left, 4 rules get 60 each; 12 would get
        // 20, so the minimum of 30 applies and only 8 fit.
        const double each = std::max(30.0, (bottom - y) / static_cast<double>(page->rules.size()));
        for (const std::string_view rule : page->rules) {
            // A rule needs at least 20 pixels; with less left, it and those after it are dropped.
            if (y + 20 > bottom) break;
            TextStyle rs;
            rs.size = 17;
            rs.bold = false;
            rs.ink = art.ink;
            rs.wrap = true;
            rs.align = Align::Left;
            const std::string text = "\u2022 " + std::string(rule);
            DrawText(cr, text, 34, y, f.w - 68, std::min(each, bottom - y), rs);
            y += std::min(each, bottom - y);
        }
    }
    TextStyle fs;
    fs.size = 14;
    fs.ink = Lighten(art.accent, 0.3);
    const std::string footer = page ? "\u25C0 1     PAGE " + std::to_string(page->page) + " OF " +
                                          std::to_string(page->pages) +
                                          "     5 \u25B6          \u25BC BACK TO GAME"
                                    : "\u25BC BACK TO GAME";
    DrawText(cr, footer, 20, f.h - 34, f.w - 40, 24, fs);
}

}  // namespace artgen::parts

// Vector drawings of the objects and characters the bonus games and main screens show: safes,
// doors, chests, characters, stars, coins and the like, each able to take the state a frame of
// its animation asks for (how far open, eyes closed, how brightly lit).
#pragma once

#include <cairo.h>

#include "art/ArtTable.h"

namespace artgen {

struct FigureState {
    double open = 0;   // 0 closed .. 1 fully open (doors, lids, safes, mouths)
    double blink = 0;  // 0 eyes open .. 1 closed
    double lit = 1;    // brightness of lights, glows and sparks
    double t = 1;      // progress over the strip, 0 .. 1
    double cycle = 0;  // cyclic phase of the frame
    double spin = 0;   // how far a spinning figure has turned, radians (for figures that turn a part)
    int frame = 0, frames = 1;
    int number = -1;   // the first number the picture's path pattern matched (which of a set), or -1
};

// Draws shape into the box (x, y, w, h) with the art's colours: base (body), accent (trim, gold,
// glow), ink (light parts: skin, inside light, glyph).
void DrawFigure(cairo_t* cr, const Art& art, Shape shape, double x, double y, double w, double h,
                const FigureState& st);

// A burst at progress t (0 spark .. 1 scattered and fading) filling w x h.
void DrawExplosion(cairo_t* cr, const Art& art, double w, double h, double t);

}  // namespace artgen

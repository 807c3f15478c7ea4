// The figures' drawing helpers and the shapes drawn in units of their own (internal to the
// painters). Each draws into the box (x, y, w, h) with the art's colours.
#pragma once

#include <cairo.h>

#include "art/ArtTable.h"
#include "artgen/Figures.h"

namespace artgen::figures {

// A radial gradient from in (at the upper left) to out, set as the source.
void Radial(cairo_t* cr, double cx, double cy, double r, Colour in, Colour out);
// A soft round glow of colour c, filled at once.
void Glow(cairo_t* cr, double cx, double cy, double r, Colour c, double alpha);
// Strokes the current path.
void Outline(cairo_t* cr, Colour c, double width);
// Fills the current path with c and strokes it with line.
void Fill(cairo_t* cr, Colour c, Colour line, double width = 1.4);
// An ellipse path (a sub-path of its own) centred at (cx, cy) with radii rx, ry, turned by turn.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double turn = 0);
// A star path of points points.
void StarPath(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points, double turn);
// A white highlight ellipse.
void Shine(cairo_t* cr, double cx, double cy, double rx, double ry);
// A shiny round ball (fruit, jewel).
void Fruit(cairo_t* cr, double cx, double cy, double r, Colour c);
void DrawMan(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);

void DrawGold(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawGoblet(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawBook(cairo_t* cr, const Art& art, double x, double y, double w, double h);
void DrawDynamite(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawExtinguisher(cairo_t* cr, const Art& art, double x, double y, double w, double h);
void DrawConsole(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawDesk(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawCamera(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);

// A strawberry filling the box, with a face (blink 0 open .. 1 closed) when face; lit below 1 dims it.
void DrawStrawberry(cairo_t* cr, double x, double y, double w, double h, bool face, double blink, double lit);
void DrawGlass(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawHandGlass(cairo_t* cr, const Art& art, double x, double y, double w, double h,
                   const FigureState& st);
void DrawHand(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawIce(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawGull(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawFin(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawDolphin(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawShark(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawSea(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawSwimmer(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawHam(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawSky(cairo_t* cr, const Art& art, double x, double y, double w, double h);

void DrawRock(cairo_t* cr, const Art& art, double x, double y, double w, double h);
void DrawRope(cairo_t* cr, const Art& art, double x, double y, double w, double h);
void DrawCap(cairo_t* cr, const Art& art, double x, double y, double w, double h);
void DrawCave(cairo_t* cr, const Art& art, double x, double y, double w, double h, bool shut, int variant);
void DrawCaveEyes(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawCaveHand(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawClimber(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawFlag(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawPeaks(cairo_t* cr, const Art& art, double x, double y, double w, double h);
void DrawSummit(cairo_t* cr, const Art& art, double x, double y, double w, double h);

void DrawRoastChicken(cairo_t* cr, const Art& art, double x, double y, double w, double h,
                      const FigureState& st);
void DrawSuitCan(cairo_t* cr, const Art& art, double x, double y, double w, double h);
void DrawDrovanHead(cairo_t* cr, const Art& art, double x, double y, double w, double h);
void DrawDrovanHair(cairo_t* cr, const Art& art);
void DrawDrovanEyes(cairo_t* cr, const Art& art, const FigureState& st);
void DrawDrovanMouth(cairo_t* cr, const Art& art, const FigureState& st);
void DrawCork(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
void DrawCloche(cairo_t* cr, const Art& art, double x, double y, double w, double h);
void DrawWords(cairo_t* cr, const Art& art, double x, double y, double w, double h);
void DrawSteam(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);

// Game 3's monkey and his world (FigureTabbun.cpp).
void DrawTabbun(cairo_t* cr, const Art& art, double x, double y, double w, double h, const FigureState& st);
// Game 5's: the man's pieces and the cat fill their whole picture; the rest draw into their box.
void DrawFendorMan(cairo_t* cr, const Art& art, double w, double h, const FigureState& st);
void DrawCat(cairo_t* cr, const Art& art, double w, double h, const FigureState& st);
void DrawCar(cairo_t* cr, const Art& art, double x, double y, double w, double h);
void DrawSuperKey(cairo_t* cr, const Art& art, double w, double h, const FigureState& st);
void DrawGauge(cairo_t* cr, const Art& art, double w, double h, const FigureState& st);
void DrawPorch(cairo_t* cr, const Art& art, double x, double y, double w, double h);
void DrawBarnDoors(cairo_t* cr, const Art& art, double w, double h, const FigureState& st);

// Game 7's figures (FigureYaskul.cpp), one entry for all of them.
void DrawNorth(cairo_t* cr, const Art& art, Shape shape, double x, double y, double w, double h,
               const FigureState& st);

}  // namespace artgen::figures

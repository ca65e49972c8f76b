// The drawn UI pieces: stars, the slot tray and its cells, as colour-per-point shapes for
// Paint (Paint.h). Colours follow the game's look (stars #FFC83D with a #E09A00 edge).
#pragma once

#include "tools/artkit/Image.h"

namespace uiart {

struct StarColours {
  artkit::Rgba face, edge, shine;
};

// A five-pointed star filling a size x size picture, with an edge `edge` px wide and a
// lighter upper half for a bit of volume.
artkit::Image DrawStar(int size, double edge, const StarColours& colours);

// True when (x, y) lies in the rounded rectangle.
bool InRoundRect(double x, double y, double left, double top, double w, double h, double radius);

// The tray behind the slots: a rounded panel with a darker bottom edge showing below it.
artkit::Image DrawTray(int width, int height, int radius, int bottomEdge, artkit::Rgba face,
                       artkit::Rgba edge);

// One slot: a recessed rounded cell, darker along its top inside edge.
artkit::Image DrawCell(int width, int height, int inset, int radius, artkit::Rgba face,
                       artkit::Rgba shade);

}  // namespace uiart

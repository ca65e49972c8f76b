/*
 * Draws most widgets by fixing the geometry in pixels first, then giving Paint a function that
 * returns the colour at a point. Those functions test their layers from the top one down and
 * return at the first match, so the order of the tests is the stacking order. A signed distance of
 * zero or less counts as inside. The panel shadow and the flat fill do not go through Paint.
 */
#include "tools/uiart/Widgets.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "tools/uiart/Geometry.h"
#include "tools/uiart/Paint.h"

namespace uiart {

using artkit::FromHex;
using artkit::Image;
using artkit::Rgba;

namespace {

const Rgba kWhite = FromHex(0xFFFFFF);

Rgba Mix(Rgba a, Rgba b, double t) {
  auto m = [t](std::uint8_t x, std::uint8_t y) { return artkit::ToByte(x + (y - x) * t); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// An S-curve from 0 at e0 to 1 at e1, level at both ends so a fade shows no line where it starts
// or stops; e0 and e1 must differ.
double Smooth(double e0, double e1, double x) {
  const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace

Image DrawPanel(int width, int height, int radius) {
  Image out(width, height);
  Paint(out, [&](double x, double y) -> std::optional<Rgba> {
    if (RoundRectSigned({x, y}, 0, 0, width, height, radius) > 0) return std::nullopt;
    return kWhite;
  });
  return out;
}

Image DrawPanelShadow(int width, int height, int radius, int margin, int offset, double alpha) {
  const int w = width + 2 * margin, h = height + 2 * margin;
  Image out(w, h);
  // Written straight (no supersampling): the shadow is smooth everywhere.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Subtracting offset from y moves the shadow down, which leaves margin - offset px below it.
      // The fade has to reach zero there, or the picture's bottom would cut it off: margin 24 and
      // offset 10 fade from d = -8.4 to 14.
      const double d =
          RoundRectSigned({x + 0.5, y + 0.5 - offset}, margin, margin, width, height, radius);
      // Full strength a little inside the panel's outline, nothing at the margin's end.
      const double a = alpha * (1 - Smooth(-margin * 0.35, margin - offset, d));
      out.At(x, y) = {0, 0, 0, artkit::ToByte(a * 255)};
    }
  return out;
}

Image DrawButton(int width, int height, int radius, int edge, Rgba face, Rgba edgeColour) {
  Image out(width, height);
  const double faceH = height - edge;
  const Rgba shine = Mix(face, kWhite, 0.22);
  Paint(out, [&](double x, double y) -> std::optional<Rgba> {
    // The edge is a second copy of the face shape, moved down by edge px, and only points outside
    // both copies are transparent. At height 150 and edge 12 each copy is 138 high.
    if (RoundRectSigned({x, y}, 0, edge, width, faceH, radius) > 0 &&
        RoundRectSigned({x, y}, 0, 0, width, faceH, radius) > 0)
      return std::nullopt;
    if (RoundRectSigned({x, y}, 0, 0, width, faceH, radius) > 0) return edgeColour;
    // A lighter band over the upper part of the face, inset from its sides.
    const double inset = std::min(12.0, radius * 0.5);
    // The corner radius shrinks with the inset to follow the face's corners: radius 36 gives inset
    // 12 and 24 here. The floor of 4 matters only for a radius under 8.
    if (RoundRectSigned({x, y}, inset, inset * 0.6, width - 2 * inset, faceH * 0.42,
                        std::max(4.0, radius - inset)) <= 0)
      return shine;
    return face;
  });
  return out;
}

Image DrawRibbon(int widthPx, int heightPx, Rgba face, Rgba tail, Rgba fold) {
  Image out(widthPx, heightPx);
  const double width = widthPx, height = heightPx;
  // At 760 x 150 the band is 111 high and the tails hang 39 lower, ending at the picture's bottom;
  // tailW is 114, and the band covers its inner 51.3.
  const double bandH = height * 0.74, drop = height - bandH;
  const double tailW = width * 0.15, overlap = tailW * 0.45;
  const double notch = tailW * 0.38;
  const Rgba shine = Mix(face, kWhite, 0.25);
  const std::vector<Pt> leftTail{
      {0, drop}, {tailW, drop}, {tailW, height}, {0, height}, {notch, drop + bandH / 2}};
  const std::vector<Pt> rightTail{{width - tailW, drop},
                                  {width, drop},
                                  {width - notch, drop + bandH / 2},
                                  {width, height},
                                  {width - tailW, height}};
  // The folds: where the band turns back under itself into each tail.
  const std::vector<Pt> leftFold{{tailW - overlap, bandH}, {tailW, bandH}, {tailW, height}};
  const std::vector<Pt> rightFold{
      {width - tailW + overlap, bandH}, {width - tailW, bandH}, {width - tailW, height}};
  Paint(out, [&](double x, double y) -> std::optional<Rgba> {
    const Pt p{x, y};
    const double bandLeft = tailW - overlap, bandRight = width - tailW + overlap;
    if (x >= bandLeft && x <= bandRight && y >= 0 && y <= bandH) {
      // Lighter along the top, a shade darker along the bottom: the band has some volume.
      if (y < bandH * 0.22) return shine;
      return y > bandH - height * 0.06 ? tail : face;
    }
    // The folds overlap the tails' lower inner corners, so they must be tested first or the tail
    // colour would hide them.
    if (InsidePolygon(p, leftFold) || InsidePolygon(p, rightFold)) return fold;
    if (InsidePolygon(p, leftTail) || InsidePolygon(p, rightTail)) return tail;
    return std::nullopt;
  });
  return out;
}

Image DrawCloseButton(int size, Rgba face, Rgba edge) {
  Image out(size, size);
  const double rim = size * 0.06, edgeH = size * 0.07;
  // Two circles of radius r, edgeH apart, exactly fill the height: at size 110, 2 * 51.15 + 7.7.
  const double r = (size - edgeH) / 2;
  const Pt c{size / 2.0, r};
  const Pt below{size / 2.0, r + edgeH};
  // stroke is compared with the distance to each arm's centre line, so it is half the drawn
  // thickness.
  const double arm = r * 0.36, stroke = r * 0.13;
  Paint(out, [&](double x, double y) -> std::optional<Rgba> {
    const Pt p{x, y};
    const bool inFace = CircleSigned(p, c, r) <= 0;
    if (!inFace && CircleSigned(p, below, r) > 0) return std::nullopt;
    if (!inFace) return edge;
    if (CircleSigned(p, c, r - rim) > 0) return kWhite;
    if (SegmentDist(p, {c.x - arm, c.y - arm}, {c.x + arm, c.y + arm}) <= stroke ||
        SegmentDist(p, {c.x - arm, c.y + arm}, {c.x + arm, c.y - arm}) <= stroke)
      return kWhite;
    return face;
  });
  return out;
}

Image DrawRoundButton(int size, Rgba face, Rgba ring, Rgba edge) {
  Image out(size, size);
  const double edgeH = size * 0.06;
  const double r = (size - edgeH) / 2;
  const Pt c{size / 2.0, r}, below{size / 2.0, r + edgeH};
  const double ringW = size * 0.045;
  Paint(out, [&](double x, double y) -> std::optional<Rgba> {
    const Pt p{x, y};
    const bool inFace = CircleSigned(p, c, r) <= 0;
    if (!inFace && CircleSigned(p, below, r) > 0) return std::nullopt;
    if (!inFace) return edge;
    if (CircleSigned(p, c, r - ringW) > 0) return ring;
    return face;
  });
  return out;
}

Image DrawBadge(int size, Rgba face, bool plus) {
  Image out(size, size);
  const Pt c{size / 2.0, size / 2.0};
  // There is no bottom edge here, so the circle takes the full size and sits in the centre.
  const double r = size / 2.0, rim = size * 0.09;
  const double arm = r * 0.45, stroke = r * 0.13;
  Paint(out, [&](double x, double y) -> std::optional<Rgba> {
    const Pt p{x, y};
    if (CircleSigned(p, c, r) > 0) return std::nullopt;
    if (CircleSigned(p, c, r - rim) > 0) return kWhite;
    if (plus && (SegmentDist(p, {c.x - arm, c.y}, {c.x + arm, c.y}) <= stroke ||
                 SegmentDist(p, {c.x, c.y - arm}, {c.x, c.y + arm}) <= stroke))
      return kWhite;
    return face;
  });
  return out;
}

Image DrawFill(int width, int height, Rgba colour) {
  return Image(width, height, colour);
}

}  // namespace uiart

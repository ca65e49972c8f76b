/*
 * Draws each icon by handing Paint a function that maps a point to a colour, or to nullopt where
 * the picture stays transparent. The first test that matches returns, so the order of the tests is
 * the stacking order, topmost first. Answers are a hard yes or no; Paint averages several points a
 * pixel to smooth the edges. The three prop icons share Disc and supply only a glyph test in disc
 * units, while the others work in pixels scaled from the size given.
 */
#include "tools/uiart/Icons.h"

#include <cmath>
#include <optional>
#include <vector>

#include "tools/uiart/Geometry.h"
#include "tools/uiart/Paint.h"

namespace uiart {

using artkit::FromHex;
using artkit::Image;
using artkit::Rgba;

namespace {

const Rgba kWhite = FromHex(0xFFFFFF);
const Rgba kNavy = FromHex(0x2D3047);

Rgba Darker(Rgba c, double by) {
  auto d = [by](std::uint8_t v) { return artkit::ToByte(v * (1 - by)); };
  return {d(c.r), d(c.g), d(c.b), c.a};
}

// A white glyph on a disc of `face` with a darker bottom edge; `glyph` answers whether a
// point (relative to the disc's centre, in units of its radius) belongs to the glyph.
template <typename Glyph>
Image Disc(int size, Rgba face, Glyph glyph) {
  Image out(size, size);
  // The face is a circle of radius r and the edge is the same circle moved down by edgeH, so
  // together they fill the height: size 100 gives edgeH 6, r 47, face 0..94 and edge 6..100.
  const double edgeH = size * 0.06;
  const double r = (size - edgeH) / 2;
  const Pt c{size / 2.0, r}, below{size / 2.0, r + edgeH};
  const Rgba rim = Darker(face, 0.12);
  Paint(out, [&](double x, double y) -> std::optional<Rgba> {
    const Pt p{x, y};
    const bool inFace = CircleSigned(p, c, r) <= 0;
    if (!inFace && CircleSigned(p, below, r) > 0) return std::nullopt;
    if (!inFace) return Darker(face, 0.3);
    // Tested before the rim, so a glyph reaching that far would cover it.
    if (glyph(Pt{(x - c.x) / r, (y - c.y) / r})) return kWhite;
    return CircleSigned(p, c, r * 0.93) > 0 ? rim : face;
  });
  return out;
}

// A triangle arrowhead at `end` of an arc, pointing along `dir` (unit vector).
std::vector<Pt> Arrowhead(Pt end, Pt dir, double size) {
  // `n` is `dir` turned a quarter. The base sits size * 0.1 behind `end`, so it overlaps the
  // stroke and leaves no gap.
  const Pt n{-dir.y, dir.x};
  return {{end.x + dir.x * size, end.y + dir.y * size},
          {end.x + n.x * size * 0.85 - dir.x * size * 0.1,
           end.y + n.y * size * 0.85 - dir.y * size * 0.1},
          {end.x - n.x * size * 0.85 - dir.x * size * 0.1,
           end.y - n.y * size * 0.85 - dir.y * size * 0.1}};
}

Pt OnCircle(double r, double a) {
  return {r * std::cos(a), r * std::sin(a)};
}

}  // namespace

Image DrawCoin(int size) {
  Image out(size, size);
  const Rgba face = FromHex(0xFFC83D), edge = FromHex(0xE09A00), light = FromHex(0xFFE08A);
  const double r = size / 2.0 - 0.5;
  const Pt c{size / 2.0, size / 2.0};
  std::vector<Pt> star;
  for (int i = 0; i < 10; ++i) {
    // Starts at the top, y being down, and steps 36 degrees, alternating between 0.42 r and 0.2 r
    // for a five-pointed star.
    const double a = -kPi / 2 + i * kPi / 5, rr = (i % 2 ? 0.2 : 0.42) * r;
    star.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a) + r * 0.03});
  }
  Paint(out, [&](double x, double y) -> std::optional<Rgba> {
    const Pt p{x, y};
    if (CircleSigned(p, c, r) > 0) return std::nullopt;
    if (CircleSigned(p, c, r * 0.84) > 0) return edge;
    // The absolute value turns the circle into a ring 0.07 r thick.
    if (std::abs(CircleSigned(p, c, r * 0.66)) < r * 0.035) return edge;
    if (InsidePolygon(p, star)) return light;
    // A highlight along the upper left of the face.
    if (ArcDist(p, c, r * 0.75, -kPi * 0.85, -kPi * 0.55) < r * 0.045) return light;
    return face;
  });
  return out;
}

Image DrawHintIcon(int size) {
  return Disc(size, FromHex(0x3D9BE9), [](Pt p) {
    const Pt lens{-0.12, -0.12};
    const double ring = std::abs(std::hypot(p.x - lens.x, p.y - lens.y) - 0.36);
    if (ring < 0.085) return true;
    // A glint inside the lens.
    if (ArcDist(p, lens, 0.2, -kPi * 0.95, -kPi * 0.6) < 0.045) return true;
    // The handle starts about 0.41 from the lens centre, within the ring's 0.275..0.445, so the
    // two join.
    return SegmentDist(p, {0.17, 0.17}, {0.44, 0.44}) < 0.11;
  });
}

Image DrawShuffleIcon(int size) {
  const double r = 0.42, w = 0.085;
  // Two arcs chasing each other round the disc, each ending in an arrowhead.
  const double a0 = -kPi * 0.92, a1 = -kPi * 0.12, b0 = kPi * 0.08, b1 = kPi * 0.88;
  // (-sin, cos) is the tangent towards growing angle, clockwise on screen, so each head carries on
  // the way its arc runs.
  const auto headA = Arrowhead(OnCircle(r, a1), {-std::sin(a1), std::cos(a1)}, 0.2);
  const auto headB = Arrowhead(OnCircle(r, b1), {-std::sin(b1), std::cos(b1)}, 0.2);
  return Disc(size, FromHex(0x4CB944), [=](Pt p) {
    if (ArcDist(p, {0, 0}, r, a0, a1) < w || ArcDist(p, {0, 0}, r, b0, b1) < w) return true;
    return InsidePolygon(p, headA) || InsidePolygon(p, headB);
  });
}

Image DrawUndoIcon(int size) {
  const Pt c{0.08, 0.06};
  const double r = 0.34, w = 0.09;
  // An arc over the top from the right to the left, the arrowhead at its left end pointing
  // down, and a short straight tail on the right.
  const Pt left{c.x - r, c.y};
  // The tip lands at y = 0.04 + 0.24 = 0.28, level with the end of the tail's centre line.
  const auto head = Arrowhead({left.x, left.y - 0.02}, {0, 1}, 0.24);
  return Disc(size, FromHex(0xFF9F1C), [=](Pt p) {
    if (ArcDist(p, c, r, -kPi, 0) < w) return true;
    if (SegmentDist(p, {c.x + r, c.y}, {c.x + r, c.y + 0.22}) < w) return true;
    return InsidePolygon(p, head);
  });
}

Image DrawLock(int width, int height) {
  Image out(width, height);
  const Rgba body = FromHex(0xFFC83D), edge = FromHex(0xE09A00), shackle = FromHex(0x9AA5B4);
  const double bodyTop = height * 0.42, sx = width * 0.27, stroke = width * 0.09;
  // The shackle's top is at 0.40 height - 0.36 width, so a height under 0.9 width would cut it
  // off.
  const Pt sc{width / 2.0, bodyTop - height * 0.02};
  const double kr = width * 0.1;
  Paint(out, [&](double x, double y) -> std::optional<Rgba> {
    const Pt p{x, y};
    if (RoundRectSigned(p, width * 0.06, bodyTop, width * 0.88, height - bodyTop - 0.5,
                        width * 0.14) <= 0) {
      const Pt key{width / 2.0, bodyTop + (height - bodyTop) * 0.42};
      if (CircleSigned(p, key, kr) <= 0 ||
          (std::abs(x - key.x) < kr * 0.45 && y > key.y && y < key.y + kr * 2.2))
        return kNavy;
      return y > height - (height - bodyTop) * 0.18 ? edge : body;
    }
    // The legs run 2 pixels past bodyTop; the body, tested first, covers their ends, so no seam
    // shows.
    const double legs = std::min(SegmentDist(p, {sc.x - sx, sc.y}, {sc.x - sx, bodyTop + 2}),
                                 SegmentDist(p, {sc.x + sx, sc.y}, {sc.x + sx, bodyTop + 2}));
    if (ArcDist(p, sc, sx, -kPi, 0) < stroke || legs < stroke) return shackle;
    return std::nullopt;
  });
  return out;
}

Image DrawVideoBadge(int width, int height) {
  Image out(width, height);
  const Rgba face = FromHex(0xE4572E);
  const double rim = height * 0.08;
  const double cx = width / 2.0 + width * 0.03, cy = height / 2.0, t = height * 0.22;
  const std::vector<Pt> play{{cx - t * 0.8, cy - t}, {cx + t, cy}, {cx - t * 0.8, cy + t}};
  Paint(out, [&](double x, double y) -> std::optional<Rgba> {
    const Pt p{x, y};
    if (RoundRectSigned(p, 0, 0, width, height, height * 0.3) > 0) return std::nullopt;
    // The inner radius shrinks by the rim so the white border keeps one thickness round the
    // corners: height 50 gives rim 4 and radii 15 and 11.
    if (RoundRectSigned(p, rim, rim, width - 2 * rim, height - 2 * rim, height * 0.3 - rim) > 0)
      return kWhite;
    return InsidePolygon(p, play) ? kWhite : face;
  });
  return out;
}

}  // namespace uiart

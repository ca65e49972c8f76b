// Cutting triangles along whole-number texture lines (Sutherland-Hodgman against each cell).
#include "engine/render/UvWrap.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::render {

namespace {

// A mesh corner with all it carries, so that cutting an edge treats position, texture coordinate
// and colour alike.
struct Vert {
  Point pos;
  Point uv;
  Color color;
};

// All values use the same t, so a cut leaves the texture mapping and the colour gradient along the
// edge as they were.
Vert Mix(const Vert& a, const Vert& b, float t) {
  auto lerp = [t](float x, float y) { return x + (y - x) * t; };
  return {{lerp(a.pos.x, b.pos.x), lerp(a.pos.y, b.pos.y)},
          {lerp(a.uv.x, b.uv.x), lerp(a.uv.y, b.uv.y)},
          {lerp(a.color.r, b.color.r), lerp(a.color.g, b.color.g), lerp(a.color.b, b.color.b),
           lerp(a.color.a, b.color.a)}};
}

// Keeps the part of `poly` where coord(v) * sign >= limit * sign.
template <typename Coord>
void ClipAgainst(std::vector<Vert>& poly, std::vector<Vert>& out, Coord coord, double limit,
                 double sign) {
  out.clear();
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    const Vert& a = poly[i];
    const Vert& b = poly[(i + 1) % n];
    // Signed distances to the limit, with 0 or more on the side that is kept.
    const double da = (coord(a) - limit) * sign, db = (coord(b) - limit) * sign;
    if (da >= 0) out.push_back(a);
    // The edge crosses the limit only when the signs differ, so da - db is never 0 here. With
    // limit 1 and sign -1, an edge from 0.5 to 1.5 has distances 0.5 and -0.5 and is cut at t =
    // 0.5.
    if ((da >= 0) != (db >= 0)) out.push_back(Mix(a, b, static_cast<float>(da / (da - db))));
  }
  // Leaves the result in poly and the old corners in the scratch vector, whose memory serves the
  // next call.
  poly.swap(out);
}

// Exactly 1 counts as inside. NaN fails the comparisons, so NeedsUvWrap reports such a mesh and
// WrapUvs then drops the triangle.
bool Inside01(Point uv) {
  return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
}

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

bool NeedsUvWrap(const MeshCommand& mesh) {
  for (const Point& uv : mesh.uvs)
    if (!Inside01(uv)) return true;
  return false;
}

MeshCommand WrapUvs(const MeshCommand& mesh, int maxCells, int* dropped) {
  MeshCommand out;
  out.texture = mesh.texture;
  out.mode = mesh.mode;
  out.clip = mesh.clip;
  if (dropped) *dropped = 0;
  // Without one texture coordinate per position there is nothing to cut by; the mesh goes back
  // unchanged, with dropped at 0.
  if (mesh.uvs.size() != mesh.positions.size()) return mesh;
  auto vert = [&](uint32_t i) {
    return Vert{mesh.positions[i], mesh.uvs[i],
                mesh.colors.empty() ? Color{1, 1, 1, 1} : mesh.colors[i]};
  };
  // Adds a corner shifted from its cell into 0..1. The clamp takes off what rounding in Mix may
  // leave beyond the edge. Corners are not shared between triangles, since neighbours may need
  // different shifts.
  auto emit = [&](const Vert& v, double du, double dv) {
    out.positions.push_back(v.pos);
    out.uvs.push_back(
        {Clamp01(static_cast<float>(v.uv.x - du)), Clamp01(static_cast<float>(v.uv.y - dv))});
    out.colors.push_back(v.color);
    return static_cast<uint32_t>(out.positions.size() - 1);
  };
  std::vector<Vert> poly, scratch;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const Vert tri[3] = {vert(mesh.indices[t]), vert(mesh.indices[t + 1]),
                         vert(mesh.indices[t + 2])};
    bool finite = true;
    double u0 = tri[0].uv.x, u1 = u0, v0 = tri[0].uv.y, v1 = v0;
    for (const Vert& v : tri) {
      finite = finite && std::isfinite(v.uv.x) && std::isfinite(v.uv.y);
      u0 = std::min<double>(u0, v.uv.x), u1 = std::max<double>(u1, v.uv.x);
      v0 = std::min<double>(v0, v.uv.y), v1 = std::max<double>(v1, v.uv.y);
    }
    if (!finite) {
      if (dropped) ++*dropped;
      continue;
    }
    // Cells [i, i + 1] x [j, j + 1] the triangle touches; an upper bound on a whole number
    // belongs to the cell below it.
    const double i0 = std::floor(u0), j0 = std::floor(v0);
    // From 0.5 to 2 this gives cells 0 and 1. The max covers a triangle whose coordinate is 2
    // throughout, where ceil minus 1 would fall below the first cell.
    const double i1 = std::max(i0, std::ceil(u1) - 1), j1 = std::max(j0, std::ceil(v1) - 1);
    // Counted in double, so a huge range is compared with maxCells without overflowing an int.
    const double cells = (i1 - i0 + 1) * (j1 - j0 + 1);
    if (cells > maxCells) {
      if (dropped) ++*dropped;
      continue;
    }
    if (cells == 1) {  // inside one cell: only shifted
      uint32_t a = emit(tri[0], i0, j0), b = emit(tri[1], i0, j0), c = emit(tri[2], i0, j0);
      out.indices.insert(out.indices.end(), {a, b, c});
      continue;
    }
    for (double i = i0; i <= i1; ++i)
      for (double j = j0; j <= j1; ++j) {
        // Each cell starts again from the whole triangle, as the clipping below overwrites poly.
        poly.assign(tri, tri + 3);
        auto u = [](const Vert& v) { return static_cast<double>(v.uv.x); };
        auto w = [](const Vert& v) { return static_cast<double>(v.uv.y); };
        ClipAgainst(poly, scratch, u, i, 1);
        if (poly.size() >= 3) ClipAgainst(poly, scratch, u, i + 1, -1);
        if (poly.size() >= 3) ClipAgainst(poly, scratch, w, j, 1);
        if (poly.size() >= 3) ClipAgainst(poly, scratch, w, j + 1, -1);
        // Fewer than three corners means the triangle misses this cell, although its bounding box
        // reaches it.
        if (poly.size() < 3) continue;
        const uint32_t first = emit(poly[0], i, j);
        uint32_t prev = emit(poly[1], i, j);
        // A clipped triangle stays convex, so a fan from its first corner fills it: five corners
        // give 0 1 2, 0 2 3 and 0 3 4.
        for (size_t k = 2; k < poly.size(); ++k) {
          const uint32_t cur = emit(poly[k], i, j);
          out.indices.insert(out.indices.end(), {first, prev, cur});
          prev = cur;
        }
      }
  }
  return out;
}

}  // namespace engine::render

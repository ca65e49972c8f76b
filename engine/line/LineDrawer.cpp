// Polyline to triangles: a strip of left/right vertex pairs, one pair per straight or mitred
// point and two per cut corner (whose outer gap is filled with a triangle or a fan), plus caps.
#include "engine/line/LineDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Setters store clamped settings or points and set dirty_; Mesh() then calls Build at the next
// read, which works from a const method because mesh_ and dirty_ are mutable. Build drops unusable
// points, measures directions and distances, then walks the points in order: the join lambda
// yields the pair that ends one segment and the pair that starts the next, and a quad bridges from
// the previous outgoing pair to the new incoming one. Builder appends the geometry to mesh_, and
// the fraction of the length travelled drives width, colour and u alike.
constexpr float kPi = std::numbers::pi_v<float>;

Vector2 Flat(Vector3 v) {
  return {v.x, v.y};
}
float Cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}
float Dot(Vector2 a, Vector2 b) {
  return a.x * b.x + a.y * b.y;
}
Vector2 Normalized(Vector2 v) {
  const float m = v.magnitude();
  // Near-zero input gives the zero vector instead of a division by zero; the mitre test in Build
  // relies on that for hairpin turns.
  return m > 1e-12f ? v / m : Vector2{};
}
Vector2 Left(Vector2 d) {
  return {-d.y, d.x};
}

// Mesh writing with the line's width and colour ramps.
class Builder {
 public:
  Builder(LineMesh& mesh, float w0, float w1, Color c0, Color c1)
      : mesh_(mesh), w0_(w0), w1_(w1), c0_(c0), c1_(c1) {}

  float HalfWidth(float f) const { return 0.5f * (w0_ + (w1_ - w0_) * f); }

  // Grows the three vertex arrays together so that the returned index fits them all; f sets both
  // colour and u.
  uint32_t Vertex(Vector2 p, float z, float f, float v) {
    mesh_.vertices.push_back({p.x, p.y, z});
    mesh_.colors.push_back(Color::Lerp(c0_, c1_, f));
    mesh_.uvs.push_back({f, v});
    return static_cast<uint32_t>(mesh_.vertices.size() - 1);
  }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }
  // Connects pair (l0, r0) to pair (l1, r1).
  void Quad(uint32_t l0, uint32_t r0, uint32_t l1, uint32_t r1) {
    Triangle(l0, l1, r0);
    Triangle(r0, l1, r1);
  }
  // A fan round `centre` from angle `from` over `sweep` radians at `radius`, between the two
  // existing vertices `first` and `last`, with `extra` vertices in between.
  void Fan(uint32_t centre, Vector2 c, float z, float f, float radius, float from, float sweep,
           uint32_t first, uint32_t last, int extra, float vFirst, float vLast) {
    uint32_t prev = first;
    // The sweep is cut into extra + 1 slices: a half turn with 4 extra vertices steps by 36
    // degrees and gives 5 triangles. The last slice ends on the existing vertex, so no seam opens
    // there.
    for (int k = 1; k <= extra; ++k) {
      const float a = from + sweep * static_cast<float>(k) / static_cast<float>(extra + 1);
      const float v = vFirst + (vLast - vFirst) * static_cast<float>(k) / (extra + 1);
      const uint32_t cur = Vertex(c + Vector2{std::cos(a), std::sin(a)} * radius, z, f, v);
      Triangle(centre, prev, cur);
      prev = cur;
    }
    Triangle(centre, prev, last);
  }

 private:
  LineMesh& mesh_;
  float w0_, w1_;
  Color c0_, c1_;
};

struct Pair {
  uint32_t left, right;
};

}  // namespace

void LineDrawer::SetWidth(float start, float end) {
  startWidth_ = std::max(0.0f, start);
  endWidth_ = std::max(0.0f, end);
  dirty_ = true;
}

void LineDrawer::SetColors(Color start, Color end) {
  startColor_ = start;
  endColor_ = end;
  dirty_ = true;
}

void LineDrawer::SetJoin(LineJoin join, float miterLimit, int roundVertices) {
  join_ = join;
  miterLimit_ = std::max(1.0f, miterLimit);
  roundVertices_ = std::clamp(roundVertices, 0, 64);
  dirty_ = true;
}

void LineDrawer::SetCap(LineCap cap, int capVertices) {
  cap_ = cap;
  capVertices_ = std::clamp(capVertices, 0, 64);
  dirty_ = true;
}

void LineDrawer::SetLoop(bool loop) {
  loop_ = loop;
  dirty_ = true;
}

void LineDrawer::SetPositionCount(int count) {
  points_.resize(static_cast<size_t>(std::max(0, count)));
  dirty_ = true;
}

void LineDrawer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) return;
  points_[static_cast<size_t>(index)] = position;
  dirty_ = true;
}

Vector3 LineDrawer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return points_[static_cast<size_t>(index)];
}

void LineDrawer::SetPositions(std::span<const Vector3> positions) {
  points_.assign(positions.begin(), positions.end());
  dirty_ = true;
}

float LineDrawer::Length() const {
  float total = 0.0f;
  for (size_t i = 1; i < points_.size(); ++i)
    total += (Flat(points_[i]) - Flat(points_[i - 1])).magnitude();
  // Two points have no separate way back, so the closing side counts from three points on.
  if (loop_ && points_.size() > 2)
    total += (Flat(points_.front()) - Flat(points_.back())).magnitude();
  return total;
}

const LineMesh& LineDrawer::Mesh() const {
  if (dirty_) {
    Build();
    dirty_ = false;
  }
  return mesh_;
}

void LineDrawer::Build() const {
  mesh_ = {};
  // Points that coincide in the plane make no segment.
  std::vector<Vector3> pts;
  for (const Vector3& p : points_) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;
    // Measured against the last point kept, and without z, so a point that differs only in depth
    // is dropped too.
    if (pts.empty() || (Flat(p) - Flat(pts.back())).magnitude() > 1e-6f) pts.push_back(p);
  }
  bool loop = loop_;
  // A repeated first point would make the closing segment zero long, without a direction, since
  // the modulo below already leads back to the start.
  if (loop && pts.size() > 1 && (Flat(pts.back()) - Flat(pts.front())).magnitude() <= 1e-6f)
    pts.pop_back();
  if (pts.size() < 3) loop = false;
  const size_t n = pts.size();
  if (n < 2 || (startWidth_ <= 0.0f && endWidth_ <= 0.0f)) return;

  const size_t segments = loop ? n : n - 1;
  std::vector<Vector2> dir(segments);
  std::vector<float> dist(n + 1, 0.0f);  // distance from the start to point i (n: loop end)
  for (size_t k = 0; k < segments; ++k) {
    const Vector2 d = Flat(pts[(k + 1) % n]) - Flat(pts[k]);
    dir[k] = Normalized(d);
    dist[k + 1] = dist[k] + d.magnitude();
  }
  const float total = dist[segments];
  // For a closed unit square dist is 0, 1, 2, 3, 4, so corner 2 gets 2 / 4 = 0.5.
  auto frac = [&](size_t i) { return total > 0.0f ? dist[i] / total : 0.0f; };

  Builder b(mesh_, startWidth_, endWidth_, startColor_, endColor_);

  // The pairs where the segment into point i ends and the segment out of it starts.
  auto join = [&](size_t i, float f, size_t in, size_t out, Pair& endIn, Pair& startOut) {
    const Vector2 p = Flat(pts[i % n]);
    const float z = pts[i % n].z;
    const float hw = b.HalfWidth(f);
    const Vector2 nIn = Left(dir[in]), nOut = Left(dir[out]);
    const float cross = Cross(dir[in], dir[out]);
    const float dot = Dot(dir[in], dir[out]);
    // A hairpin also has a cross product near 0, so the sign of the dot product tells it apart.
    if (std::fabs(cross) < 1e-6f && dot > 0.0f) {  // straight on
      endIn = startOut = {b.Vertex(p + nIn * hw, z, f, 0.0f), b.Vertex(p - nIn * hw, z, f, 1.0f)};
      return;
    }
    if (join_ == LineJoin::Miter) {
      const Vector2 m = Normalized(nIn + nOut);
      // The cosine of half the turn: 90 degrees gives 0.707, so the mitre reaches 1.414 half
      // widths. A limit of 4 cuts turns sharper than about 151 degrees; a full reversal gives 0
      // and falls through to the cut corner.
      const float denom = Dot(m, nOut);
      if (denom > 1e-6f && 1.0f / denom <= miterLimit_) {
        const float len = hw / denom;
        endIn = startOut = {b.Vertex(p + m * len, z, f, 0.0f), b.Vertex(p - m * len, z, f, 1.0f)};
        return;
      }
    }
    endIn = {b.Vertex(p + nIn * hw, z, f, 0.0f), b.Vertex(p - nIn * hw, z, f, 1.0f)};
    startOut = {b.Vertex(p + nOut * hw, z, f, 0.0f), b.Vertex(p - nOut * hw, z, f, 1.0f)};
    const uint32_t centre = b.Vertex(p, z, f, 0.5f);
    // The gap opens on the outer side of the turn: the right for a left turn.
    const bool leftTurn = cross > 0.0f;
    const uint32_t from = leftTurn ? endIn.right : endIn.left;
    const uint32_t to = leftTurn ? startOut.right : startOut.left;
    const float v = leftTurn ? 1.0f : 0.0f;
    if (join_ == LineJoin::Round && roundVertices_ > 0) {
      // Turning the incoming normal by the signed angle atan2(cross, dot) lands on the outgoing
      // one, so the arc meets `to` in either turn direction.
      const Vector2 start = leftTurn ? -nIn : nIn;
      b.Fan(centre, p, z, f, hw, std::atan2(start.y, start.x), std::atan2(cross, dot), from, to,
            roundVertices_, v, v);
    } else {
      b.Triangle(centre, from, to);
    }
  };

  if (loop) {
    Pair firstIn{}, firstOut{};
    // The segment into point 0 is the last one. Its pair sits at u = 0 and is kept in firstIn to
    // be copied at u = 1 for the close; reusing it would run the last quad's u back to 0.
    join(0, 0.0f, segments - 1, 0, firstIn, firstOut);
    Pair prev = firstOut;
    for (size_t i = 1; i < n; ++i) {
      Pair endIn{}, startOut{};
      join(i, frac(i), i - 1, i, endIn, startOut);
      b.Quad(prev.left, prev.right, endIn.left, endIn.right);
      prev = startOut;
    }
    // Close on copies of the first corner's incoming pair at the far end of the u range.
    const Pair close{b.Vertex(Flat(mesh_.vertices[firstIn.left]), pts[0].z, 1.0f, 0.0f),
                     b.Vertex(Flat(mesh_.vertices[firstIn.right]), pts[0].z, 1.0f, 1.0f)};
    b.Quad(prev.left, prev.right, close.left, close.right);
    return;
  }

  // Start cap.
  const float hw0 = b.HalfWidth(0.0f);
  Vector2 p0 = Flat(pts[0]);
  // Only the position moves, by 1 for a width of 2; u stays 0 and the measured length ignores the
  // extension.
  if (cap_ == LineCap::Square) p0 = p0 - dir[0] * hw0;
  const Vector2 n0 = Left(dir[0]);
  Pair prev{b.Vertex(p0 + n0 * hw0, pts[0].z, 0.0f, 0.0f),
            b.Vertex(p0 - n0 * hw0, pts[0].z, 0.0f, 1.0f)};
  if (cap_ == LineCap::Round && capVertices_ >= 0) {
    const uint32_t c = b.Vertex(p0, pts[0].z, 0.0f, 0.5f);
    // From the left normal a positive half turn passes behind the start: for a line along +x, 90
    // to 270 degrees by way of 180.
    b.Fan(c, p0, pts[0].z, 0.0f, hw0, std::atan2(n0.y, n0.x), kPi, prev.left, prev.right,
          capVertices_, 0.0f, 1.0f);
  }
  for (size_t i = 1; i + 1 < n; ++i) {
    Pair endIn{}, startOut{};
    join(i, frac(i), i - 1, i, endIn, startOut);
    b.Quad(prev.left, prev.right, endIn.left, endIn.right);
    prev = startOut;
  }
  // End cap.
  const size_t last = n - 1;
  const float hw1 = b.HalfWidth(1.0f);
  const Vector2 d1 = dir[segments - 1];
  Vector2 p1 = Flat(pts[last]);
  if (cap_ == LineCap::Square) p1 = p1 + d1 * hw1;
  const Vector2 n1 = Left(d1);
  const Pair end{b.Vertex(p1 + n1 * hw1, pts[last].z, 1.0f, 0.0f),
                 b.Vertex(p1 - n1 * hw1, pts[last].z, 1.0f, 1.0f)};
  b.Quad(prev.left, prev.right, end.left, end.right);
  if (cap_ == LineCap::Round) {
    const uint32_t c = b.Vertex(p1, pts[last].z, 1.0f, 0.5f);
    // Starts at the right so that the same positive half turn bulges forward; v therefore runs
    // from 1 to 0.
    b.Fan(c, p1, pts[last].z, 1.0f, hw1, std::atan2(-n1.y, -n1.x), kPi, end.right, end.left,
          capVertices_, 1.0f, 0.0f);
  }
}

}  // namespace engine

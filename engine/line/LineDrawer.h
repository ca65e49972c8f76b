// A line drawer: a polyline through given points turned into a triangle mesh (vertices,
// colours, uvs, indices) with a width and a colour that may change from start to end, joins
// at the corners and caps at the ends. Pure data: a renderer draws the mesh, tests read it.
// The line lies in the x-y plane (its width is measured there); each vertex keeps the z of
// its point.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class LineJoin {
  Miter,  // sharp corners, beveled past miterLimit (and at hairpin turns)
  Bevel,  // corners cut flat
  Round,  // corners rounded with roundVertices extra vertices
};

enum class LineCap {
  Butt,    // the line ends at its end points
  Square,  // extended by half the width
  Round,   // half discs with capVertices extra vertices
};

struct LineMesh {
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;       // u: distance along the line 0..1; v: 0 left, 1 right
  std::vector<uint32_t> indices;  // triangles, three per triangle
  size_t triangleCount() const { return indices.size() / 3; }
};

class LineDrawer {
 public:
  // ---- look (changing any marks the mesh for a rebuild)
  void SetWidth(float start, float end);
  void SetWidth(float width) { SetWidth(width, width); }
  void SetColors(Color start, Color end);
  void SetColor(Color color) { SetColors(color, color); }
  void SetJoin(LineJoin join, float miterLimit = 4.0f, int roundVertices = 4);
  void SetCap(LineCap cap, int capVertices = 4);
  void SetLoop(bool loop);
  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  bool loop() const { return loop_; }
  // Whether the points are world positions (true) or local to the drawer's object; the
  // renderer reads this, the mesh is always in the points' own space.
  bool useWorldSpace = true;

  // ---- points
  void SetPositionCount(int count);  // new points are at the origin; negative counts as 0
  int positionCount() const { return static_cast<int>(points_.size()); }
  void SetPosition(int index, Vector3 position);  // out-of-range indices are ignored
  Vector3 GetPosition(int index) const;
  void SetPositions(std::span<const Vector3> positions);  // also sets the count
  const std::vector<Vector3>& positions() const { return points_; }

  // ---- the mesh (rebuilt on first use after a change); empty with fewer than two distinct
  // points or no width
  const LineMesh& Mesh() const;
  float Length() const;

 private:
  void Build() const;

  std::vector<Vector3> points_;
  float startWidth_ = 1.0f, endWidth_ = 1.0f;
  Color startColor_ = Color::white(), endColor_ = Color::white();
  LineJoin join_ = LineJoin::Miter;
  float miterLimit_ = 4.0f;
  int roundVertices_ = 4;
  LineCap cap_ = LineCap::Butt;
  int capVertices_ = 4;
  bool loop_ = false;
  mutable LineMesh mesh_;
  mutable bool dirty_ = true;
};

}  // namespace engine

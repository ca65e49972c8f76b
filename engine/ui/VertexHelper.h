// The vertex data a UI graphic builds when its geometry is rebuilt: vertices (position in the
// graphic's local units, colour, texture coordinates with (0, 0) at the picture's bottom-left
// corner) and triangles. Mesh modifiers receive it and may replace it. Plain data.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine::ui {

struct UIVertex {
  Vector3 position;
  Color color = Color::white();
  Vector2 uv0;
  bool operator==(const UIVertex&) const = default;
};

class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }

  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  void AddVert(Vector3 position, Color color, Vector2 uv0) {
    vertices_.push_back({position, color, uv0});
  }
  void AddTriangle(int a, int b, int c);
  // Four corners in order (a quad of two triangles 0-1-2, 2-3-0).
  void AddUIVertexQuad(const UIVertex (&quad)[4]);
  // Each three vertices of `stream` make a triangle.
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
  // The triangles as a flat stream: three vertices per triangle, in index order.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;

  void PopulateUIVertex(UIVertex& vertex, int index) const { vertex = vertices_.at(index); }
  void SetUIVertex(const UIVertex& vertex, int index) { vertices_.at(index) = vertex; }

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine::ui

// A triangle mesh as data: vertex positions, texture coordinates ((0, 0) at the picture's
// bottom-left), colours and triangle indices. Mesh renderers draw it; tests read it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine::ui {

class Mesh {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;     // one per vertex, or empty
  std::vector<Color> colors;   // one per vertex, or empty (white)
  std::vector<int> triangles;  // three per triangle

  void Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
  }
  int vertexCount() const { return static_cast<int>(vertices.size()); }
  // Indices in range, three per triangle, and uv/colour lists empty or matching the vertices.
  bool IsValid() const;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine::ui

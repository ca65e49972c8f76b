// Vertex helper operations.
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

void VertexHelper::AddTriangle(int a, int b, int c) {
  indices_.push_back(static_cast<uint32_t>(a));
  indices_.push_back(static_cast<uint32_t>(b));
  indices_.push_back(static_cast<uint32_t>(c));
}

// The start index is read before the vertices go in, so the triangles point at this quad: with 4
// vertices present they are 4-5-6 and 6-7-4.
void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
  int start = currentVertCount();
  for (const auto& v : quad) AddVert(v);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  int start = currentVertCount();
  for (const auto& v : stream) AddVert(v);
  // One or two vertices left over at the end are added but get no triangle: a stream of 7 gives
  // two triangles.
  for (size_t i = 0; i + 2 < stream.size(); i += 3) {
    int k = start + static_cast<int>(i);
    AddTriangle(k, k + 1, k + 2);
  }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  // AddTriangle does not check its indices, so one without a vertex is left out here.
  for (uint32_t i : indices_)
    if (i < vertices_.size()) stream.push_back(vertices_[i]);
}

}  // namespace engine::ui

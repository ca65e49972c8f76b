// Mesh checks.
#include "engine/ui/Mesh.h"

namespace engine::ui {

// An empty mesh passes.
bool Mesh::IsValid() const {
  if (triangles.size() % 3 != 0) return false;
  if (!uv.empty() && uv.size() != vertices.size()) return false;
  if (!colors.empty() && colors.size() != vertices.size()) return false;
  // Indices are signed, so both ends are tested; without vertices every index fails.
  for (int i : triangles)
    if (i < 0 || i >= vertexCount()) return false;
  return true;
}

}  // namespace engine::ui

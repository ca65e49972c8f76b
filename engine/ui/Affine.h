// A 3 × 4 affine transform (rotation and scale in the 3 × 3 part, translation in the last
// column), built from objects' local placements and composed down the tree, so the drawing
// and hit-test walks carry every element to the screen without walking back up to the root.
#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine::ui {

struct Affine {
  float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

  // An object's local placement: world = position + rotation × (scale ⊙ local).
  static Affine Local(const Object& o) {
    Affine a;
    Vector3 s = o.localScale();
    Quaternion q = o.localRotation();
    Vector3 cx{s.x, 0, 0}, cy{0, s.y, 0}, cz{0, 0, s.z};
    if (!(q == Quaternion::identity())) {  // most UI objects are not turned: skip the products
      cx = q * cx;
      cy = q * cy;
      cz = q * cz;
    }
    Vector3 t = o.localPosition();
    float cols[4][3] = {
        {cx.x, cx.y, cx.z}, {cy.x, cy.y, cy.z}, {cz.x, cz.y, cz.z}, {t.x, t.y, t.z}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) a.m[r][c] = cols[c][r];
    return a;
  }
  // this ∘ o (o applied first).
  Affine operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 4; ++j) {
        float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        if (j == 3) v += m[i][3];
        r.m[i][j] = v;
      }
    }
    return r;
  }
  Vector3 Apply(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }
  Vector2 Apply2(float x, float y) const {
    return {m[0][0] * x + m[0][1] * y + m[0][3], m[1][0] * x + m[1][1] * y + m[1][3]};
  }
  // The local (x, y) on the z = 0 plane that lands on screen point `p` (x, y rows only);
  // none when the plane is seen edge-on.
  std::optional<Vector2> Unapply2(Vector2 p) const {
    float a = m[0][0], b = m[0][1], c = m[1][0], d = m[1][1];
    float det = a * d - b * c;
    if (det > -1e-12f && det < 1e-12f) return std::nullopt;
    float x = p.x - m[0][3], y = p.y - m[1][3];
    return Vector2{(d * x - b * y) / det, (-c * x + a * y) / det};
  }
};

}  // namespace engine::ui

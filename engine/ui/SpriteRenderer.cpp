// World sprites and meshes.
#include "engine/ui/SpriteRenderer.h"

#include "engine/core/Object.h"

namespace engine::ui {

// Turns sprites and meshes into draw commands: local points go through the object's transform,
// then through ToDraw. Both renderers multiply their colors by the material's, apply its texture
// offset and scale, and replace the plain UI mode with blended sprite drawing. They read
// sharedMaterial() and do not call material(), so drawing makes no material copies.
std::array<Vector3, 4> SpriteRenderer::LocalCorners() const {
  if (!sprite || sprite->pixelsPerUnit <= 0) return {};
  float w = sprite->rect.width / sprite->pixelsPerUnit,
        h = sprite->rect.height / sprite->pixelsPerUnit;
  // The pivot lands on the local origin: 200 x 100 pixels at 100 per unit with a centered pivot
  // span -1 to 1 and -0.5 to 0.5.
  float x0 = -sprite->pivot.x * w, y0 = -sprite->pivot.y * h;
  return {Vector3{x0, y0, 0}, Vector3{x0, y0 + h, 0}, Vector3{x0 + w, y0 + h, 0},
          Vector3{x0 + w, y0, 0}};
}

void SpriteRenderer::DrawTo(render::DrawList& list, const Camera& camera, float screenHeight) {
  if (!sprite) return;
  auto c = LocalCorners();
  render::QuadCommand q;
  // LocalCorners starts at the bottom-left; the quad starts at the top-left and goes on clockwise.
  q.corners = {ToDraw(camera, object().TransformPoint(c[1]), screenHeight),
               ToDraw(camera, object().TransformPoint(c[2]), screenHeight),
               ToDraw(camera, object().TransformPoint(c[3]), screenHeight),
               ToDraw(camera, object().TransformPoint(c[0]), screenHeight)};
  // Flipping swaps corners and leaves the uv alone, so the picture mirrors inside the same
  // rectangle even when the pivot is off center.
  if (flipX) std::swap(q.corners[0], q.corners[1]), std::swap(q.corners[2], q.corners[3]);
  if (flipY) std::swap(q.corners[0], q.corners[3]), std::swap(q.corners[1], q.corners[2]);
  q.uv = sprite->uv();
  if (const auto& m = sharedMaterial()) {
    // The material's texture offset and scale (a scrolling texture) move the picture inside
    // the quad; offsets count from the bottom-left like texture coordinates, the quad's uv
    // from the top-left.
    const Vector2 offset = m->mainTextureOffset(), scale = m->GetTextureScale("_MainTex");
    if (offset != Vector2{0, 0} || scale != Vector2{1, 1}) {
      // With uv.y 0.25 and height 0.5, v runs from 0.25 to 0.75; an offset of 0.1 makes that 0.35
      // to 0.85, which is y 0.15 from the top.
      const float v0 = 1 - (q.uv.y + q.uv.height), v1 = 1 - q.uv.y;  // bottom-left based
      const float nv0 = v0 * scale.y + offset.y, nv1 = v1 * scale.y + offset.y;
      q.uv = {q.uv.x * scale.x + offset.x, 1 - nv1, q.uv.width * scale.x, nv1 - nv0};
    }
  }
  Color tint = color;
  if (const auto& m = sharedMaterial()) tint = tint * m->color();
  q.color = {tint.r, tint.g, tint.b, tint.a};
  q.texture = sprite->texture;
  q.mode = sharedMaterial() ? sharedMaterial()->mode() : render::DrawMode::SpriteTransparent;
  if (q.mode == render::DrawMode::Default) q.mode = render::DrawMode::SpriteTransparent;
  list.AddQuad(q);
}

void MeshRenderer::DrawTo(render::DrawList& list, const Camera& camera, float screenHeight) {
  auto* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->mesh || !filter->mesh->IsValid()) return;
  const Mesh& mesh = *filter->mesh;
  const MaterialPtr& mat = sharedMaterial();
  Color tint = mat ? mat->color() : Color::white();
  Vector2 offset = mat ? mat->mainTextureOffset() : Vector2{};
  Vector2 scale = mat ? mat->GetTextureScale("_MainTex") : Vector2::one();
  render::MeshCommand m;
  for (int i = 0; i < mesh.vertexCount(); ++i) {
    m.positions.push_back(ToDraw(camera, object().TransformPoint(mesh.vertices[i]), screenHeight));
    // A mesh may leave out uvs or colors, but a list that is present is indexed by vertex and
    // needs an entry for each.
    if (!mesh.uv.empty()) {
      Vector2 uv = mesh.uv[i];
      // Offset and scale apply in bottom-left coordinates, so the flip to top-left comes last.
      m.uvs.push_back({uv.x * scale.x + offset.x, 1 - (uv.y * scale.y + offset.y)});
    }
    Color c = mesh.colors.empty() ? Color::white() : mesh.colors[i];
    c = c * tint;
    m.colors.push_back({c.r, c.g, c.b, c.a});
  }
  for (int t : mesh.triangles) m.indices.push_back(static_cast<uint32_t>(t));
  m.texture = mat ? mat->mainTexture() : render::kNoTexture;
  m.mode = mat ? mat->mode() : render::DrawMode::SpriteTransparent;
  if (m.mode == render::DrawMode::Default) m.mode = render::DrawMode::SpriteTransparent;
  list.AddMesh(std::move(m));
}

}  // namespace engine::ui

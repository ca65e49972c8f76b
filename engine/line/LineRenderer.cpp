// The line renderer: the drawer's mesh through the camera into the draw list, tinted by the
// material's colour like the other mesh renderers.
#include "engine/line/LineRenderer.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"

// Exposes the component's fields by name to the registry, copies them into the LineDrawer in
// ApplySettings, and turns the drawer's mesh into one draw command in DrawTo. Changed fields show
// only after ApplySettings runs, while points set through the passthroughs go straight to the
// drawer.
ENGINE_COMPONENT(engine::LineRenderer, "LineRenderer")
    .field("positions", &engine::LineRenderer::positions)
    .field("startWidth", &engine::LineRenderer::startWidth)
    .field("endWidth", &engine::LineRenderer::endWidth)
    .field("startColor", &engine::LineRenderer::startColor)
    .field("endColor", &engine::LineRenderer::endColor)
    .field("loop", &engine::LineRenderer::loop)
    .field("useWorldSpace", &engine::LineRenderer::useWorldSpace)
    .field("numCornerVertices", &engine::LineRenderer::numCornerVertices)
    .field("numCapVertices", &engine::LineRenderer::numCapVertices)
    .field("sortingOrder", &engine::LineRenderer::sortingOrder)
    .field("sortingLayerName", &engine::LineRenderer::sortingLayerName);

namespace engine {

void LineRenderer::ApplySettings() {
  line_.SetWidth(startWidth, endWidth);
  line_.SetColors(startColor, endColor);
  line_.SetLoop(loop);
  line_.useWorldSpace = useWorldSpace;
  if (numCornerVertices > 0) {
    line_.SetJoin(LineJoin::Round, 4.0f, numCornerVertices);
  } else {
    line_.SetJoin(LineJoin::Miter);
  }
  // A count of 0 or less selects flat ends, where the count has no effect.
  line_.SetCap(numCapVertices > 0 ? LineCap::Round : LineCap::Butt, numCapVertices);
  // Replaces the drawer's points, so points set from code are lost unless they are in `positions`
  // as well.
  line_.SetPositions(positions);
}

void LineRenderer::DrawTo(render::DrawList& list, const Camera& camera, float screenHeight) {
  const LineMesh& mesh = line_.Mesh();
  if (mesh.indices.empty()) return;
  const ui::MaterialPtr& mat = sharedMaterial();
  const Color tint = mat ? mat->color() : Color::white();
  render::MeshCommand m;
  m.positions.reserve(mesh.vertices.size());
  m.uvs.reserve(mesh.vertices.size());
  m.colors.reserve(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    // The object's transform is applied on each draw, so moving the object needs no rebuild of the
    // mesh.
    const Vector3 world =
        line_.useWorldSpace ? mesh.vertices[i] : object().TransformPoint(mesh.vertices[i]);
    m.positions.push_back(ToDraw(camera, world, screenHeight));
    m.uvs.push_back({mesh.uvs[i].x, mesh.uvs[i].y});
    const Color c = mesh.colors[i] * tint;
    m.colors.push_back({c.r, c.g, c.b, c.a});
  }
  // Vertices were appended in mesh order, so the indices hold unchanged.
  m.indices = mesh.indices;
  m.texture = mat ? mat->mainTexture() : render::kNoTexture;
  m.mode = mat ? mat->mode() : render::DrawMode::SpriteTransparent;
  // A line is drawn outside the UI, so the default mode is swapped for the sprite one.
  if (m.mode == render::DrawMode::Default) m.mode = render::DrawMode::SpriteTransparent;
  list.AddMesh(std::move(m));
}

}  // namespace engine

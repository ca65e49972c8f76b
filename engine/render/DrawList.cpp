// Building the frame's draw list.
#include "engine/render/DrawList.h"

#include "engine/base/Log.h"

namespace engine::render {

// Appends quads, text and meshes as commands, each stamped with the clip in force when it is
// added. AddRect and AddHoleMask only fill in a QuadCommand and go through AddQuad, which
// overwrites a clip already set in the command. PushClip and PopClip keep a stack whose top is
// already the intersection of the open clips.
void DrawList::AddQuad(QuadCommand quad) {
  quad.clip = CurrentClip();
  commands_.emplace_back(std::move(quad));
}

void DrawList::AddRect(const Rect& rect, const Color& color, TextureId texture, const Rect& uv,
                       DrawMode mode) {
  QuadCommand q;
  q.corners = {Point{rect.x, rect.y}, Point{rect.Right(), rect.y},
               Point{rect.Right(), rect.Bottom()}, Point{rect.x, rect.Bottom()}};
  q.uv = uv;
  q.color = color;
  q.texture = texture;
  q.mode = mode;
  AddQuad(std::move(q));
}

void DrawList::AddHoleMask(const Rect& rect, const Color& color, const HoleMask& hole) {
  QuadCommand q;
  q.corners = {Point{rect.x, rect.y}, Point{rect.Right(), rect.y},
               Point{rect.Right(), rect.Bottom()}, Point{rect.x, rect.Bottom()}};
  q.color = color;
  q.mode = DrawMode::HoleMask;
  q.hole = hole;
  AddQuad(std::move(q));
}

void DrawList::AddText(TextCommand text) {
  if (text.text.empty()) return;
  text.clip = CurrentClip();
  commands_.emplace_back(std::move(text));
}

void DrawList::AddMesh(MeshCommand mesh) {
  const size_t n = mesh.positions.size();
  if ((!mesh.uvs.empty() && mesh.uvs.size() != n) ||
      (!mesh.colors.empty() && mesh.colors.size() != n) || mesh.indices.size() % 3 != 0) {
    LogWarning("[Render] mesh dropped: uv, colour or index count does not match its vertices");
    return;
  }
  // Checked in full before anything is stored, so a bad mesh leaves the list untouched; with 4
  // positions the highest index allowed is 3.
  for (uint32_t i : mesh.indices) {
    if (i >= n) {
      LogWarning("[Render] mesh dropped: an index points past its vertices");
      return;
    }
  }
  // Nothing to draw is no error, so this case is left out without a warning.
  if (mesh.indices.empty()) return;
  mesh.clip = CurrentClip();
  commands_.emplace_back(std::move(mesh));
}

void DrawList::PushClip(const Rect& rect) {
  // With 0..100 open along x and 50..150 pushed, 50..100 is stored, so a pop restores the outer
  // clip without recomputing it.
  clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
}

void DrawList::PopClip() {
  if (clips_.empty()) {
    LogError("[Render] PopClip without a matching PushClip (ignored)");
    return;
  }
  clips_.pop_back();
}

std::optional<Rect> DrawList::CurrentClip() const {
  if (clips_.empty()) return std::nullopt;
  return clips_.back();
}

void DrawList::Clear() {
  commands_.clear();
  clips_.clear();
}

}  // namespace engine::render

// An ordered list of draw commands for one frame, in screen pixels. Commands are drawn in the
// order added; clip rectangles nest (each push is intersected with the one in force) and every
// command records the clip it was added under, so backends need no stack of their own.
// It knows nothing of the UI model that fills it.
#pragma once

#include <vector>

#include "engine/render/DrawCommand.h"

namespace engine::render {

class DrawList {
 public:
  // A quad from four corners (top-left, top-right, bottom-right, bottom-left).
  void AddQuad(QuadCommand quad);
  // An axis-aligned picture or plain rectangle.
  void AddRect(const Rect& rect, const Color& color, TextureId texture = kNoTexture,
               const Rect& uv = {0, 0, 1, 1}, DrawMode mode = DrawMode::Default);
  // A rectangle darkened by `color` everywhere except inside `hole`.
  void AddHoleMask(const Rect& rect, const Color& color, const HoleMask& hole);
  void AddText(TextCommand text);
  // Meshes whose indices point past the vertices, or whose uv or colour lists don't match
  // the vertices, are dropped with a warning: they come from data.
  void AddMesh(MeshCommand mesh);

  // Narrows drawing to `rect` (intersected with the clip in force) until the matching PopClip.
  void PushClip(const Rect& rect);
  // A pop without a push is a programmer's mistake: logged and ignored.
  void PopClip();
  size_t ClipDepth() const { return clips_.size(); }
  std::optional<Rect> CurrentClip() const;

  const std::vector<DrawCommand>& Commands() const { return commands_; }
  size_t Size() const { return commands_.size(); }
  bool Empty() const { return commands_.empty(); }
  // Forgets the commands and any open clips, ready for the next frame.
  void Clear();

 private:
  std::vector<DrawCommand> commands_;
  std::vector<Rect> clips_;
};

}  // namespace engine::render

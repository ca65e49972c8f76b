// Draws a DrawList with an SDL renderer: clipping, alpha, the draw modes, pictures (pre-scaled
// to their drawn size when axis-aligned), text runs and meshes. Reads only the draw list.
#pragma once

#include <optional>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Color;

namespace engine::sdl {

class SdlTextures;
class SdlText;

class SdlRenderer {
 public:
  struct Stats {
    int copies = 0;  // unscaled texture copies (pre-scaled or 1:1)
    int scaled = 0;  // scaled or transformed texture draws (geometry)
    int fills = 0;   // plain colour shapes
    int texts = 0;
    int meshes = 0;
    int skipped = 0;  // clipped away, invisible or unknown textures
    long long redrawnPixels = 0;  // target pixels inside the redrawn region
  };

  SdlRenderer(SDL_Renderer* renderer, SdlTextures& textures, SdlText& text);

  // Draws the commands in order over what the target holds.
  void Draw(const render::DrawList& list);
  const Stats& LastStats() const { return stats_; }

 private:
  bool ApplyClip(const std::optional<render::Rect>& clip);
  void DrawQuad(const render::QuadCommand& q);
  void DrawHole(const render::QuadCommand& q);
  void CopyWithOpaqueInside(SDL_Texture* t, const SDL_Rect& src, const SDL_Rect& dst, int inset,
                            const SDL_Color& color, render::DrawMode mode);
  void DrawText(const render::TextCommand& t);
  void DrawMesh(const render::MeshCommand& m);

  SDL_Renderer* renderer_;
  SdlTextures& textures_;
  SdlText& text_;
  Stats stats_;
  bool clipOn_ = false;
  render::Rect clip_;
};

}  // namespace engine::sdl

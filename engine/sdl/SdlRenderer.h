// Draws a DrawList with an SDL renderer: clipping, alpha, the draw modes, pictures (pre-scaled
// to their drawn size when axis-aligned), text runs and meshes. Reads only the draw list.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Blit.h"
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
    int skipped = 0;              // clipped away, invisible or unknown textures
    long long redrawnPixels = 0;  // target pixels inside the redrawn region
  };

  // Where a frame is drawn. `direct`: the software renderer's own pixels, written directly
  // for rectangles and unscaled pictures (none: everything through the SDL renderer).
  // `region`: the part of the target to draw; nothing outside it is touched.
  struct Target {
    render::ArgbTarget direct;
    render::PixelRect region;
  };

  SdlRenderer(SDL_Renderer* renderer, SdlTextures& textures, SdlText& text);

  // Draws the commands in order over what the target holds, the whole target.
  void Draw(const render::DrawList& list);
  void Draw(const render::DrawList& list, const Target& target);
  // Whether clipping `command` by a region cuts exactly the pixels it draws unclipped: true
  // for fills, unscaled copies, texts and holes; false for pictures scaled or transformed by
  // the SDL renderer, whose sampling shifts when their edges are cut. May make the
  // pre-scaled copy the draw will use.
  bool CutsExactly(const render::DrawCommand& command);
  // Fills `r` (within the target's region) with an opaque colour.
  void Fill(const render::PixelRect& r, const render::Color& color, const Target& target);
  const Stats& LastStats() const { return stats_; }
  // Where the last Draw put pictures scaled or transformed by the SDL renderer: a stand-in
  // look (a size animating, the copy not made yet) that a later frame may draw otherwise
  // even when its command stays the same, so the next frame draws these again.
  const std::vector<render::PixelRect>& Approximated() const { return approximated_; }

 private:
  bool ApplyClip(const std::optional<render::Rect>& clip);
  // Before an SDL draw call: SDL's clip set to the one in force. Before a direct write: the
  // SDL commands queued so far carried out, so that the order holds.
  void SyncSdlClip();
  void BeforeDirect();
  void Approximated(const SDL_Rect& drawn);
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
  Target target_;
  std::vector<render::PixelRect> approximated_;
  bool direct_ = false;
  bool sdlPending_ = false;
  render::PixelRect clipPx_;  // the command's clip within the region, pixels
  bool sdlClipValid_ = false;
  render::PixelRect sdlClip_;
  std::optional<render::Rect> lastClip_;
  bool lastClipKnown_ = false;
};

}  // namespace engine::sdl

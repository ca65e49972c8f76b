// Draw list → SDL render calls.
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/UvWrap.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/SdlTextures.h"

namespace engine::sdl {
namespace {

using render::DrawMode;
using render::ToByte;

// ============================================================================================
// Conversions to SDL
// ============================================================================================

// Pixel coordinates far off screen are clamped, so that no float-to-int conversion overflows.
int Round(float v) {
  // Rounding NaN or infinity to an integer has no defined result, and clamping would let NaN
  // through, so both become 0.
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::lround(std::clamp(v, -1e7f, 1e7f)));
}

bool Finite(const render::Point& p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// Rounds the edges, not the size, so rectangles that touch still touch in pixels. From 0.4 with
// width 10.3 the right edge is 10.7, giving 0 to 11, and a neighbour starting at 10.7 begins at
// 11. Width or height can come out 0 or negative, which callers check where it matters.
SDL_Rect PixelRect(const render::Rect& r) {
  int x0 = Round(r.x), y0 = Round(r.y), x1 = Round(r.Right()), y1 = Round(r.Bottom());
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Color ToSdl(const render::Color& c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

SDL_BlendMode BlendFor(DrawMode mode) {
  return mode == DrawMode::SpriteOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// `opaque`: the picture has no transparent pixel, so at full alpha it is copied unblended
// (several times faster in the software renderer).
void PrepareTexture(SDL_Texture* t, const SDL_Color& c, DrawMode mode, bool opaque = false) {
  // Modulation and blend mode stay on the texture between draws, and the same texture serves many
  // commands, so all three are set each time.
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, mode == DrawMode::SpriteOpaque ? 255 : c.a);
  SDL_SetTextureBlendMode(t, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : BlendFor(mode));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlTextures& textures, SdlText& text)
    : renderer_(renderer), textures_(textures), text_(text) {}

// ============================================================================================
// Commands and clipping
// ============================================================================================

void SdlRenderer::Draw(const render::DrawList& list) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // With no direct pixels in the target, every command goes through SDL, over the whole output.
  Draw(list, Target{{}, {0, 0, w, h}});
}

// Starts each list from fresh statistics and clip state, then sends every command through
// ApplyClip before its own draw method. Those methods can therefore count on a clipPx_ that is not
// empty.
void SdlRenderer::Draw(const render::DrawList& list, const Target& target) {
  stats_ = {};
  approximated_.clear();
  target_ = target;
  direct_ = target.direct.pixels != nullptr;
  if (direct_)
    target_.region = target_.region.Intersect({0, 0, target.direct.width, target.direct.height});
  stats_.redrawnPixels = target_.region.Area();
  // Fill and the end of the last Draw change SDL's clip, and the cached clip was cut to the last
  // region, so neither may be reused.
  sdlClipValid_ = false;
  lastClipKnown_ = false;
  if (target_.region.Empty()) return;
  // Whatever was queued before (a clear) lands before the first direct write.
  if (direct_) SDL_RenderFlush(renderer_);
  sdlPending_ = false;
  for (const render::DrawCommand& cmd : list.Commands()) {
    std::visit(
        [&](const auto& c) {
          if (!ApplyClip(c.clip)) {
            ++stats_.skipped;
            return;
          }
          using T = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<T, render::QuadCommand>) DrawQuad(c);
          if constexpr (std::is_same_v<T, render::TextCommand>) DrawText(c);
          if constexpr (std::is_same_v<T, render::MeshCommand>) DrawMesh(c);
        },
        cmd);
  }
  // Leaves the renderer unclipped and blending for whatever draws next, such as the overlay.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::Fill(const render::PixelRect& r, const render::Color& color,
                       const Target& target) {
  const SDL_Color c = ToSdl(color);
  // Only the part inside the target's region is painted. The alpha of the colour is ignored and
  // the pixels are written fully opaque: red 255, green 128, blue 0 is stored as 0xFFFF8000.
  const render::PixelRect area = r.Intersect(target.region);
  if (area.Empty()) return;
  if (target.direct.pixels) {
    render::ArgbTarget t = target.direct;
    render::FillArgb(t, area.Intersect({0, 0, t.width, t.height}),
                     0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b);
    return;
  }
  SDL_Rect sr{area.x, area.y, area.w, area.h};
  // A clip left from earlier drawing would cut the fill, and blending would mix it with the old
  // picture, so both are turned off.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderFillRect(renderer_, &sr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Tells whether drawing only part of a command gives the same pixels as that part of a full draw.
// Solid rectangles, text and unscaled copies do; scaled blits and triangles don't, so SdlBackend
// grows the region around them. The tests mirror the paths in DrawQuad, and a change to one has to
// be made in the other.
bool SdlRenderer::CutsExactly(const render::DrawCommand& command) {
  if (std::holds_alternative<render::TextCommand>(command)) return true;
  if (std::holds_alternative<render::MeshCommand>(command)) return false;
  const auto& q = std::get<render::QuadCommand>(command);
  if (q.mode == DrawMode::HoleMask) return true;
  std::optional<render::Rect> rect = q.AsRect();
  if (!rect) return false;
  if (q.texture == render::kNoTexture) return true;
  if (q.uv.width < 0 || q.uv.height < 0) return false;
  const SDL_Color c = ToSdl(q.color);
  SDL_Rect dst = PixelRect(*rect);
  // DrawQuad skips such a quad, so there is nothing that a cut could spoil.
  if (dst.w <= 0 || dst.h <= 0) return true;
  const uint32_t tint = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
  return textures_.Exact(q.texture, q.uv, dst.w, dst.h, q.mode == DrawMode::Grey, tint).has_value();
}

// Works out the pixels a command may touch, the target's region cut by its own clip, and returns
// false when none are left. Runs of commands with an equal clip reuse the result. SDL isn't told
// here, only marked out of date, so a list drawn purely by direct writes never sets SDL's clip.
bool SdlRenderer::ApplyClip(const std::optional<render::Rect>& clip) {
  if (lastClipKnown_ && clip == lastClip_) return !clipPx_.Empty();
  lastClipKnown_ = true;
  lastClip_ = clip;
  clipPx_ = target_.region;
  if (clip) {
    SDL_Rect r = PixelRect(*clip);
    clipPx_ = clipPx_.Intersect({r.x, r.y, r.w, r.h});
  }
  sdlClipValid_ = false;
  return !clipPx_.Empty();
}

// Has to run before each SDL draw: it passes on the clip and also notes that SDL may hold queued
// work. Without that note, BeforeDirect would skip its flush.
void SdlRenderer::SyncSdlClip() {
  sdlPending_ = true;
  if (sdlClipValid_ && sdlClip_ == clipPx_) return;
  SDL_Rect r{clipPx_.x, clipPx_.y, clipPx_.w, clipPx_.h};
  SDL_RenderSetClipRect(renderer_, &r);
  sdlClip_ = clipPx_;
  sdlClipValid_ = true;
}

// Records an area drawn by scaling, which SdlBackend adds to the next frame's region so that it is
// drawn again. One pixel is added on each side for the edges: 10, 10, 20 × 20 becomes 9, 9, 22 ×
// 22, then is cut to the clip.
void SdlRenderer::Approximated(const SDL_Rect& r) {
  approximated_.push_back(render::PixelRect{r.x - 1, r.y - 1, r.w + 2, r.h + 2}.Intersect(clipPx_));
}

// SDL may batch its draws, while direct writes take effect at once. Flushing first keeps the
// list's order; otherwise an earlier SDL draw could land on top of a later direct one.
void SdlRenderer::BeforeDirect() {
  if (sdlPending_) SDL_RenderFlush(renderer_);
  sdlPending_ = false;
}

// ============================================================================================
// Quads: plain, nine-sliced, holes
// ============================================================================================

void SdlRenderer::DrawQuad(const render::QuadCommand& q) {
  if (q.mode == DrawMode::HoleMask) {
    DrawHole(q);
    return;
  }
  // One bad corner drops the whole quad, since it has no meaningful shape to draw.
  for (const render::Point& p : q.corners)
    if (!Finite(p)) {
      ++stats_.skipped;
      return;
    }
  if (!Finite({q.uv.x, q.uv.y}) || !Finite({q.uv.width, q.uv.height})) {
    ++stats_.skipped;
    return;
  }
  const SDL_Color c = ToSdl(q.color);
  // A fully transparent colour leaves the picture unchanged, except in SpriteOpaque, which ignores
  // alpha and still paints.
  if (c.a == 0 && q.mode != DrawMode::SpriteOpaque) {
    ++stats_.skipped;
    return;
  }
  const bool grey = q.mode == DrawMode::Grey;
  std::optional<render::Rect> rect = q.AsRect();
  const bool mirrored = q.uv.width < 0 || q.uv.height < 0;
  if (q.texture == render::kNoTexture) {
    const uint8_t alpha = q.mode == DrawMode::SpriteOpaque ? 255 : c.a;
    if (rect && direct_) {
      SDL_Rect r = PixelRect(*rect);
      BeforeDirect();
      // Direct writes know nothing of SDL's clip, so the rectangle is cut to clipPx_ by hand.
      render::FillArgb(
          target_.direct, clipPx_.Intersect({r.x, r.y, r.w, r.h}),
          (uint32_t{alpha} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b);
      ++stats_.fills;
      return;
    }
    SyncSdlClip();
    // An opaque colour is written as is: blending it would give the same pixels, slowly.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : BlendFor(q.mode));
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, q.mode == DrawMode::SpriteOpaque ? 255 : c.a);
    if (rect) {
      SDL_Rect r = PixelRect(*rect);
      SDL_RenderFillRect(renderer_, &r);
    } else {
      // A quad that is not axis-aligned becomes two triangles sharing the diagonal from corner 0
      // to corner 2.
      SDL_Vertex v[4];
      for (int i = 0; i < 4; ++i) v[i] = {{q.corners[i].x, q.corners[i].y}, c, {0, 0}};
      const int idx[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
    }
    ++stats_.fills;
    return;
  }
  // A mirrored quad has a negative uv size, so the ends are sorted first: x 1 with width -1 spans
  // 0 to 1 and is still inside the picture.
  const float uMin = std::min(q.uv.x, q.uv.x + q.uv.width),
              uMax = std::max(q.uv.x, q.uv.x + q.uv.width);
  const float vMin = std::min(q.uv.y, q.uv.y + q.uv.height),
              vMax = std::max(q.uv.y, q.uv.y + q.uv.height);
  if (uMin < 0 || vMin < 0 || uMax > 1 || vMax > 1) {
    // Beyond the picture (a scrolled or tiled texture): the picture repeats, as meshes do.
    render::MeshCommand m;
    const render::Rect& uv = q.uv;
    m.positions.assign(q.corners.begin(), q.corners.end());
    m.uvs = {{uv.x, uv.y},
             {uv.x + uv.width, uv.y},
             {uv.x + uv.width, uv.y + uv.height},
             {uv.x, uv.y + uv.height}};
    m.colors.assign(4, q.color);
    m.indices = {0, 1, 2, 0, 2, 3};
    m.texture = q.texture;
    m.mode = q.mode;
    m.clip = q.clip;
    // DrawMesh does the wrapping and keeps to the clip that Draw has already applied for this
    // quad.
    DrawMesh(m);
    return;
  }
  if (rect && !mirrored) {
    SDL_Rect dst = PixelRect(*rect);
    if (dst.w <= 0 || dst.h <= 0) {
      ++stats_.skipped;
      return;
    }
    // The colour's tint is baked into the copy, which then draws unmodulated.
    const uint32_t tint = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    // Yields a copy already at the target size, grey and tinted as needed. When there is none,
    // control falls through to the scaled drawing below.
    if (auto src = textures_.Exact(q.texture, q.uv, dst.w, dst.h, grey, tint)) {
      const SDL_Color white{255, 255, 255, c.a};
      if (direct_) {
        const render::PixelRect to = clipPx_.Intersect({dst.x, dst.y, dst.w, dst.h});
        BeforeDirect();
        const bool asIs = q.mode == DrawMode::SpriteOpaque;
        // If the clip cut the left or top, the source start moves by the same amount: a copy meant
        // for x 10 but clipped to 15 begins 5 pixels into the picture. SpriteOpaque copies with
        // alpha forced to 255.
        render::CopyArgb(target_.direct, to, src->picture->Pixels(), src->x + (to.x - dst.x),
                         src->y + (to.y - dst.y), asIs || src->opaque, asIs ? Uint8{255} : c.a);
        ++stats_.copies;
        return;
      }
      SDL_Texture* texture = textures_.TextureOf(*src->picture);
      if (!texture) {
        ++stats_.skipped;
        return;
      }
      SyncSdlClip();
      const int k = src->opaqueInset;
      // Splitting needs full alpha, since the inside is copied unblended, and a border thin enough
      // to leave an inside at all. With k 4, a picture 8 wide would have none.
      if (k > 0 && c.a == 255 && q.mode != DrawMode::SpriteOpaque && 2 * k < src->w &&
          2 * k < src->h) {
        // Opaque inside copied unblended, the soft border blended: the same pixels as one
        // blended copy, at a fraction of the cost.
        CopyWithOpaqueInside(texture, {src->x, src->y, src->w, src->h}, dst, k, white, q.mode);
      } else {
        PrepareTexture(texture, white, q.mode, src->opaque);
        SDL_Rect s{src->x, src->y, src->w, src->h};
        SDL_RenderCopy(renderer_, texture, &s, &dst);
      }
      ++stats_.copies;
      return;
    }
  }
  SDL_Texture* full = textures_.Full(q.texture, grey);
  if (!full) {
    ++stats_.skipped;
    return;
  }
  SyncSdlClip();
  if (rect) {
    // Axis-aligned but not worth a pre-scaled copy (a size animating, a mirror): a scaled
    // blit, several times cheaper than triangles in the software renderer.
    SDL_Rect dst = PixelRect(*rect);
    const render::Size size = *textures_.SizeOf(q.texture);
    const float u0 = std::min(q.uv.x, q.uv.x + q.uv.width);
    const float v0 = std::min(q.uv.y, q.uv.y + q.uv.height);
    // Turns uv fractions into source pixels: on a picture 200 wide, u from 0.25 with width 0.5
    // gives x 50, width 100. Mirroring is left to the flip flags, so sizes are taken as positive.
    SDL_Rect src{Round(u0 * size.width), Round(v0 * size.height),
                 Round(std::abs(q.uv.width) * size.width),
                 Round(std::abs(q.uv.height) * size.height)};
    if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) {
      ++stats_.skipped;
      return;
    }
    int flip = SDL_FLIP_NONE;
    if (q.uv.width < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (q.uv.height < 0) flip |= SDL_FLIP_VERTICAL;
    PrepareTexture(full, c, q.mode, textures_.IsOpaque(q.texture));
    SDL_RenderCopyEx(renderer_, full, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    ++stats_.scaled;
    Approximated(dst);
    return;
  }
  // Geometry takes its colour from the vertices, not the texture's modulation.
  PrepareTexture(full, {255, 255, 255, 255}, q.mode);
  SDL_Color vc = c;
  if (q.mode == DrawMode::SpriteOpaque) vc.a = 255;
  const render::Rect& uv = q.uv;
  const SDL_FPoint tc[4] = {{uv.x, uv.y},
                            {uv.x + uv.width, uv.y},
                            {uv.x + uv.width, uv.y + uv.height},
                            {uv.x, uv.y + uv.height}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{q.corners[i].x, q.corners[i].y}, vc, tc[i]};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, full, v, 4, idx, 6);
  ++stats_.scaled;
  // The box around all four corners, since Approximated takes an upright rectangle.
  float l = q.corners[0].x, t = q.corners[0].y, r = l, b = t;
  for (const render::Point& p : q.corners)
    l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
  Approximated(PixelRect(render::Rect{l, t, r - l, b - t}));
}

// Draws the picture as five pieces that don't overlap: for 100 × 60 with k 4, two strips of 100 ×
// 4, two of 4 × 52 and an inside of 92 × 52. Source and destination have the same size, so only
// the position of d is used. The caller makes sure that 2 * k is less than both sides.
void SdlRenderer::CopyWithOpaqueInside(SDL_Texture* t, const SDL_Rect& s, const SDL_Rect& d, int k,
                                       const SDL_Color& c, DrawMode mode) {
  const int iw = s.w - 2 * k, ih = s.h - 2 * k;
  PrepareTexture(t, c, mode);
  // Border: top and bottom strips full width, left and right strips between them.
  const SDL_Rect parts[4] = {
      {0, 0, s.w, k}, {0, s.h - k, s.w, k}, {0, k, k, ih}, {s.w - k, k, k, ih}};
  for (const SDL_Rect& p : parts) {
    SDL_Rect from{s.x + p.x, s.y + p.y, p.w, p.h}, to{d.x + p.x, d.y + p.y, p.w, p.h};
    SDL_RenderCopy(renderer_, t, &from, &to);
  }
  // Must come after the border strips, which need the blending set by PrepareTexture; the
  // modulation set there still applies.
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  SDL_Rect from{s.x + k, s.y + k, iw, ih}, to{d.x + k, d.y + k, iw, ih};
  SDL_RenderCopy(renderer_, t, &from, &to);
}

// Paints everything in the quad's area except the hole, as rectangles that don't overlap. Overlaps
// would be blended twice and show up as darker or denser patches.
void SdlRenderer::DrawHole(const render::QuadCommand& q) {
  const SDL_Color c = ToSdl(q.color);
  if (c.a == 0) {
    ++stats_.skipped;
    return;
  }
  render::Rect bounds = q.AsRect().value_or([&] {
    float l = q.corners[0].x, t = q.corners[0].y, r = l, b = t;
    for (const auto& p : q.corners) {
      l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
    }
    return render::Rect{l, t, r - l, b - t};
  }());
  SDL_Rect area = PixelRect(bounds);
  SyncSdlClip();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  std::vector<SDL_Rect> rects;
  const render::HoleMask& h = q.hole;
  if (!Finite(h.center) || !std::isfinite(h.radius) || !std::isfinite(h.halfSize.width) ||
      !std::isfinite(h.halfSize.height)) {
    ++stats_.skipped;
    return;
  }
  // Trims each piece to the area and drops it if nothing remains, so the code below can pass
  // pieces that lie outside or are turned inside out.
  auto add = [&](int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, area.x), y0 = std::max(y0, area.y);
    x1 = std::min(x1, area.x + area.w), y1 = std::min(y1, area.y + area.h);
    if (x1 > x0 && y1 > y0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
  };
  const int ax0 = area.x, ay0 = area.y, ax1 = area.x + area.w, ay1 = area.y + area.h;
  if (h.shape == render::HoleMask::Shape::Rect) {
    // For an area of 100 × 100 with the hole centred at 50, 50 and half sizes 20 and 10, the hole
    // is 30 to 70 across and 40 to 60 down. The left piece is then 0 to 30 and the right 70 to
    // 100, both over rows 40 to 60.
    const int hx0 = Round(h.center.x - std::abs(h.halfSize.width));
    const int hx1 = Round(h.center.x + std::abs(h.halfSize.width));
    const int hy0 = Round(h.center.y - std::abs(h.halfSize.height));
    const int hy1 = Round(h.center.y + std::abs(h.halfSize.height));
    add(ax0, ay0, ax1, hy0);                                // above the hole
    add(ax0, std::max(hy1, ay0), ax1, ay1);                 // below
    add(ax0, std::max(hy0, ay0), hx0, std::min(hy1, ay1));  // left
    add(hx1, std::max(hy0, ay0), ax1, std::min(hy1, ay1));  // right
  } else {
    const float r = std::min(std::abs(h.radius), 1e7f);
    const int top = std::clamp(Round(std::floor(h.center.y - r)), ay0, ay1);
    const int bottom = std::clamp(Round(std::ceil(h.center.y + r)), ay0, ay1);
    add(ax0, ay0, ax1, top);
    // A circle is cut row by row, measured at the pixel's centre. With centre 50, 50 and radius
    // 10, row 41 has dy 8.5 and dx about 5.27, so the left piece ends at 45 and the right one
    // starts at 55.
    for (int y = top; y < bottom; ++y) {
      float dy = std::abs(y + 0.5f - h.center.y);
      // Rounding top and bottom outwards can include a row whose centre misses the circle. It is
      // filled whole; the square root below would otherwise get a negative number.
      if (dy >= r) {
        add(ax0, y, ax1, y + 1);
        continue;
      }
      float dx = std::sqrt(r * r - dy * dy);
      add(ax0, y, Round(h.center.x - dx), y + 1);
      add(Round(h.center.x + dx), y, ax1, y + 1);
    }
    add(ax0, bottom, ax1, ay1);
  }
  if (!rects.empty()) SDL_RenderFillRects(renderer_, rects.data(), static_cast<int>(rects.size()));
  ++stats_.fills;
}

// ============================================================================================
// Text and meshes
// ============================================================================================

void SdlRenderer::DrawText(const render::TextCommand& t) {
  const SDL_Color c = ToSdl(t.color);
  if (c.a == 0) {
    ++stats_.skipped;
    return;
  }
  // Asks for the same block that SdlBackend's damage tracker measures, and draws it unscaled at
  // the block's own position.
  auto block = text_.Render(t);
  if (!block) {
    ++stats_.skipped;
    return;
  }
  SyncSdlClip();
  // Only alpha is applied here. The colour modulation is set to white, so the texture's own
  // colours show as they are.
  SDL_SetTextureColorMod(block->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(block->texture, c.a);
  SDL_SetTextureBlendMode(block->texture, SDL_BLENDMODE_BLEND);
  SDL_Rect dst{block->x, block->y, block->w, block->h};
  SDL_RenderCopy(renderer_, block->texture, nullptr, &dst);
  ++stats_.texts;
}

void SdlRenderer::DrawMesh(const render::MeshCommand& mesh) {
  // SDL samples pictures only inside 0..1: coordinates beyond repeat the picture (a scrolling
  // texture offset), so such meshes are cut into pieces that stay inside.
  std::optional<render::MeshCommand> wrapped;
  if (mesh.texture != render::kNoTexture && render::NeedsUvWrap(mesh))
    wrapped = render::WrapUvs(mesh);
  const render::MeshCommand& m = wrapped ? *wrapped : mesh;
  // Checked after wrapping, on the mesh that is actually drawn; one bad point drops all of it.
  for (const render::Point& p : m.positions)
    if (!Finite(p)) {
      ++stats_.skipped;
      return;
    }
  for (const render::Point& p : m.uvs)
    if (!Finite(p)) {
      ++stats_.skipped;
      return;
    }
  SyncSdlClip();
  SDL_Texture* tex = nullptr;
  if (m.texture != render::kNoTexture) {
    tex = textures_.Full(m.texture, m.mode == DrawMode::Grey);
    if (!tex) {
      ++stats_.skipped;
      return;
    }
    PrepareTexture(tex, {255, 255, 255, 255}, m.mode);
  } else {
    // Without a texture, SDL takes the blend mode for triangles from the renderer's draw state, so
    // it is set there instead.
    SDL_SetRenderDrawBlendMode(renderer_, BlendFor(m.mode));
  }
  std::vector<SDL_Vertex> v(m.positions.size());
  for (size_t i = 0; i < v.size(); ++i) {
    v[i].position = {m.positions[i].x, m.positions[i].y};
    // Missing colours mean white and missing uvs mean 0, 0. When present, each array needs at
    // least one entry per position, as it is indexed without a check.
    v[i].color = m.colors.empty() ? SDL_Color{255, 255, 255, 255} : ToSdl(m.colors[i]);
    if (m.mode == DrawMode::SpriteOpaque) v[i].color.a = 255;
    v[i].tex_coord = m.uvs.empty() ? SDL_FPoint{0, 0} : SDL_FPoint{m.uvs[i].x, m.uvs[i].y};
  }
  // SDL_RenderGeometry takes indices as int, so they are copied into that type.
  std::vector<int> idx(m.indices.begin(), m.indices.end());
  SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
  ++stats_.meshes;
}

}  // namespace engine::sdl

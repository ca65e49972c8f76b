// Drawing ImGui's triangles with SDL.
#include "engine/sdl/SdlOverlay.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cstddef>

namespace engine::sdl {

// The texture belongs to the SDL renderer, so the overlay has to go before the window does, as
// SdlBackend's destructor arranges.
SdlOverlay::~SdlOverlay() {
  if (font_) SDL_DestroyTexture(font_);
}

SDL_Texture* SdlOverlay::FontTexture() {
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  // The atlas carries our texture as its id once uploaded. An atlas with no id or a different one
  // is uploaded anew, replacing the old texture.
  if (atlas->TexID && atlas->TexID == static_cast<ImTextureID>(font_)) return font_;
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  atlas->GetTexDataAsRGBA32(&pixels, &w, &h);
  if (font_) SDL_DestroyTexture(font_);
  // Cleared before the early returns below, so that a failed upload leaves no pointer to a
  // destroyed texture.
  font_ = nullptr;
  if (!pixels || w <= 0 || h <= 0) return nullptr;
  font_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!font_) return nullptr;
  SDL_UpdateTexture(font_, nullptr, pixels, w * 4);
  SDL_SetTextureBlendMode(font_, SDL_BLENDMODE_BLEND);
  atlas->SetTexID(static_cast<ImTextureID>(font_));
  return font_;
}

void SdlOverlay::Draw(const ImDrawData& data) {
  SDL_Texture* font = FontTexture();
  SDL_Rect oldClip;
  // The caller's clip is saved here and put back at the end, or switched off again if there was
  // none.
  SDL_RenderGetClipRect(renderer_, &oldClip);
  const bool hadClip = SDL_RenderIsClipEnabled(renderer_);
  const ImVec2 origin = data.DisplayPos;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList* list = data.CmdLists[n];
    const ImDrawVert* vertices = list->VtxBuffer.Data;
    const ImDrawIdx* indices = list->IdxBuffer.Data;
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) continue;  // no callbacks are used by the overlay
      // Clip rectangles are in ImGui's display space, so the display origin is subtracted. Left
      // and top are cut at 0, and sizes round to the nearest pixel: 10.2 to 110.6 gives x 10,
      // width 100.
      const float x0 = std::max(0.0f, cmd.ClipRect.x - origin.x);
      const float y0 = std::max(0.0f, cmd.ClipRect.y - origin.y);
      const float x1 = cmd.ClipRect.z - origin.x, y1 = cmd.ClipRect.w - origin.y;
      if (x1 <= x0 || y1 <= y0) continue;
      const SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0),
                          static_cast<int>(x1 - x0 + 0.5f), static_cast<int>(y1 - y0 + 0.5f)};
      SDL_RenderSetClipRect(renderer_, &clip);
      const ImDrawVert* v = vertices + cmd.VtxOffset;
      auto* texture = static_cast<SDL_Texture*>(cmd.GetTexID());
      // Commands recorded before the atlas got its id carry none; they use the font texture.
      if (!texture) texture = font;
      // ImGui's packed colour is R, G, B, A in memory order, as SDL_Color is.
      SDL_RenderGeometryRaw(
          renderer_, texture, &v->pos.x, sizeof(ImDrawVert),
          reinterpret_cast<const SDL_Color*>(&v->col), sizeof(ImDrawVert), &v->uv.x,
          sizeof(ImDrawVert), static_cast<int>(list->VtxBuffer.Size - cmd.VtxOffset),
          indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
    }
  }
  SDL_RenderSetClipRect(renderer_, hadClip ? &oldClip : nullptr);
}

}  // namespace engine::sdl

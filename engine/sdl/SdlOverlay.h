// Paints a Dear ImGui overlay's draw data with an SDL renderer (triangles through
// SDL_RenderGeometryRaw, clip rectangles, the font atlas as a texture), over what the frame
// holds. Works with the software renderer of a headless surface, so screenshots show it.
// Takes the font pixels from the context that made the draw data, which must be current.
#pragma once

struct ImDrawData;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class SdlOverlay {
 public:
  explicit SdlOverlay(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlOverlay();
  SdlOverlay(const SdlOverlay&) = delete;
  SdlOverlay& operator=(const SdlOverlay&) = delete;

  void Draw(const ImDrawData& data);

 private:
  // The current context's font atlas as a texture, uploaded when it has none.
  SDL_Texture* FontTexture();

  SDL_Renderer* renderer_;
  SDL_Texture* font_ = nullptr;
};

}  // namespace engine::sdl

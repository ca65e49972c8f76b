// Text for the SDL renderer through SDL2_ttf: measures lines for layout and renders whole
// text runs (lines, alignment, outline) into cached textures, so an unchanged text costs one
// copy a frame. One font file covers Latin and Chinese; sizes are opened on demand.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/render/DrawCommand.h"
#include "engine/render/TextMeasurer.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class SdlText : public render::TextMeasurer {
 public:
  static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  static constexpr int kKeepFrames = 120;

  explicit SdlText(SDL_Renderer* renderer, std::string fontFile = kDefaultFontFile);
  ~SdlText() override;
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // False when the font file could not be opened (text is then measured approximately and
  // not drawn).
  bool HasFont() const { return hasFont_; }

  float MeasureWidth(std::string_view utf8, float fontSize, std::string_view font) override;
  float LineHeight(float fontSize, std::string_view font) override;

  // A rendered text run and where its top-left corner goes, screen pixels. The texture holds
  // the colour at full alpha; the caller applies the colour's alpha.
  struct Block {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
  };
  std::optional<Block> Render(const render::TextCommand& text);

  void EndFrame();
  size_t CachedBlocks() const { return blocks_.size(); }

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    float layoutWidth = 0;  // width the lines were aligned in
    float offsetX = 0;      // texture's left edge in that layout, outline included
    float blockHeight = 0;  // lines × line height × spacing
    int outline = 0;
    long long lastUsed = 0;
  };
  TTF_Font* Font(int size, int outline);
  Cached Build(const render::TextCommand& t, int size, int outline);

  SDL_Renderer* renderer_;
  std::string fontFile_;
  bool hasFont_ = false;
  bool ttfInit_ = false;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  std::map<std::string, Cached> blocks_;
  render::FixedTextMeasurer fallback_;
  long long frame_ = 0;
};

}  // namespace engine::sdl

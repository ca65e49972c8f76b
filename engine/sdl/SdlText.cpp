// SDL2_ttf measuring and cached text rendering.
#include "engine/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/PixelOps.h"
#include "engine/render/TextLayout.h"
#include "engine/sdl/SdlSurface.h"

namespace engine::sdl {
namespace {

// When a new text would exceed this many cached blocks, Render empties the whole cache instead of
// picking the oldest.
constexpr size_t kMaxBlocks = 1024;
constexpr size_t kMaxFonts = 48;
constexpr int kMaxBlockSide = 8192;

// NaN and infinities become 0, and the clamp keeps the value within int's range. Halves round away
// from zero, so 2.5 gives 3 and -2.5 gives -3.
int SafeRound(float v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::lround(std::clamp(v, -1e7f, 1e7f)));
}

// Sizes are clamped before rounding, so a huge one cannot overflow into the smallest.
int PixelSize(float fontSize) {
  // An infinite size lands here too and gives 1, not the upper limit of 512. A finite 0.2 also
  // gives 1, and 1000 gives 512.
  if (!std::isfinite(fontSize)) return 1;
  return static_cast<int>(std::lround(std::clamp(fontSize, 1.0f, 512.0f)));
}

// Multiplies the alpha byte of every RGBA pixel by `a`, rounding to nearest: 255 at 0.5 becomes
// 128. Colour bytes stay as they are.
void ScaleAlpha(render::PixelBuffer& px, float a) {
  if (a >= 1) return;
  for (size_t p = 3; p < px.rgba.size(); p += 4)
    px.rgba[p] = static_cast<uint8_t>(px.rgba[p] * std::clamp(a, 0.f, 1.f) + 0.5f);
}

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
  if (TTF_Init() != 0) {
    LogError(std::string("[Sdl] SDL2_ttf does not start: ") + TTF_GetError());
    return;
  }
  ttfInit_ = true;
  // Opening one ordinary size tests the font file. The result steers measuring to the fallback and
  // makes Render return none for the rest of this object's life.
  hasFont_ = Font(32, 0) != nullptr;
  if (!hasFont_) LogError("[Sdl] no font at " + fontFile_ + ": text will not be drawn");
}

SdlText::~SdlText() {
  for (auto& [key, block] : blocks_) SDL_DestroyTexture(block.texture);
  // Fonts must be closed while SDL2_ttf is still running, so TTF_Quit comes last, and only if
  // TTF_Init succeeded.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttfInit_) TTF_Quit();
}

// Returns the cached font for a pixel size and outline width, opening it on first use. The map
// owns the font, so callers must not close it or keep the pointer across later calls, which may
// empty the map.
TTF_Font* SdlText::Font(int size, int outline) {
  auto key = std::make_pair(size, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (!ttfInit_) return nullptr;
  if (fonts_.size() >= kMaxFonts) {
    // Sizes animated through many values: start over (rendered blocks stay valid).
    for (auto& [k, font] : fonts_)
      if (font) TTF_CloseFont(font);
    fonts_.clear();
  }
  TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), size);
  if (f && outline > 0) TTF_SetFontOutline(f, outline);
  // A failed open is stored as null as well, so the file isn't tried again for this key until the
  // map is emptied.
  fonts_[key] = f;
  return f;
}

float SdlText::MeasureWidth(std::string_view utf8, float fontSize, std::string_view font) {
  TTF_Font* f = hasFont_ ? Font(PixelSize(fontSize), 0) : nullptr;
  if (!f) return fallback_.MeasureWidth(utf8, fontSize, font);
  if (utf8.empty()) return 0;
  int w = 0, h = 0;
  // The view may lack a terminating zero, which SDL2_ttf needs, hence the temporary string.
  if (TTF_SizeUTF8(f, std::string(utf8).c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

float SdlText::LineHeight(float fontSize, std::string_view font) {
  TTF_Font* f = hasFont_ ? Font(PixelSize(fontSize), 0) : nullptr;
  if (!f) return fallback_.LineHeight(fontSize, font);
  return static_cast<float>(TTF_FontLineSkip(f));
}

// Lays the text out near the origin, renders each line, and merges the pieces into one texture.
// The box's position and height play no part, so Render can place the same block anywhere. A
// result without a texture means there is nothing to draw.
SdlText::Cached SdlText::Build(const render::TextCommand& t, int size, int outline) {
  Cached c;
  c.outline = outline;
  render::TextCommand probe = t;
  // Layout measures through this object at the rounded size, the same size the glyphs are rendered
  // at, so line widths and breaks agree with the drawn text.
  probe.fontSize = static_cast<float>(size);
  probe.box = {0, 0, t.wrap ? t.box.width : 0, 0};
  // Keeps the anchor's column and drops its row; Render works out the vertical place from
  // blockHeight.
  probe.anchor = static_cast<render::TextAnchor>(static_cast<int>(t.anchor) % 3);
  render::TextLayoutResult layout = render::LayoutText(probe, *this);
  c.layoutWidth = probe.box.width;
  c.blockHeight = layout.size.height;
  float minX = 0;
  bool first = true;
  for (const auto& line : layout.lines) {
    if (line.text.empty()) continue;
    // The first non-empty line sets the minimum. Starting from 0 would be wrong for lines
    // beginning at 30 and 50, whose left edge is 30.
    minX = first ? line.origin.x : std::min(minX, line.origin.x);
    first = false;
  }
  c.offsetX = minX - static_cast<float>(outline);
  TTF_Font* fill = Font(size, 0);
  TTF_Font* edge = outline > 0 ? Font(size, outline) : nullptr;
  const SDL_Color fg{render::ToByte(t.color.r), render::ToByte(t.color.g),
                     render::ToByte(t.color.b), 255};
  const SDL_Color oc{render::ToByte(t.outlineColor.r), render::ToByte(t.outlineColor.g),
                     render::ToByte(t.outlineColor.b), 255};
  struct Piece {
    render::PixelBuffer px;
    int x, y;
  };
  std::vector<Piece> pieces;
  int w = 0, h = 0;
  for (const auto& line : layout.lines) {
    if (line.text.empty()) continue;
    int lx = SafeRound(line.origin.x - minX);
    int ly = SafeRound(line.origin.y);
    // The outline piece goes in before its line's fill, so the fill is blended on top. An outlined
    // glyph image extends by the outline width on each side, so the fill sits that much further
    // right and down.
    if (edge) {
      if (auto px = TakePixels(TTF_RenderUTF8_Blended(edge, line.text.c_str(), oc))) {
        // The outline's alpha is baked into the pixels, which is why Render's key contains it. The
        // fill's alpha is left to the caller.
        ScaleAlpha(*px, t.outlineColor.a);
        w = std::max(w, lx + px->width);
        h = std::max(h, ly + px->height);
        pieces.push_back({std::move(*px), lx, ly});
      }
    }
    if (auto px = TakePixels(TTF_RenderUTF8_Blended(fill, line.text.c_str(), fg))) {
      w = std::max(w, lx + outline + px->width + outline);
      h = std::max(h, ly + outline + px->height + outline);
      pieces.push_back({std::move(*px), lx + outline, ly + outline});
    }
  }
  if (w <= 0 || h <= 0) return c;
  if (w > kMaxBlockSide || h > kMaxBlockSide) {
    LogWarning("[Sdl] text too large to draw (" + std::to_string(w) + "x" + std::to_string(h) +
               ")");
    return c;
  }
  render::PixelBuffer block{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 0)};
  for (const Piece& p : pieces) render::BlendOver(block, p.px, p.x, p.y);
  SDL_Texture* tex =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) return c;
  // The block was blended in RGBA byte order, while the texture is ARGB8888, so the pixels are
  // converted before upload.
  std::vector<uint8_t> argb(block.rgba.size());
  SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, block.rgba.data(), w * 4,
                    SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4);
  SDL_UpdateTexture(tex, nullptr, argb.data(), w * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  c.texture = tex;
  c.w = w;
  c.h = h;
  return c;
}

std::optional<SdlText::Block> SdlText::Render(const render::TextCommand& t) {
  if (!hasFont_ || t.text.empty()) return std::nullopt;
  const int size = PixelSize(t.fontSize);
  const int outline = t.outlineWidth > 0
                          ? static_cast<int>(std::lround(std::clamp(t.outlineWidth, 1.0f, 32.0f)))
                          : 0;
  // The key holds what changes the rendered pixels or their layout. Position, box height and fill
  // alpha are left out, so a moving or fading text reuses its block. Box width counts only when
  // wrapping; otherwise -1 stands in for it.
  std::string key = t.text;
  key += '\x1f';
  key += t.font;
  for (float v : {static_cast<float>(size), t.color.r, t.color.g, t.color.b,
                  static_cast<float>(outline), t.outlineColor.r, t.outlineColor.g, t.outlineColor.b,
                  t.outlineColor.a, t.wrap ? t.box.width : -1.f,
                  static_cast<float>(static_cast<int>(t.anchor) % 3), t.lineSpacing}) {
    key += '|';
    key += std::to_string(v);
  }
  auto it = blocks_.find(key);
  if (it == blocks_.end()) {
    if (blocks_.size() >= kMaxBlocks) {
      // A flood of distinct texts (a counter running fast): start the cache over.
      for (auto& [k, b] : blocks_)
        if (b.texture) SDL_DestroyTexture(b.texture);
      blocks_.clear();
    }
    Cached c = Build(t, size, outline);
    // Blocks without a texture are cached too, so a text that is too large isn't rebuilt and
    // logged again every frame.
    it = blocks_.emplace(std::move(key), c).first;
  }
  Cached& c = it->second;
  c.lastUsed = frame_;
  if (!c.texture) return std::nullopt;
  // The anchor's value splits into column and row: 5 gives column 2 (right, 1.0) and row 1
  // (middle, 0.5).
  const int a = static_cast<int>(t.anchor);
  const float colFrac = (a % 3) * 0.5f, rowFrac = (a / 3) * 0.5f;
  // For a box at x 100, width 200, centred and unwrapped, with a line starting at -50 and an
  // outline of 2: 100 + (200 - 0) * 0.5 - 52 = 148. The fill, 2 pixels further in, starts at 150.
  float left = t.box.x + (t.box.width - c.layoutWidth) * colFrac + c.offsetX;
  float top = t.box.y + (t.box.height - c.blockHeight) * rowFrac - static_cast<float>(c.outline);
  return Block{c.texture, SafeRound(left), SafeRound(top), c.w, c.h};
}

void SdlText::EndFrame() {
  ++frame_;
  for (auto it = blocks_.begin(); it != blocks_.end();) {
    // A block last used in frame 10 is freed when the counter reaches 131, the first time the
    // difference exceeds 120.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = blocks_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl

// Pictures for the SDL renderer: PNGs found by logical path through a resolver, or pixels made
// by code. Keeps each picture's pixels so it can hand out copies pre-scaled to the size they
// are drawn at (the software renderer blends unscaled copies 3-4× faster) and grey copies.
// Copies unused for a while are freed at the end of a frame.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Blit.h"
#include "engine/render/PixelOps.h"
#include "engine/render/TextureRegistry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class SdlTextures : public render::TextureRegistry {
 public:
  // Logical path → file to load, or none.
  using Resolver = std::function<std::optional<std::string>(std::string_view)>;
  // Frames a cached copy may go unused before it is freed.
  static constexpr int kKeepFrames = 120;

  SdlTextures(SDL_Renderer* renderer, Resolver resolver);
  ~SdlTextures() override;
  SdlTextures(const SdlTextures&) = delete;
  SdlTextures& operator=(const SdlTextures&) = delete;

  render::TextureId Load(std::string_view logicalPath) override;
  render::TextureId Create(std::string_view name, int width, int height,
                           std::span<const uint8_t> rgba) override;
  render::TextureId CreateFromEncoded(std::string_view name,
                                      std::span<const uint8_t> encoded) override;
  std::optional<render::Size> SizeOf(render::TextureId id) const override;
  bool Readable(render::TextureId id) override;

  // A picture ready to draw: its pixels in the target's ARGB format, for a software target
  // drawn directly, and the SDL texture made from them when the SDL renderer draws it.
  struct Picture {
    std::vector<uint32_t> argb;
    int w = 0, h = 0;
    SDL_Texture* texture = nullptr;
    render::ArgbSource Pixels() const { return {argb.data(), w, h, w}; }
  };
  // A picture and the pixel rectangle of it to copy.
  struct Source {
    Picture* picture = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
    bool opaque = false;  // every pixel fully opaque: may be copied without blending
    // Width of the border outside of which every pixel is opaque (rounded corners, soft
    // edges): the inside may be copied unblended. -1 when there is no such inside.
    int opaqueInset = -1;
  };
  // The whole picture (grey copy when asked), for scaled drawing; none for unknown ids.
  SDL_Texture* Full(render::TextureId id, bool grey);
  // The SDL texture of a picture, uploaded on first use.
  SDL_Texture* TextureOf(Picture& picture);
  // Colour a picture is multiplied by, 0xRRGGBB; kNoTint leaves it as it is.
  static constexpr uint32_t kNoTint = 0xFFFFFF;
  // The `uv` part of the picture at exactly dw × dh pixels, multiplied by `tint`: the picture
  // itself when no scaling or tint is needed, else a cached copy made to measure (so drawing
  // it needs neither scaling nor colour modulation, the software renderer's slow paths). None
  // when a copy isn't worth making (a size or tint that changes every frame, a huge size):
  // draw Full scaled and modulated instead.
  std::optional<Source> Exact(render::TextureId id, const render::Rect& uv, int dw, int dh,
                              bool grey, uint32_t tint = kNoTint);

  // Every pixel of the picture is fully opaque.
  bool IsOpaque(render::TextureId id) const;

  void EndFrame();
  size_t CachedCopies() const { return copies_.size(); }
  // Bumped whenever a known picture's pixels are replaced: pictures drawn before may differ.
  uint64_t generation() const { return generation_; }

 private:
  // A big picture file decodes on a worker from the moment it is asked for; its first use
  // waits for it. Its size comes from the file's header at once.
  struct Decoded {
    std::optional<render::PixelBuffer> pixels;
    int inset = -1;
  };
  struct Entry {
    std::string name;
    render::PixelBuffer pixels;
    Picture full, grey;  // made on first use
    int inset = -1;      // see Source::opaqueInset; 0: fully opaque
    std::future<Decoded> decoding;
    std::string file;
    render::Size size;
  };
  // Takes in a finished decode (waiting for it), logging a file that could not be read.
  void Settle(Entry& e) const;
  using CopyKey = std::tuple<render::TextureId, int, int, int, int, int, int, bool, uint32_t>;
  struct Copy {
    std::unique_ptr<Picture> picture;
    long long lastUsed = 0;
    int inset = -1;
  };

  Picture* FullPicture(render::TextureId id, bool grey);
  Entry* Find(render::TextureId id);
  void DropTextures(Entry& e, render::TextureId id);

  SDL_Renderer* renderer_;
  Resolver resolver_;
  mutable std::vector<Entry> entries_;  // index id - 1
  std::map<std::string, render::TextureId, std::less<>> byName_;
  std::set<std::string, std::less<>> missing_;
  std::map<CopyKey, Copy> copies_;
  // Copies made in the current window of frames, by part of a picture.
  std::map<std::tuple<render::TextureId, int, int, int, int>, int> recentCopies_;
  long long frame_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace engine::sdl

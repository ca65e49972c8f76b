// Picture loading, upload and pre-scaled copies.
#include "engine/sdl/SdlTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/sdl/SdlWindow.h"

namespace engine::sdl {
namespace {
// Pre-scaled copies of one picture made within this many frames before we stop making them.
constexpr int kCopyWindowFrames = 30;
constexpr int kMaxCopiesPerWindow = 4;
// Larger copies are refused by Exact. The limit is about 4.2 million pixels, or 16 MiB at four
// bytes each.
constexpr long long kMaxCopyPixels = 2048LL * 2048;

// The smallest border width k such that every pixel at least k pixels from each edge is
// opaque; -1 when that inside would cover less than half of the picture.
int OpaqueInset(const render::PixelBuffer& px) {
  // A pixel that isn't fully opaque pushes the border just past itself. In a 10x10 picture, a
  // clear corner gives k = 1 and an inside of 64 pixels, enough to return 1. A clear pixel at (2,
  // 5) gives k = 3 and an inside of 16, so the result is -1.
  const int w = px.width, h = px.height;
  int k = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (px.rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] != 255)
        k = std::max(k, std::min({x, y, w - 1 - x, h - 1 - y}) + 1);
  const long long inside = static_cast<long long>(std::max(0, w - 2 * k)) * std::max(0, h - 2 * k);
  return inside * 2 >= static_cast<long long>(w) * h ? k : -1;
}
}  // namespace

SdlTextures::SdlTextures(SDL_Renderer* renderer, Resolver resolver)
    : renderer_(renderer), resolver_(std::move(resolver)) {
  // The PNG reader set up here, on the main thread, before any decode runs on a worker.
  IMG_Init(IMG_INIT_PNG);
}

namespace {

// Releases the SDL texture but leaves the ARGB pixels, so TextureOf could upload them again.
void FreeTexture(SdlTextures::Picture& p) {
  if (p.texture) SDL_DestroyTexture(p.texture);
  p.texture = nullptr;
}

// Converts the pixels but creates no texture; TextureOf does that when one is first asked for.
SdlTextures::Picture MakePicture(const render::PixelBuffer& px) {
  SdlTextures::Picture p;
  p.w = px.width, p.h = px.height;
  p.argb.resize(static_cast<size_t>(p.w) * p.h);
  render::RgbaToArgb(px.rgba.data(), p.argb.data(), p.argb.size());
  return p;
}

// The colour of ARGB pixels multiplied by 0xRRGGBB, rounded as render::Tint rounds.
void TintArgb(std::vector<uint32_t>& argb, uint32_t tint) {
  // Adding 127 before dividing by 255 rounds to nearest: 200 times 128 gives 100, and a factor of
  // 255 leaves a channel unchanged. Alpha is kept, so a tinted copy has the same opaque inset as
  // its source.
  const uint32_t m[3] = {(tint >> 16) & 0xFF, (tint >> 8) & 0xFF, tint & 0xFF};
  for (uint32_t& p : argb) {
    uint32_t r = (((p >> 16) & 0xFF) * m[0] + 127) / 255;
    uint32_t g = (((p >> 8) & 0xFF) * m[1] + 127) / 255;
    uint32_t b = ((p & 0xFF) * m[2] + 127) / 255;
    p = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
  }
}

// Pictures at least this many pixels decode on a worker.
constexpr float kDecodeAside = 256 * 256;

// Width and height from a PNG file's header; none when it doesn't start like a PNG (then the
// ordinary load reports what is wrong).
std::optional<render::Size> PngSize(const std::string& file) {
  // The 24 bytes cover the 8-byte signature, the length and type of the first chunk, then width at
  // 16 and height at 20.
  unsigned char h[24];
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return std::nullopt;
  const size_t n = std::fread(h, 1, sizeof h, f);
  std::fclose(f);
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (n != sizeof h || std::memcmp(h, kSignature, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0)
    return std::nullopt;
  // PNG stores numbers with the highest byte first: 00 00 01 00 reads as 256.
  auto be = [&](int at) {
    return (uint32_t{h[at]} << 24) | (uint32_t{h[at + 1]} << 16) | (uint32_t{h[at + 2]} << 8) |
           h[at + 3];
  };
  const uint32_t w = be(16), ht = be(20);
  // Zero or more than 16384 on a side counts as no size, which sends the file through the ordinary
  // load on the calling thread.
  if (w == 0 || ht == 0 || w > (1u << 14) || ht > (1u << 14)) return std::nullopt;
  return render::Size{static_cast<float>(w), static_cast<float>(ht)};
}

}  // namespace

// Frees the textures explicitly, as a Picture holds just a raw pointer. A decode still running is
// waited for when its future is destroyed with the entries, as std::async futures do.
SdlTextures::~SdlTextures() {
  for (auto& [key, copy] : copies_) FreeTexture(*copy.picture);
  for (Entry& e : entries_) {
    FreeTexture(e.full);
    FreeTexture(e.grey);
  }
}

// Uploads on first use and returns the same texture afterwards. After a failure the pointer stays
// null, so the next call tries again. An empty picture gives null without an error.
SDL_Texture* SdlTextures::TextureOf(Picture& p) {
  if (p.texture || p.w <= 0 || p.h <= 0) return p.texture;
  // The targets are ARGB8888; textures in the same format blit on the fast path.
  p.texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
  if (!p.texture) {
    LogError(std::string("[Sdl] cannot create a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(p.texture, nullptr, p.argb.data(), p.w * 4);
  SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
  return p.texture;
}

// Ids are positions in entries_ plus one, so id 1 is entries_[0]. The call blocks while the
// picture is still decoding, so callers see finished pixels.
SdlTextures::Entry* SdlTextures::Find(render::TextureId id) {
  if (id == render::kNoTexture || id > entries_.size()) return nullptr;
  Settle(entries_[id - 1]);
  return &entries_[id - 1];
}

void SdlTextures::Settle(Entry& e) const {
  if (!e.decoding.valid()) return;
  // get() waits for the worker and leaves the future invalid, so later calls return at the first
  // line.
  Decoded d = e.decoding.get();
  if (!d.pixels) {
    LogWarning("[Sdl] no picture \"" + e.name + "\" (cannot read " + e.file + ")");
    // The id was already handed out, so the entry stays, with empty pixels. Readable then answers
    // false, FullPicture and Exact give nothing, and the inset of -1 keeps it from counting as
    // opaque.
    e.pixels = {};
    e.inset = -1;
    return;
  }
  e.pixels = std::move(*d.pixels);
  e.inset = d.inset;
}

// Returns the known id for a name, or loads the picture. A large PNG gets its id at once and
// decodes on a worker, so a valid id doesn't prove the file is readable; Readable tells. Failures
// of the ordinary load are remembered and not retried.
render::TextureId SdlTextures::Load(std::string_view logicalPath) {
  if (auto it = byName_.find(logicalPath); it != byName_.end()) return it->second;
  if (missing_.count(logicalPath)) return render::kNoTexture;
  std::optional<std::string> file = resolver_ ? resolver_(logicalPath) : std::nullopt;
  if (file) {
    // The area decides, not the sides: 200x400 is 80000 pixels, above 65536, and goes to a worker.
    if (auto size = PngSize(*file); size && size->width * size->height >= kDecodeAside) {
      Entry e{std::string(logicalPath), {}, {}, {}, -1, {}, *file, *size};
      // The worker captures a copy of the path and nothing else, so it doesn't depend on where the
      // entry is stored. Its result reaches the entry through Settle.
      e.decoding = std::async(std::launch::async, [f = *file] {
        Decoded d;
        d.pixels = LoadPng(f);
        if (d.pixels) d.inset = OpaqueInset(*d.pixels);
        SDL_TLSCleanup();  // SDL's per-thread state (its error text) ends with this thread
        return d;
      });
      entries_.push_back(std::move(e));
      auto id = static_cast<render::TextureId>(entries_.size());
      byName_.emplace(std::string(logicalPath), id);
      return id;
    }
  }
  std::optional<render::PixelBuffer> px = file ? LoadPng(*file) : std::nullopt;
  if (!px) {
    LogWarning("[Sdl] no picture \"" + std::string(logicalPath) + "\"" +
               (file ? " (cannot read " + *file + ")" : ""));
    missing_.insert(std::string(logicalPath));
    return render::kNoTexture;
  }
  const int inset = OpaqueInset(*px);
  const render::Size size{static_cast<float>(px->width), static_cast<float>(px->height)};
  entries_.push_back({std::string(logicalPath), std::move(*px), {}, {}, inset, {}, *file, size});
  auto id = static_cast<render::TextureId>(entries_.size());
  byName_.emplace(std::string(logicalPath), id);
  return id;
}

// Copies are keyed by id, and a replaced picture keeps its id, so without this Exact would go on
// returning the old pixels. Pointers to this picture's copies are invalid afterwards.
void SdlTextures::DropTextures(Entry& e, render::TextureId id) {
  FreeTexture(e.full);
  FreeTexture(e.grey);
  e.full = {};
  e.grey = {};
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (std::get<0>(it->first) == id) {
      FreeTexture(*it->second.picture);
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
}

render::TextureId SdlTextures::CreateFromEncoded(std::string_view name,
                                                 std::span<const uint8_t> encoded) {
  std::optional<render::PixelBuffer> pixels = DecodePng(encoded);
  // Pixels that can't be decoded leave any picture already registered under the name unchanged.
  if (!pixels) return render::kNoTexture;
  return Create(name, pixels->width, pixels->height, pixels->rgba);
}

render::TextureId SdlTextures::Create(std::string_view name, int width, int height,
                                      std::span<const uint8_t> rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    LogError("[Sdl] picture \"" + std::string(name) + "\": pixel count does not match its size");
    return render::kNoTexture;
  }
  render::PixelBuffer px{width, height, std::vector<uint8_t>(rgba.begin(), rgba.end())};
  // A known name is replaced in place, so ids held elsewhere now show the new pixels.
  if (auto it = byName_.find(name); it != byName_.end()) {
    Entry& e = entries_[it->second - 1];
    // A pending decode must be collected first; otherwise a later Settle would overwrite the new
    // pixels with the file's.
    Settle(e);
    DropTextures(e, it->second);
    ++generation_;
    e.inset = OpaqueInset(px);
    e.size = {static_cast<float>(width), static_cast<float>(height)};
    e.pixels = std::move(px);
    return it->second;
  }
  missing_.erase(std::string(name));
  // Inset and size are taken before the buffer is moved into the entry.
  const int inset = OpaqueInset(px);
  const render::Size size{static_cast<float>(width), static_cast<float>(height)};
  entries_.push_back({std::string(name), std::move(px), {}, {}, inset, {}, {}, size});
  auto id = static_cast<render::TextureId>(entries_.size());
  byName_.emplace(std::string(name), id);
  return id;
}

// Doesn't wait for a decode: the size came from the PNG header. It still answers when that decode
// later fails.
std::optional<render::Size> SdlTextures::SizeOf(render::TextureId id) const {
  if (id == render::kNoTexture || id > entries_.size()) return std::nullopt;
  return entries_[id - 1].size;
}

SdlTextures::Picture* SdlTextures::FullPicture(render::TextureId id, bool grey) {
  Entry* e = Find(id);
  if (!e || e->pixels.width <= 0 || e->pixels.height <= 0) return nullptr;
  Picture& p = grey ? e->grey : e->full;
  // The ARGB version is made on first request and kept. Greying works on a duplicate because the
  // entry's own pixels must stay coloured for later crops and copies.
  if (p.argb.empty()) {
    if (!grey) {
      p = MakePicture(e->pixels);
    } else {
      render::PixelBuffer g = e->pixels;
      render::MakeGrey(g.rgba);
      p = MakePicture(g);
    }
  }
  return &p;
}

SDL_Texture* SdlTextures::Full(render::TextureId id, bool grey) {
  Picture* p = FullPicture(id, grey);
  return p ? TextureOf(*p) : nullptr;
}

// Finds pixels that can be copied to a dw by dh area without scaling. It tries the picture itself,
// then a cached copy, then tinting a plain copy, then building one from the source. None means the
// caller has to scale or skip.
std::optional<SdlTextures::Source> SdlTextures::Exact(render::TextureId id, const render::Rect& uv,
                                                      int dw, int dh, bool grey, uint32_t tint) {
  Entry* e = Find(id);
  if (!e || dw <= 0 || dh <= 0) return std::nullopt;
  // The limits are checked before rounding, so the products stay well within int: 64 times a width
  // of 16384 is about a million.
  if (!std::isfinite(uv.x) || !std::isfinite(uv.y) || !std::isfinite(uv.width) ||
      !std::isfinite(uv.height) || std::abs(uv.x) > 64 || std::abs(uv.y) > 64 ||
      std::abs(uv.width) > 64 || std::abs(uv.height) > 64)
    return std::nullopt;
  const int pw = e->pixels.width, ph = e->pixels.height;
  // Both ends are rounded and the size is their difference, so adjoining parts meet without gap or
  // overlap. At width 10, a part from 0.25 to 0.75 covers pixels 3 to 8, and one from 0 to 0.25
  // covers 0 to 3.
  const int sx = static_cast<int>(std::lround(uv.x * pw));
  const int sy = static_cast<int>(std::lround(uv.y * ph));
  const int sw = static_cast<int>(std::lround((uv.x + uv.width) * pw)) - sx;
  const int sh = static_cast<int>(std::lround((uv.y + uv.height) * ph)) - sy;
  // Refuses empty, mirrored and out-of-range parts. A picture whose decode failed has width 0 and
  // ends here too.
  if (sw <= 0 || sh <= 0 || sx < 0 || sy < 0 || sx + sw > pw || sy + sh > ph) return std::nullopt;
  if (sw == dw && sh == dh && tint == kNoTint) {
    Picture* t = FullPicture(id, grey);
    if (!t) return std::nullopt;
    const bool whole = sx == 0 && sy == 0 && sw == pw && sh == ph;
    // The inset was measured on the whole picture. For a part it is known only if the whole is
    // opaque; otherwise -1 is reported.
    return Source{t, sx, sy, sw, sh, e->inset == 0, whole ? e->inset : (e->inset == 0 ? 0 : -1)};
  }
  // The key uses rounded source pixels, so slightly different uv values that pick the same pixels
  // share a copy.
  CopyKey key{id, sx, sy, sw, sh, dw, dh, grey, tint};
  if (auto it = copies_.find(key); it != copies_.end()) {
    it->second.lastUsed = frame_;
    return Source{it->second.picture.get(), 0, 0, dw, dh, it->second.inset == 0, it->second.inset};
  }
  // Each part of a picture (an atlas holds many) has its own budget of copies, so that a part
  // whose size or tint animates stops making them without holding the others back.
  int& recent = recentCopies_[{id, sx, sy, sw, sh}];
  // The budget counts new copies, not cache hits. With sizes 100 to 104 requested in one window,
  // the first four are made and 104 gets none until EndFrame clears the counts.
  if (static_cast<long long>(dw) * dh > kMaxCopyPixels || recent >= kMaxCopiesPerWindow)
    return std::nullopt;
  ++recent;
  // A tinted copy from the untinted one at the same size, when there is one.
  if (tint != kNoTint) {
    auto plain = copies_.find(CopyKey{id, sx, sy, sw, sh, dw, dh, grey, kNoTint});
    if (plain != copies_.end()) {
      auto picture = std::make_unique<Picture>();
      picture->w = dw, picture->h = dh;
      picture->argb = plain->second.picture->argb;
      TintArgb(picture->argb, tint);
      Picture* t = picture.get();
      // Tinting leaves alpha alone, so the plain copy's inset holds without scanning the pixels
      // again.
      const int inset = plain->second.inset;
      copies_.emplace(key, Copy{std::move(picture), frame_, inset});
      return Source{t, 0, 0, dw, dh, inset == 0, inset};
    }
  }
  const bool whole = sx == 0 && sy == 0 && sw == pw && sh == ph;
  render::PixelBuffer part;
  // A partial source is cropped before resampling, so neighbouring pictures in an atlas can't
  // bleed into its edges. A whole picture skips the crop.
  if (whole && (sw != dw || sh != dh)) {
    part = render::Resample(e->pixels, dw, dh);
  } else {
    part = whole ? e->pixels : render::Crop(e->pixels, sx, sy, sw, sh);
    if (sw != dw || sh != dh) part = render::Resample(part, dw, dh);
  }
  // Grey comes before tint; the other way round, the tint's hue would be lost.
  if (grey) render::MakeGrey(part.rgba);
  if (tint != kNoTint) render::Tint(part, (tint >> 16) & 0xFF, (tint >> 8) & 0xFF, tint & 0xFF);
  auto picture = std::make_unique<Picture>(MakePicture(part));
  Picture* t = picture.get();
  // Measured on the finished copy, because the inset counts the copy's pixels, not the source's.
  const int inset = OpaqueInset(part);
  copies_.emplace(key, Copy{std::move(picture), frame_, inset});
  return Source{t, 0, 0, dw, dh, inset == 0, inset};
}

// Waits for a pending decode, then tells whether there are pixels to draw.
bool SdlTextures::Readable(render::TextureId id) {
  Entry* e = Find(id);
  return e && e->pixels.width > 0 && e->pixels.height > 0;
}

bool SdlTextures::IsOpaque(render::TextureId id) const {
  if (id == render::kNoTexture || id > entries_.size()) return false;
  // Until the decode is collected the entry holds an inset of -1, which would make an opaque
  // picture look transparent.
  Settle(entries_[id - 1]);
  return entries_[id - 1].inset == 0;
}

void SdlTextures::EndFrame() {
  ++frame_;
  // Windows follow the frame counter, not a part's first copy, so a budget spent in frame 29 is
  // renewed at frame 30.
  if (frame_ % kCopyWindowFrames == 0) recentCopies_.clear();
  for (auto it = copies_.begin(); it != copies_.end();) {
    // Frees copies that Exact hasn't returned for more than kKeepFrames frames. The full and grey
    // pictures aren't aged; they last until replaced or until this object is destroyed.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      FreeTexture(*it->second.picture);
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl

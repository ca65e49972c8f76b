// What the UI model asks of the picture store: a texture id for a logical path and its size.
// Backends implement it (the SDL one loads PNGs); NullTextureRegistry serves tests.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/DrawCommand.h"

namespace engine::render {

class TextureRegistry {
 public:
  virtual ~TextureRegistry() = default;
  // The picture at a logical path ("UI/Common/panel", no extension), loaded once; kNoTexture
  // when there is none (logged once by the implementation).
  virtual TextureId Load(std::string_view logicalPath) = 0;
  // A picture made by code: RGBA bytes, rows top first, width × height × 4 bytes. Creating a
  // name again replaces its pixels and keeps its id.
  virtual TextureId Create(std::string_view name, int width, int height,
                           std::span<const uint8_t> rgba) = 0;
  // A picture from encoded bytes (PNG), under `name` as Create; kNoTexture when the bytes are
  // no picture this registry can read (a registry that decodes nothing reads none).
  virtual TextureId CreateFromEncoded(std::string_view /*name*/,
                                      std::span<const uint8_t> /*encoded*/) {
    return kNoTexture;
  }
  // Pixel size of a known picture.
  virtual std::optional<Size> SizeOf(TextureId id) const = 0;
  // Whether a known picture has pixels to draw: a picture still being read is waited for,
  // and one that could not be read after all is not.
  virtual bool Readable(TextureId id) { return id != kNoTexture && SizeOf(id).has_value(); }
};

}  // namespace engine::render

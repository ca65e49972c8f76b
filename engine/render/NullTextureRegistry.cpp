// Size-only texture registry for tests.
#include "engine/render/NullTextureRegistry.h"

namespace engine::render {

// An id is the position in sizes_ plus one, so the first picture gets 1. Defining a path again
// replaces its size and keeps its id, so ids handed out earlier stay valid.
TextureId NullTextureRegistry::Define(std::string_view logicalPath, Size size) {
  if (auto it = ids_.find(logicalPath); it != ids_.end()) {
    sizes_[it->second - 1] = size;
    return it->second;
  }
  sizes_.push_back(size);
  TextureId id = static_cast<TextureId>(sizes_.size());
  ids_.emplace(std::string(logicalPath), id);
  return id;
}

TextureId NullTextureRegistry::Load(std::string_view logicalPath) {
  auto it = ids_.find(logicalPath);
  return it == ids_.end() ? kNoTexture : it->second;
}

TextureId NullTextureRegistry::Create(std::string_view name, int width, int height,
                                      std::span<const uint8_t> rgba) {
  // The cast comes first so that the product is computed in size_t. A 2 × 3 picture must bring
  // exactly 24 bytes; they are checked but not kept.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
    return kNoTexture;
  return Define(name, Size{static_cast<float>(width), static_cast<float>(height)});
}

std::optional<Size> NullTextureRegistry::SizeOf(TextureId id) const {
  // Keeps id - 1 within the vector for ids that were not handed out here.
  if (id == kNoTexture || id > sizes_.size()) return std::nullopt;
  return sizes_[id - 1];
}

}  // namespace engine::render

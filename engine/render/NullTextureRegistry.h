// A texture registry without pixels, for tests: pictures are declared with a size and get ids
// in declaration order; anything else is missing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/TextureRegistry.h"

namespace engine::render {

class NullTextureRegistry : public TextureRegistry {
 public:
  // Declares a picture that Load will find.
  TextureId Define(std::string_view logicalPath, Size size);

  TextureId Load(std::string_view logicalPath) override;
  TextureId Create(std::string_view name, int width, int height,
                   std::span<const uint8_t> rgba) override;
  std::optional<Size> SizeOf(TextureId id) const override;

 private:
  std::map<std::string, TextureId, std::less<>> ids_;
  std::vector<Size> sizes_;  // index id - 1
};

}  // namespace engine::render

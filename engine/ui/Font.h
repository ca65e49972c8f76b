// A font as texts refer to it: a name the text backend resolves (empty = the default font,
// which covers Latin and Chinese). Fonts are shared; when a font's glyph pictures are rebuilt
// every text using it must rebuild too: Font::TextureRebuilt tells the listeners and
// Text::RebuildForFont rebuilds the texts.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"

namespace engine::ui {

class Font {
 public:
  explicit Font(std::string name = {}) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // The process-wide notice that a font's glyph texture was rebuilt.
  static Subscription OnTextureRebuilt(std::function<void(const std::shared_ptr<Font>&)> fn);
  static void TextureRebuilt(const std::shared_ptr<Font>& font);

 private:
  std::string name_;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine::ui

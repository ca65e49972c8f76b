// The fixed-width measurer for tests.
#include "engine/render/TextMeasurer.h"

#include "engine/render/Utf8.h"

namespace engine::render {

// At size 20, two Latin letters and one ideograph make 10 + 10 + 20 = 40. A malformed byte decodes
// to U+FFFD and so counts as full width.
float FixedTextMeasurer::MeasureWidth(std::string_view utf8, float fontSize, std::string_view) {
  float w = 0;
  for (size_t pos = 0; pos < utf8.size();) {
    char32_t cp = NextCodePoint(utf8, pos);
    w += cp < 0x1100 ? fontSize * 0.5f : fontSize;
  }
  return w;
}

float FixedTextMeasurer::LineHeight(float fontSize, std::string_view) {
  return fontSize * 1.25f;
}

}  // namespace engine::render

// What text layout needs to know of a font: the width of a single line and the line height.
// The SDL backend measures with the real font; FixedTextMeasurer gives tests exact numbers.
#pragma once

#include <string_view>

namespace engine::render {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Advance width in pixels of `utf8` on one line (no line breaks inside).
  virtual float MeasureWidth(std::string_view utf8, float fontSize, std::string_view font) = 0;
  // Distance in pixels from one baseline to the next at spacing 1.
  virtual float LineHeight(float fontSize, std::string_view font) = 0;
};

// Every code point below U+1100 is half the font size wide, every other one (CJK, emoji) the
// full size; lines are 1.25 × the size apart. Deterministic stand-in for a font.
class FixedTextMeasurer : public TextMeasurer {
 public:
  float MeasureWidth(std::string_view utf8, float fontSize, std::string_view font) override;
  float LineHeight(float fontSize, std::string_view font) override;
};

}  // namespace engine::render

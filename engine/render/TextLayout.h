// Breaks a text run into lines and places them in its box by its anchor. Shared by the UI
// model (preferred sizes) and the backends (where each line is drawn), so both agree.
// Lines break at "\n", and when wrapping at spaces and around CJK characters; a word wider
// than the box is cut between code points. No hyphenation, no bidirectional text.
#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawCommand.h"
#include "engine/render/TextMeasurer.h"

namespace engine::render {

struct TextLine {
  std::string text;  // without the break and trailing spaces
  Point origin;      // top-left corner of the line, screen pixels
  float width = 0;
};

struct TextLayoutResult {
  std::vector<TextLine> lines;
  Size size;  // of the whole block: widest line × lines × line height × spacing
};

TextLayoutResult LayoutText(const TextCommand& text, TextMeasurer& measurer);

// Just the lines, for a given width (no placement); a width ≤ 0 means no wrapping.
std::vector<std::string> BreakLines(std::string_view text, float maxWidth, float fontSize,
                                    std::string_view font, TextMeasurer& measurer);

}  // namespace engine::render

// Greedy line breaking and anchor placement.
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Utf8.h"

namespace engine::render {
namespace {

// Applied both when measuring and when storing a line, so that the two agree. Removing '\r' also
// lets text with "\r\n" breaks come out clean.
std::string_view TrimTrailingSpaces(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Units a line may break between: a word with its trailing spaces, or one wide character
// with its trailing spaces.
std::vector<std::string_view> SplitUnits(std::string_view para) {
  std::vector<std::string_view> units;
  size_t start = 0, pos = 0;
  bool inSpaces = false;
  while (pos < para.size()) {
    size_t at = pos;
    char32_t cp = NextCodePoint(para, pos);
    bool space = cp == ' ' || cp == '\t';
    bool wide = IsWideBreakable(cp);
    // Closes the unit before the current code point when a new word follows spaces, or when a wide
    // character follows other text. "ab  cd" gives "ab  " and "cd".
    if ((inSpaces && !space) || (wide && at > start)) {
      units.push_back(para.substr(start, at - start));
      start = at;
    }
    inSpaces = space;
    if (wide) {
      // The wide character ends its unit unless spaces follow it.
      size_t p2 = pos;
      while (p2 < para.size() && (para[p2] == ' ' || para[p2] == '\t')) ++p2;
      units.push_back(para.substr(start, p2 - start));
      start = pos = p2;
      inSpaces = false;
    }
  }
  // The last word has nothing after it to close it.
  if (start < para.size()) units.push_back(para.substr(start));
  return units;
}

// Fills each line with as many units as fit. With 5 pixels a character and a width of 20, "aa bb"
// would need 25, so it becomes "aa" and "bb".
void BreakParagraph(std::string_view para, float maxWidth, float size, std::string_view font,
                    TextMeasurer& m, std::vector<std::string>& out) {
  if (maxWidth <= 0) {
    out.emplace_back(TrimTrailingSpaces(para));
    return;
  }
  std::string line;
  bool any = false;
  for (std::string_view unit : SplitUnits(para)) {
    std::string candidate = line + std::string(unit);
    // Trailing spaces are left out of the measurement, so they never push a word to the next line.
    // They stay in the line itself, because they count once another word follows.
    if (m.MeasureWidth(TrimTrailingSpaces(candidate), size, font) <= maxWidth) {
      line = std::move(candidate);
      continue;
    }
    // The unit didn't fit behind the line so far: that line is finished, and the unit is tried
    // again on an empty one.
    if (!line.empty()) {
      out.emplace_back(TrimTrailingSpaces(line));
      any = true;
      line.clear();
    }
    if (m.MeasureWidth(TrimTrailingSpaces(unit), size, font) <= maxWidth) {
      line = std::string(unit);
      continue;
    }
    // A unit wider than the box on its own: cut it between code points, at least one a line.
    size_t pos = 0;
    while (pos < unit.size()) {
      size_t at = pos;
      NextCodePoint(unit, pos);
      std::string next = line + std::string(unit.substr(at, pos - at));
      // An empty line takes its code point even if that is too wide, so every step consumes text.
      // The rest of a cut word stays in line, and later units may join it.
      if (!line.empty() && m.MeasureWidth(TrimTrailingSpaces(next), size, font) > maxWidth) {
        out.emplace_back(TrimTrailingSpaces(line));
        line = std::string(unit.substr(at, pos - at));
      } else {
        line = std::move(next);
      }
    }
  }
  // A paragraph without units still gives one empty line, so that blank lines keep their height.
  if (!line.empty() || !any) out.emplace_back(TrimTrailingSpaces(line));
}

}  // namespace

// Each "\n" starts another paragraph, even at the very end: "a\n" gives "a" and an empty line, and
// empty text gives one empty line.
std::vector<std::string> BreakLines(std::string_view text, float maxWidth, float fontSize,
                                    std::string_view font, TextMeasurer& measurer) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
    BreakParagraph(para, maxWidth, fontSize, font, measurer, lines);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

TextLayoutResult LayoutText(const TextCommand& t, TextMeasurer& m) {
  TextLayoutResult result;
  // Width 0 turns wrapping off in BreakParagraph; the breaks at "\n" remain.
  std::vector<std::string> lines =
      BreakLines(t.text, t.wrap ? t.box.width : 0, t.fontSize, t.font, m);
  const float step = m.LineHeight(t.fontSize, t.font) * t.lineSpacing;
  const float blockHeight = step * static_cast<float>(lines.size());
  const int a = static_cast<int>(t.anchor);
  // Anchors are numbered row by row, three to a row: 4 is column 1 and row 1, the centre, and 8 is
  // the bottom right.
  const int column = a % 3, row = a / 3;
  float top = t.box.y;
  // A block of 25 in a box 40 high starts 7.5 below the top. A block taller than the box sticks
  // out equally above and below.
  if (row == 1) top = t.box.y + (t.box.height - blockHeight) * 0.5f;
  if (row == 2) top = t.box.Bottom() - blockHeight;
  float widest = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    TextLine line;
    // Each line is aligned by its own width. Measuring must come before the text is moved out of
    // lines.
    line.width = m.MeasureWidth(lines[i], t.fontSize, t.font);
    float x = t.box.x;
    if (column == 1) x = t.box.x + (t.box.width - line.width) * 0.5f;
    if (column == 2) x = t.box.Right() - line.width;
    line.origin = {x, top + step * static_cast<float>(i)};
    line.text = std::move(lines[i]);
    widest = std::max(widest, line.width);
    result.lines.push_back(std::move(line));
  }
  result.size = {widest, blockHeight};
  return result;
}

}  // namespace engine::render

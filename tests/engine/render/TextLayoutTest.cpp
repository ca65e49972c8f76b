// Line breaking and placement, on the fixed-width measurer (Latin 0.5 × size, CJK 1 × size,
// lines 1.25 × size apart).
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

namespace engine::render {
namespace {

std::vector<std::string> Break(std::string_view text, float width, float size = 10) {
  FixedTextMeasurer m;
  return BreakLines(text, width, size, "", m);
}

TEST(TextLayout, BreaksLines) {
  using L = std::vector<std::string>;
  struct Case {
    const char* text;
    float width;
    L lines;
  };
  const Case cases[] = {
      {"hello world", 0, {"hello world"}},      // no wrapping
      {"hello world", 100, {"hello world"}},    // fits: 11 × 5 = 55
      {"hello world", 30, {"hello", "world"}},  // the space goes at the break
      {"a\nb", 100, {"a", "b"}},                // explicit break
      {"a\n\nb", 100, {"a", "", "b"}},          // empty line kept
      {"", 100, {""}},
      {"abcdefgh", 20, {"abcd", "efgh"}},  // a word wider than the box is cut
      {"你好世界", 20, {"你好", "世界"}},  // CJK breaks anywhere (10 px each)
      {"ab你好", 25, {"ab你", "好"}},      // Latin then CJK: 5 + 5 + 10 = 20 ≤ 25
      {"hi 你好 ok", 25, {"hi 你", "好 ok"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Break(c.text, c.width), c.lines) << c.text << " @" << c.width;
}

TEST(TextLayout, PlacesLinesByAnchor) {
  FixedTextMeasurer m;
  TextCommand t;
  t.text = "ab\nabcd";  // widths 10 and 20 at size 10, lines 12.5 apart
  t.fontSize = 10;
  t.box = {100, 200, 60, 50};
  struct Case {
    TextAnchor anchor;
    Point first, second;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, {100, 200}, {100, 212.5f}},
      {TextAnchor::MiddleCenter, {125, 212.5f}, {120, 225}},
      {TextAnchor::LowerRight, {150, 225}, {140, 237.5f}},
  };
  for (const Case& c : cases) {
    t.anchor = c.anchor;
    TextLayoutResult r = LayoutText(t, m);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].origin, c.first) << static_cast<int>(c.anchor);
    EXPECT_EQ(r.lines[1].origin, c.second) << static_cast<int>(c.anchor);
    EXPECT_EQ(r.size, (Size{20, 25}));
  }
}

TEST(TextLayout, LineSpacingAndNoWrap) {
  FixedTextMeasurer m;
  TextCommand t;
  t.text = "one two three";
  t.fontSize = 10;
  t.box = {0, 0, 30, 100};
  t.lineSpacing = 2;
  EXPECT_EQ(LayoutText(t, m).lines.size(), 3u);
  EXPECT_EQ(LayoutText(t, m).lines[1].origin.y, 25);
  t.wrap = false;
  EXPECT_EQ(LayoutText(t, m).lines.size(), 1u);
}

TEST(Utf8, MalformedBytesStepOneAtATime) {
  const std::string bad =
      "a\xE4\xB8"
      "b\xFF";  // truncated 3-byte sequence, stray byte
  std::vector<char32_t> cps;
  for (size_t pos = 0; pos < bad.size();) cps.push_back(NextCodePoint(bad, pos));
  EXPECT_EQ(cps, (std::vector<char32_t>{'a', 0xFFFD, 0xFFFD, 'b', 0xFFFD}));
  size_t pos = 0;
  EXPECT_EQ(NextCodePoint("\xE4\xBD\xA0", pos), 0x4F60u);  // 你
  EXPECT_EQ(pos, 3u);
}

TEST(TextLayout, MalformedTextStillLaysOut) {
  // Each bad byte is one replacement character, full width (10 px): one a line.
  EXPECT_EQ(Break("\xFF\xFE\xFD", 10).size(), 3u);
}

}  // namespace
}  // namespace engine::render

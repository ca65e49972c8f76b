// Text through SDL2_ttf: measuring, rendering, the cache.
#include <gtest/gtest.h>

#include "HeadlessTarget.h"
#include "engine/base/Log.h"
#include "engine/render/TextLayout.h"
#include "engine/sdl/SdlText.h"

namespace engine::sdl {
namespace {

using testing::HeadlessTarget;

// A command with a 200 × 100 box at the origin; the fields not set here keep their defaults.
render::TextCommand Text(std::string s, float size = 32) {
  render::TextCommand t;
  t.text = std::move(s);
  t.fontSize = size;
  t.box = {0, 0, 200, 100};
  return t;
}

TEST(SdlText, MeasuresLatinAndChinese) {
  HeadlessTarget t(8, 8);
  // Without a font the widths are only approximations, so the comparisons below would not be about
  // real glyphs.
  ASSERT_TRUE(t.text.HasFont());
  float a = t.text.MeasureWidth("a", 32, "");
  float ab = t.text.MeasureWidth("ab", 32, "");
  float ni = t.text.MeasureWidth("你", 32, "");
  EXPECT_GT(a, 0);
  EXPECT_GT(ab, a);
  EXPECT_GT(ni, a);  // ideographs are wider than a Latin letter
  EXPECT_GT(t.text.LineHeight(32, ""), 30);
  EXPECT_EQ(t.text.MeasureWidth("", 32, ""), 0);
}

TEST(SdlText, HugeSizesAreTheLargestNotTheSmallest) {
  HeadlessTarget t(8, 8);
  ASSERT_TRUE(t.text.HasFont());
  // 512 is the upper limit for sizes: anything above it must give the same line height.
  const float largest = t.text.LineHeight(512, "");
  // Too large for an int, so the size has to be limited while it is still a float. The negative
  // size below ends at the lower limit, 1.
  EXPECT_EQ(t.text.LineHeight(1.7e10f, ""), largest);
  EXPECT_EQ(t.text.LineHeight(1e30f, ""), largest);
  EXPECT_EQ(t.text.LineHeight(-1e30f, ""), t.text.LineHeight(1, ""));
}

TEST(SdlText, RendersChineseIntoAnInkedBlock) {
  HeadlessTarget t(200, 100);
  render::DrawList list;
  list.AddText(Text("你好 hello"));
  auto px = t.Draw(list);
  int inked = 0;
  // Steps through the red bytes only and counts the bright ones; the background is cleared to
  // black.
  for (size_t p = 0; p < px.rgba.size(); p += 4) inked += px.rgba[p] > 128;
  EXPECT_GT(inked, 100);
  EXPECT_EQ(t.renderer.LastStats().texts, 1);
}

TEST(SdlText, SameTextIsRenderedOnceAndAlphaNeedsNoNewBlock) {
  HeadlessTarget t(8, 8);
  auto a = Text("cache me");
  ASSERT_TRUE(t.text.Render(a));
  // Opacity and position are left out of what identifies a cached block, so a fading or moving
  // text reuses it. A change of red, below, makes a second block.
  a.color.a = 0.5f;
  a.box.x = 40;  // moved: same block
  ASSERT_TRUE(t.text.Render(a));
  EXPECT_EQ(t.text.CachedBlocks(), 1u);
  a.color.r = 0.2f;
  ASSERT_TRUE(t.text.Render(a));
  EXPECT_EQ(t.text.CachedBlocks(), 2u);
  // Runs kKeepFrames + 1 times with no Render in between, enough for both unused blocks to be
  // dropped.
  for (int i = 0; i <= SdlText::kKeepFrames; ++i) t.text.EndFrame();
  EXPECT_EQ(t.text.CachedBlocks(), 0u);
}

TEST(SdlText, BlocksSitWhereTheAnchorSays) {
  HeadlessTarget t(8, 8);
  auto c = Text("mid", 20);
  c.box = {100, 100, 300, 200};
  c.anchor = render::TextAnchor::MiddleCenter;
  auto block = t.text.Render(c);
  ASSERT_TRUE(block);
  // The box's centre is (100 + 300 / 2, 100 + 200 / 2) = (250, 200); its right edge, used further
  // down, is 400.
  float cx = block->x + block->w / 2.f, cy = block->y + block->h / 2.f;
  EXPECT_NEAR(cx, 250, 2);
  EXPECT_NEAR(cy, 200, 4);
  c.anchor = render::TextAnchor::UpperRight;
  block = t.text.Render(c);
  ASSERT_TRUE(block);
  EXPECT_NEAR(block->x + block->w, 400, 2);
  EXPECT_NEAR(block->y, 100, 1);
}

TEST(SdlText, OutlineGrowsTheBlock) {
  HeadlessTarget t(8, 8);
  auto plain = Text("Tap");
  auto edged = plain;
  edged.outlineWidth = 3;
  auto a = t.text.Render(plain), b = t.text.Render(edged);
  ASSERT_TRUE(a && b);
  // An outline of 3 adds 3 pixels on both sides, and the block starts 3 further left so that the
  // letters themselves stay in place.
  EXPECT_EQ(b->w, a->w + 6);
  EXPECT_EQ(b->x, a->x - 3);
}

TEST(SdlText, WrapsToTheBoxLikeTheLayout) {
  HeadlessTarget t(8, 8);
  auto w = Text("one two three four five six", 24);
  w.box = {0, 0, 120, 300};
  // The layout measures with the same SdlText that renders, so both should break the lines alike.
  auto layout = render::LayoutText(w, t.text);
  EXPECT_GT(layout.lines.size(), 1u);
  auto block = t.text.Render(w);
  ASSERT_TRUE(block);
  // The box is 120 wide; one pixel more is allowed for rounding.
  EXPECT_LE(block->w, 121);
  EXPECT_GE(block->h, static_cast<int>(layout.lines.size()) * 24);
}

TEST(SdlText, AMissingFontIsLoggedAndTextIsMeasuredApproximately) {
  LogCapture log;
  HeadlessTarget t(8, 8);
  // A second text object on the same renderer. The log capture is already in place, so an error
  // logged during construction is caught.
  SdlText none(t.window->renderer(), "/nonexistent/font.ttf");
  EXPECT_FALSE(none.HasFont());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no font at /nonexistent/font.ttf"));
  EXPECT_GT(none.MeasureWidth("abc", 20, ""), 0);
  EXPECT_FALSE(none.Render(Text("x")));
}

}  // namespace
}  // namespace engine::sdl

// The changed region between two frames' draw lists, and the pixel loops of a software target.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Blit.h"
#include "engine/render/FrameDamage.h"

namespace engine::render {
namespace {

constexpr int kW = 200, kH = 300;

DrawList Board(float barWidth, uint32_t tileColor = 0xFFF8E7) {
  DrawList l;
  l.AddRect({0, 0, kW, kH}, Color::FromHex(0xD6F0FF), 7);
  for (int i = 0; i < 6; ++i)
    l.AddRect({10.f + 30 * i, 100, 28, 26}, Color::FromHex(i == 2 ? tileColor : 0xFFF8E7));
  l.AddRect({20, 20, barWidth, 8}, Color::FromHex(0x4CB944));
  return l;
}

TEST(FrameDamage, TheSameListChangesNothing) {
  FrameDamage d(nullptr);
  EXPECT_TRUE(d.Changed(Board(100), Board(100), kW, kH).Empty());
  EXPECT_TRUE(d.Changed(DrawList{}, DrawList{}, kW, kH).Empty());
}

// Each case: the lists before and after, and the region that must be drawn again.
TEST(FrameDamage, TheChangedCommandsBoundTheRegion) {
  FrameDamage d(nullptr);
  struct Case {
    const char* what;
    DrawList before, after;
    PixelRect expected;
  };
  DrawList inserted = Board(100);
  inserted.AddRect({150, 200, 10, 10}, Color{});
  DrawList clipped = Board(100);
  clipped.PushClip({0, 0, 100, 150});
  clipped.AddRect({50, 120, 100, 100}, Color{});
  clipped.PopClip();
  Case cases[] = {
      // A pixel to spare around each command's bounds, old and new together.
      {"a bar grows (both commands whole)", Board(100), Board(120), {19, 19, 122, 10}},
      {"a tile's colour", Board(100), Board(100, 0xD9C7A3), {69, 99, 30, 28}},
      {"a command added", Board(100), inserted, {149, 199, 12, 12}},
      {"a command removed", inserted, Board(100), {149, 199, 12, 12}},
      {"a clip bounds what its commands can touch", Board(100), clipped, {49, 119, 52, 32}},
      {"most of the screen: all of it", DrawList{}, Board(100), {0, 0, kW, kH}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(d.Changed(c.before, c.after, kW, kH), c.expected) << c.what;
  }
}

TEST(FrameDamage, TextBoundsComeFromTheMeasurerAndBrokenShapesDrawNothing) {
  FrameDamage d([](const TextCommand&) { return PixelRect{5, 6, 30, 10}; });
  DrawList a, b;
  TextCommand t;
  t.text = "12";
  t.box = {0, 0, 10, 10};
  a.AddText(t);
  t.text = "13";
  b.AddText(t);
  EXPECT_EQ(d.Changed(a, b, kW, kH), (PixelRect{4, 5, 32, 12}));
  DrawList c;
  c.AddRect({std::nanf(""), 0, 10, 10}, Color{});
  EXPECT_TRUE(d.Changed(DrawList{}, c, kW, kH).Empty());
}

TEST(FrameDamage, RegionsGrowOverCommandsThatDoNotCutExactly) {
  FrameDamage d(nullptr);
  DrawList l;
  l.AddRect({10, 10, 20, 20}, Color{}, 3);    // "scaled": must be drawn whole
  l.AddRect({25, 25, 20, 20}, Color{}, 3);    // overlaps the first: whole too
  l.AddRect({100, 100, 20, 20}, Color{}, 3);  // elsewhere: untouched
  l.AddRect({0, 0, 15, 15}, Color{});         // exact
  auto scaled = [](const DrawCommand& c) { return std::get<QuadCommand>(c).texture == kNoTexture; };
  EXPECT_EQ(d.Grow(l, {12, 12, 2, 2}, kW, kH, scaled), (PixelRect{9, 9, 37, 37}));
  EXPECT_EQ(d.Grow(l, {0, 0, 5, 5}, kW, kH, scaled), (PixelRect{0, 0, 5, 5}));
  EXPECT_TRUE(d.Grow(l, {}, kW, kH, scaled).Empty());
}

TEST(Blit, FillsAndCopiesWriteOpaquePixelsAndBlendTheOthers) {
  std::vector<uint32_t> px(8 * 4, 0xFF000000u);
  ArgbTarget t{px.data(), 8, 4, 8};
  FillArgb(t, {1, 1, 2, 2}, 0xFF336699u);
  EXPECT_EQ(px[1 * 8 + 1], 0xFF336699u);
  EXPECT_EQ(px[0], 0xFF000000u);
  EXPECT_EQ(px[1 * 8 + 3], 0xFF000000u);
  FillArgb(t, {0, 0, 1, 1}, 0x80FFFFFFu);  // half white over black
  EXPECT_EQ(px[0], 0xFF808080u);
  FillArgb(t, {4, 0, 1, 1}, 0x00FFFFFFu);  // nothing
  EXPECT_EQ(px[4], 0xFF000000u);

  const uint32_t src[4] = {0xFF0000FFu, 0x800000FFu, 0x000000FFu, 0xFF00FF00u};
  ArgbSource s{src, 2, 2, 2};
  CopyArgb(t, {5, 0, 2, 2}, s, 0, 0, false, 255);
  EXPECT_EQ(px[5], 0xFF0000FFu);      // opaque: as is
  EXPECT_EQ(px[6], 0xFF000080u);      // half blue over black
  EXPECT_EQ(px[8 + 5], 0xFF000000u);  // transparent: untouched
  EXPECT_EQ(px[8 + 6], 0xFF00FF00u);
  CopyArgb(t, {0, 3, 1, 1}, s, 0, 0, false, 128);  // faded to half
  EXPECT_EQ(px[3 * 8], 0xFF000080u);
  CopyArgb(t, {2, 3, 2, 1}, s, 0, 0, true, 255);  // an opaque picture: copied whole
  EXPECT_EQ(px[3 * 8 + 3], 0x800000FFu);
}

// The wide blend of a translucent fill (several pixels at a time) against the one-pixel
// path, for every coverage, over backgrounds of every kind, rows of odd lengths.
TEST(Blit, AWideTranslucentFillBlendsExactlyAsPixelByPixel) {
  uint32_t seed = 12345;
  const auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return seed;
  };
  for (uint32_t a = 0; a < 256; ++a) {
    const uint32_t colour = (a << 24) | (next() & 0xFFFFFFu);
    const int w = 1 + static_cast<int>(next() % 13);
    std::vector<uint32_t> wide(static_cast<size_t>(w)), single(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) wide[x] = single[x] = next();
    ArgbTarget tw{wide.data(), w, 1, w};
    FillArgb(tw, {0, 0, w, 1}, colour);
    for (int x = 0; x < w; ++x) {
      ArgbTarget ts{single.data(), w, 1, w};
      FillArgb(ts, {x, 0, 1, 1}, colour);
    }
    ASSERT_EQ(wide, single) << "alpha " << a << ", width " << w;
  }
}

TEST(Blit, RectanglesIntersectAndUnite) {
  PixelRect a{0, 0, 10, 10}, b{5, 5, 10, 10}, none{};
  EXPECT_EQ(a.Intersect(b), (PixelRect{5, 5, 5, 5}));
  EXPECT_TRUE(a.Intersect({20, 20, 5, 5}).Empty());
  EXPECT_EQ(a.Union(b), (PixelRect{0, 0, 15, 15}));
  EXPECT_EQ(none.Union(b), b);
  EXPECT_EQ(a.Union(none), a);
}

}  // namespace
}  // namespace engine::render

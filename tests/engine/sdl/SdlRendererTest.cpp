// Drawing a draw list with the software renderer, checked pixel by pixel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "HeadlessTarget.h"
#include "engine/render/PixelOps.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine::sdl {
namespace {

using render::Color;
using render::DrawList;
using render::DrawMode;
using render::HoleMask;
using testing::HeadlessTarget;
using testing::Pixel;
using testing::Solid;

// Takes a pointer to a pixel's bytes and compares red, green and blue, leaving alpha out. The
// slack of 2 absorbs rounding: half white over black is 127.5, and 127 and 128 both match 128.
MATCHER_P3(Rgb, r, g, b, "") {
  return std::abs(arg[0] - r) <= 2 && std::abs(arg[1] - g) <= 2 && std::abs(arg[2] - b) <= 2;
}

TEST(SdlRenderer, FillsHonourTheClip) {
  HeadlessTarget t(64, 64);
  DrawList list;
  // Covers pixels 10 to 29 in both directions: 10 + 20 = 30 is the first one outside.
  list.PushClip({10, 10, 20, 20});
  list.AddRect({0, 0, 64, 64}, Color{1, 0, 0, 1});
  list.PopClip();
  auto px = t.Draw(list);
  EXPECT_THAT(Pixel(px, 5, 5), Rgb(0, 0, 0));
  EXPECT_THAT(Pixel(px, 15, 15), Rgb(255, 0, 0));
  EXPECT_THAT(Pixel(px, 30, 30), Rgb(0, 0, 0));  // right/bottom edges are outside
}

TEST(SdlRenderer, AnEmptyClipDrawsNothing) {
  // SDL reads an empty clip rectangle as no clip at all; the renderer must skip instead.
  HeadlessTarget t(32, 32);
  DrawList list;
  list.PushClip({0, 0, 10, 10});
  // Nested clips intersect, and these two have no pixel in common. The pixel checked below lies
  // inside the inner clip, so it would turn white if that clip replaced the outer one.
  list.PushClip({20, 20, 5, 5});
  list.AddRect({0, 0, 32, 32}, Color{1, 1, 1, 1});
  auto px = t.Draw(list);
  EXPECT_THAT(Pixel(px, 22, 22), Rgb(0, 0, 0));
  EXPECT_EQ(t.renderer.LastStats().skipped, 1);
}

TEST(SdlRenderer, AlphaBlendsAndZeroAlphaIsSkipped) {
  HeadlessTarget t(16, 16);
  DrawList list;
  list.AddRect({0, 0, 16, 8}, Color{1, 1, 1, 0.5f});
  list.AddRect({0, 8, 16, 8}, Color{1, 1, 1, 0});
  auto px = t.Draw(list);
  EXPECT_THAT(Pixel(px, 4, 4), Rgb(128, 128, 128));
  EXPECT_THAT(Pixel(px, 4, 12), Rgb(0, 0, 0));
}

TEST(SdlRenderer, DrawModesOnPictures) {
  HeadlessTarget t(40, 10);
  auto red = Solid(10, 10, 255, 0, 0, 255);
  auto clear = Solid(10, 10, 0, 255, 0, 0);  // green, fully transparent
  auto redId = t.textures.Create("red", 10, 10, red.rgba);
  auto clearId = t.textures.Create("clear", 10, 10, clear.rgba);
  DrawList list;
  list.AddRect({0, 0, 10, 10}, Color{}, redId);
  list.AddRect({10, 0, 10, 10}, Color{}, redId, {0, 0, 1, 1}, DrawMode::Grey);
  // The same fully transparent green picture is drawn in two modes: one obeys its alpha, the other
  // ignores it and writes the green.
  list.AddRect({20, 0, 10, 10}, Color{}, clearId, {0, 0, 1, 1}, DrawMode::SpriteTransparent);
  list.AddRect({30, 0, 10, 10}, Color{}, clearId, {0, 0, 1, 1}, DrawMode::SpriteOpaque);
  // Cleared to blue so that a see-through picture can be told from one drawn as black.
  auto px = t.Draw(list, {0, 0, 1, 1});
  EXPECT_THAT(Pixel(px, 5, 5), Rgb(255, 0, 0));
  // Red's weight in the luminance is about 0.299, and 0.299 × 255 is about 76.
  EXPECT_THAT(Pixel(px, 15, 5), Rgb(76, 76, 76));  // luminance of red
  EXPECT_THAT(Pixel(px, 25, 5), Rgb(0, 0, 255));   // transparent: the blue background shows
  EXPECT_THAT(Pixel(px, 35, 5), Rgb(0, 255, 0));   // opaque: written as is
}

TEST(SdlRenderer, ColourMultipliesPictures) {
  HeadlessTarget t(10, 10);
  auto white = Solid(10, 10, 255, 255, 255, 255);
  auto id = t.textures.Create("white", 10, 10, white.rgba);
  DrawList list;
  // White times the colour gives the colour itself, so the grey 0x8A must come back in all three
  // channels.
  list.AddRect({0, 0, 10, 10}, Color::FromHex(0x8A8A8A), id);
  auto px = t.Draw(list);
  EXPECT_THAT(Pixel(px, 5, 5), Rgb(0x8A, 0x8A, 0x8A));
}

TEST(SdlRenderer, OpaquePicturesStillFadeWithTheirColour) {
  // Opaque pictures are copied unblended at full alpha; below it they must blend.
  HeadlessTarget t(20, 10);
  auto white = Solid(10, 10, 255, 255, 255, 255);
  auto id = t.textures.Create("white", 10, 10, white.rgba);
  // Without this the test would prove nothing, as only opaque pictures take the unblended copy.
  ASSERT_TRUE(t.textures.IsOpaque(id));
  DrawList list;
  list.AddRect({0, 0, 10, 10}, Color{1, 1, 1, 0.5f}, id);
  // At 5 × 5 the 10 × 10 picture is scaled down, so the fade is checked on that route as well as
  // at 1:1.
  list.AddRect({10, 0, 5, 5}, Color{1, 1, 1, 0.5f}, id);  // pre-scaled copy
  auto px = t.Draw(list);
  EXPECT_THAT(Pixel(px, 5, 5), Rgb(128, 128, 128));
  EXPECT_THAT(Pixel(px, 12, 2), Rgb(128, 128, 128));
}

TEST(SdlRenderer, SoftEdgedPicturesLookTheSameWhenTheirInsideIsCopiedUnblended) {
  // A 40 × 30 picture, opaque but for a soft 3-pixel border of varying alpha.
  render::PixelBuffer pic{40, 30, {}};
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      // Distance to the nearest side, 0 on the outermost ring. Alpha is 60, 120 and 180 on the
      // first three rings and 255 from the fourth inwards.
      int edge = std::min({x, y, 39 - x, 29 - y});
      uint8_t a = edge >= 3 ? 255 : static_cast<uint8_t>(60 + edge * 60);
      // The colours change with x and y and stay below 256 (39 × 6 = 234, 29 × 8 = 232), so a part
      // copied to the wrong place would show.
      pic.rgba.insert(pic.rgba.end(),
                      {static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 8), 90, a});
    }
  HeadlessTarget t(50, 40);
  auto id = t.textures.Create("soft", 40, 30, pic.rgba);
  auto src = t.textures.Exact(id, {0, 0, 1, 1}, 40, 30, false);
  ASSERT_TRUE(src);
  // Three rings are not fully opaque, so the inside that may be copied unblended starts 3 pixels
  // in from each side.
  EXPECT_EQ(src->opaqueInset, 3);
  DrawList list;
  list.AddRect({5, 5, 40, 30}, Color{}, id);
  auto out = t.Draw(list, {0.2f, 0.4f, 0.6f, 1});
  // The clear colour in bytes: 0.2, 0.4 and 0.6 times 255 are 51, 102 and 153.
  render::PixelBuffer expected = Solid(50, 40, 51, 102, 153, 255);
  // The reference blends the whole picture pixel by pixel, with no split into border and inside,
  // so a seam between the two would count as a difference.
  render::BlendOver(expected, pic, 5, 5);
  auto diff = render::CompareImages(out, expected, 3);
  EXPECT_EQ(diff.farPixels, 0);
}

TEST(SdlRenderer, HoleMasksLeaveTheHoleClear) {
  HeadlessTarget t(100, 100);
  DrawList list;
  list.AddHoleMask({0, 0, 100, 100}, Color{0, 0, 0, 1},
                   HoleMask{HoleMask::Shape::Rect, {30, 30}, {10, 5}, 0});
  list.AddHoleMask({0, 0, 100, 100}, Color{0, 0, 0, 1},
                   HoleMask{HoleMask::Shape::Circle, {70, 70}, {}, 15});
  // Two masks: each darkens the other's hole, so draw them over white in two frames.
  DrawList rectOnly, circleOnly;
  // The {10, 5} is half the hole's size: around (30, 30) it spans x from 20 to 40 and y from 25 to
  // 35. That is why (21, 26) is clear and (30, 24) is dark.
  rectOnly.AddHoleMask({0, 0, 100, 100}, Color{0, 0, 0, 1},
                       HoleMask{HoleMask::Shape::Rect, {30, 30}, {10, 5}, 0});
  circleOnly.AddHoleMask({0, 0, 100, 100}, Color{0, 0, 0, 1},
                         HoleMask{HoleMask::Shape::Circle, {70, 70}, {}, 15});
  auto r = t.Draw(rectOnly, {1, 1, 1, 1});
  EXPECT_THAT(Pixel(r, 30, 30), Rgb(255, 255, 255));
  EXPECT_THAT(Pixel(r, 21, 26), Rgb(255, 255, 255));
  EXPECT_THAT(Pixel(r, 30, 24), Rgb(0, 0, 0));  // above the hole
  EXPECT_THAT(Pixel(r, 45, 30), Rgb(0, 0, 0));  // right of it
  EXPECT_THAT(Pixel(r, 90, 90), Rgb(0, 0, 0));
  auto c = t.Draw(circleOnly, {1, 1, 1, 1});
  EXPECT_THAT(Pixel(c, 70, 70), Rgb(255, 255, 255));
  EXPECT_THAT(Pixel(c, 80, 78), Rgb(255, 255, 255));  // inside (distance 12.8)
  EXPECT_THAT(Pixel(c, 83, 83), Rgb(0, 0, 0));        // outside (distance 18.4)
  EXPECT_THAT(Pixel(c, 10, 10), Rgb(0, 0, 0));
  auto both = t.Draw(list, {1, 1, 1, 1});
  // The middle of the rectangular hole lies outside the circle, so the second mask paints it
  // black.
  EXPECT_THAT(Pixel(both, 30, 30), Rgb(0, 0, 0));
}

TEST(SdlRenderer, MeshesUseVertexColours) {
  HeadlessTarget t(20, 20);
  DrawList list;
  render::MeshCommand m;
  m.positions = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
  m.colors = {Color{0, 1, 0, 1}, Color{0, 1, 0, 1}, Color{0, 1, 0, 1}, Color{0, 1, 0, 1}};
  // Two triangles share the diagonal from corner 0 to corner 2. The pixel checked below lies on
  // that diagonal, where a gap between them would show.
  m.indices = {0, 1, 2, 0, 2, 3};
  list.AddMesh(m);
  auto px = t.Draw(list);
  EXPECT_THAT(Pixel(px, 10, 10), Rgb(0, 255, 0));
  EXPECT_EQ(t.renderer.LastStats().meshes, 1);
}

TEST(SdlRenderer, MeshUvsOutsideThePictureAreSafe) {
  HeadlessTarget t(20, 20);
  auto blue = Solid(4, 4, 0, 0, 255, 255);
  auto id = t.textures.Create("blue", 4, 4, blue.rgba);
  DrawList list;
  render::MeshCommand m;
  m.positions = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
  // The coordinates run from -1 to 3, well outside the picture on every side. The test asks only
  // that the mesh is drawn and counted; no colour is checked.
  m.uvs = {{-1, -1}, {3, -1}, {3, 3}, {-1, 3}};
  m.indices = {0, 1, 2, 0, 2, 3};
  m.texture = id;
  list.AddMesh(m);
  t.Draw(list);
  EXPECT_EQ(t.renderer.LastStats().meshes, 1);
}

TEST(SdlRenderer, MeshUvsBeyondThePictureRepeatIt) {
  HeadlessTarget t(40, 10);
  // Left half red, right half green.
  render::PixelBuffer pic{4, 2, {}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x)
      pic.rgba.insert(pic.rgba.end(), {uint8_t(x < 2 ? 255 : 0), uint8_t(x < 2 ? 0 : 255), 0, 255});
  auto id = t.textures.Create("halves", 4, 2, pic.rgba);
  DrawList list;
  render::MeshCommand m;
  m.positions = {{0, 0}, {40, 0}, {40, 10}, {0, 10}};
  // The span of 2 over 40 pixels makes one repeat 20 pixels wide. At x = 5 u is about 0.75, the
  // green half; at x = 15 it is about 1.25, which wraps to 0.25, the red half.
  m.uvs = {{0.5f, 0}, {2.5f, 0}, {2.5f, 1}, {0.5f, 1}};  // scrolled by half, twice across
  m.indices = {0, 1, 2, 0, 2, 3};
  m.texture = id;
  list.AddMesh(m);
  auto px = t.Draw(list);
  EXPECT_THAT(Pixel(px, 5, 5), Rgb(0, 255, 0));
  EXPECT_THAT(Pixel(px, 15, 5), Rgb(255, 0, 0));
  EXPECT_THAT(Pixel(px, 25, 5), Rgb(0, 255, 0));
  EXPECT_THAT(Pixel(px, 35, 5), Rgb(255, 0, 0));
}

TEST(SdlRenderer, QuadUvsBeyondThePictureRepeatIt) {
  HeadlessTarget t(40, 10);
  render::PixelBuffer pic{4, 2, {}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x)
      pic.rgba.insert(pic.rgba.end(), {uint8_t(x < 2 ? 255 : 0), uint8_t(x < 2 ? 0 : 255), 0, 255});
  auto id = t.textures.Create("halves", 4, 2, pic.rgba);
  DrawList list;
  // Here u starts at -0.5 and is 2 wide, so x = 5 gives about -0.25. That must wrap upwards to
  // 0.75 (green), not mirror to 0.25 (red).
  list.AddRect({0, 0, 40, 10}, Color{}, id, {-0.5f, 0, 2, 1});  // a tiled, scrolled picture
  auto px = t.Draw(list);
  EXPECT_THAT(Pixel(px, 5, 5), Rgb(0, 255, 0));
  EXPECT_THAT(Pixel(px, 15, 5), Rgb(255, 0, 0));
  EXPECT_THAT(Pixel(px, 25, 5), Rgb(0, 255, 0));
  EXPECT_THAT(Pixel(px, 35, 5), Rgb(255, 0, 0));
  // A quad that repeats its picture is counted as a mesh, unlike the rotated quad in the next
  // test.
  EXPECT_EQ(t.renderer.LastStats().meshes, 1);
}

TEST(SdlRenderer, RotatedQuadsDrawThroughGeometry) {
  HeadlessTarget t(40, 40);
  auto blue = Solid(4, 4, 0, 0, 255, 255);
  auto id = t.textures.Create("blue", 4, 4, blue.rgba);
  DrawList list;
  render::QuadCommand q;
  // Corners in order from the top, clockwise: a diamond touching the middle of each side of the
  // target. The target's own corners, such as (2, 2), stay outside it.
  q.corners = {render::Point{20, 0}, render::Point{40, 20}, render::Point{20, 40},
               render::Point{0, 20}};
  q.texture = id;
  list.AddQuad(q);
  auto px = t.Draw(list);
  EXPECT_THAT(Pixel(px, 20, 20), Rgb(0, 0, 255));
  EXPECT_THAT(Pixel(px, 2, 2), Rgb(0, 0, 0));
  // A rotated quad counts among the scaled pictures, not the meshes.
  EXPECT_EQ(t.renderer.LastStats().scaled, 1);
}

// The order of the list matters. The huge blue rectangle covers whatever came before it, and
// nothing after it may change the pixel read at the end.
TEST(SdlRenderer, NonFiniteAndFarOffNumbersAreSafe) {
  HeadlessTarget t(10, 10);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  DrawList list;
  list.AddRect({nan, 0, 10, 10}, Color{1, 1, 1, 1});
  list.AddRect({0, 0, 10, 10}, Color{nan, 1, 1, nan});  // NaN alpha reads as 0
  // Spans -1e30 to 1e30, so it covers the whole target. Such values do not fit an int, and
  // converting them unclamped is undefined in C++, so they have to be limited first.
  list.AddRect({-1e30f, -1e30f, 2e30f, 2e30f}, Color{0, 0, 1, 1});
  // A hole this large takes in the whole target, so the mask must darken nothing.
  list.AddHoleMask({0, 0, 10, 10}, Color{0, 0, 0, 1},
                   HoleMask{HoleMask::Shape::Circle, {5, 5}, {}, inf});
  // A finite radius whose square, 1e40, is beyond the range of a float: it must act like the
  // infinite one above.
  list.AddHoleMask({0, 0, 10, 10}, Color{0, 0, 0, 1},
                   HoleMask{HoleMask::Shape::Circle, {5, 5}, {}, 1e20f});
  render::MeshCommand m;
  // One infinite corner in the mesh; the middle of the target has to stay blue all the same.
  m.positions = {{0, 0}, {inf, 0}, {0, 10}};
  m.indices = {0, 1, 2};
  list.AddMesh(m);
  render::TextCommand text;
  text.text = "x";
  text.box = {nan, inf, 10, 10};
  text.fontSize = nan;
  list.AddText(text);
  auto px = t.Draw(list);
  EXPECT_THAT(Pixel(px, 5, 5), Rgb(0, 0, 255));
}

TEST(SdlRenderer, MirroredPicturesFlip) {
  HeadlessTarget t(20, 10);
  // Left half red, right half green.
  render::PixelBuffer px{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}};
  auto id = t.textures.Create("halves", 2, 1, px.rgba);
  DrawList list;
  list.AddRect({0, 0, 10, 10}, Color{}, id);
  // A negative width walks the picture backwards: u falls from 1 at the left edge to 0 at the
  // right, so x = 11 reads about 0.85, the green half.
  list.AddRect({10, 0, 10, 10}, Color{}, id, {1, 0, -1, 1});
  auto out = t.Draw(list);
  EXPECT_THAT(Pixel(out, 1, 5), Rgb(255, 0, 0));
  EXPECT_THAT(Pixel(out, 11, 5), Rgb(0, 255, 0));  // mirrored: green first
  EXPECT_THAT(Pixel(out, 18, 5), Rgb(255, 0, 0));
}

TEST(SdlRenderer, UnknownTexturesAreSkipped) {
  HeadlessTarget t(10, 10);
  DrawList list;
  // No texture was created under this id. The quad is dropped and counted as skipped; it does not
  // turn into a plain filled rectangle.
  list.AddRect({0, 0, 10, 10}, Color{}, 77);
  auto px = t.Draw(list);
  EXPECT_THAT(Pixel(px, 5, 5), Rgb(0, 0, 0));
  EXPECT_EQ(t.renderer.LastStats().skipped, 1);
}

}  // namespace
}  // namespace engine::sdl

// Renders a small draw list headless with the software renderer and compares it with the
// checked-in picture golden/drawlist.png. TRISTACK_UPDATE_GOLDEN=1 rewrites the picture
// (look at it before checking it in).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "HeadlessTarget.h"
#include "engine/render/PixelOps.h"
#include "tests/support/TempPath.h"

namespace engine::sdl {
namespace {

using render::Color;
using render::DrawMode;
using render::HoleMask;
using render::PixelBuffer;
using render::Point;
using render::Rect;
using render::TextAnchor;

// A 64 × 64 picture: a rounded-ish disc in a gradient, transparent corners.
PixelBuffer Disc() {
  // Zero-filled, so a pixel the loop leaves at alpha 0 differs from plain transparent black only
  // in its colour bytes.
  PixelBuffer p{64, 64, std::vector<uint8_t>(64 * 64 * 4, 0)};
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Distances are taken from pixel centres. The middle (32, 32) lies between pixels 31 and 32,
      // so the disc is symmetric.
      float d = std::hypot(x + 0.5f - 32, y + 0.5f - 32);
      // Alpha falls from 1 to 0 over one pixel of radius: 1 up to d = 29.5, 0.5 at d = 30, 0 from
      // d = 30.5. A corner pixel is about 44.5 away and clamps to 0.
      float a = std::clamp(30.5f - d, 0.f, 1.f);
      uint8_t* px = &p.rgba[(y * 64 + x) * 4];
      // With x and y at most 63, red goes down to 129 and green up to 206, so neither byte wraps.
      px[0] = static_cast<uint8_t>(255 - x * 2);
      px[1] = static_cast<uint8_t>(80 + y * 2);
      px[2] = 60;
      px[3] = static_cast<uint8_t>(a * 255);
    }
  return p;
}

render::DrawList Scene(render::TextureId disc) {
  render::DrawList list;
  list.AddRect({0, 0, 320, 240}, Color::FromHex(0xD6F0FF));
  list.AddRect({10, 10, 64, 64}, Color{}, disc);                                 // 1:1
  list.AddRect({84, 10, 40, 40}, Color{}, disc);                                 // pre-scaled
  list.AddRect({134, 10, 40, 40}, Color{}, disc, {0, 0, 1, 1}, DrawMode::Grey);  // grey
  list.AddRect({184, 10, 40, 40}, Color::FromHex(0x8A8A8A), disc);               // covered
  list.AddRect({234, 10, 40, 40}, Color{1, 1, 1, 0.4f}, disc);                   // faded
  render::QuadCommand rot;
  const Point c{290, 90};
  for (int i = 0; i < 4; ++i) {
    // The first angle is about -1.575, close to -pi/2, so with y pointing down the corners go top,
    // right, bottom, left: a square standing on its point, 22 pixels from centre to corner.
    float a = std::numbers::pi_v<float> / 4 + i * std::numbers::pi_v<float> / 2 - 2.36f;
    rot.corners[i] = {c.x + 22 * std::cos(a), c.y + 22 * std::sin(a)};
  }
  rot.texture = disc;
  list.AddQuad(rot);
  render::MeshCommand tri;
  tri.positions = {{20, 150}, {80, 90}, {110, 160}};
  tri.colors = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}};
  tri.indices = {0, 1, 2};
  list.AddMesh(tri);
  // This clip lies wholly inside the next rectangle, so only 60 × 40 of its 100 × 100 pixels may
  // show. It is popped before the texts, which would otherwise be cut by it.
  list.PushClip({130, 80, 60, 40});
  list.AddRect({110, 60, 100, 100}, Color::FromHex(0xFF9F1C));
  list.PopClip();
  render::TextCommand en;
  en.text = "Level 12";
  en.fontSize = 26;
  en.color = Color::FromHex(0xFFFFFF);
  en.outlineColor = Color::FromHex(0x2E8B2A);
  en.outlineWidth = 2;
  en.box = {120, 130, 190, 40};
  en.anchor = TextAnchor::MiddleCenter;
  list.AddRect(en.box, Color::FromHex(0x4CB944));
  list.AddText(en);
  render::TextCommand zh;
  zh.text = "第十二关 开始";
  zh.fontSize = 22;
  zh.color = Color::FromHex(0x2D3047);
  zh.box = {10, 180, 300, 30};
  zh.anchor = TextAnchor::MiddleLeft;
  list.AddText(zh);
  // Added last so that it darkens everything before it. The hole is centred on the 1:1 disc (10 +
  // 64 / 2 = 42), and its radius of 34 clears the disc's 30.5.
  list.AddHoleMask({0, 0, 320, 240}, Color{0, 0, 0, 0.35f},
                   HoleMask{HoleMask::Shape::Circle, {42, 42}, {}, 34});
  return list;
}

// The parameter picks the drawing path: false for Draw, true for DrawDirect.
class Screenshot : public ::testing::TestWithParam<bool> {};

// Through the SDL renderer alone, and with rectangles and unscaled pictures written directly.
TEST_P(Screenshot, DrawListMatchesTheGoldenPicture) {
  testing::HeadlessTarget t(320, 240);
  auto disc = Disc();
  // The id belongs to this target's own texture store, so the picture is created before Scene
  // refers to it.
  auto id = t.textures.Create("disc", 64, 64, disc.rgba);
  PixelBuffer shot = GetParam() ? t.DrawDirect(Scene(id)) : t.Draw(Scene(id));
  const std::string golden = std::string(TRISTACK_TEST_DATA_DIR) + "/golden/drawlist.png";
  // Only the plain renderer's run rewrites the picture. The direct run still compares, even with
  // the variable set.
  if (const char* u = std::getenv("TRISTACK_UPDATE_GOLDEN");
      u && std::string(u) == "1" && !GetParam()) {
    ASSERT_TRUE(SavePng(shot, golden));
    GTEST_SKIP() << "golden picture rewritten: " << golden;
  }
  auto expected = LoadPng(golden);
  ASSERT_TRUE(expected) << "missing " << golden << " (TRISTACK_UPDATE_GOLDEN=1 makes it)";
  ASSERT_EQ(expected->width, shot.width);
  ASSERT_EQ(expected->height, shot.height);
  // Tolerance: font rasterisers and rounding may move a few edge pixels a little.
  const render::ImageDifference diff = render::CompareImages(shot, *expected);
  const long long pixels = static_cast<long long>(shot.width) * shot.height;
  if (!diff.Within(1.0, 0.005, pixels)) {
    // The failing picture goes to a path of its own and is not removed, so it can be set beside
    // the golden one.
    const auto actual = (::tests::UniqueTempPath("drawlist-actual.png")).string();
    SavePng(shot, actual);
    ADD_FAILURE() << "mean channel difference " << diff.meanChannelDiff << ", " << diff.farPixels
                  << " pixels far off; this run's picture is " << actual;
  }
}

// Both runs are held to the same golden picture, which also keeps the two paths close to each
// other.
INSTANTIATE_TEST_SUITE_P(SdlAndDirect, Screenshot, ::testing::Bool());

}  // namespace
}  // namespace engine::sdl

// A software target redrawn only where the draw list changed shows the same pixels as one
// drawn whole; a list that draws the same picture draws nothing; tinted copies look like
// colour modulation.
#include <gtest/gtest.h>

#include "HeadlessTarget.h"
#include "engine/sdl/SdlBackend.h"

namespace engine::sdl {
namespace {

using render::Color;

constexpr int kW = 160, kH = 240;

std::unique_ptr<SdlBackend> Backend() {
  BackendOptions o;
  o.window = {.width = kW, .height = kH, .headless = true, .vsync = false, .title = "test"};
  o.sound = false;
  return SdlBackend::Create(o);
}

struct Pictures {
  render::TextureId disc, bg;
};

Pictures Make(SdlBackend& b) {
  render::PixelBuffer disc{32, 32, std::vector<uint8_t>(32 * 32 * 4)};
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      uint8_t* p = &disc.rgba[(y * 32 + x) * 4];
      p[0] = static_cast<uint8_t>(x * 8), p[1] = static_cast<uint8_t>(y * 8), p[2] = 90;
      p[3] = (x - 16) * (x - 16) + (y - 16) * (y - 16) < 200 ? 255 : (x + y) % 3 * 60;
    }
  auto bg = testing::Solid(4, 4, 200, 220, 240, 255);
  return {b.textures().Create("disc", 32, 32, disc.rgba), b.textures().Create("bg", 4, 4, bg.rgba)};
}

// A board-like frame: a background picture, tiles (body, tinted picture), a bar, a text.
render::DrawList Frame(const Pictures& p, float bar, float tileShift, const char* label) {
  render::DrawList l;
  l.AddRect({0, 0, kW, kH}, Color{}, p.bg);
  for (int i = 0; i < 8; ++i) {
    const float x = 8.f + (i % 4) * 36 + (i == 5 ? tileShift : 0), y = 60.f + (i / 4) * 40;
    l.AddRect({x, y + 30, 34, 6}, Color::FromHex(0xD9C7A3));
    l.AddRect({x, y, 34, 32}, Color::FromHex(0xFFF8E7));
    l.AddRect({x + 4, y + 3, 26, 26}, i % 3 ? Color{} : Color::FromHex(0x8A8A8A), p.disc);
  }
  l.AddRect({10, 20, bar, 8}, Color::FromHex(0x4CB944));
  l.AddRect({10, 20, 140, 8}, Color{1, 1, 1, 0.3f});
  render::TextCommand t;
  t.text = label;
  t.fontSize = 18;
  t.color = Color::FromHex(0x2D3047);
  t.box = {10, 180, 140, 30};
  l.AddText(t);
  return l;
}

TEST(FrameRedraw, RedrawingTheChangedRegionGivesTheWholeFramesPixels) {
  auto partial = Backend(), whole = Backend();
  ASSERT_TRUE(partial && whole);
  Pictures pp = Make(*partial), pw = Make(*whole);
  const Color clear{0, 0, 0, 1};
  partial->Render(Frame(pp, 100, 0, "Level 12"), clear);
  EXPECT_EQ(partial->LastStats().redrawnPixels, kW * kH);  // the first frame: all of it

  // Changes far apart (the bar and the text) span most of the target: drawn whole.
  struct Step {
    float bar, shift;
    const char* label;
    bool small;
  } steps[] = {{101, 0, "Level 12", true},
               {101, 5, "Level 12", true},
               {101, 5, "Level 13", true},
               {60, 5, "Level 13", true},
               {61, 0, "L", false}};
  for (const Step& s : steps) {
    partial->Render(Frame(pp, s.bar, s.shift, s.label), clear);
    EXPECT_GT(partial->LastStats().redrawnPixels, 0);
    if (s.small) {
      EXPECT_LT(partial->LastStats().redrawnPixels, kW * kH / 4) << s.label;
    }
    whole->Invalidate();
    whole->Render(Frame(pw, s.bar, s.shift, s.label), clear);
    EXPECT_EQ(whole->LastStats().redrawnPixels, kW * kH);
    const render::ImageDifference d =
        render::CompareImages(*partial->ReadPixels(), *whole->ReadPixels(), 0);
    EXPECT_EQ(d.meanChannelDiff, 0) << s.bar << " " << s.shift << " " << s.label;
    EXPECT_EQ(d.farPixels, 0);
  }
  // The same list again: nothing drawn, the picture kept.
  const auto before = *partial->ReadPixels();
  partial->Render(Frame(pp, 61, 0, "L"), clear);
  EXPECT_EQ(partial->LastStats().redrawnPixels, 0);
  EXPECT_EQ(render::CompareImages(before, *partial->ReadPixels(), 0).farPixels, 0);
  // A picture's pixels replaced under the same id: drawn whole again.
  auto red = testing::Solid(4, 4, 255, 0, 0, 255);
  partial->textures().Create("bg", 4, 4, red.rgba);
  partial->Render(Frame(pp, 61, 0, "L"), clear);
  EXPECT_EQ(partial->LastStats().redrawnPixels, kW * kH);
}

TEST(FrameRedraw, TintedCopiesLookLikeColourModulation) {
  testing::HeadlessTarget t(64, 64);
  render::PixelBuffer pic{16, 16, std::vector<uint8_t>(16 * 16 * 4)};
  for (size_t i = 0; i < pic.rgba.size(); i += 4)
    pic.rgba[i] = static_cast<uint8_t>(i), pic.rgba[i + 1] = 200, pic.rgba[i + 2] = 40,
    pic.rgba[i + 3] = i % 12 == 0 ? 128 : 255;
  auto id = t.textures.Create("pic", 16, 16, pic.rgba);
  render::DrawList l;
  l.AddRect({0, 0, 64, 64}, Color::FromHex(0x336699));
  l.AddRect({4, 4, 16, 16}, Color::FromHex(0x8A8A8A), id);   // 1:1, tinted
  l.AddRect({24, 4, 30, 30}, Color::FromHex(0xFF8040), id);  // pre-scaled and tinted
  render::PixelBuffer viaSdl = t.Draw(l), direct = t.DrawDirect(l);
  // Blending rounds a little differently from the SDL renderer's on translucent pixels.
  const render::ImageDifference d = render::CompareImages(viaSdl, direct, 4);
  EXPECT_LE(d.meanChannelDiff, 0.5);
  EXPECT_EQ(d.farPixels, 0);
  // An opaque pixel of the 1:1 copy: the colour times the tint, within a step of rounding
  // of what colour modulation gives (c × m / 255).
  const uint8_t* src = &pic.rgba[(5 * 16 + 5) * 4];
  const uint8_t* got = testing::Pixel(direct, 4 + 5, 4 + 5);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], src[c] * 0x8A / 255, 1) << c;
}

}  // namespace
}  // namespace engine::sdl

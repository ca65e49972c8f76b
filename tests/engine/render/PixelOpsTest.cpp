// Resampling, cropping, blending and greying of RGBA buffers.
#include <gtest/gtest.h>

#include "engine/render/NullTextureRegistry.h"
#include "engine/render/PixelOps.h"

namespace engine::render {
namespace {

// Widening w to size_t before multiplying keeps the whole product in size_t, so a large size
// cannot overflow int.
PixelBuffer Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  // Sized first and filled in place: g++ 12 at -O3 mistakes the appending form for an overflow.
  PixelBuffer p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (size_t i = 0; i < p.rgba.size(); i += 4) {
    p.rgba[i] = r;
    p.rgba[i + 1] = g;
    p.rgba[i + 2] = b;
    p.rgba[i + 3] = a;
  }
  return p;
}

// Rows are stored top to bottom without padding, 4 bytes a pixel, so (1, 0) in a 2-wide buffer is
// byte 4. There is no bounds check. The pointer looks into p and must not outlive it or a resize
// of its bytes.
const uint8_t* At(const PixelBuffer& p, int x, int y) {
  return &p.rgba[(y * p.width + x) * 4];
}

TEST(PixelOps, ShrinkingAveragesAreas) {
  PixelBuffer p{2, 1, {0, 0, 0, 255, 200, 100, 50, 255}};
  PixelBuffer half = Resample(p, 1, 1);
  ASSERT_EQ(half.rgba.size(), 4u);
  // Each channel is the mean of both pixels: (0 + 200) / 2 = 100, (0 + 100) / 2 = 50, (0 + 50) / 2
  // = 25.
  EXPECT_EQ(half.rgba, (std::vector<uint8_t>{100, 50, 25, 255}));
}

TEST(PixelOps, TransparentPixelsDoNotDarkenEdges) {
  // A white opaque pixel beside a black fully transparent one.
  PixelBuffer p{2, 1, {255, 255, 255, 255, 0, 0, 0, 0}};
  PixelBuffer one = Resample(p, 1, 1);
  // Colour is weighted by alpha: (255 × 255 + 0 × 0) / 255 = 255. A plain mean would give a grey
  // fringe of about 128. Alpha itself is averaged plainly, 127.5 rounding up to 128.
  EXPECT_EQ(one.rgba[0], 255);
  EXPECT_EQ(one.rgba[3], 128);
}

TEST(PixelOps, SolidStaysSolidAtAnySize) {
  PixelBuffer p = Solid(7, 5, 10, 20, 30, 255);
  // Covers shrinking, exact doubling, a single pixel, and 9 × 4, which grows the width while it
  // shrinks the height.
  for (auto [w, h] : {std::pair{3, 2}, {14, 10}, {1, 1}, {9, 4}}) {
    PixelBuffer r = Resample(p, w, h);
    ASSERT_EQ(r.width, w);
    for (int i = 0; i < w * h; ++i) {
      EXPECT_EQ(r.rgba[i * 4], 10);
      EXPECT_EQ(r.rgba[i * 4 + 3], 255);
    }
  }
}

TEST(PixelOps, ResampleRefusesEmptyOrShortInput) {
  EXPECT_TRUE(Resample(Solid(2, 2, 0, 0, 0, 255), 0, 5).rgba.empty());
  // 4 × 4 needs 64 bytes and only 8 are there, so the size must be checked before any pixel is
  // read.
  PixelBuffer shortBuf{4, 4, std::vector<uint8_t>(8)};
  EXPECT_TRUE(Resample(shortBuf, 2, 2).rgba.empty());
}

TEST(PixelOps, CropClampsToThePicture) {
  PixelBuffer p{3, 1, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}};
  PixelBuffer c = Crop(p, 1, 0, 5, 5);
  EXPECT_EQ(c.width, 2);
  EXPECT_EQ(c.height, 1);
  EXPECT_EQ(c.rgba[0], 2);
  // A start outside the picture leaves nothing to copy: the result is empty.
  EXPECT_EQ(Crop(p, 5, 5, 2, 2).rgba.size(), 0u);
}

TEST(PixelOps, BlendOverStraightAlpha) {
  PixelBuffer dst = Solid(2, 1, 0, 0, 0, 0);
  PixelBuffer src = Solid(1, 1, 255, 0, 0, 128);
  BlendOver(dst, src, 1, 0);
  BlendOver(dst, src, 5, 5);  // outside: nothing
  EXPECT_EQ(At(dst, 0, 0)[3], 0);
  // Straight alpha divides the summed colour by the resulting alpha: 255 × 128 / 128 = 255.
  EXPECT_EQ(At(dst, 1, 0)[0], 255);  // not darkened by the transparent black below
  EXPECT_EQ(At(dst, 1, 0)[3], 128);
  PixelBuffer top = Solid(1, 1, 0, 0, 255, 255);
  BlendOver(dst, top, 1, 0);
  EXPECT_EQ(At(dst, 1, 0)[2], 255);
  EXPECT_EQ(At(dst, 1, 0)[3], 255);
}

TEST(PixelOps, GreyAndTint) {
  PixelBuffer p = Solid(1, 1, 255, 0, 0, 77);
  MakeGrey(p.rgba);
  // Pure red at the usual luma weight of 0.299 gives 76.2, stored as 76 in all three channels;
  // alpha 77 is kept.
  EXPECT_EQ(p.rgba, (std::vector<uint8_t>{76, 76, 76, 77}));
  PixelBuffer t = Solid(1, 1, 200, 100, 255, 255);
  Tint(t, 0x8A, 0x8A, 0x8A);
  // Tinting multiplies and divides by 255: 200 × 138 / 255 = 108.2, and a full 255 becomes the
  // tint itself.
  EXPECT_EQ(t.rgba[0], 108);
  EXPECT_EQ(t.rgba[2], 0x8A);
}

TEST(PixelOps, CompareImages) {
  PixelBuffer a = Solid(10, 10, 100, 100, 100, 255);
  PixelBuffer b = a;
  EXPECT_EQ(CompareImages(a, b).meanChannelDiff, 0);
  b.rgba[0] = 200;  // one pixel, one channel far off
  ImageDifference d = CompareImages(a, b);
  EXPECT_EQ(d.farPixels, 1);
  // The divisor is 100 pixels × 3 colour channels.
  EXPECT_NEAR(d.meanChannelDiff, 100.0 / 300, 1e-9);
  // One far pixel in 100 sits exactly on the 0.01 limit and still passes; 0.001 would allow only a
  // tenth of a pixel.
  EXPECT_TRUE(d.Within(1, 0.01, 100));
  EXPECT_FALSE(d.Within(1, 0.001, 100));
  EXPECT_FALSE(CompareImages(a, Solid(5, 5, 0, 0, 0, 255)).sameSize);
}

TEST(NullTextureRegistry, KnowsDeclaredPicturesOnly) {
  NullTextureRegistry reg;
  TextureId a = reg.Define("UI/a", {10, 20});
  EXPECT_EQ(reg.Load("UI/a"), a);
  EXPECT_EQ(reg.Load("UI/missing"), kNoTexture);
  EXPECT_EQ(reg.SizeOf(a), (Size{10, 20}));
  EXPECT_FALSE(reg.SizeOf(kNoTexture));
  EXPECT_FALSE(reg.SizeOf(99));
  // 24 bytes fit 2 × 3 exactly, while the 5 × 5 request below needs 100 and is refused.
  std::vector<uint8_t> px(2 * 3 * 4);
  TextureId b = reg.Create("made", 2, 3, px);
  EXPECT_EQ(reg.SizeOf(b), (Size{2, 3}));
  EXPECT_EQ(reg.Create("made", 2, 3, px), b);  // same name, same id
  EXPECT_EQ(reg.Create("bad", 5, 5, px), kNoTexture);
}

}  // namespace
}  // namespace engine::render

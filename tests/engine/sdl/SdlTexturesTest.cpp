// Picture loading and the pre-scaled copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HeadlessTarget.h"
#include "engine/base/Log.h"
#include "engine/render/PixelOps.h"
#include "engine/sdl/SdlTextures.h"
#include "tests/support/TempPath.h"

namespace engine::sdl {
namespace {

using testing::HeadlessTarget;
using testing::Solid;

// Both requests name the same part, size and flag, so they must share one copy. The test therefore
// compares picture pointers and the number of copies, not pixels.
TEST(SdlTextures, PreScaledCopiesAreMadeOnceAndFreedWhenUnused) {
  HeadlessTarget t(8, 8);
  auto px = Solid(120, 110, 200, 100, 50, 255);
  auto id = t.textures.Create("tile", 120, 110, px.rgba);
  auto a = t.textures.Exact(id, {0, 0, 1, 1}, 60, 55, false);
  auto b = t.textures.Exact(id, {0, 0, 1, 1}, 60, 55, false);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->picture, b->picture);
  EXPECT_EQ(t.textures.CachedCopies(), 1u);
  // Drawn at its own size: the picture itself, no copy.
  auto same = t.textures.Exact(id, {0, 0, 1, 1}, 120, 110, false);
  ASSERT_TRUE(same);
  EXPECT_EQ(t.textures.TextureOf(*same->picture), t.textures.Full(id, false));
  EXPECT_EQ(t.textures.CachedCopies(), 1u);
  // Runs kKeepFrames + 1 times without asking for the copy again, so it has gone unused for longer
  // than copies are kept.
  for (int i = 0; i <= SdlTextures::kKeepFrames; ++i) t.textures.EndFrame();
  EXPECT_EQ(t.textures.CachedCopies(), 0u);
}

// The loop asks for 20 sizes, 10 to 29. The bounds demand at least one copy and at least one
// refusal without fixing the budget itself, so an empty result is a normal answer here.
TEST(SdlTextures, ASizeChangingEveryFrameStopsMakingCopies) {
  HeadlessTarget t(8, 8);
  auto px = Solid(64, 64, 1, 2, 3, 255);
  auto id = t.textures.Create("grow", 64, 64, px.rgba);
  int made = 0;
  for (int size = 10; size < 30; ++size)
    if (t.textures.Exact(id, {0, 0, 1, 1}, size, size, false)) ++made;
  EXPECT_LT(made, 20);
  EXPECT_GT(made, 0);
}

TEST(SdlTextures, EachAtlasPartHasItsOwnBudgetOfCopiesAndTints) {
  HeadlessTarget t(8, 8);
  auto px = Solid(160, 16, 9, 8, 7, 255);
  auto id = t.textures.Create("icons", 160, 16, px.rgba);
  // Ten icons pre-scaled in one frame, each also in a covered tint: all copied at once.
  for (int i = 0; i < 10; ++i) {
    // Part i is 16 of the 160 pixels wide: i = 3 covers 48 to 63. Drawing it at 8x8 halves it, so
    // the picture itself won't do.
    const render::Rect uv{i / 10.f, 0, 0.1f, 1};
    EXPECT_TRUE(t.textures.Exact(id, uv, 8, 8, false)) << i;
    auto tinted = t.textures.Exact(id, uv, 8, 8, false, 0x8A8A8A);
    ASSERT_TRUE(tinted) << i;
    // The low byte is blue, 7 in the source. 7 * 138 / 255 is 3.79, which integer division cuts to
    // 3; the + 1 gives the rounded 4.
    EXPECT_EQ(tinted->picture->argb[0] & 0xFFu, 7u * 0x8A / 255 + 1);  // rounded
  }
  EXPECT_EQ(t.textures.CachedCopies(), 20u);
  // Unscaled but tinted: a copy too, not the picture itself.
  auto same = t.textures.Exact(id, {0, 0, 0.1f, 1}, 16, 16, false, 0x808080);
  ASSERT_TRUE(same);
  EXPECT_NE(t.textures.TextureOf(*same->picture), t.textures.Full(id, false));
}

TEST(SdlTextures, AtlasPartsMapToPixelRectangles) {
  HeadlessTarget t(8, 8);
  auto px = Solid(100, 50, 0, 0, 0, 255);
  auto id = t.textures.Create("atlas", 100, 50, px.rgba);
  // The part is asked for at its own 50x50 pixels, so the result is a window into the whole
  // picture, starting at x = 0.5 * 100 = 50.
  auto part = t.textures.Exact(id, {0.5f, 0, 0.5f, 1}, 50, 50, false);
  ASSERT_TRUE(part);
  EXPECT_EQ(part->x, 50);
  EXPECT_EQ(part->w, 50);
  // 0.8 + 0.5 ends at 1.3, or pixel 130 of 100. Such a part is refused, not cut down to fit.
  EXPECT_FALSE(t.textures.Exact(id, {0.8f, 0, 0.5f, 1}, 50, 50, false));  // past the edge
}

TEST(SdlTextures, BigPicturesDecodeAsideAndAreWhole) {
  auto dir = ::tests::UniqueTempPath("tristack-sdl-textures-big");
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(SavePng(Solid(300, 280, 10, 200, 30, 255), (dir / "big.png").string()));
  // A PNG header that promises a big picture, then garbage.
  std::string broken("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x02\0\0\0\x02\0garbage", 31);
  // The string above needs its explicit length of 31, or it would end at the first zero byte.
  // Binary mode keeps the line-end bytes as they are, and the temporary stream closes the file
  // before anything loads it.
  std::ofstream(dir / "broken.png", std::ios::binary) << broken;
  engine::LogCapture log;
  {
    HeadlessTarget t(8, 8, [dir](std::string_view p) -> std::optional<std::string> {
      return (dir / (std::string(p) + ".png")).string();
    });
    auto id = t.textures.Load("big");
    ASSERT_NE(id, render::kNoTexture);
    EXPECT_EQ(t.textures.SizeOf(id), (render::Size{300, 280}));  // from the header, at once
    EXPECT_TRUE(t.textures.IsOpaque(id));
    auto part = t.textures.Exact(id, {0, 0, 1, 1}, 30, 28, false);
    ASSERT_TRUE(part);
    // 10, 200, 30 with alpha 255 is 0A C8 1E under FF: the finished pixels are there although
    // Exact came right after Load.
    EXPECT_EQ(part->picture->argb[0], 0xFF0AC81Eu);
    EXPECT_TRUE(t.textures.Readable(id));
    auto bad = t.textures.Load("broken");
    // Load needs only a readable header, so a valid id doesn't promise pixels. The failure shows
    // up once they are asked for.
    ASSERT_NE(bad, render::kNoTexture);
    EXPECT_FALSE(t.textures.Readable(bad));  // waits for the read, which fails
    EXPECT_FALSE(t.textures.Exact(bad, {0, 0, 1, 1}, 8, 8, false));  // nothing to draw
    EXPECT_EQ(t.textures.Full(bad, false), nullptr);
    EXPECT_TRUE(log.Contains("cannot read"));
  }
  // The inner block has ended, so the target is destroyed before its files are removed.
  std::filesystem::remove_all(dir);
}

TEST(SdlTextures, LoadsPngsByLogicalPathAndReportsMissingOnce) {
  auto dir = ::tests::UniqueTempPath("tristack-sdl-textures");
  std::filesystem::create_directories(dir / "UI");
  ASSERT_TRUE(SavePng(Solid(7, 3, 9, 9, 9, 255), (dir / "UI" / "dot.png").string()));
  HeadlessTarget t(8, 8, [dir](std::string_view p) -> std::optional<std::string> {
    auto f = dir / (std::string(p) + ".png");
    if (!std::filesystem::exists(f)) return std::nullopt;
    return f.string();
  });
  auto id = t.textures.Load("UI/dot");
  ASSERT_NE(id, render::kNoTexture);
  EXPECT_EQ(t.textures.Load("UI/dot"), id);
  EXPECT_EQ(t.textures.SizeOf(id), (render::Size{7, 3}));
  // Capturing starts after the good load, so the count below covers just the two failed ones.
  LogCapture log;
  EXPECT_EQ(t.textures.Load("UI/none"), render::kNoTexture);
  EXPECT_EQ(t.textures.Load("UI/none"), render::kNoTexture);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  std::filesystem::remove_all(dir);
}

TEST(SdlTextures, CreateAgainReplacesPixelsUnderTheSameId) {
  HeadlessTarget t(4, 4);
  auto a = Solid(2, 2, 255, 0, 0, 255);
  auto b = Solid(3, 3, 0, 255, 0, 255);
  auto id = t.textures.Create("x", 2, 2, a.rgba);
  EXPECT_EQ(t.textures.Create("x", 3, 3, b.rgba), id);
  EXPECT_EQ(t.textures.SizeOf(id), (render::Size{3, 3}));
  LogCapture log;
  // 3x3 pixels need 36 bytes and a.rgba holds 16, so the call is refused.
  EXPECT_EQ(t.textures.Create("bad", 3, 3, a.rgba), render::kNoTexture);
}

TEST(SdlPng, SaveAndLoadRoundTrip) {
  auto path = (::tests::UniqueTempPath("tristack-roundtrip.png")).string();
  // The second pixel is half transparent on purpose: if colours were multiplied by alpha on the
  // way, 40 would come back as about 20.
  render::PixelBuffer p{2, 1, {10, 20, 30, 255, 40, 50, 60, 128}};
  ASSERT_TRUE(SavePng(p, path));
  auto back = LoadPng(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->rgba, p.rgba);
  EXPECT_FALSE(LoadPng(path + ".missing"));
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine::sdl

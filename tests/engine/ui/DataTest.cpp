// Keyframe curves, atlases and sprite loading, toggles, materials.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/NullTextureRegistry.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/Material.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/SpriteStore.h"

namespace engine::ui {
namespace {

// Checks UI data types by themselves, with no canvas or world. Curves are evaluated directly,
// while atlases are parsed from literal text against a texture registry that knows just the names
// and sizes defined in the test. The sprite store gets its files from a callback, which lets a
// test count the reads. Materials are made from shader names and read back through their draw mode
// and named values.
TEST(AnimationCurveTest, EvaluatesKeysSegmentsAndWrapModes) {
  AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
  EXPECT_FLOAT_EQ(line.Evaluate(1), 2);
  // Outside its keys a curve holds the nearest end value by default.
  EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(line.Evaluate(5), 4);
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  // With flat tangents the segment is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
  ease.postWrapMode = WrapMode::Loop;
  // Looping maps 1.25 to 0.25; ping-pong below runs backwards after 1 and maps 1.75 to 2 - 1.75 =
  // 0.25.
  EXPECT_NEAR(ease.Evaluate(1.25f), 0.15625f, 1e-6f);
  ease.postWrapMode = WrapMode::PingPong;
  EXPECT_NEAR(ease.Evaluate(1.75f), 0.15625f, 1e-6f);
  // The step tangent leaving the first key holds its value 1 right up to the second key's time,
  // where the value jumps to 5.
  AnimationCurve step({{0, 1, 0, kStepTangent}, {1, 5, 0, 0}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1);
  EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
  // A curve without keys gives 0, and one with a single key gives that key's value even before its
  // time.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
  EXPECT_FLOAT_EQ(AnimationCurve({{2, 7}}).Evaluate(0), 7);
}

TEST(SpriteAtlasTest, ReadsOrderedSpritesAndTheFirstOfANameWins) {
  render::NullTextureRegistry textures;
  textures.Define("Atlas/Tiles", {256, 128});
  auto atlas = SpriteAtlas::Parse(
      R"({"texture": "Tiles.png", "sprites": [
          {"name": "b", "rect": [0, 0, 128, 128]}, {"name": "a", "rect": [128, 0, 64, 32]},
          {"name": "b", "rect": [192, 0, 64, 64]}]})",
      "Atlas/Tiles", textures);
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"b", "a", "b"}));
  SpritePtr a = atlas->GetSprite("a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->size(), (Vector2{64, 32}));
  // Pixels over the 256 by 128 texture: 128/256, 0, 64/256 and 32/128.
  EXPECT_EQ(a->uv(), (render::Rect{0.5f, 0, 0.25f, 0.25f}));
  // Both entries named b stay in the list, but lookup finds the first, at x 0 and not 192.
  EXPECT_EQ(atlas->GetSprite("b")->rect.x, 0);
  EXPECT_EQ(atlas->GetSprite("c"), nullptr);
}

TEST(SpriteAtlasTest, RefusesMalformedFiles) {
  render::NullTextureRegistry textures;
  LogCapture log;
  // In turn: not JSON, no texture, a texture path that climbs out of its folder, a rectangle of
  // three numbers, and a negative width. One error is expected for each.
  const char* bad[] = {
      "not json", R"({"sprites": []})", R"({"texture": "../x.png", "sprites": []})",
      R"({"texture": "t.png", "sprites": [{"name": "a", "rect": [0, 0, 1]}]})",
      R"({"texture": "t.png", "sprites": [{"name": "a", "rect": [0, 0, -1, 4]}]})"};
  for (const char* text : bad) EXPECT_FALSE(SpriteAtlas::Parse(text, "A/B", textures)) << text;
  EXPECT_EQ(log.Count(LogLevel::Error), std::size(bad));
}

TEST(SpriteStoreTest, LoadsAtlasSpritesAndWholePicturesOnce) {
  render::NullTextureRegistry textures;
  textures.Define("UI/Common", {64, 64});
  textures.Define("UI/Logo", {300, 100});
  int reads = 0;
  SpriteStore store(textures, [&](std::string_view path) -> std::optional<std::string> {
    ++reads;
    if (path != "UI/Common") return std::nullopt;
    return R"({"texture": "Common.png", "sprites": [{"name": "panel", "rect": [0, 0, 32, 32]}]})";
  });
  EXPECT_EQ(store.Load("UI/Common#panel")->size(), (Vector2{32, 32}));
  EXPECT_EQ(store.Load("UI/Common#panel"), store.Load("UI/Common#panel"));
  // Checked before the loads below, which use other paths and may call the reader again.
  EXPECT_EQ(reads, 1);
  // The reader has no atlas under this path, so the whole texture becomes the sprite, at the size
  // the registry gives.
  EXPECT_EQ(store.Load("UI/Logo")->size(), (Vector2{300, 100}));
  EXPECT_EQ(store.Load("UI/Missing"), nullptr);
  EXPECT_EQ(store.Load("UI/Common#none"), nullptr);
}

TEST(MaterialTest, ShadersAreNamedDrawModesWithNamedValues) {
  auto grey = Material::FromShaderName("UI/Default-Grey");
  EXPECT_EQ(grey->mode(), render::DrawMode::Grey);
  EXPECT_EQ(Shader::Find("No/Such"), nullptr);
  // An unknown shader name still makes a usable material in the default mode, although Find
  // returns null for it.
  EXPECT_EQ(Material::FromShaderName("No/Such")->mode(), render::DrawMode::Default);
  auto hole = Material::FromShaderName("UI/HoleMask/Rect");
  // The hole is given as a centre and half sizes, so this one spans x from -40 to 60 and y from
  // -10 to 50.
  hole->SetVector("_Center", {10, 20, 0, 0});
  hole->SetFloat("_SliderX", 50);
  hole->SetFloat("_SliderY", 30);
  render::HoleMask h = hole->Hole();
  EXPECT_EQ(h.shape, render::HoleMask::Shape::Rect);
  EXPECT_EQ(h.center, (render::Point{10, 20}));
  EXPECT_EQ(h.halfSize, (render::Size{50, 30}));
  ShaderGlobals::Instance().SetColor("_Wind", {0.5f, 0, 0, 1});
  // The material never set this value itself, so the lookup falls back to the globals. They are
  // one shared instance, hence the Clear after it.
  EXPECT_EQ(hole->GetColor("_Wind"), (Color{0.5f, 0, 0, 1}));
  ShaderGlobals::Instance().Clear();
}

}  // namespace
}  // namespace engine::ui

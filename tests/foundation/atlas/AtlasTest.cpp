/*
 * Checks how sprites are found by name, how resource paths are cut, and how components fill images
 * and texts from resources. The lookup tests use hand-made sprites without a world, while the
 * component tests share a sandbox with built-in files, texture sizes and a language reset around
 * each test. Where a component takes its paths from fields, its object is kept inactive until they
 * are set, because activation is what applies them. Font changes reach the texts by two routes:
 * TextFontFix passes them on at once, UIFontDirty gathers them until the world steps.
 */
#include <gtest/gtest.h>

#include "engine/render/NullTextureRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "foundation/atlas/Atlas.h"
#include "foundation/atlas/AtlasPro.h"
#include "foundation/atlas/FontLibrary.h"
#include "foundation/atlas/ImageSpriteReassign.h"
#include "foundation/atlas/PathUtil.h"
#include "foundation/atlas/RawImagePot.h"
#include "foundation/atlas/TextFontFix.h"
#include "foundation/atlas/TextFontReassign.h"
#include "foundation/atlas/UIFontDirty.h"
#include "foundation/localization/Localization.h"
#include "foundation/resources/UResources.h"
#include "tests/foundation/resources/ResTestKit.h"

using QPlugin::Localization::LanguageEnum;
using QPlugin::Localization::Localization;

namespace {

// The sprite's own name can differ from the name it is listed under, which lets a test tell which
// of two sprites listed alike was returned.
engine::ui::SpritePtr MakeSprite(std::string name) {
  auto s = std::make_shared<engine::ui::Sprite>();
  s->name = std::move(name);
  return s;
}

struct UiSandbox : ::testing::Test {
  restest::Sandbox box;
  engine::render::NullTextureRegistry textures;

  void SetUp() override {
    // The language is static state shared by all tests in the program, so it is reset here as well
    // as in TearDown; a test that switches it would otherwise change which folder later tests load
    // from.
    Localization::Init(LanguageEnum::unkonwn);
    engine::ui::UISystemOptions options;
    options.textures = &textures;
    engine::ui::UISystem::Install(box.world, options);
    textures.Define("Atlas/Icons", {256, 128});
    textures.Define("zh/Atlas/Icons", {256, 128});
    textures.Define("UI/Logo", {300, 200});
    // "coin" is listed twice with different sizes, 64 × 32 and 16 × 16, so a lookup shows by its
    // size which entry won.
    box.Builtin("Atlas/Icons.atlas.json",
                R"({"texture": "Icons.png", "sprites": [{"name": "coin", "rect": [0, 0, 64, 32]},
                                                       {"name": "coin", "rect": [64, 0, 16, 16]},
                                                       {"name": "gem", "rect": [80, 0, 48, 48]}]})");
    box.Builtin("Atlas/Icons.png", "");
    box.Builtin("UI/Logo.png", "");
  }
  void TearDown() override { Localization::Init(LanguageEnum::unkonwn); }

  // Builds an image whose sprite is assigned by ImageSpriteReassign on activation. The result is
  // returned after that, so a caller can check the sprite right away without stepping the world.
  engine::ui::Image* MakeImage(const std::string& atlasPath, const std::string& spriteName,
                               bool autoResize) {
    engine::Object* o = box.world.CreateObject("Icon");
    // Switched off before the components are added: on an active object ImageSpriteReassign would
    // start before its paths are set.
    o->SetActive(false);
    o->AddComponent<engine::ui::RectTransform>();
    auto* image = o->AddComponent<engine::ui::Image>();
    auto* r = o->AddComponent<QPlugin::UI::ImageSpriteReassign>();
    r->atlasPath = atlasPath;
    r->spriteName = spriteName;
    r->autoResize = autoResize;
    o->SetActive(true);
    return image;
  }
};

}  // namespace

TEST(Atlas, FirstSpriteOfANameWinsAndNullSpritesAreLogged) {
  engine::LogCapture log;
  Atlas atlas;
  atlas.Sprites = std::vector<engine::ui::SpritePtr>{MakeSprite("a1"), nullptr, MakeSprite("a2"),
                                                     MakeSprite("b")};
  // Names and sprites are matched by index, so both lists need the same order and length. "a"
  // stands at 0 and 2, and the lookup keeps a1 from index 0.
  atlas.SpriteNames = {"a", "hole", "a", "b"};
  atlas.OnLoaded();
  ASSERT_TRUE(atlas.GetSprite("a"));
  EXPECT_EQ(atlas.GetSprite("a")->name, "a1");
  EXPECT_EQ(atlas.GetSprite("b")->name, "b");
  // A name listed with a null sprite answers like an unknown name; the difference shows in the log
  // alone.
  EXPECT_EQ(atlas.GetSprite("hole"), nullptr);
  EXPECT_EQ(atlas.GetSprite("zzz"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "null sprite for hole"));

  Atlas lazy;  // map built on the first lookup
  lazy.Sprites = std::vector<engine::ui::SpritePtr>{MakeSprite("x")};
  lazy.SpriteNames = {"x"};
  // Without OnLoaded there is no map yet; the lookup below has to build it from the two lists.
  EXPECT_FALSE(lazy.Dics);
  EXPECT_TRUE(lazy.GetSprite("x"));

  Atlas empty;
  // An atlas that was given no sprite list answers null and logs an error instead of failing.
  EXPECT_EQ(empty.GetSprite("x"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no sprites"));
}

TEST(AtlasPro, RebuildsItsMapAfterLoading) {
  engine::LogCapture log;
  AtlasPro pro;
  // With no sprite array the rebuild reports false and logs. The same object can be rebuilt once
  // the arrays are filled, as done below.
  EXPECT_FALSE(pro.OnAfterDeserialize());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "without a sprite array"));
  pro.sprites = std::vector<engine::ui::SpritePtr>{MakeSprite("one"), MakeSprite("two")};
  pro.spriteNames = {"n", "n"};
  EXPECT_TRUE(pro.OnAfterDeserialize());
  EXPECT_EQ(pro.GetSprite("n")->name, "one");
  EXPECT_EQ(pro.GetSprite("m"), nullptr);
}

TEST(PathUtil, ResourcePathBelowAResourcesFolder) {
  struct Case {
    const char* path;
    bool withExt;
    std::optional<std::string> expected;
  } cases[] = {
      {"Assets/Game/Resources/UI/MainBoard.asset", false, "UI/MainBoard"},
      {"Assets/Game/Resources/UI/MainBoard.asset", true, "UI/MainBoard.asset"},
      {"Assets\\Game\\Resources\\UI\\MainBoard.asset", false, "UI/MainBoard"},
      {"Assets/EditorResources/Atlas/a.b.png", false, "Atlas/a.b"},
      {"Resources/x.png", true, "x.png"},
      {"Assets/Resources/A/Resources/b.png", false, "b"},  // the nearest one
      {"Assets/Game/UI/MainBoard.asset", false, std::nullopt},
      {"MainBoard.asset", false, std::nullopt},
      {"Assets/Resources/NoExtension", false, "NoExtension"},
  };
  // The path is cut after the nearest folder, so A/Resources/b.png gives "b"; EditorResources
  // counts as such a folder too. Backslashes come out as slashes, and just the last extension
  // goes: a.b.png becomes a.b. A path without such a folder gives nullopt, which is not the same
  // as an empty path.
  for (const Case& c : cases)
    EXPECT_EQ(PathUtil::GetResourcePath(c.path, c.withExt), c.expected) << c.path;
}

TEST_F(UiSandbox, AtlasFromAResource) {
  engine::AssetPtr res =
      QPlugin::Update::UResources::Load("Atlas/Icons", engine::ResourceKind::Atlas);
  ASSERT_TRUE(res);
  std::optional<Atlas> atlas = Atlas::FromAsset(*res, textures);
  ASSERT_TRUE(atlas);
  // The name list keeps both "coin" entries; the duplicate is settled in the lookup, not when the
  // file is read.
  EXPECT_EQ(atlas->SpriteNames.size(), 3u);
  EXPECT_EQ(atlas->GetSprite("coin")->size().x, 64);  // the first "coin"
  EXPECT_EQ(atlas->GetSprite("gem")->size().x, 48);
}

TEST_F(UiSandbox, ImageGetsTheAtlasSpriteOrThePicture) {
  engine::ui::Image* fromAtlas = MakeImage("Atlas/Icons", "gem", true);
  ASSERT_TRUE(fromAtlas->sprite());
  EXPECT_EQ(fromAtlas->sprite()->name, "gem");
  // autoResize takes the size from the sprite's rect, 48 × 48, not from the 256 × 128 texture.
  EXPECT_EQ(fromAtlas->GetComponent<engine::ui::RectTransform>()->sizeDelta(),
            engine::Vector2(48, 48));

  engine::ui::Image* picture = MakeImage("", "UI/Logo", false);
  ASSERT_TRUE(picture->sprite());
  EXPECT_EQ(picture->sprite()->texturePath, "UI/Logo");
  // Without autoResize the transform keeps the 100 × 100 it was created with, although the picture
  // is 300 × 200.
  EXPECT_EQ(picture->GetComponent<engine::ui::RectTransform>()->sizeDelta(),
            engine::Vector2(100, 100));

  // Missing atlas or sprite: the image is left empty, nothing logged.
  box.world.log().Clear();
  EXPECT_EQ(MakeImage("Atlas/None", "gem", false)->sprite(), nullptr);
  EXPECT_EQ(MakeImage("Atlas/Icons", "none", false)->sprite(), nullptr);
  EXPECT_EQ(MakeImage("", "UI/None", false)->sprite(), nullptr);
  EXPECT_EQ(box.world.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(UiSandbox, LanguageFolderAtlasComesFirst) {
  // This "gem" is 10 × 10 where the common atlas has 48 × 48, so the size shows which file was
  // used.
  box.Builtin("zh/Atlas/Icons.atlas.json",
              R"({"texture": "Icons.png", "sprites": [{"name": "gem", "rect": [0, 0, 10, 10]}]})");
  box.Builtin("zh/Atlas/Icons.png", "");
  // Switched before the image is made, because the folder is chosen when the component becomes
  // active.
  Localization::Init(LanguageEnum::zh);
  engine::ui::Image* image = MakeImage("Atlas/Icons", "gem", true);
  ASSERT_TRUE(image->sprite());
  EXPECT_EQ(image->sprite()->texturePath, "zh/Atlas/Icons");
  EXPECT_EQ(image->sprite()->size().x, 10);
}

TEST_F(UiSandbox, TextFontReassignSharesOneFontPerResourceAndRefreshesThroughTextFontFix) {
  box.Builtin("Fonts/Main.ttf", "");
  engine::Object* panel = box.world.CreateObject("Panel");
  panel->SetActive(false);
  panel->AddComponent<QPlugin::UI::TextFontFix>();
  std::vector<engine::ui::Text*> texts;
  for (int i = 0; i < 2; ++i) {
    // Created below the inactive panel, so the labels stay asleep until the panel is switched on
    // and fontPath can be set after AddComponent.
    engine::Object* label = box.world.CreateObject("Label", panel);
    auto* text = label->AddComponent<engine::ui::Text>();
    label->AddComponent<QPlugin::UI::TextFontReassign>()->fontPath = "Fonts/Main";
    texts.push_back(text);
  }
  panel->SetActive(true);
  ASSERT_TRUE(texts[0]->font());
  // Compares pointers: both texts hold the same Font object, so one rebuild notice for it concerns
  // them both.
  EXPECT_EQ(texts[0]->font(), texts[1]->font());
  EXPECT_EQ(texts[0]->font()->name(), "Fonts/Main");

  // Lays the texts out first, so that no pending work is mistaken for a rebuild in the counts
  // below.
  for (auto* t : texts) (void)t->layout();
  const int before = texts[0]->layoutCount();
  // A notice for a font the text doesn't use must leave its layout alone.
  engine::ui::Font::TextureRebuilt(std::make_shared<engine::ui::Font>("Other"));
  (void)texts[0]->layout();
  EXPECT_EQ(texts[0]->layoutCount(), before);
  engine::ui::Font::TextureRebuilt(texts[0]->font());
  (void)texts[0]->layout();
  EXPECT_EQ(texts[0]->layoutCount(), before + 1);

  engine::Object* missing = box.world.CreateObject("Missing");
  auto* text = missing->AddComponent<engine::ui::Text>();
  missing->SetActive(false);
  missing->AddComponent<QPlugin::UI::TextFontReassign>()->fontPath = "Fonts/None";
  // Gives the text a font first, so the null below proves that a missing resource clears it and
  // doesn't just leave it unset.
  text->SetFont(texts[0]->font());
  missing->SetActive(true);
  EXPECT_EQ(text->font(), nullptr);
}

TEST_F(UiSandbox, UIFontDirtyIsSingleAndRebuildsOncePerFrame) {
  auto* dirty = box.world.CreateObject("FontDirty")->AddComponent<UIFontDirty>();
  engine::Object* second = box.world.CreateObject("FontDirty2");
  // The Ref turns none once its object is destroyed, so the check below doesn't touch the raw
  // pointer, which must not be used after the component is added.
  engine::Ref<engine::Object> secondRef = second;
  // A second instance removes its whole object, and the first one stays the instance.
  second->AddComponent<UIFontDirty>();
  EXPECT_TRUE(secondRef.IsNone());
  EXPECT_EQ(UIFontDirty::Instance(), dirty);
  box.world.Step();  // Start: subscribes

  auto font = std::make_shared<engine::ui::Font>("F");
  engine::Object* label = box.world.CreateObject("Label");
  auto* text = label->AddComponent<engine::ui::Text>();
  text->SetFont(font);
  (void)text->layout();
  const int before = text->layoutCount();

  // Two notices for one font within a frame share a single list entry, and therefore cost one
  // rebuild, before + 1, not two.
  engine::ui::Font::TextureRebuilt(font);
  engine::ui::Font::TextureRebuilt(font);
  ASSERT_EQ(dirty->FontUpdateList().size(), 1u);
  EXPECT_TRUE(dirty->FontUpdateList()[0].m_FontTextureRebuilt);
  (void)text->layout();
  EXPECT_EQ(text->layoutCount(), before);  // not before the frame's late update
  box.world.Step();
  // The entry stays in the list after the update with its flag cleared, ready for the next notice.
  EXPECT_FALSE(dirty->FontUpdateList()[0].m_FontTextureRebuilt);
  (void)text->layout();
  EXPECT_EQ(text->layoutCount(), before + 1);
}

TEST_F(UiSandbox, RawImagePotSnapsToItsDesignSize) {
  engine::Object* o = box.world.CreateObject("Pot");
  auto* rect = o->AddComponent<engine::ui::RectTransform>();
  // The anchors are apart, so a size delta would be added to the stretched size.
  rect->SetAnchors({0.2f, 0.3f}, {0.8f, 0.9f});
  auto* pot = o->AddComponent<RawImagePot>();
  pot->OriginSize = {320, 240};
  pot->SetOriginSize();
  // The upper anchor is pulled onto the lower one. With both at one point the size delta is the
  // size itself, 320 × 240 whatever the parent measures.
  EXPECT_EQ(rect->anchorMax(), engine::Vector2(0.2f, 0.3f));
  EXPECT_EQ(rect->sizeDelta(), engine::Vector2(320, 240));
}

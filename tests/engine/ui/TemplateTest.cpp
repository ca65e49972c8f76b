// UI components in page templates: rects, sprites from atlases, bound clicks, materials.
#include <gtest/gtest.h>

#include "engine/render/NullTextureRegistry.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/testing/UiTestInput.h"
#include "tests/support/RegisterBeforeTests.h"

namespace engine::ui {
namespace {

// Counts the clicks bound in the template.
struct ClickCounter : Component {
  int clicks = 0;
  void OnOk() { ++clicks; }
};
}  // namespace
}  // namespace engine::ui

// The two strings are the names the template uses for the type and for the bound method, so they
// have to match the JSON in kPage.
ENGINE_COMPONENT(engine::ui::ClickCounter, "TestClickCounter")
    .method("OnOk", &engine::ui::ClickCounter::OnOk);

namespace engine::ui {
namespace {

// The value is not read again; the variable exists so that its initialiser hands the registration
// over during static initialisation.
const bool registered =
    tests::RegisterBeforeTests([] { engine::RegisterComponent<ClickCounter>(); });

// The click target "/" is the page root, which is where TestClickCounter sits. Dim spans the whole
// page but has raycastTarget off, so it takes no hits. The order of the children is also the
// drawing order the test expects: Dim, the button picture, its label.
constexpr const char* kPage = R"({
  "name": "Page",
  "components": [ { "type": "Canvas" }, { "type": "GraphicRaycaster" },
                  { "type": "CanvasScaler", "props": { "matchWidthOrHeight": 1 } },
                  { "type": "TestClickCounter" } ],
  "children": [
    { "name": "Dim", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1] },
      "components": [ { "type": "Image", "props": { "color": [0, 0, 0, 0.6], "raycastTarget": false } } ] },
    { "name": "Ok", "rect": { "pos": [0, -420], "size": [420, 150] },
      "components": [
        { "type": "Image", "props": { "sprite": "UI/Common#button", "material": "UI/Default-Grey" } },
        { "type": "Button", "props": {
          "onClick": [ { "target": { "$comp": "/", "type": "TestClickCounter" }, "method": "OnOk" } ] } } ],
      "children": [
        { "name": "Label", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1] },
          "components": [ { "type": "Text", "props": { "text": "OK 好", "fontSize": 56, "alignment": 4 } },
                          { "type": "Outline", "props": { "effectColor": "#2E8B2A", "effectDistance": [3, -3] } } ] } ] } ]
})";

class TemplateUiTest : public ::testing::Test {
 protected:
  TemplateUiTest() {
    textures.Define("UI/Common", {512, 512});
    // Installed before a template is prepared, so that "UI/Common#button" can be resolved: the
    // part before # is the atlas path given to readAtlas, the part after it a sprite name in the
    // returned JSON. Other paths get nullopt.
    UISystem::Install(
        world,
        {.textures = &textures,
         .readAtlas = [](std::string_view path) -> std::optional<std::string> {
           if (path != "UI/Common") return std::nullopt;
           return R"({"texture": "Common.png", "sprites": [{"name": "button", "rect": [0, 0, 420, 150]}]})";
         }});
  }
  engine::testing::World world;
  render::NullTextureRegistry textures;
};

TEST_F(TemplateUiTest, PageTemplateBuildsLaysOutAndClicks) {
  auto& lib = TemplateLibrary::Of(world);
  auto proto = lib.PrepareText(kPage, "TestPage");
  // A refused template gives an empty result, which must not be dereferenced below; the last log
  // entry then tells the reason.
  ASSERT_TRUE(proto) << (world.log().Entries().empty() ? "" : world.log().Entries().back().text);
  Object* page = lib.Instantiate(*proto);
  ASSERT_TRUE(page);
  world.Step();
  Object* ok = page->Find("Ok");
  ASSERT_TRUE(ok);
  auto* dim = page->Find("Dim")->GetComponent<RectTransform>();
  // Dim names nothing but its anchors, so a full-screen size relies on the missing size being read
  // as zero.
  EXPECT_EQ(dim->size(), (Vector2{1080, 1920}));
  auto* img = ok->GetComponent<Image>();
  ASSERT_TRUE(img->sprite());
  // The size comes from the sprite's rect in the atlas, not from the 512 × 512 texture.
  EXPECT_EQ(img->sprite()->size(), (Vector2{420, 150}));
  EXPECT_EQ(img->materialForRendering().mode(), render::DrawMode::Grey);
  EXPECT_EQ(ok->Find("Label")->GetComponent<Text>()->text(), "OK 好");
  auto point = engine::ui::testing::ScreenPointOf(world, *ok);
  ASSERT_TRUE(point);
  // Screen points count y upwards from the bottom, so the button's centre, 420 below the middle,
  // is at 540.
  EXPECT_EQ(*point, (Vector2{540, 960 - 420}));

  engine::ui::testing::Tap(world, *ok);
  EXPECT_EQ(page->GetComponent<ClickCounter>()->clicks, 1);

  // Drawn: the dim layer, the button picture (grey), the label with its outline.
  const render::DrawList& dl = UISystem::Of(world)->Draw();
  // The outline is no command of its own: it travels as a width in the label's text command.
  ASSERT_EQ(dl.Size(), 3u);
  auto& button = std::get<render::QuadCommand>(dl.Commands()[1]);
  EXPECT_EQ(button.mode, render::DrawMode::Grey);
  // Draw rects count y downwards from the top, so the centre is at 960 + 420 and the top edge half
  // a height, 75, above it: 1305. The left edge is 540 - 210 = 330.
  EXPECT_EQ(button.AsRect(), (render::Rect{330, 960 + 420 - 75, 420, 150}));
  auto& label = std::get<render::TextCommand>(dl.Commands()[2]);
  EXPECT_EQ(label.text, "OK 好");
  EXPECT_FLOAT_EQ(label.fontSize, 56);
  EXPECT_FLOAT_EQ(label.outlineWidth, 3);
  EXPECT_EQ(label.anchor, render::TextAnchor::MiddleCenter);
}

TEST_F(TemplateUiTest, BadUiPropsAreRefusedWithAMessage) {
  auto& lib = TemplateLibrary::Of(world);
  // Emptied so that the message found below can come from this template alone.
  world.log().Clear();
  // The unknown material is refused while the template is being prepared, before an object is made
  // from it.
  EXPECT_FALSE(lib.PrepareText(
      R"({"name": "X", "components": [{"type": "Image", "props": {"material": "No/Shader"}}]})",
      "Bad1"));
  EXPECT_TRUE(world.log().Contains("shader"));
}

}  // namespace
}  // namespace engine::ui

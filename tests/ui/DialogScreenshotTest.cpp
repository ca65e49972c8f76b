// One headless picture of a dialog over a page with its dimming backdrop, drawn by the SDL
// software renderer from what the stack opened. The picture is written to the temporary
// folder ("ui-dialog-over-page.png") to be looked at; the test checks the pixels that tell
// the layers apart: the page dimmed to 40 % around the panel, the panel on top undimmed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "StackHarness.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/SdlTextures.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"
#include "tests/support/ReadFile.h"
#include "tests/support/TempPath.h"

namespace uitest {
namespace {

// The root stretches over the whole screen, so its mint reaches the corner sampled below.
// Positions are offsets from the centre in a 1080x1920 layout, y upwards; Tile2 at (0, 600) is the
// tile the test samples.
const char* kPage = R"({ "name": "ShotBoard", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1] },
  "components": [ { "type": "Image", "props": { "color": "#A8E6CF" } } ],
  "children": [
    { "name": "Title", "rect": { "pos": [0, 780], "size": [1080, 120] },
      "components": [ { "type": "Text", "props": {
        "text": "Level 12", "fontSize": 72, "color": "#2D3047", "alignment": 4 } } ] },
    { "name": "Tile0", "rect": { "pos": [-240, 600], "size": [120, 110] },
      "components": [ { "type": "Image", "props": { "color": "#FFF8E7" } } ] },
    { "name": "Tile1", "rect": { "pos": [-120, 600], "size": [120, 110] },
      "components": [ { "type": "Image", "props": { "color": "#FFF8E7" } } ] },
    { "name": "Tile2", "rect": { "pos": [0, 600], "size": [120, 110] },
      "components": [ { "type": "Image", "props": { "color": "#FFF8E7" } } ] },
    { "name": "Tile3", "rect": { "pos": [120, 600], "size": [120, 110] },
      "components": [ { "type": "Image", "props": { "color": "#FFF8E7" } } ] },
    { "name": "Tile4", "rect": { "pos": [240, 600], "size": [120, 110] },
      "components": [ { "type": "Image", "props": { "color": "#FFF8E7" } } ] } ] })";

// The root has no Image of its own, so the page stays visible around the panel. At half scale the
// 900x760 panel covers x 45 to 495 and y 290 to 670 of the picture, leaving both dimmed sample
// points outside it. Shadow comes before Panel and Edge before Revive so that the later sibling
// lies on top.
const char* kDialog =
    R"({ "name": "ShotDialog", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1] },
  "children": [
    { "name": "Shadow", "rect": { "pos": [0, -12], "size": [900, 760] },
      "components": [ { "type": "Image", "props": { "color": [0, 0, 0, 0.18] } } ] },
    { "name": "Panel", "rect": { "size": [900, 760] },
      "components": [ { "type": "Image", "props": { "color": "#FFFFFF" } } ],
      "children": [
        { "name": "Ribbon", "rect": { "pos": [0, 330], "size": [700, 130] },
          "components": [ { "type": "Image", "props": { "color": "#FF9F1C" } } ],
          "children": [ { "name": "Label", "rect": { "size": [700, 130] },
            "components": [ { "type": "Text", "props": {
              "text": "Out of moves", "fontSize": 72, "color": "#FFFFFF", "alignment": 4 } } ] } ] },
        { "name": "Body", "rect": { "pos": [0, 80], "size": [780, 200] },
          "components": [ { "type": "Text", "props": {
            "text": "Watch a video to clear three slots and play on.", "fontSize": 44,
            "color": "#2D3047", "alignment": 4 } } ] },
        { "name": "Edge", "rect": { "pos": [0, -222], "size": [520, 150] },
          "components": [ { "type": "Image", "props": { "color": "#2E8B2A" } } ] },
        { "name": "Revive", "rect": { "pos": [0, -210], "size": [520, 150] },
          "components": [ { "type": "Image", "props": { "color": "#4CB944" } } ],
          "children": [ { "name": "Label", "rect": { "size": [520, 150] },
            "components": [ { "type": "Text", "props": {
              "text": "Revive", "fontSize": 56, "color": "#FFFFFF", "alignment": 4 } } ] } ] },
        { "name": "Close", "rect": { "pos": [410, 340], "size": [100, 100] },
          "components": [ { "type": "Image", "props": { "color": "#E4572E" } } ] } ] } ] })";

TEST(DialogScreenshot, ADialogOverAPageIsDrawnAboveItsDimmingLayer) {
  const int w = 540, h = 960;
  auto window = engine::sdl::SdlWindow::Open(
      {.width = w, .height = h, .headless = true, .vsync = false, .title = "ui"});
  ASSERT_TRUE(window);
  // The UI system and the renderer are handed these two objects, not copies. They are declared
  // before the harness, so they are destroyed after it and outlive the world that uses them.
  engine::sdl::SdlTextures textures(window->renderer(), {});
  engine::sdl::SdlText text(window->renderer());
  engine::sdl::SdlRenderer renderer(window->renderer(), textures, text);

  StackHarness s;
  s.world.screen().SetSize(w, h);
  engine::ui::UISystem::Install(
      s.world, {.textures = &textures, .measurer = &text, .input = nullptr, .readAtlas = {}});
  // The 540x960 screen has the proportions of the 1080x1920 layout, so everything is drawn at
  // exactly half size. The sample points below count on that factor.
  s.root->object().AddComponent<engine::ui::CanvasScaler>()->screenMatchMode =
      engine::ui::CanvasScaler::ScreenMatchMode::Expand;
  // The backdrop is the shipped template, so the 40 % checked below is the real dimming; only the
  // page and the dialog are made up here.
  s.templates["UI/AlphaBg"] =
      ::tests::ReadFileOrEmpty(std::string(TRISTACK_RESOURCES_DIR) + "/UI/AlphaBg.tmpl.json");
  s.templates["UI/ShotBoard"] = kPage;
  s.templates["UI/ShotDialog"] = kDialog;

  ASSERT_TRUE(s.root->Cover({"UI/ShotBoard"}));
  // The backdrop is named before the dialog, which puts it over the page but under the panel.
  // Swapped, it would dim the panel too, and the white check would fail.
  ASSERT_TRUE(s.root->Overlay({"UI/AlphaBg", "UI/ShotDialog"}));
  // A frame has to run with both layers open before the draw list is taken.
  s.world.Step();
  const engine::render::DrawList& list = engine::ui::UISystem::Of(s.world)->drawList();
  ASSERT_FALSE(list.Empty());
  window->Clear({0, 0, 0, 1});
  renderer.Draw(list);
  auto shot = window->ReadPixels();
  ASSERT_TRUE(shot);
  const auto file = (::tests::UniqueTempPath("ui-dialog-over-page.png")).string();
  // Saved before the pixel checks, so the picture is there to look at when one of them fails.
  EXPECT_TRUE(engine::sdl::SavePng(*shot, file)) << file;

  // Rows run from the top, four bytes a pixel, with no bounds check: x and y must lie inside the
  // picture. For (10, 950) at width 540 the offset is (950 * 540 + 10) * 4 = 2052040.
  auto px = [&](int x, int y) {
    return &shot->rgba[(static_cast<size_t>(y) * shot->width + x) * 4];
  };
  // The page's mint (#A8E6CF) dimmed by 60 % black near a corner.
  const uint8_t* corner = px(10, h - 10);
  // The expected values are 67.2, 92 and 82.8; the tolerance of 3 absorbs rounding in the blend.
  EXPECT_NEAR(corner[0], 0xA8 * 0.4, 3);
  EXPECT_NEAR(corner[1], 0xE6 * 0.4, 3);
  EXPECT_NEAR(corner[2], 0xCF * 0.4, 3);
  // A cream tile (#FFF8E7) of the page, dimmed the same way.
  const uint8_t* tile = px(w / 2, h / 2 - 300);
  // The sample is 300 pixels above the centre, which is Tile2's 600 units halved. Red should be
  // about 102 here against 67 for the dimmed mint, so a missing tile would be noticed.
  EXPECT_NEAR(tile[0], 0xFF * 0.4, 3);
  EXPECT_NEAR(tile[2], 0xE7 * 0.4, 3);
  // The panel's white between the body text and the button, not dimmed.
  const uint8_t* panel = px(w / 2 - 200, h / 2 + 35);
  // The point (70, 515) is (-400, -70) in layout units: inside the panel's left edge at -450,
  // below the body box that ends at -20 and above the button that starts at -135. Equality is
  // exact because a dimming layer over the panel would pull 255 down to about 102.
  EXPECT_EQ(panel[0], 0xFF);
  EXPECT_EQ(panel[1], 0xFF);
  EXPECT_EQ(panel[2], 0xFF);
}

}  // namespace
}  // namespace uitest

// A small UI scene for the tests: a harness world (1080 × 1920), a UI system on it, and an
// overlay root canvas with a hit tester, so canvas units are screen pixels.
#pragma once

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    UISystem::Install(world, {});
    canvasObject = world.CreateObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    UISystem::Of(world)->Layout();
  }

  // A child with a rect transform: anchors at `anchor`, size and anchored position given.
  RectTransform* Rect(Object* parent, const char* name, Vector2 size, Vector2 pos = {},
                      Vector2 anchor = {0.5f, 0.5f}) {
    Object* o = world.CreateObject(name, parent ? parent : canvasObject);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  Image* ImageAt(Object* parent, const char* name, Vector2 size, Vector2 pos = {}) {
    auto* rt = Rect(parent, name, size, pos);
    return rt->object().AddComponent<Image>();
  }

  engine::testing::World world;
  Object* canvasObject;
  Canvas* canvas;
};

}  // namespace engine::ui

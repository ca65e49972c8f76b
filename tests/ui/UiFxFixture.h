// A small UI scene for the effect tests: a harness world, the UI system, the effect
// registrations and an overlay root canvas (canvas units are screen pixels unless a scaler
// is added), with helpers for rectangles.
#pragma once

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "engine/tween/WorldTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "ui/RegisterUiEffects.h"

namespace uifx_test {

class UiFx : public ::testing::Test {
 protected:
  explicit UiFx(engine::testing::Options options = {}) : world(options) {
    QUI::RegisterUiEffects();
    engine::ui::UISystem::Install(world, {});
    canvasObject = world.CreateObject("Canvas");
    canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
    engine::ui::UISystem::Of(world)->Layout();
  }

  // A child with a rect transform: anchors at `anchor`, size and anchored position given.
  engine::ui::RectTransform* Rect(engine::Object* parent, const char* name, engine::Vector2 size,
                                  engine::Vector2 pos = {}, engine::Vector2 anchor = {0.5f, 0.5f}) {
    engine::Object* o = world.CreateObject(name, parent ? parent : canvasObject);
    auto* rt = o->AddComponent<engine::ui::RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }

  engine::testing::World world;
  engine::WorldTweens tweens{world};
  engine::Object* canvasObject;
  engine::ui::Canvas* canvas;
};

}  // namespace uifx_test

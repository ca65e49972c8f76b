// A headless world with the UI system, a page root and focus items placed by position, and
// the focus manager switched on, for the focus tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/InputState.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/testing/UiTestInput.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/FocusRoot.h"

namespace focustest {

// Runs `fn` in its Update of the frames it is asked to (a way to act inside frame N).
struct FrameAction : engine::Component {
  std::function<void()> fn;
  void Update() override {
    if (fn) std::exchange(fn, nullptr)();
  }
};

class FocusTest : public ::testing::Test {
 protected:
  FocusTest() {
    engine::ui::UISystem::Install(world, {});
    input = &engine::ui::testing::TestInput(world);
    manager = QPlugin::Focus::FocusManager::Ins();
  }

  // A root (a page) at the origin.
  QPlugin::Focus::FocusRoot* Root(const char* name, int priority = 0, int layer = 0) {
    engine::Object* o = world.CreateObject(name);
    o->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({1080, 1920});
    auto* r = o->AddComponent<QPlugin::Focus::FocusRoot>();
    r->PriorityLevel = priority;
    r->RootLayer = layer;
    return r;
  }
  // An item of kind T centred at `pos` under `parent`.
  template <typename T = QPlugin::Focus::FocusItem>
  T* Item(engine::Object* parent, const char* name, engine::Vector2 pos,
          engine::Vector2 size = {100, 100}) {
    engine::Object* o = world.CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::ui::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return o->AddComponent<T>();
  }
  void On() {
    manager->SetEnable(true);
    world.Steps(8);  // items made before register, the first choice is made, OK is ready
  }
  // A key pressed in one frame and released in a later one.
  void Key(engine::input::KeyCode k) {
    input->BeginFrame();
    input->PressKey(k);
    world.Step();
    input->BeginFrame();
    input->ReleaseKey(k);
    world.Step();
    input->BeginFrame();
  }
  QPlugin::Focus::FocusItem* Current() const { return manager->current(); }

  engine::testing::World world;
  engine::input::InputState* input = nullptr;
  QPlugin::Focus::FocusManager* manager = nullptr;
};

}  // namespace focustest

// The immediate-mode developer components on the overlay: where ShowFPS draws and what it
// says, and overlay buttons pressed with the pointer.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "devtools/ShowFPS.h"
#include "devtools/TestUGUIGrey.h"
#include "devtools/UIPoolTest.h"
#include "engine/devgui/DevGui.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/devtools/DevFixture.h"
#include "ui/widgets/UGUIGrey.h"

namespace devtools_test {
namespace {

using TeskUtility::ShowFPS;

class Overlay : public DevFixture {
 protected:
  Overlay() : DevFixture(1280) {}
  ImGuiWindow* Window(const char* name) {
    engine::devgui::DevGui::Of(world)->MakeCurrent();
    return ImGui::FindWindowByName(name);
  }
  // Presses and releases the pointer at window pixel `p` (two frames, as a tap takes).
  void Tap(ImVec2 p) {
    Frame([p](engine::input::InputState& in) {
      in.MovePointer({p.x, p.y});
      in.PressPointer(0);
    });
    Frame([](engine::input::InputState& in) { in.ReleasePointer(0); });
  }
  // The middle of the first widget of an overlay window.
  ImVec2 FirstWidget(const char* window) {
    ImGuiWindow* w = Window(window);
    if (!w) return {-1, -1};
    const ImVec2 start = w->ContentRegionRect.Min;
    return {start.x + 8, start.y + ImGui::GetFontSize() * w->FontWindowScale / 2};
  }
};

TEST(ShowFPSLayout, ScalesWithTheScreenHeight) {
  const ShowFPS::Layout at1280 = ShowFPS::LayoutFor(1280, 16);
  EXPECT_EQ(at1280.fontSize, 32);
  EXPECT_FLOAT_EQ(at1280.rect.x, 200);
  EXPECT_FLOAT_EQ(at1280.rect.y, 1180);
  EXPECT_FLOAT_EQ(at1280.rect.width, 200);
  EXPECT_FLOAT_EQ(at1280.rect.height, 40);
  EXPECT_EQ(ShowFPS::LayoutFor(1000, 16).fontSize, 25);  // whole part of 25.6
  EXPECT_EQ(ShowFPS::Label(59.987f), "fps 59.99");
}

TEST_F(Overlay, ShowFPSMeasuresRealFramesAndDrawsWhereItsLayoutSays) {
  auto* fps = world.CreateObject("FPS")->AddComponent<ShowFPS>();
  for (int i = 0; i < 12; ++i) world.Step(1.0 / 40);
  EXPECT_NEAR(fps->fps, 40, 0.5f);
  ImGuiWindow* w = Window("##ShowFPS");
  ASSERT_NE(w, nullptr);
  EXPECT_FLOAT_EQ(w->Pos.x, 200);
  EXPECT_FLOAT_EQ(w->Pos.y, 1180);
  EXPECT_FLOAT_EQ(w->Size.x, 200);
  EXPECT_FLOAT_EQ(w->Size.y, 40);
  EXPECT_FLOAT_EQ(w->FontWindowScale * engine::devgui::DevGui::kFontPixels, 32);
  ASSERT_NE(engine::devgui::DevGui::Of(world)->DrawData(), nullptr);
  // Disabled, it leaves the overlay empty.
  fps->SetEnabled(false);
  world.Step();
  EXPECT_EQ(engine::devgui::DevGui::Of(world)->DrawData(), nullptr);
}

TEST_F(Overlay, ToggleButtonSwitchesTheGreyMaterial) {
  engine::Object* root = world.CreateObject("Root");
  root->AddComponent<engine::ui::Canvas>();
  engine::Object* button = world.CreateObject("Button", root);
  button->AddComponent<engine::ui::RectTransform>();
  auto* image = button->AddComponent<engine::ui::Image>();
  button->AddComponent<TestUGUIGrey>();
  world.Step();
  world.Step();  // the window is placed and sized after its first frame
  const ImVec2 toggle = FirstWidget("TestUGUIGrey");
  ASSERT_GE(toggle.x, 0);
  Tap(toggle);
  EXPECT_TRUE(UGUIGrey::IsGrey(image));
  Tap(toggle);
  EXPECT_FALSE(UGUIGrey::IsGrey(image));
  Tap({5, 5});  // off the button: nothing
  EXPECT_FALSE(UGUIGrey::IsGrey(image));
}

TEST_F(Overlay, PoolButtonsSpawnAndHandBack) {
  engine::Object* poolObject = world.CreateObject("Pool");
  auto* pool = poolObject->AddComponent<QUI::UIPool>();
  auto* test = poolObject->AddComponent<QUI::UIPoolTest>();
  test->pool = pool;
  test->prefab.path = "UI/Dev/PoolItem";
  world.Step();
  test->Ins();
  ASSERT_TRUE(test->ins);
  engine::Object* first = test->ins.Get();
  EXPECT_TRUE(pool->InUse(first));
  test->Despawn();
  EXPECT_FALSE(pool->InUse(first));
  EXPECT_FALSE(first->activeSelf());  // parked
  test->Ins();
  EXPECT_EQ(test->ins.Get(), first);  // the parked one again
  test->Destroy();
  world.Step();
  EXPECT_FALSE(test->ins);
  test->prefab.path = "UI/Dev/Missing";
  test->Ins();
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "UI/Dev/Missing"));
}

}  // namespace
}  // namespace devtools_test

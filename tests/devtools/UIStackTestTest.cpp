// The page-stack developer scene: its buttons' covers, overlays and backs, read back from the
// pages' logs.
#include <gtest/gtest.h>

#include "devtools/ActivePanelDialog.h"
#include "devtools/UIStackTest.h"
#include "engine/ui/Text.h"
#include "tests/devtools/DevFixture.h"

namespace devtools_test {
namespace {

class StackScene : public DevFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.LoadScene("Scenes/Dev/UIStack"));
    world.Step();
    stack = world.FindObjectOfType<QUI::UIStackTest>();
    ASSERT_NE(stack, nullptr);
  }
  void Press(int i) {
    stack->Press(i);
    world.Step();
  }
  QUI::UIStackTest* stack = nullptr;
};

TEST_F(StackScene, BackToTheMainBoardClosesTheOtherPageAndResumesTheMainOne) {
  Press(0);  // 主界面
  EXPECT_TRUE(world.log().Contains("MainBoard OnUIShow : this is args1245UIStack"));
  Press(2);  // 覆盖新界面
  EXPECT_TRUE(world.log().Contains("MainBoard OnUIPause True"));
  world.log().Clear();
  Press(4);  // 回到主界面
  EXPECT_TRUE(world.log().Contains("OtherBoard OnUIClose"));
  EXPECT_TRUE(world.log().Contains("MainBoard OnUIResumeTrue"));
  ASSERT_FALSE(stack->Pages.empty());
  EXPECT_EQ(stack->Pages.back()->groups.back(), stack->MainBoardGroup);
}

TEST_F(StackScene, TheOverlaidDialogLogsItsScoreAndHowItWasPaused) {
  Press(0);
  Press(1);  // 叠加对话框并传参
  EXPECT_TRUE(world.log().Contains("对话款出现了,得分是123"));
  EXPECT_TRUE(world.log().Contains(" 活动对话框显示了 参数是 123argsUIStack"));
  EXPECT_TRUE(world.log().Contains("MainBoard OnUIPause False"));
  auto* dialog = world.FindObjectOfType<ActivePanelDialog>();
  ASSERT_NE(dialog, nullptr);
  const std::string id = dialog->object().GetChild(0)->GetComponent<engine::ui::Text>()->text();
  ASSERT_EQ(id.rfind("id:", 0), 0u) << id;
  const int n = std::stoi(id.substr(3));
  EXPECT_GE(n, 0);
  EXPECT_LT(n, 100);
  Press(2);  // a cover over the dialog
  EXPECT_TRUE(world.log().Contains("活动界面被覆盖了"));
  Press(3);  // 回到上一层界面
  Press(1);
  Press(1);  // a dialog over the dialog
  EXPECT_TRUE(world.log().Contains("活动界面被叠加了"));
}

TEST_F(StackScene, BackOnAnEmptyStackOnlySaysSo) {
  Press(3);
  EXPECT_TRUE(world.log().Contains("没有任何界面可以回退"));
  Press(4);  // no main board group yet: nothing happens
  EXPECT_TRUE(stack->Pages.empty());
}

}  // namespace
}  // namespace devtools_test

// The show effects on pages opened by the stack: a dialog's slide-out closes its own group
// once, and page fade-ins run the black layer on first show and on return from a cover.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StackHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/Black.h"
#include "ui/RegisterUi.h"
#include "ui/tween/DialogTween.h"

namespace uitest {
namespace {

class StackEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QUI::RegisterUi();  // the joins, whatever another test plugged in meanwhile
    h.AddPage("UI/MainBoard", "MainBoard", R"({ "type": "UIFadeIn" })");
    h.AddPage("UI/GameBoard", "GameBoard");
    h.AddPage("UI/AlphaBg", "AlphaBg");
    h.AddPage("UI/SkinDialog", "SkinDialog", R"({ "type": "DialogTween" })");
    h.AddPage("UI/HelpDialog", "HelpDialog");
  }
  UI::Black* MakeBlack() {
    engine::Object* o = h.world.CreateObject("Black", &h.root->object());
    o->AddComponent<engine::ui::RectTransform>();
    auto* group = o->AddComponent<engine::ui::CanvasGroup>();
    o->SetActive(false);
    auto* black = o->AddComponent<UI::Black>();
    black->canvasGroup = group;
    o->SetActive(true);
    return black;
  }
  StackHarness h;
};

TEST_F(StackEffectsTest, ASlideOutClosesItsOwnDialogOnceWhateverOpenedAboveIt) {
  h.root->Cover({"UI/GameBoard"});
  auto skin = h.root->Overlay({"UI/AlphaBg", "UI/SkinDialog"});
  h.world.RunUntilIdle();  // slid in
  auto help = h.root->Overlay({"UI/AlphaBg", "UI/HelpDialog"});
  auto* slide = h.Instances(skin)[1]->GetComponent<DialogTween>();
  ASSERT_TRUE(slide);
  slide->Back();
  slide->Back();  // a second tap while it slides out
  h.world.RunUntilIdle();
  EXPECT_TRUE(skin->closed());
  EXPECT_FALSE(help->closed());
  auto& groups = h.root->Pages.back()->groups;
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups.back(), help);
}

TEST_F(StackEffectsTest, APageFadesInOnShowAndOnReturnFromACoverOnly) {
  UI::Black* black = MakeBlack();
  h.root->Cover({"UI/MainBoard"});
  EXPECT_TRUE(black->object().activeSelf());
  EXPECT_FLOAT_EQ(black->canvasGroup->alpha(), 1);
  h.world.RunUntilIdle();
  EXPECT_FALSE(black->object().activeSelf());

  h.root->Overlay({"UI/AlphaBg", "UI/HelpDialog"});
  h.root->Back(true);  // back from a dialog of the same page: no fade
  EXPECT_FALSE(black->object().activeSelf());

  h.root->Cover({"UI/GameBoard"});
  h.root->Back(true);  // the covering page closed: fade
  EXPECT_TRUE(black->object().activeSelf());
  h.world.RunUntilIdle();
  EXPECT_FALSE(black->object().activeSelf());
}

}  // namespace
}  // namespace uitest

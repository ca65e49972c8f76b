// The "Menu" scene's companions: the back button and its Android back key, the loading
// overlay, the home background dimmer, the guide root and the main canvas holder.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "screens/LoadingBoard.h"
#include "screens/MainBGManager.h"
#include "screens/MainBoard.h"
#include "screens/MainCanvas.h"
#include "screens/MenuBackBtn.h"
#include "screens/ModGuide.h"
#include "screens/ModMenu.h"
#include "screens/NoAdDialog.h"

namespace screenstest {
namespace {

TEST(MenuScene, HoldsTheGuideRootTheMainCanvasTheDimmerAndTheBackButton) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  ASSERT_NE(UI::ModGuide::Ins(), nullptr);
  EXPECT_NE(UI::ModGuide::Ins(), static_cast<void*>(UI::ModMenu::Ins()));
  ASSERT_NE(MainCanvas::Ins(), nullptr);
  ASSERT_TRUE(MainCanvas::Ins()->_mainCanvas);
  EXPECT_EQ(&MainCanvas::Ins()->_mainCanvas->object(), &UI::ModMenu::Ins()->object());
  EXPECT_NE(UI::MainBGManager::Ins(), nullptr);
  EXPECT_NE(g.world().FindObjectOfType<UI::MenuBackBtn>(), nullptr);
}

struct BackCase {
  const char* name;
  bool android;
  bool respond;
  bool closes;
};

class BackKey : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackKey, ClosesTheTopDialogOnlyOnAndroidWhenAsked) {
  const BackCase c = GetParam();
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  auto* back = g.world().FindObjectOfType<UI::MenuBackBtn>();
  ASSERT_NE(back, nullptr);
  back->respondToEscapeKey = c.respond;
  if (c.android) engine::Platform::Of(g.world()).platform = engine::RuntimePlatform::Android;
  UI::NoAdDialog::Show();
  g.world().Steps(5);
  ASSERT_NE(g.world().FindObjectOfType<UI::NoAdDialog>(), nullptr);
  engine::input::InputState input;
  engine::input::Input::Scope scope(input);
  input.BeginFrame();
  input.PressKey(engine::input::KeyCode::Escape);
  g.world().Step();
  input.BeginFrame();
  g.world().Steps(20);
  EXPECT_EQ(g.world().FindObjectOfType<UI::NoAdDialog>() == nullptr, c.closes);
  EXPECT_NE(g.world().FindObjectOfType<UI::MainBoard>(), nullptr)
      << "one page closes, not the board";
}

INSTANTIATE_TEST_SUITE_P(Cases, BackKey,
                         ::testing::Values(BackCase{"AndroidAsked", true, true, true},
                                           BackCase{"AndroidNotAsked", true, false, false},
                                           BackCase{"Desktop", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuBackBtn, AClickClosesTheTopDialog) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  UI::NoAdDialog::Show();
  g.world().Steps(5);
  engine::ui::PointerEventData e;
  g.world().FindObjectOfType<UI::MenuBackBtn>()->OnPointerClick(e);
  g.world().Steps(20);
  EXPECT_EQ(g.world().FindObjectOfType<UI::NoAdDialog>(), nullptr);
}

TEST(LoadingBoard, RunsStartThenLoadsThenClosesAndRunsFinish) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  std::vector<std::string> order;
  UI::LoadingBoard::Show(
      "Menu", [&] { order.push_back("start"); }, [&] { order.push_back("finish"); });
  EXPECT_EQ(order, (std::vector<std::string>{"start"}));
  EXPECT_NE(g.world().FindObjectOfType<UI::LoadingBoard>(), nullptr);
  ASSERT_TRUE(g.world().RunUntil([&] { return order.size() == 2; }, 2));
  EXPECT_EQ(order.back(), "finish");
  EXPECT_EQ(g.world().activeScene().name, "Scenes/Menu");
  EXPECT_EQ(g.world().FindObjectOfType<UI::LoadingBoard>(), nullptr);
  EXPECT_TRUE(g.ReachMainBoard()) << "the reloaded menu starts again";
}

TEST(LoadingBoard, AFailedLoadStillClosesTheOverlay) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  bool finished = false;
  UI::LoadingBoard::Show("NoSuchScene", {}, [&] { finished = true; });
  ASSERT_TRUE(g.world().RunUntil([&] { return finished; }, 2));
  g.world().Steps(20);
  EXPECT_EQ(g.world().FindObjectOfType<UI::LoadingBoard>(), nullptr);
  EXPECT_NE(g.world().FindObjectOfType<UI::MainBoard>(), nullptr);
}

TEST(MainBGManager, DimsAndHidesThenRestores) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  UI::MainBGManager* bg = UI::MainBGManager::Ins();
  ASSERT_NE(bg, nullptr);
  engine::Object* root = g.world().CreateObject("BG");
  auto* flower = g.world().CreateObject("Flower", root)->AddComponent<engine::ui::Image>();
  auto* word = g.world().CreateObject("Word", root)->AddComponent<engine::ui::Image>();
  engine::Object* side = g.world().CreateObject("Side", root);
  bg->flower = flower;
  bg->word = word;
  bg->hide = {side, nullptr};  // a destroyed or unbound entry is skipped
  bg->onMainBoardCover();
  EXPECT_FLOAT_EQ(flower->color().a, 0.58f);
  EXPECT_FLOAT_EQ(word->color().a, 0.58f);
  EXPECT_FALSE(side->activeSelf());
  bg->onMainBoardResume();
  EXPECT_FLOAT_EQ(flower->color().a, 1.0f);
  EXPECT_FLOAT_EQ(word->color().r, 1.0f);
  EXPECT_TRUE(side->activeSelf());
}

}  // namespace
}  // namespace screenstest

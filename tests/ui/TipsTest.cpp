// The overlays outside the page stack: the message tip from the tip layer's pool, the wait
// layer and the black fades, stepped on the injected clock.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/testing/World.h"
#include "engine/tween/WorldTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "foundation/localization/ResourceSources.h"
#include "ui/Black.h"
#include "ui/CommonTip.h"
#include "ui/ModTip.h"
#include "ui/WaitTip.h"

namespace uitest {
namespace {

class TipsTest : public ::testing::Test {
 protected:
  TipsTest() {
    engine::ui::UISystem::Ensure(world);
    QPlugin::Localization::InstallResourceSources(world);
    canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
  }
  // An object under the canvas with a group-alpha control and a T wired to it.
  template <typename T>
  T* Layer(const char* name, engine::Ref<engine::ui::CanvasGroup> T::*field) {
    engine::Object* o = world.CreateObject(name, canvas);
    o->AddComponent<engine::ui::RectTransform>();
    auto* group = o->AddComponent<engine::ui::CanvasGroup>();
    o->SetActive(false);  // wired before it wakes, as a template would be
    T* t = o->AddComponent<T>();
    t->*field = group;
    o->SetActive(true);
    return t;
  }
  float Alpha(engine::Component* c) { return c->GetComponent<engine::ui::CanvasGroup>()->alpha(); }

  engine::testing::World world{{.seed = 1}};
  engine::WorldTweens tweens{world};
  engine::Object* canvas = nullptr;
};

TEST_F(TipsTest, ANewMessageReplacesTheShownOneAndRunsTheFullCycle) {
  world.CreateObject("TipLayer", canvas)->AddComponent<ModTip>();
  UI::CommonTip::Show("not enough coins");
  UI::CommonTip* tip = UI::CommonTip::Ins();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->content->text(), "not enough coins");
  EXPECT_FLOAT_EQ(Alpha(tip), 0);
  // On the overlay canvas world points are pixels: the tip rises from one camera unit (a
  // tenth of the screen's height) below the centre to the centre of the screen.
  const float w = static_cast<float>(world.screen().width());
  const float h = static_cast<float>(world.screen().height());
  EXPECT_NEAR(tip->object().position().x, w / 2, 1e-3);
  EXPECT_NEAR(tip->object().position().y, h / 2 - h / 10, 1e-3);
  world.Steps(30);  // 0.5 s
  EXPECT_FLOAT_EQ(Alpha(tip), 1);
  EXPECT_NEAR(tip->object().position().x, w / 2, 1e-3);
  EXPECT_NEAR(tip->object().position().y, h / 2, 1e-3);
  UI::CommonTip::Show("the video is not ready");
  EXPECT_EQ(UI::CommonTip::Ins(), tip);  // one tip, reused
  EXPECT_EQ(tip->content->text(), "the video is not ready");
  EXPECT_FLOAT_EQ(Alpha(tip), 0);
  world.Steps(114);  // 1.9 s
  EXPECT_TRUE(tip->object().activeSelf());
  world.Steps(12);  // 2.1 s
  EXPECT_FALSE(tip->object().activeSelf());
  EXPECT_TRUE(ModTip::Ins()->Pages.empty());  // the tip lives outside the stack
}

TEST_F(TipsTest, TheTipRunsOnRealTimeWhileTheGameIsPaused) {
  world.CreateObject("TipLayer", canvas)->AddComponent<ModTip>();
  world.SetTimeScale(0);
  UI::CommonTip::Show("paused");
  world.Steps(127);
  EXPECT_FALSE(UI::CommonTip::Ins()->object().activeSelf());
}

TEST_F(TipsTest, TheTipLayerRootIsReachableFromCreationToDestruction) {
  EXPECT_EQ(ModTip::Ins(), nullptr);
  ModTip* layer = world.CreateObject("TipLayer", canvas)->AddComponent<ModTip>();
  EXPECT_EQ(ModTip::Ins(), layer);
  world.Destroy(&layer->object());
  EXPECT_EQ(ModTip::Ins(), nullptr);
}

TEST_F(TipsTest, WithoutATipLayerTheMessageIsLogged) {
  UI::CommonTip::Show("lost");
  EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "no tip layer"));
  EXPECT_FALSE(UI::CommonTip::Ins());
}

TEST_F(TipsTest, TheWaitLayerShowsOnlyWhenTheWaitLasts) {
  UI::WaitTip* wait = Layer<UI::WaitTip>("Wait", &UI::WaitTip::CanvasGroup);
  EXPECT_FALSE(wait->object().activeSelf());  // hides itself when made
  UI::WaitTip::Show();
  EXPECT_TRUE(wait->object().activeSelf());
  EXPECT_FLOAT_EQ(Alpha(wait), 0);
  world.Steps(30);
  UI::WaitTip::Hide();
  world.Steps(90);
  EXPECT_FALSE(wait->object().activeSelf());
  EXPECT_FLOAT_EQ(Alpha(wait), 0);

  UI::WaitTip::Show();
  UI::WaitTip::Show();  // twice: two delayed fade-ins, visible all the same
  world.Steps(57);
  EXPECT_FLOAT_EQ(Alpha(wait), 0);
  world.Steps(12);
  EXPECT_FLOAT_EQ(Alpha(wait), 1);
  wait->object().SetActive(false);  // disabled by anyone: transparent for the next show
  EXPECT_FLOAT_EQ(Alpha(wait), 0);
}

TEST_F(TipsTest, TheWaitLayerAndTheBlackLayerNeedTheirInstance) {
  UI::WaitTip::Show();
  UI::WaitTip::Hide();
  UI::Black::FadeIn(0.5f);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 3u);
}

TEST_F(TipsTest, ANewFadeKillsTheRunningOneWithoutItsCallback) {
  UI::Black* black = Layer<UI::Black>("Black", &UI::Black::canvasGroup);
  EXPECT_FALSE(black->object().activeSelf());
  int first = 0, second = 0;
  UI::Black::FadeIn(0.5f, [&] { ++first; });
  world.Steps(12);
  EXPECT_LT(Alpha(black), 1);
  UI::Black::FadeIn(0.5f, [&] { ++second; });
  EXPECT_FLOAT_EQ(Alpha(black), 1);  // starts from fully black again
  world.Steps(40);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(black->object().activeSelf());
}

TEST_F(TipsTest, AFadeStartedWhileTheGameIsPausedDoesNotLeaveTheScreenBlack) {
  UI::Black* black = Layer<UI::Black>("Black", &UI::Black::canvasGroup);
  world.SetTimeScale(0);
  UI::Black::FadeIn(0.5f);
  world.Steps(40);
  EXPECT_FALSE(black->object().activeSelf());
  EXPECT_FLOAT_EQ(Alpha(black), 0);
}

TEST_F(TipsTest, AFadeRunningWhenTheGamePausesStillClears) {
  UI::Black* black = Layer<UI::Black>("Black", &UI::Black::canvasGroup);
  UI::Black::FadeIn(0.5f);
  world.Steps(12);  // 0.2 s: part black
  EXPECT_GT(Alpha(black), 0);
  world.SetTimeScale(0);
  world.Steps(40);
  EXPECT_FALSE(black->object().activeSelf());
  EXPECT_FLOAT_EQ(Alpha(black), 0);
}

TEST_F(TipsTest, FadeOutInIsBlackAtItsMiddleAndClearAtItsEnd) {
  UI::Black* black = Layer<UI::Black>("Black", &UI::Black::canvasGroup);
  int out = 0, in = 0;
  UI::Black::FadeOutIn(
      1.0f, [&] { ++out; }, [&] { ++in; });
  EXPECT_FLOAT_EQ(Alpha(black), 0);
  world.Steps(31);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(in, 0);
  EXPECT_GT(Alpha(black), 0.9f);
  world.Steps(31);
  EXPECT_EQ(in, 1);
  EXPECT_FALSE(black->object().activeSelf());
}

TEST_F(TipsTest, EachBackdropIsItsOwnTemplateFoundWithoutTheCaseFallback) {
  for (const char* name : {"UI/AlphaBg", "UI/AlphaBG", "UI/AlphaBGBlock", "UI/CommonTip"}) {
    engine::PrototypePtr p = QUI::UIMod<>::GetPrefab(name);
    ASSERT_TRUE(p) << name;
    EXPECT_EQ(p->nodes.front().name, std::string(name).substr(3)) << name;
  }
  EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 0u);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace uitest

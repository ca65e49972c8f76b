// The remove-ads button and dialog, and the native/floating ad of a page, on the desktop
// device through the real menu root.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "client/Client.h"
#include "engine/core/Object.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Text.h"
#include "screens/AdService.h"
#include "screens/ModMenu.h"
#include "screens/NativeAds.h"
#include "screens/NoAdBtn.h"
#include "screens/NoAdDialog.h"

namespace screenstest {
namespace {

int Count(Game& g, const std::string& method) {
  int n = 0;
  for (const auto& c : g.device().Calls()) n += c.method == method;
  return n;
}

TEST(NoAdDialog, AWatchedVideoStartsTheWindowAndCloses) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  UI::NoAdDialog::Show();
  g.world().Steps(5);
  ASSERT_NE(g.world().FindObjectOfType<UI::NoAdDialog>(), nullptr);
  ASSERT_TRUE(g.TapIn<UI::NoAdDialog>("Panel/Watch"));
  g.world().Step();
  EXPECT_FALSE(UI::AdService::Ins()->RemoveAds()) << "nothing before the video has run";
  g.world().Steps(60);
  EXPECT_TRUE(UI::AdService::Ins()->RemoveAds());
  EXPECT_EQ(g.world().FindObjectOfType<UI::NoAdDialog>(), nullptr);
}

TEST(NoAdDialog, NoVideoReadyLeavesTheDialogOpenAndNoWindow) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  g.device().videoReady = false;
  UI::NoAdDialog::Show();
  g.world().Steps(5);
  ASSERT_TRUE(g.TapIn<UI::NoAdDialog>("Panel/Watch"));
  g.world().Steps(60);
  EXPECT_FALSE(UI::AdService::Ins()->RemoveAds());
  EXPECT_NE(g.world().FindObjectOfType<UI::NoAdDialog>(), nullptr);
  ASSERT_TRUE(g.TapIn<UI::NoAdDialog>("Panel/Close"));
  g.world().Steps(5);
  EXPECT_EQ(g.world().FindObjectOfType<UI::NoAdDialog>(), nullptr);
}

// A NoAdBtn with its time label under the menu root's object.
UI::NoAdBtn* MakeButton(Game& g, engine::ui::Text** label) {
  engine::Object& root = UI::ModMenu::Ins()->object();
  engine::Object* btn = g.world().CreateObject("NoAd", &root);
  btn->SetActive(false);  // enabled once its label is set, as a template instance would be
  engine::Object* time = g.world().CreateObject("Time", btn);
  *label = time->AddComponent<engine::ui::Text>();
  auto* b = btn->AddComponent<UI::NoAdBtn>();
  b->timeText = *label;
  btn->SetActive(true);
  return b;
}

TEST(NoAdBtn, ShowsTheSecondsLeftAndDoesNothingDuringTheWindow) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  engine::ui::Text* label = nullptr;
  UI::NoAdBtn* b = MakeButton(g, &label);
  EXPECT_FALSE(label->object().activeSelf()) << "hidden outside a window";
  UI::AdService::Ins()->AddRemoveAdsTime();
  EXPECT_TRUE(label->object().activeSelf());
  EXPECT_EQ(label->text(), "05:00");
  engine::ui::PointerEventData e;
  b->OnPointerClick(e);
  g.world().Steps(5);
  EXPECT_EQ(g.world().FindObjectOfType<UI::NoAdDialog>(), nullptr) << "no dialog during the window";
  b->OnRemoveAdsChange(0);
  EXPECT_FALSE(label->object().activeSelf());
}

TEST(NoAdBtn, OpensTheDialogOutsideTheWindowAndHearsReportsOnlyWhileEnabled) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  engine::ui::Text* label = nullptr;
  UI::NoAdBtn* b = MakeButton(g, &label);
  engine::ui::PointerEventData e;
  b->OnPointerClick(e);
  g.world().Steps(5);
  EXPECT_NE(g.world().FindObjectOfType<UI::NoAdDialog>(), nullptr);
  UI::ModMenu::BackOne();
  b->object().SetActive(false);
  UI::AdService::Ins()->AddRemoveAdsTime();
  EXPECT_FALSE(label->object().activeSelf()) << "a disabled button hears no report";
  b->object().SetActive(true);
  EXPECT_FALSE(label->object().activeSelf()) << "enabling hides the label until the next report";
  ASSERT_TRUE(g.world().RunUntil([&] { return label->object().activeSelf(); }, 3));
  EXPECT_EQ(label->text().substr(0, 1), "0") << "minutes and seconds left: " << label->text();
}

constexpr const char* kNativePage = R"({
 "name": "AdPage",
 "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
 "components": [{"type": "NativeAds", "props": {"adsType": %d, "rect": {"$comp": "Area", "type": "RectTransform"}}}],
 "children": [{"name": "Area", "rect": {"pos": [0, -700], "size": [1000, 400]},
               "components": [{"type": "RectTransform"}]}]
})";

class NativeAdsPage : public ::testing::TestWithParam<int> {};

TEST_P(NativeAdsPage, ShownWhileInViewHiddenWhenCoveredOrClosed) {
  const int type = GetParam();
  const std::string show = type == 1 ? "showFloatAds" : "showNativeAds";
  const std::string hide = type == 1 ? "hideFloatAds" : "hideNativeAds";
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  char json[1024];
  std::snprintf(json, sizeof json, kNativePage, type);
  auto proto = engine::TemplateLibrary::Of(g.world()).PrepareText(json, "AdPage");
  ASSERT_TRUE(proto);
  g.device().ClearCalls();
  UI::ModMenu& menu = *UI::ModMenu::Ins();
  std::vector<engine::PrototypePtr> page{proto};
  menu.Cover(page);
  g.world().Steps(2);
  EXPECT_EQ(Count(g, show), 1);
  EXPECT_EQ(Count(g, hide), 0);
  UI::NoAdDialog::Show();
  g.world().Steps(2);
  EXPECT_EQ(Count(g, hide), 1) << "a dialog above hides the ad";
  UI::ModMenu::BackOne();
  g.world().Steps(2);
  EXPECT_EQ(Count(g, show), 2) << "back in view";
  UI::ModMenu::BackOne();
  g.world().Steps(2);
  EXPECT_EQ(Count(g, hide), 2) << "closing the page hides it";
  for (const auto& c : g.device().Calls()) {
    if (c.method == show) {
      EXPECT_FALSE(c.args.empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Types, NativeAdsPage, ::testing::Values(0, 1));

// The win and lose dialogs carry a native ad under their panel while they are open.
TEST(NativeAds, TheWinAndLoseDialogsCarryOne) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  for (const char* page : {"UI/WinDialog", "UI/LoseDialog"}) {
    g.device().ClearCalls();
    const bool win = std::string(page) == "UI/WinDialog";
    QUI::UIGroupPtr group = UI::ModMenu::OverlayDialog(page, win ? QUI::UIArgs{2} : QUI::UIArgs{});
    ASSERT_TRUE(group) << page;
    g.world().Steps(2);
    EXPECT_EQ(Count(g, "showNativeAds"), 1) << page;
    group->BackThis();
    g.world().Steps(2);
    EXPECT_EQ(Count(g, "hideNativeAds"), 1) << page;
  }
}

}  // namespace
}  // namespace screenstest

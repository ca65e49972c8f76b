// The buttons of the dialogs that end or interrupt a level, tapped on their shipped templates:
// the theme and spin buttons of the win, lose and pause dialogs, the pause dialog's video-coin
// button, and the rating prompt's stars.
#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"
#include "game/DataController.h"
#include "game/Services.h"
#include "game/StarGroup.h"
#include "screens/EvaluateDialog.h"
#include "screens/EvaluateStar.h"
#include "screens/LevelDialog.h"
#include "screens/LoseDialog.h"
#include "screens/PauseDialog.h"
#include "screens/SpinDialog.h"
#include "screens/ThemeDialog.h"
#include "screens/WinDialog.h"

namespace screenstest {
namespace {

// Opens each dialog that can cover a level and taps its side buttons, checking which dialogs,
// payouts and device calls follow. The win, lose and pause dialogs share one parameterized test:
// an entry holds a name, a way to show the dialog and a way to tap inside it, and the fixture
// shows it over a live level. The tests after it start their own games for the pause dialog's
// coins and for the rating stars.
struct Opened {
  const char* name;
  std::function<void()> show;
  std::function<bool(Game&, const std::string&)> tap;
};

// TapIn takes the dialog type as a template argument, which a run-time parameter cannot carry, so
// each entry wraps its own call. A further dialog with the same Theme and Spin paths needs just
// one more entry.
const Opened kDialogs[] = {
    {"Win", [] { UI::WinDialog::Show(2); },
     [](Game& g, const std::string& path) { return g.TapIn<UI::WinDialog>(path); }},
    {"Lose", [] { UI::LoseDialog::Show(); },
     [](Game& g, const std::string& path) { return g.TapIn<UI::LoseDialog>(path); }},
    {"Pause", [] { UI::PauseDialog::Show(false); },
     [](Game& g, const std::string& path) { return g.TapIn<UI::PauseDialog>(path); }},
};

class LevelDialogButtons : public ::testing::TestWithParam<Opened> {
 protected:
  // The level must be live before the dialog is shown, and the five frames after it let the dialog
  // appear before a test taps it.
  void SetUp() override {
    ASSERT_TRUE(g.ReachMainBoard());
    UI::LevelDialog::Play(2);
    ASSERT_TRUE(g.UntilLive());
    GetParam().show();
    g.world().Steps(5);
  }
  Game g;
};

// The theme dialog is closed before Spin is tapped, so the second tap also shows that the dialog
// underneath is still there and still answers.
TEST_P(LevelDialogButtons, ThemeAndSpinOpenTheirDialogsOverIt) {
  ASSERT_TRUE(GetParam().tap(g, "Panel/Theme"));
  g.world().Steps(5);
  ThemeDialog* theme = g.world().FindObjectOfType<ThemeDialog>();
  ASSERT_NE(theme, nullptr);
  theme->OnCloseClick();
  g.world().Steps(5);
  ASSERT_TRUE(GetParam().tap(g, "Panel/Spin"));
  g.world().Steps(5);
  EXPECT_NE(g.world().FindObjectOfType<UI::SpinDialog>(), nullptr);
}

// The name function makes the cases end in Win, Lose and Pause instead of 0, 1 and 2. The
// framework accepts only letters, digits and underscores in these names, and they must be unique.
INSTANTIATE_TEST_SUITE_P(Each, LevelDialogButtons, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PauseDialogCoins, TheVideoCoinButtonShowsAndPaysItsCoins) {
  Game g;
  ASSERT_TRUE(g.ReachMainBoard());
  UI::LevelDialog::Play(2);
  ASSERT_TRUE(g.UntilLive());
  UI::PauseDialog::Show(false);
  g.world().Steps(5);
  UI::PauseDialog* d = g.world().FindObjectOfType<UI::PauseDialog>();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->getcoin);
  EXPECT_EQ(d->getcoin->text(), "+50");
  // Read after the level went live and just before the tap, so the difference of 50 belongs to the
  // video and matches the label.
  const int coins = UI::Services::Common().GetItemAmount(ItemType::Coin);
  ASSERT_TRUE(g.TapIn<UI::PauseDialog>("Panel/GetCoin"));
  g.world().Steps(30);
  EXPECT_EQ(UI::Services::Common().GetItemAmount(ItemType::Coin), coins + 50);
  EXPECT_NE(g.world().FindObjectOfType<UI::PauseDialog>(), nullptr) << "the pause stays open";
  EXPECT_FALSE(g.Data().isGameStart);
}

// The rating prompt opens with five stars; the player's pick decides whether the store review
// is asked for (more than three) and the feedback page opens either way.
TEST(EvaluateDialogStars, ThePlayersPickDecidesTheStoreReview) {
  // 3 and 4 lie on either side of the limit. Each pick gets its own Game, so calls and flags from
  // the first cannot reach the second.
  for (const int pick : {3, 4}) {
    Game g;
    ASSERT_TRUE(g.ReachMainBoard());
    EvaluateDialog::Show();
    g.world().Steps(5);
    EvaluateDialog* d = g.world().FindObjectOfType<EvaluateDialog>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->StarGroup);
    EXPECT_EQ(d->StarGroup->Value(), 5);
    EXPECT_EQ(d->value, 5);
    // The star objects are numbered from 0, so a pick of 3 taps Star2.
    ASSERT_TRUE(g.TapIn<EvaluateDialog>("Panel/Stars/Star" + std::to_string(pick - 1)));
    EXPECT_EQ(d->value, pick);
    for (int i = 0; i < EvaluateDialog::kStars; ++i) {
      auto* star = d->StarGroup->Stars[static_cast<size_t>(i)]->GetComponent<EvaluateStar>();
      ASSERT_NE(star, nullptr);
      // Each star has a lit and an unlit picture, and exactly one may show: for a pick of 3, stars
      // 0 to 2 are lit and 3 and 4 are not.
      EXPECT_EQ(star->Active->activeSelf(), i < pick) << "star " << i;
      EXPECT_EQ(star->Unactive->activeSelf(), i >= pick) << "star " << i;
    }
    // Drops the calls recorded so far, so that the counts below cover the Rate tap alone.
    g.device().ClearCalls();
    ASSERT_TRUE(g.TapIn<EvaluateDialog>("Panel/Rate"));
    int reviews = 0, views = 0;
    for (const auto& c : g.device().Calls()) {
      reviews += c.method == "review";
      views += c.method == "openWebView";
    }
    EXPECT_EQ(reviews, pick > 3 ? 1 : 0) << pick;
    EXPECT_EQ(views, 1) << pick;
    EXPECT_EQ(g.Data().IsEvaluate, pick > 3);
  }
}

}  // namespace
}  // namespace screenstest

// The meta-game's pages opened from the main board's buttons through the real start-up and
// drawn headless at 1080 x 1920 in English and Chinese, written to the temporary folder
// ("tristack-pages/<lang>-meta-<page>.png") to be looked at. On the way each page is used as
// a player would: the first day's sign-in, a spin paid by the desktop device's video, the
// tile tab and a locked entry's offer, the settings and both help dialogs.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameFixture.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "screens/GameHelpDialog.h"
#include "screens/GetItemDialog.h"
#include "screens/GetThemeDialog.h"
#include "screens/HelpDialog.h"
#include "screens/LevelBoard.h"
#include "screens/MainBoard.h"
#include "screens/ModMenu.h"
#include "screens/SettingDialog.h"
#include "screens/SignDialog.h"
#include "screens/SignService.h"
#include "screens/SpinDialog.h"
#include "screens/SpinService.h"
#include "screens/ThemeCell.h"
#include "screens/ThemeDialog.h"
#include "tests/support/TempPath.h"

namespace screenstest {
namespace {

int Problems(Game& g) {
  int n = 0;
  for (const auto& e : g.world().log().Entries())
    if (e.text.find("[Template]") != std::string::npos ||
        e.text.find("no such") != std::string::npos ||
        e.text.find("missing") != std::string::npos ||
        e.text.find("[SignDialog]") != std::string::npos ||
        e.text.find("[SpinDialog]") != std::string::npos ||
        e.text.find("[TableData]") != std::string::npos) {
      ADD_FAILURE() << e.text;
      ++n;
    }
  return n;
}

class MetaPages : public ::testing::TestWithParam<const char*> {};

TEST_P(MetaPages, EveryMetaPageOpensFromTheMainBoardAndDraws) {
  const std::string lang = GetParam();
  const auto dir = ::tests::UniqueTempPath("tristack-pages");
  std::filesystem::create_directories(dir);
  Game g(Game::Options{.dataDir = {}, .seed = 7, .lang = lang, .draw = true, .signedToday = false});
  auto shot = [&](const std::string& page) {
    g.world().Steps(10);
    EXPECT_TRUE(g.Shot((dir / (lang + "-meta-" + page + ".png")).string())) << page;
  };
  UI::ModMenu* menu = nullptr;
  // The first start: the main board opens with the sign-in dialog over it.
  ASSERT_TRUE(g.world().RunUntil([&] {
    menu = UI::ModMenu::Ins();
    return UI::MainBoard::Ins() && g.world().FindObjectOfType<UI::SignDialog>();
  }));
  shot("sign");
  const int coins = UI::Services::Common().GetItemAmount(ItemType::Coin);
  ASSERT_TRUE(g.TapIn<UI::SignDialog>("Panel/Sign"));
  EXPECT_EQ(UI::Services::Common().GetItemAmount(ItemType::Coin), coins + 20);
  EXPECT_EQ(UI::SignService::Ins()->SignedCount(), 1);
  shot("sign-taken");
  ASSERT_TRUE(g.TapIn<UI::SignDialog>("Panel/Close"));
  ASSERT_TRUE(g.world().RunUntil([&] { return !menu->IsDialogShow(); }));

  ASSERT_TRUE(g.TapIn<UI::MainBoard>("Levels"));
  ASSERT_TRUE(g.world().FindObjectOfType<UI::LevelBoard>());
  shot("levels");
  ASSERT_TRUE(g.TapIn<UI::LevelBoard>("Back"));
  ASSERT_TRUE(g.world().RunUntil([&] { return menu->Pages.size() == 1; }));

  ASSERT_TRUE(g.TapIn<UI::MainBoard>("Spin"));
  shot("spin");
  UI::SpinDialog* spin = g.world().FindObjectOfType<UI::SpinDialog>();
  ASSERT_TRUE(spin);
  ASSERT_TRUE(g.TapIn<UI::SpinDialog>("Panel/Spin"));
  ASSERT_TRUE(g.world().RunUntil([&] { return spin->IsStarted(); }));
  g.world().Steps(15);  // mid-turn
  EXPECT_TRUE(g.Shot((dir / (lang + "-meta-spin-turning.png")).string()));
  ASSERT_TRUE(g.world().RunUntil([&] { return !spin->IsStarted(); }));
  EXPECT_FALSE(SpinService::Ins()->CanSpin());
  shot("spin-prize");
  // The prize comes in the reward dialog over the wheel.
  ASSERT_TRUE(g.TapIn<UI::GetItemDialog>("Panel/Ok"));
  g.world().Steps(10);
  ASSERT_TRUE(g.TapIn<UI::SpinDialog>("Panel/Close"));
  ASSERT_TRUE(g.world().RunUntil([&] { return !menu->IsDialogShow(); }));

  ASSERT_TRUE(g.TapIn<UI::MainBoard>("Theme"));
  shot("themes");
  ASSERT_TRUE(g.TapIn<ThemeDialog>("Panel/Tabs/ThemeTab"));
  shot("themes-tiles");
  ThemeCell* locked = nullptr;
  for (ThemeCell* c : g.world().FindObjectsOfType<ThemeCell>())
    if (c->object().activeInHierarchy() && !c->Info().isUnlock) locked = locked ? locked : c;
  ASSERT_TRUE(locked);
  ASSERT_TRUE(g.TapObject(&locked->object()));
  ASSERT_TRUE(g.world().FindObjectOfType<GetThemeDialog>());
  shot("unlock");
  ASSERT_TRUE(g.TapIn<GetThemeDialog>("Panel/Close"));
  g.world().Steps(5);
  ASSERT_TRUE(g.TapIn<ThemeDialog>("Panel/Close"));
  ASSERT_TRUE(g.world().RunUntil([&] { return !menu->IsDialogShow(); }));

  ASSERT_TRUE(g.TapIn<UI::MainBoard>("Setting"));
  shot("settings");
  ASSERT_TRUE(g.TapIn<SettingDialog>("Panel/Help"));
  shot("gamehelp");
  ASSERT_TRUE(g.TapIn<GameHelpDialog>("Panel/Ok"));
  g.world().Steps(5);
  ASSERT_TRUE(g.TapIn<SettingDialog>("Panel/Close"));
  ASSERT_TRUE(g.world().RunUntil([&] { return !menu->IsDialogShow(); }));

  UI::HelpDialog::Show();
  g.world().Steps(2);
  EXPECT_EQ(g.world().time().timeScale, 0.0f);
  shot("help");
  ASSERT_TRUE(g.TapIn<UI::HelpDialog>("Panel/Next"));
  shot("help-2");
  ASSERT_TRUE(g.TapIn<UI::HelpDialog>("Panel/Next"));
  g.world().Steps(2);
  EXPECT_EQ(g.world().time().timeScale, 1.0f);
  EXPECT_EQ(Problems(g), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, MetaPages, ::testing::Values("en", "zh"));

}  // namespace
}  // namespace screenstest

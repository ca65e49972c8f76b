// Every page of the game drawn headless at 1080 x 1920 in English and in Chinese, through
// the real start-up and the pages' own Show calls, written to the temporary folder
// ("tristack-pages/<lang>-<page>.png") to be looked at. The test checks that each page drew
// and that no template, text or picture was missing on the way.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameFixture.h"
#include "screens/EvaluateDialog.h"
#include "screens/GetCoinDialog.h"
#include "screens/LoseDialog.h"
#include "screens/MainBoard.h"
#include "screens/ModMenu.h"
#include "screens/NoAdDialog.h"
#include "screens/PauseDialog.h"
#include "screens/ReviveDialog.h"
#include "screens/WinDialog.h"
#include "tests/support/TempPath.h"

namespace screenstest {
namespace {

int Problems(Game& g) {
  int n = 0;
  for (const auto& e : g.world().log().Entries())
    if (e.text.find("[Template]") != std::string::npos ||
        e.text.find("no such") != std::string::npos ||
        e.text.find("missing") != std::string::npos) {
      ADD_FAILURE() << e.text;
      ++n;
    }
  return n;
}

class Pages : public ::testing::TestWithParam<const char*> {};

TEST_P(Pages, EveryPageDraws) {
  const std::string lang = GetParam();
  const auto dir = ::tests::UniqueTempPath("tristack-pages");
  std::filesystem::create_directories(dir);
  Game g(Game::Options{.dataDir = {}, .seed = 7, .lang = lang, .draw = true, .signedToday = true});
  auto shot = [&](const std::string& page) {
    g.world().Steps(10);  // slide-ins and fades settle
    EXPECT_TRUE(g.Shot((dir / (lang + "-" + page + ".png")).string())) << page;
  };
  ASSERT_TRUE(g.ReachMainBoard());
  shot("main");
  ASSERT_TRUE(g.TapIn<UI::MainBoard>("Play"));
  ASSERT_TRUE(g.UntilLive());
  shot("game");
  UI::PauseDialog::Show(false);
  shot("pause");
  ASSERT_TRUE(g.TapIn<UI::PauseDialog>("Panel/Resume"));
  ASSERT_TRUE(g.UntilLive());
  ReviveDialog::Show();
  shot("revive");
  ASSERT_TRUE(g.TapIn<ReviveDialog>("Panel/NoThanksHit"));
  shot("lose");
  ASSERT_TRUE(g.TapIn<UI::LoseDialog>("Panel/Again"));
  ASSERT_TRUE(g.UntilLive());
  UI::WinDialog::Show(2);
  shot("win");
  EvaluateDialog::Show();
  shot("evaluate");
  UI::GetCoinDialog::Show();
  shot("getcoin");
  UI::NoAdDialog::Show();
  shot("noad");
  // The loading overlay as it stands before its scene has loaded (no scene: it stays open).
  UI::ModMenu::Ins()->Overlay(std::vector<std::string>{"UI/LoadingBoard"});
  shot("loading");
  EXPECT_EQ(Problems(g), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, Pages, ::testing::Values("en", "zh"));

}  // namespace
}  // namespace screenstest

// The item dialogs drawn headless at 1080 x 1920 in English and Chinese (reward, prop
// purchase, free props), written to the temporary folder ("tristack-pages/<lang>-<page>.png")
// to be looked at; the test checks that each drew and that no template, text or picture was
// missing.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameFixture.h"
#include "screens/BuyItemDialog.h"
#include "screens/FreePropsDialog.h"
#include "screens/GetItemDialog.h"
#include "screens/LevelDialog.h"
#include "tests/support/TempPath.h"

namespace screenstest {
namespace {

class ItemPagesShots : public ::testing::TestWithParam<const char*> {};

TEST_P(ItemPagesShots, EveryPageDraws) {
  const std::string lang = GetParam();
  const auto dir = ::tests::UniqueTempPath("tristack-pages");
  std::filesystem::create_directories(dir);
  Game g(Game::Options{.dataDir = {}, .seed = 7, .lang = lang, .draw = true});
  auto shot = [&](const std::string& page) {
    g.world().Steps(20);
    EXPECT_TRUE(g.Shot((dir / (lang + "-" + page + ".png")).string())) << page;
  };
  ASSERT_TRUE(g.ReachMainBoard());
  UI::GetItemDialog::Show({{ItemType::Coin, 100}, {ItemType::Tips, 2}, {ItemType::Revoke, 1}});
  shot("getitem");
  UI::LevelDialog::Play(6);
  ASSERT_TRUE(g.UntilLive());
  UI::BuyItemDialog::Show(ItemType::Refresh);
  shot("buyitem");
  UI::LevelDialog::GoHome();
  UI::FreePropsDialog::Show();
  shot("freeprops");
  for (const auto& e : g.world().log().Entries())
    if (e.text.find("[Template]") != std::string::npos ||
        e.text.find("no such") != std::string::npos || e.text.find("missing") != std::string::npos)
      ADD_FAILURE() << e.text;
}

INSTANTIATE_TEST_SUITE_P(Languages, ItemPagesShots, ::testing::Values("en", "zh"));

}  // namespace
}  // namespace screenstest

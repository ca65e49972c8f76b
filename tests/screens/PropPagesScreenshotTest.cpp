// The props' and meta pages drawn headless at 1080 x 1920 in English and Chinese (the level-1
// and hint lessons, shop, piggy bank, gift, treasure-box reward and extra slot), written to
// the temporary folder ("tristack-pages/<lang>-<page>.png") to be looked at; the test checks
// that each drew and that no template, text or picture was missing.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameFixture.h"
#include "screens/AddSquareBarDialog.h"
#include "screens/GiftDialog.h"
#include "screens/LevelDialog.h"
#include "screens/PiggyBankDialog.h"
#include "screens/ReceiveBoxDialog.h"
#include "screens/ShopDialog.h"
#include "tests/support/TempPath.h"

namespace screenstest {
namespace {

class PropPagesShots : public ::testing::TestWithParam<const char*> {};

TEST_P(PropPagesShots, EveryPageDraws) {
  const std::string lang = GetParam();
  const auto dir = ::tests::UniqueTempPath("tristack-pages");
  std::filesystem::create_directories(dir);
  Game g(Game::Options{.dataDir = {}, .seed = 7, .lang = lang, .draw = true});
  auto shot = [&](const std::string& page) {
    g.world().Steps(20);
    EXPECT_TRUE(g.Shot((dir / (lang + "-" + page + ".png")).string())) << page;
  };
  ASSERT_TRUE(g.ReachMainBoard());
  UI::GiftDialog::Show();
  shot("gift");
  UI::ShopDialog::Show(ItemType::None);
  shot("shop");
  UI::ReceiveBoxDialog::Show();
  shot("receivebox");
  UI::LevelDialog::Play(1);
  ASSERT_TRUE(g.UntilLive());
  shot("guide1");
  UI::LevelDialog::Play(3);
  ASSERT_TRUE(g.UntilLive());
  shot("guide3");
  UI::LevelDialog::Play(6);
  ASSERT_TRUE(g.UntilLive());
  UI::PiggyBankDialog::Show();
  shot("piggybank");
  UI::AddSquareBarDialog::Show();
  shot("addslot");
  for (const auto& e : g.world().log().Entries())
    if (e.text.find("[Template]") != std::string::npos ||
        e.text.find("no such") != std::string::npos || e.text.find("missing") != std::string::npos)
      ADD_FAILURE() << e.text;
}

INSTANTIATE_TEST_SUITE_P(Languages, PropPagesShots, ::testing::Values("en", "zh"));

}  // namespace
}  // namespace screenstest

// The item dialogs on their shipped templates through the real game: the reward dialog grants
// what it lists, the prop purchase dialog sells three for coins or one for a video watched to
// the end, the shop hands a still-wanted prop on to it, and the levels' lock state.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/json/JObject.h"
#include "engine/ui/RectTransform.h"
#include "game/DataController.h"
#include "game/Services.h"
#include "screens/BuyItemDialog.h"
#include "screens/FreePropsDialog.h"
#include "screens/GameBoard.h"
#include "screens/GetItemDialog.h"
#include "screens/Item.h"
#include "screens/LevelDialog.h"
#include "screens/ShopDialog.h"

namespace screenstest {
namespace {

// Runs the item dialogs inside a real game and compares the player's item amounts before and after
// each tap. The fixture takes the game to the main board before each test, and tests that need a
// live level call PlayLevel on top of that. A test sets the amounts it needs, shows a dialog or
// taps its way to it, then lets a few frames run through Open before it looks at the dialog. All
// tests work on the shared common service and game data, so the amounts are set or read before the
// dialog is shown.
class ItemDialogs : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes the framework skip the test body, so the tests can rely on the
  // main board being reached.
  void SetUp() override { ASSERT_TRUE(g.ReachMainBoard()); }
  UI::CommonService& Common() { return UI::Services::Common(); }
  // The service is changed by a difference, so the target is turned into one: with 5 held and a
  // target of 0 it adds -5.
  void SetAmount(ItemType t, int n) { Common().ChangeItemAmount(t, n - Common().GetItemAmount(t)); }
  // Shows nothing itself: it runs five frames so that a dialog already asked for can appear, then
  // looks it up. The result is null when no such dialog is there, so callers check it before use.
  template <typename T>
  T* Open() {
    g.world().Steps(5);
    return g.world().FindObjectOfType<T>();
  }
  // The assertion returns from this helper alone; the calling test goes on after a level that
  // never went live.
  void PlayLevel(int level) {
    UI::LevelDialog::Play(level);
    ASSERT_TRUE(g.UntilLive());
  }
  Game g;
};

// Amounts are compared as differences from those read before Show, so the test does not depend on
// what a new player holds. The third row gives its type as the number 104, and the check on Revoke
// shows which item that is.
TEST_F(ItemDialogs, TheRewardDialogGrantsEachItemOnceAndListsIt) {
  const int coins = Common().GetItemAmount(ItemType::Coin);
  const int tips = Common().GetItemAmount(ItemType::Tips);
  const std::vector<UI::Item> items{{ItemType::Coin, 50}, {ItemType::Tips, 2}, {104, 1}};
  const int revoke = Common().GetItemAmount(ItemType::Revoke);
  UI::GetItemDialog::Show(items);
  UI::GetItemDialog* dialog = Open<UI::GetItemDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Common().GetItemAmount(ItemType::Coin), coins + 50);
  EXPECT_EQ(Common().GetItemAmount(ItemType::Tips), tips + 2);
  EXPECT_EQ(Common().GetItemAmount(ItemType::Revoke), revoke + 1);
  ASSERT_EQ(dialog->Icons().size(), 3u);
  const char* shown[] = {"x50", "x2", "x1"};
  // Starts far left of any real position so that the first icon passes the comparison; after that
  // each icon must lie to the right of the one before.
  float lastX = -1e9f;
  for (size_t i = 0; i < 3; ++i) {
    UI::ItemIcon* icon = dialog->Icons()[i].Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->object().activeInHierarchy());
    EXPECT_EQ(icon->amountText->text(), shown[i]);
    EXPECT_EQ(icon->icon->sprite(), UI::Item::GetIcon(items[i].Type)) << "the clone's own picture";
    ASSERT_NE(icon->icon->sprite(), nullptr);
    const float x = icon->GetComponent<engine::ui::RectTransform>()->anchoredPosition().x;
    EXPECT_GT(x, lastX) << "side by side";
    lastX = x;
  }
  // The icons are copies of this template, which has to stay hidden or it would show as an extra
  // entry beside the three.
  EXPECT_FALSE(dialog->template_->object().activeSelf());
  ASSERT_TRUE(g.TapIn<UI::GetItemDialog>("Panel/Ok"));
  g.world().Steps(10);
  EXPECT_EQ(Common().GetItemAmount(ItemType::Coin), coins + 50) << "closing grants nothing more";
}

// Consuming is all or nothing: with 3 held and 4 asked the answer is false and 3 remain, while
// with 4 held the answer is true and 0 remain. Both answers are collected in order and checked
// without running a frame, so the callback has to come without one.
TEST_F(ItemDialogs, AnItemReadsItsRowAndConsumesOnlyWhatIsHeld) {
  auto row = QPlugin::Data::Json::JObject::OptParse(R"({"ItemId": 103, "Amount": 4})");
  const UI::Item item = UI::Item::FromJson(row);
  EXPECT_EQ(item.Type, ItemType::Refresh);
  EXPECT_EQ(item.Amount, 4);
  // A row with no fields must still read as an item, with type None and amount 0.
  const UI::Item empty = UI::Item::FromJson(QPlugin::Data::Json::JObject::OptParse("{}"));
  EXPECT_EQ(empty.Type, ItemType::None);
  EXPECT_EQ(empty.Amount, 0);
  SetAmount(ItemType::Refresh, 3);
  std::vector<bool> answers;
  item.ConsumeThis([&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(item.NowAmount(), 3);
  SetAmount(ItemType::Refresh, 4);
  item.ConsumeThis([&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(item.NowAmount(), 0);
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(ItemDialogs, CoinsBuyThreeAtATimeAndTheDialogStaysOpen) {
  PlayLevel(6);
  SetAmount(ItemType::Tips, 0);
  // Enough for two purchases with 10 left over. Two taps take the hints from 0 to 6, and the third
  // finds 10 coins and must change nothing.
  SetAmount(ItemType::Coin, 2 * UI::BuyItemDialog::ItemPrice + 10);
  UI::BuyItemDialog::Show(ItemType::Tips);
  UI::BuyItemDialog* dialog = Open<UI::BuyItemDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(g.Data().isGameStart);
  EXPECT_EQ(dialog->itemDesLabel->text(), "Hint: clears three equal tiles for you.");
  EXPECT_EQ(dialog->itemIcon->sprite(), UI::Item::GetIcon(ItemType::Tips));
  EXPECT_EQ(dialog->itemIcon->GetComponent<engine::ui::RectTransform>()->sizeDelta().x, 88);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(g.TapIn<UI::BuyItemDialog>("Panel/Coin"));
  EXPECT_EQ(Common().GetItemAmount(ItemType::Tips), 6) << "the third tap is refused";
  EXPECT_EQ(Common().GetItemAmount(ItemType::Coin), 10);
  // Compares pointers, so a dialog that closed and opened again as a new object would fail here.
  EXPECT_EQ(Open<UI::BuyItemDialog>(), dialog);
  ASSERT_TRUE(g.TapIn<UI::BuyItemDialog>("Panel/Close"));
  g.world().Steps(10);
  EXPECT_EQ(g.world().FindObjectOfType<UI::BuyItemDialog>(), nullptr);
  EXPECT_TRUE(g.Data().isGameStart);
}

// Taps the same button with no video ready and then with one. The first tap must leave both the
// amount and the dialog as they were; the second pays one prop and closes the dialog.
TEST_F(ItemDialogs, AVideoGivesOneOnlyWhenWatchedThenCloses) {
  PlayLevel(6);
  SetAmount(ItemType::Revoke, 0);
  UI::BuyItemDialog::Show(ItemType::Revoke);
  ASSERT_NE(Open<UI::BuyItemDialog>(), nullptr);
  g.device().videoReady = false;
  ASSERT_TRUE(g.TapIn<UI::BuyItemDialog>("Panel/Video"));
  g.world().Steps(90);
  EXPECT_EQ(Common().GetItemAmount(ItemType::Revoke), 0);
  ASSERT_NE(g.world().FindObjectOfType<UI::BuyItemDialog>(), nullptr) << "no video: still open";
  g.device().videoReady = true;
  ASSERT_TRUE(g.TapIn<UI::BuyItemDialog>("Panel/Video"));
  // A single frame is run to separate the tap from the payout: a prop granted on the tap itself
  // would already show here.
  g.world().Step();
  EXPECT_EQ(Common().GetItemAmount(ItemType::Revoke), 0) << "not before the video has run";
  g.world().Steps(90);
  EXPECT_EQ(Common().GetItemAmount(ItemType::Revoke), 1);
  EXPECT_EQ(g.world().FindObjectOfType<UI::BuyItemDialog>(), nullptr);
  EXPECT_TRUE(g.UntilLive());
}

// With no Revoke held, its button on the board opens the shop. Closing the shop without getting
// the prop must lead to the purchase dialog for that same type, and the level must not go live
// between the two.
TEST_F(ItemDialogs, TheShopOffersAPropStillWantedForCoinsOrAVideo) {
  PlayLevel(6);
  SetAmount(ItemType::Revoke, 0);
  SetAmount(ItemType::Coin, 0);
  ASSERT_TRUE(g.TapIn<UI::GameBoard>("RevokeBtn"));
  ASSERT_NE(Open<UI::ShopDialog>(), nullptr);
  ASSERT_TRUE(g.TapIn<UI::ShopDialog>("Panel/Close"));
  UI::BuyItemDialog* dialog = Open<UI::BuyItemDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Type(), ItemType::Revoke);
  EXPECT_EQ(g.world().FindObjectOfType<UI::ShopDialog>(), nullptr);
  EXPECT_FALSE(g.Data().isGameStart) << "the level waits under the second dialog";
  ASSERT_TRUE(g.TapIn<UI::BuyItemDialog>("Panel/Close"));
  EXPECT_TRUE(g.UntilLive());
}

// The level is live before the dialog is shown, so the stopped state seen next comes from the
// dialog, and its Ok button has to give the level back.
TEST_F(ItemDialogs, TheFreePropsDialogHoldsTheLevelWhileOpen) {
  PlayLevel(6);
  UI::FreePropsDialog::Show();
  ASSERT_NE(Open<UI::FreePropsDialog>(), nullptr);
  EXPECT_FALSE(g.Data().isGameStart);
  ASSERT_TRUE(g.TapIn<UI::FreePropsDialog>("Panel/Ok"));
  EXPECT_TRUE(g.UntilLive());
  EXPECT_EQ(g.world().FindObjectOfType<UI::FreePropsDialog>(), nullptr);
}

// Setting levels 1 and 2 moves the player to level 3, which makes 3 both unlocked and current, and
// 4 the first locked one.
TEST_F(ItemDialogs, LevelsBelowAndAtThePlayersLevelAreUnlocked) {
  Common().SetLevel(1, 3);
  Common().SetLevel(2, 1);
  const int level = Common().Level();
  ASSERT_EQ(level, 3);
  struct Case {
    int level;
    bool unlock, current;
  } cases[] = {{1, true, false}, {2, true, false}, {3, true, true}, {4, false, false}};
  for (const Case& c : cases) {
    // The list starts at index 0, so level 3 sits at index 2; the assertion below confirms that
    // before the flags are read.
    const UI::LeveInfo& info = Common().LeveInfos()[static_cast<size_t>(c.level - 1)];
    ASSERT_EQ(info.Level, c.level);
    EXPECT_EQ(info.IsUnlock(), c.unlock) << c.level;
    EXPECT_EQ(info.IsCurrent(), c.current) << c.level;
  }
}

}  // namespace
}  // namespace screenstest

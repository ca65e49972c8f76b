// Each payout against a process killed right after any write of the settings file: the file
// of every write a payout makes is copied as it lands, the game is started again on each copy,
// and what it finds must be the payout complete or not begun (never coins without the mark
// that stops a second claim, nor the mark without the coins).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "GameFixture.h"
#include "engine/io/EngineIo.h"
#include "engine/io/SettingsStore.h"
#include "game/DataController.h"
#include "game/Services.h"
#include "screens/BuyItemDialog.h"
#include "screens/GiftDialog.h"
#include "screens/LevelDialog.h"
#include "screens/PiggyBankDialog.h"
#include "screens/SignDialog.h"
#include "screens/SignService.h"
#include "screens/SpinDialog.h"
#include "screens/SpinService.h"
#include "screens/TodayService.h"
#include "screens/WinDialog.h"

namespace screenstest {
namespace {

namespace fs = std::filesystem;

// The process id in the name keeps two runs at the same time apart. Whatever lies there already is
// deleted first, so a game started on the folder finds no settings of an earlier run; a second
// call with the same name empties the folder.
fs::path NewFolder(const std::string& name) {
  auto p =
      fs::temp_directory_path() / ("tristack-payout-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// Read in binary so that the copy matches the file byte for byte. A file that cannot be opened
// gives an empty string.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

UI::CommonService& Common() {
  return UI::Services::Common();
}

// `prepare` and `pay` run on the first game, `state` on every game started from a copied file. A
// payout that is whole gives {true, true}, one not begun {false, false}; a mixed pair is the
// failure looked for.
struct Payout {
  const char* name;
  bool signedToday;
  // Brings the game to the moment before the payout.
  std::function<void(Game&)> prepare;
  // Pays (through the dialog's own action) and lets it finish.
  std::function<void(Game&)> pay;
  // On a game started again: {was it paid, is it marked as paid}.
  std::function<std::pair<bool, bool>(Game&)> state;
};

// These carry figures from the first game to the restarted ones, so they live outside any Game:
// `prepare` sets coinsBefore, the spin's `pay` sets prize, and `state` compares with them after
// the first game is gone.
int coinsBefore = 0;
int prize = 0;

const Payout kPayouts[] = {
    {"SignIn", false,
     [](Game& g) {
       // A new player is offered the day's bonus when the main board opens.
       ASSERT_TRUE(g.world().RunUntil(
           [&] { return g.world().FindObjectOfType<UI::SignDialog>() != nullptr; }));
       g.world().Steps(5);
       coinsBefore = Common().GetItemAmount(ItemType::Coin);
     },
     [](Game& g) {
       UI::SignDialog* d = g.world().FindObjectOfType<UI::SignDialog>();
       ASSERT_NE(d, nullptr);
       d->SignIn(false);
     },
     [](Game& g) -> std::pair<bool, bool> {
       // The service is used on the next lines, so it has to exist first.
       EXPECT_TRUE(g.world().RunUntil([] { return UI::SignService::Ins() != nullptr; }));
       return {Common().GetItemAmount(ItemType::Coin) > coinsBefore,
               UI::SignService::Ins()->AlreadyGet()};
     }},
    {"PiggyBank", true,
     [](Game& g) {
       ASSERT_TRUE(g.ReachMainBoard());
       // Money of 150 lies between the 100 and 300 set here, and the one watched video meets what
       // the first button asks, so the tap in `pay` pays at once without a video in between.
       g.Data().pigCongig = PigCongig{100, 300, 10, 1, 3, 0, 0};
       Common().Money = 150;
       Common().WatchNum = 1;
       // Saved before the test starts recording, so the starting values do not count as a write of
       // the payout.
       Common().SaveNow();
       coinsBefore = Common().GetItemAmount(ItemType::Coin);
       UI::PiggyBankDialog::Show();
       g.world().Steps(5);
     },
     [](Game& g) { ASSERT_TRUE(g.TapIn<UI::PiggyBankDialog>("Panel/Take0/OnTakeOutClick1")); },
     [](Game& g) -> std::pair<bool, bool> {
       EXPECT_TRUE(g.ReachMainBoard());
       return {Common().GetItemAmount(ItemType::Coin) > coinsBefore, Common().Money == 0};
     }},
    {"BuyItem", true,
     [](Game& g) {
       ASSERT_TRUE(g.ReachMainBoard());
       Common().ChangeItemAmount(ItemType::Coin, 1000);
       coinsBefore = Common().GetItemAmount(ItemType::Coin);
       UI::BuyItemDialog::Show(ItemType::Tips);
       g.world().Steps(5);
     },
     [](Game& g) { ASSERT_TRUE(g.TapIn<UI::BuyItemDialog>("Panel/Coin")); },
     [](Game& g) -> std::pair<bool, bool> {
       // The mark of this payout is the price: coins below the balance noted in `prepare` mean it
       // was taken.
       EXPECT_TRUE(g.ReachMainBoard());
       // Five hints from the first start, the bought ones on top.
       return {Common().GetItemAmount(ItemType::Tips) > 5,
               Common().GetItemAmount(ItemType::Coin) < coinsBefore};
     }},
    {"Spin", true,
     [](Game& g) {
       ASSERT_TRUE(g.ReachMainBoard());
       UI::SpinDialog::Show();
       g.world().Steps(5);
       // The prize may be of different kinds, so the amounts of all kinds are summed. With 12
       // items held and a prize of 3, a paid spin is recognised by a total of 15.
       coinsBefore = 0;
       for (ItemType t : UI::CommonService::kTypes) coinsBefore += Common().GetItemAmount(t);
     },
     [](Game& g) {
       UI::SpinDialog* d = g.world().FindObjectOfType<UI::SpinDialog>();
       ASSERT_NE(d, nullptr);
       d->StartTurn();  // what the completed video starts
       ASSERT_GE(d->LuckyIndex(), 0);
       prize = UI::SpinDialog::LoadPrizes()[static_cast<size_t>(d->LuckyIndex())].Amount;
       // With a prize of 0 the totals before and after would be equal, and `state` would report
       // the spin as paid either way.
       ASSERT_GT(prize, 0);
       // Returning after the turn has ended means that a write at any point of the turn is
       // recorded.
       ASSERT_TRUE(g.world().RunUntil([d] { return !d->IsStarted(); }));
     },
     [](Game& g) -> std::pair<bool, bool> {
       EXPECT_TRUE(g.ReachMainBoard());
       int held = 0;
       for (ItemType t : UI::CommonService::kTypes) held += Common().GetItemAmount(t);
       return {held == coinsBefore + prize,
               UI::TodayService::Ins()->GetValue(UI::TodayType::SpinCount, 0) == 1};
     }},
    {"Gift", true,
     [](Game& g) {
       ASSERT_TRUE(g.ReachMainBoard());
       coinsBefore = Common().GetItemAmount(ItemType::Coin);
       UI::GiftDialog::Show();
       g.world().Steps(5);
     },
     [](Game& g) {
       UI::GiftDialog* d = g.world().FindObjectOfType<UI::GiftDialog>();
       ASSERT_NE(d, nullptr);
       d->Receive();  // what the completed video does
     },
     [](Game& g) -> std::pair<bool, bool> {
       EXPECT_TRUE(g.ReachMainBoard());
       return {Common().GetItemAmount(ItemType::Coin) > coinsBefore, Common().GiftBox};
     }},
    {"Win", true,
     [](Game& g) {
       ASSERT_TRUE(g.ReachMainBoard());
       UI::LevelDialog::Play(1);
       ASSERT_TRUE(g.UntilLive());
     },
     [](Game&) { UI::WinDialog::Show(3); },
     [](Game& g) -> std::pair<bool, bool> {
       EXPECT_TRUE(g.ReachMainBoard());
       // Three stars come from Show(3); the level is 2 because level 1 was played.
       return {Common().TotalStar() == 3, Common().Level() == 2};
     }},
};

class PayoutKill : public ::testing::TestWithParam<Payout> {};

TEST_P(PayoutKill, AKillAfterAnyWriteFindsThePayoutWholeOrNotBegun) {
  const Payout& p = GetParam();
  const fs::path folder = NewFolder(p.name);
  std::vector<std::string> writes;
  fs::path relative;
  {
    Game g(Options(folder.string(), p.signedToday));
    // An ASSERT inside the lambda leaves just the lambda; this wrapper ends the test as well, so
    // nothing is recorded from a half-prepared game.
    ASSERT_NO_FATAL_FAILURE(p.prepare(g));
    engine::SettingsStore& store = engine::EngineIo::Of(g.world()).settings();
    // Writes out what `prepare` left behind before the hook is set, so the recorded files differ
    // from this state by the payout alone.
    ASSERT_TRUE(store.Save());
    // The path below the folder is kept so that each copy can be put where a game started on
    // another folder looks for it.
    relative = fs::relative(store.File(), folder);
    store.afterWrite = [&] { writes.push_back(ReadBytes(store.File())); };
    ASSERT_NO_FATAL_FAILURE(p.pay(g));
    // Unhooked before the game is torn down at the end of this block, so a write made while
    // closing is not taken for part of the payout.
    store.afterWrite = nullptr;
  }
  ASSERT_FALSE(writes.empty()) << "the payout was never written";
  // More than one write is a failure, yet the test goes on, so the loop still shows which of the
  // copies holds a half payout.
  EXPECT_EQ(writes.size(), 1u) << "a payout is written once";
  for (size_t i = 0; i < writes.size(); ++i) {
    const fs::path copy = NewFolder(std::string(p.name) + "-after-" + std::to_string(i));
    fs::create_directories((copy / relative).parent_path());
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before the next line starts a game on them.
    std::ofstream(copy / relative, std::ios::binary) << writes[i];
    Game again(Options(copy.string(), false));
    const auto [paid, marked] = p.state(again);
    EXPECT_EQ(paid, marked) << "after write " << i + 1 << " of " << writes.size();
    // Equal flags alone would also accept a payout that never reached the file, so the last copy
    // must be the paid one.
    if (i + 1 == writes.size()) {
      EXPECT_TRUE(paid) << "the last write holds the whole payout";
    }
    fs::remove_all(copy);
  }
  fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Each, PayoutKill, ::testing::ValuesIn(kPayouts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace screenstest

// The whole game headless with focus navigation switched on and nothing but keys: from the
// main board into the level select, the shop and the settings and back, into a level, its
// pause dialog and home. Each row of the table is a page reached by keys from the one before,
// drawn with the focus finger on it ("tristack-focus-<pid>/<page>.png" in the temporary
// folder); the test checks that the page opened, that the focus sits inside it and that the
// finger stands on the focused item.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/ui/testing/UiTestInput.h"
#include "screens/LevelBoard.h"
#include "screens/MainBoard.h"
#include "screens/PauseDialog.h"
#include "screens/SettingDialog.h"
#include "screens/ShopDialog.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/FocusRoot.h"
#include "ui/focus/FocusScrollView.h"

namespace screenstest {
namespace {

using engine::input::KeyCode;
using QPlugin::Focus::FocusItem;
using QPlugin::Focus::FocusManager;

class KeysOnly {
 public:
  explicit KeysOnly(Game& g) : g_(g), in_(engine::ui::testing::TestInput(g.world())) {}

  // A key pressed in one frame and released in the next.
  void Key(KeyCode k) {
    in_.BeginFrame();
    in_.PressKey(k);
    g_.world().Step();
    in_.BeginFrame();
    in_.ReleaseKey(k);
    g_.world().Step();
    in_.BeginFrame();
    g_.world().Steps(2);  // the focus settles
  }
  FocusItem* Current() { return FocusManager::Ins()->current(); }
  // Moves the focus to the item on `name` with the arrows. The way is planned on the items'
  // own moves (a search over the four arrows from the focused item), then pressed key by
  // key. False when no sequence of arrows gets there.
  bool MoveTo(const std::string& name) {
    std::vector<QPlugin::Focus::FocusDirType> path = Plan(name);
    for (auto dir : path) Key(kArrow[static_cast<int>(dir)]);
    return Current() && Current()->name() == name;
  }
  // The active candidates that no sequence of arrows from the focused item reaches.
  std::vector<std::string> Unreachable() {
    std::vector<std::string> out;
    auto list = FocusManager::Ins()->CurrentFocusItems();
    if (!list) return out;
    for (auto& r : *list)
      if (FocusItem* i = r.Get(); i && i->IsActive() && i != Current() && Plan(i).empty())
        out.push_back(i->name());
    return out;
  }
  // A focusable item of the current candidates by object name.
  FocusItem* Find(const std::string& name) {
    auto list = FocusManager::Ins()->CurrentFocusItems();
    if (!list) return nullptr;
    for (auto& r : *list)
      if (FocusItem* i = r.Get(); i && i->name() == name && i->IsActive()) return i;
    return nullptr;
  }
  // Moves to `name` and presses OK.
  bool Press(const std::string& name) {
    if (!MoveTo(name)) return false;
    Key(KeyCode::Return);
    g_.world().Steps(10);  // pages slide in
    return true;
  }

 private:
  static constexpr KeyCode kArrow[] = {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                                       KeyCode::DownArrow};
  // Breadth-first over the moves; the first-focus marks the moves touch are put back.
  std::vector<QPlugin::Focus::FocusDirType> Plan(const std::string& name) {
    return Plan([&name](FocusItem* i) { return i->name() == name; });
  }
  std::vector<QPlugin::Focus::FocusDirType> Plan(FocusItem* target) {
    return Plan([target](FocusItem* i) { return i == target; });
  }
  std::vector<QPlugin::Focus::FocusDirType> Plan(const std::function<bool(FocusItem*)>& wanted) {
    using QPlugin::Focus::FocusDirType;
    FocusManager* m = FocusManager::Ins();
    FocusItem* start = Current();
    auto list = m->CurrentFocusItems();
    if (!start || !list) return {};
    std::vector<std::pair<FocusItem*, bool>> marks;
    for (auto& r : *list)
      if (FocusItem* i = r.Get()) marks.emplace_back(i, i->FirstFocus);
    auto memory = m->FirstFocusItems;
    std::map<FocusItem*, std::pair<FocusItem*, FocusDirType>> from{{start, {nullptr, {}}}};
    std::vector<FocusItem*> queue{start};
    FocusItem* found = wanted(start) ? start : nullptr;
    for (size_t q = 0; q < queue.size() && !found; ++q)
      for (int d = 0; d < 4 && !found; ++d) {
        FocusItem* next = queue[q]->Get(static_cast<FocusDirType>(d), &*list);
        if (!next || from.count(next)) continue;
        from[next] = {queue[q], static_cast<FocusDirType>(d)};
        queue.push_back(next);
        if (wanted(next)) found = next;
      }
    for (auto& [i, mark] : marks) i->FirstFocus = mark;
    m->FirstFocusItems = memory;
    std::vector<FocusDirType> path;
    for (FocusItem* at = found; at && at != start; at = from[at].first)
      path.insert(path.begin(), from[at].second);
    return path;
  }

  Game& g_;
  engine::input::InputState& in_;
};

template <typename T>
bool Open(Game& g) {
  return g.world().FindObjectOfType<T>() != nullptr;
}

// The page whose root holds the focused item.
std::string FocusedPage() {
  FocusItem* c = FocusManager::Ins()->current();
  if (!c || !c->Root) return "";
  return c->Root->name();
}

// Back, then the main board is the focused page again.
bool Back(Game& g, KeysOnly& k) {
  k.Key(KeyCode::Escape);
  g.world().Steps(10);
  return FocusedPage() == "MainBoard";
}

struct Row {
  const char* page;
  std::function<bool(Game&, KeysOnly&)> reach;  // keys only, from the previous row's page
  const char* focusedRoot;                      // the root of the focused item once there
};

TEST(FocusRun, EveryPageIsReachedAndLeftWithKeysOnly) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("tristack-focus-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Game g(Game::Options{.dataDir = {}, .seed = 7, .lang = "en", .draw = true, .signedToday = true});
  FocusManager::Ins()->SetEnable(true);  // the host's switch: before the first page registers
  ASSERT_TRUE(g.ReachMainBoard());
  KeysOnly keys(g);
  g.world().Steps(10);

  const std::vector<Row> rows = {
      {"main", [](Game&, KeysOnly&) { return true; }, "MainBoard"},
      {"levels",
       [](Game& g, KeysOnly& k) {
         if (!k.Press("Levels") || !Open<UI::LevelBoard>(g)) return false;
         k.Key(KeyCode::DownArrow);  // from the back button into the grid of levels
         return dynamic_cast<QPlugin::Focus::FocusOSAItem*>(k.Current()) != nullptr;
       },
       "LevelBoard"},
      {"main-from-levels",
       [](Game& g, KeysOnly& k) {
         k.Key(KeyCode::Escape);
         g.world().Steps(10);
         return !Open<UI::LevelBoard>(g);
       },
       "MainBoard"},
      {"shop", [](Game& g, KeysOnly& k) { return k.Press("Shop") && Open<UI::ShopDialog>(g); },
       "ShopDialog"},
      {"main-from-shop",
       [](Game& g, KeysOnly& k) {
         k.Key(KeyCode::Escape);
         g.world().Steps(10);
         return !Open<UI::ShopDialog>(g);
       },
       "MainBoard"},
      // The main board's other dialogs: opened with OK, closed with back.
      {"daily", [](Game&, KeysOnly& k) { return k.Press("Sign") && FocusedPage() == "SignDialog"; },
       "SignDialog"},
      {"main-from-daily", Back, "MainBoard"},
      {"spin", [](Game&, KeysOnly& k) { return k.Press("Spin") && FocusedPage() == "SpinDialog"; },
       "SpinDialog"},
      {"main-from-spin", Back, "MainBoard"},
      {"gift", [](Game&, KeysOnly& k) { return k.Press("Gift") && FocusedPage() == "GiftDialog"; },
       "GiftDialog"},
      {"main-from-gift", Back, "MainBoard"},
      {"themes",
       [](Game&, KeysOnly& k) { return k.Press("Theme") && FocusedPage() == "ThemeDialog"; },
       "ThemeDialog"},
      {"main-from-themes", Back, "MainBoard"},
      {"settings",
       [](Game& g, KeysOnly& k) { return k.Press("Setting") && Open<SettingDialog>(g); },
       "SettingDialog"},
      {"main-from-settings",
       [](Game& g, KeysOnly& k) {
         k.Key(KeyCode::JoystickButton1);  // the pad's back button
         g.world().Steps(10);
         return !Open<SettingDialog>(g);
       },
       "MainBoard"},
      {"game", [](Game& g, KeysOnly& k) { return k.Press("Play") && g.UntilLive(); }, "GameBoard"},
      {"pause",
       [](Game& g, KeysOnly& k) {
         k.Key(KeyCode::Escape);  // back on the board pauses
         g.world().Steps(10);
         return Open<UI::PauseDialog>(g);
       },
       "PauseDialog"},
      {"home",
       [](Game& g, KeysOnly& k) {
         k.Key(KeyCode::Home);
         return g.ReachMainBoard();
       },
       "MainBoard"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.page);
    ASSERT_TRUE(row.reach(g, keys)) << "could not reach " << row.page << " with keys";
    g.world().Steps(10);
    EXPECT_EQ(FocusedPage(), row.focusedRoot);
    for (const std::string& name : keys.Unreachable())
      ADD_FAILURE() << row.page << ": no arrows lead to " << name;
    FocusItem* focused = keys.Current();
    ASSERT_NE(focused, nullptr);
    auto* finger = QPlugin::Focus::FocusFinger::Ins();
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->item(), focused);
    ASSERT_TRUE(finger->traContent);
    engine::Vector3 at = finger->traContent->object().position();
    engine::Vector3 want = focused->GetFocusPos(false);
    EXPECT_NEAR(at.x, want.x, 2);
    EXPECT_NEAR(at.y, want.y, 2);
    EXPECT_TRUE(g.Shot((dir / (std::string(row.page) + ".png")).string())) << row.page;
  }
}

}  // namespace
}  // namespace screenstest

// Back on the board: it leaves the game when nothing above uses it, and a dialog above that
// uses the press keeps it from the board (and from code polling the key later that frame).
#include <gtest/gtest.h>

#include "PlayHarness.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/testing/UiTestInput.h"

namespace gametest {
namespace {

using engine::input::KeyCode;

TEST(BoardBack, BackReachesTheBoardOnlyWhenNoDialogAboveUsesIt) {
  Harness h;
  ASSERT_TRUE(h.Start(1));
  auto& keys = engine::ui::UISystem::Of(h.world())->keys();
  int dialogBacks = 0;
  const int dialog = keys.Add(100, [&](const engine::input::KeyEvent& e) {
    if (e.key != KeyCode::Escape) return false;
    if (e.down) ++dialogBacks;
    return true;
  });
  engine::ui::testing::PressKey(h.world(), KeyCode::Escape);
  EXPECT_EQ(dialogBacks, 1);
  EXPECT_FALSE(h.world().application().quitRequested);
  EXPECT_EQ(h.LogCount("[GameTestBoard] back"), 0);

  keys.Remove(dialog);  // the dialog closed
  engine::ui::testing::PressKey(h.world(), KeyCode::Escape);
  EXPECT_EQ(dialogBacks, 1);
  EXPECT_EQ(h.LogCount("[GameTestBoard] back"), 1);
  EXPECT_TRUE(h.world().application().quitRequested);
}

}  // namespace
}  // namespace gametest

// The tray shows eight cells while the bar takes seven: the eighth wears the lock until the
// extra slot makes the bar take eight.
#include <gtest/gtest.h>

#include "PlayHarness.h"
#include "engine/ui/Image.h"
#include "game/DataController.h"
#include "game/StoreCellController.h"

namespace gametest {
namespace {

TEST(TrayLock, TheEighthCellShowsLockedWhileTheBarTakesSeven) {
  Harness h;
  ASSERT_TRUE(h.Start(1));
  engine::Object* tray = h.world().Find("GameTest/Canvas/SlotBar/Tray");
  ASSERT_TRUE(tray);
  ASSERT_EQ(tray->childCount(), 8u);
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    engine::Object* cell = tray->GetChild(i);
    EXPECT_EQ(cell->childCount(), 0u);  // no lock on the usable ones
    EXPECT_EQ(cell->GetComponent<engine::ui::Image>()->sprite()->name, "slot_cell");
  }
  engine::Object* lock = tray->GetChild(7)->Find("Lock");
  ASSERT_TRUE(lock);
  EXPECT_EQ(h.Data().eliminateAreaLength, 7);
  EXPECT_TRUE(lock->activeInHierarchy());
  EXPECT_EQ(h.Bar().lockedCell.Get(), lock);

  h.Data().eliminateAreaLength = 8;  // the extra slot bought
  h.world().Step();
  EXPECT_FALSE(lock->activeInHierarchy());
  h.Data().eliminateAreaLength = 7;  // a new level
  h.world().Step();
  EXPECT_TRUE(lock->activeInHierarchy());
}

}  // namespace
}  // namespace gametest

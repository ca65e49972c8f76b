// The focus manager: when a new choice is made, which root owns the focus, what it chooses,
// the first-focus memory, back with and without a shield, menu and home, FocusDelayed, and
// switching navigation on.
#include <vector>

#include "FocusFixture.h"
#include "engine/ui/EventHandlers.h"
#include "ui/focus/FocusCancelItem.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusItemKinds.h"
#include "ui/focus/FocusVisibility.h"

namespace focustest {
namespace {

using engine::input::KeyCode;
using QPlugin::Focus::FocusItem;

// Drives the focus manager frame by frame and checks which item is current and which objects
// receive clicks. An enabled item first waits, then registers in a container, and a choice at the
// end of a later frame makes it current, so the tests step a few frames between a change and its
// check. Keys go through the fixture's input state, and this component counts the clicks that
// reach its object. Most tests call On() once their first roots and items exist; a root added
// later has to win the focus by priority or order.
struct Clicks : engine::Component, engine::ui::IPointerClickHandler {
  int count = 0;
  void OnPointerClick(engine::ui::PointerEventData&) override { ++count; }
};

// Five frames are more than the registration delay measured in the next test, so the empty list is
// due to navigation being off and not to stepping too little.
TEST_F(FocusTest, NothingRegistersWhileNavigationIsOff) {
  auto* root = Root("Page");
  Item(&root->object(), "A", {0, 0});
  world.Steps(5);
  EXPECT_TRUE(manager->Containers.empty());
  EXPECT_EQ(Current(), nullptr);
  EXPECT_FALSE(manager->ClickEnable);
}

// Pins the exact frame of each stage. The root is switched off before its item is made, so the
// item's wait starts when the action enables the page inside frame N.
TEST_F(FocusTest, FrameTimingOfAPageChange) {
  manager->SetEnable(true);
  auto* root = Root("Page");
  root->object().SetActive(false);
  auto* a = Item(&root->object(), "A", {0, 0});
  world.Step();
  auto* act = world.CreateObject("Act")->AddComponent<FrameAction>();
  act->fn = [&] { root->object().SetActive(true); };
  world.Step();  // frame N: enabled, canUpdate false at once
  EXPECT_FALSE(manager->CanUpdate());
  EXPECT_TRUE(manager->Containers.empty());
  world.Step();  // N+1: still waiting
  EXPECT_TRUE(manager->Containers.empty());
  world.Step();  // N+2: registered, canUpdate back
  EXPECT_EQ(manager->Containers.size(), 1u);
  EXPECT_TRUE(manager->CanUpdate());
  // Registration alone does not move the focus: for this frame the container holds the item while
  // nothing is current.
  EXPECT_EQ(Current(), nullptr);
  world.Step();  // N+3: the flag is set in the tasks and the choice made at the end
  EXPECT_EQ(Current(), a);
  // Disabled: unregistered in the same frame, the choice at the end of the next one.
  act->fn = [&] { root->object().SetActive(false); };
  world.Step();
  EXPECT_TRUE(manager->Containers.empty());
  // For one frame the current item is no longer registered and its object is inactive, so code
  // reading current() can't assume a live choice.
  EXPECT_EQ(Current(), a);
  world.Step();
  EXPECT_EQ(Current(), nullptr);
}

TEST_F(FocusTest, AnItemDisabledWhileWaitingNeitherRegistersNorBlocksChoices) {
  auto* root = Root("Page");
  auto* a = Item(&root->object(), "A", {0, 0});
  On();
  ASSERT_EQ(Current(), a);
  auto* b = Item(&root->object(), "B", {0, 300});
  // A waiting item blocks updates as soon as it is made. Disabling it must lift that block at
  // once, or no later choice could happen.
  EXPECT_FALSE(manager->CanUpdate());
  b->object().SetActive(false);  // before its registration
  EXPECT_TRUE(manager->CanUpdate());
  world.Steps(4);
  ASSERT_EQ(manager->Containers.size(), 1u);
  EXPECT_EQ(manager->Containers[0].Items.size(), 1u);  // no ghost of B
  // B would sit straight above A, so an entry left behind for it would attract this move.
  Key(KeyCode::UpArrow);
  EXPECT_EQ(Current(), a);
  a->object().SetActive(false);
  world.Steps(2);
  EXPECT_EQ(Current(), nullptr);  // the choice still happens
}

TEST_F(FocusTest, PriorityAndOrderDecideTheRootThatOwnsTheFocus) {
  auto* page = Root("Page");
  auto* p = Item(&page->object(), "P", {0, 0});
  On();
  EXPECT_EQ(Current(), p);
  auto* later = Root("Later");  // equal priority, registered later: it wins
  auto* l = Item(&later->object(), "L", {0, 0});
  world.Steps(4);
  EXPECT_EQ(Current(), l);
  // Registered last but with priority -1: priority is compared before order, so being newest
  // doesn't help it.
  auto* low = Root("Low", -1);
  Item(&low->object(), "Low", {0, 0});
  world.Steps(4);
  EXPECT_EQ(Current(), l);
}

TEST_F(FocusTest, ADialogKeepsArrowsInsideAndGivesTheFocusBackOnClose) {
  auto* page = Root("Page");
  auto* first = Item(&page->object(), "First", {0, 0});
  // Opener comes second, so a plain first choice gives First. That makes its return after the
  // dialog closes proof of the memory.
  auto* opener = Item(&page->object(), "Opener", {0, -300});
  opener->object().AddComponent<Clicks>();
  opener->TraceFirstFocus = true;
  On();
  EXPECT_EQ(Current(), first);
  Key(KeyCode::DownArrow);
  EXPECT_EQ(Current(), opener);
  world.Steps(8);
  Key(KeyCode::Return);  // clicked: remembered by path
  EXPECT_EQ(opener->object().GetComponent<Clicks>()->count, 1);
  // The key is made up of object names, so renaming Page or Opener here means changing this string
  // too.
  EXPECT_TRUE(manager->ContainsFirstFocus("PagePageOpener"));
  auto* dialog = Root("Dialog", 1);
  auto* ok = Item(&dialog->object(), "Ok", {0, 0});
  world.Steps(4);
  EXPECT_EQ(Current(), ok);
  // Opener lies 300 below Ok, so the arrow would have a target if the page's items were still
  // candidates.
  Key(KeyCode::DownArrow);  // the page's items are no candidates
  EXPECT_EQ(Current(), ok);
  world.Destroy(&dialog->object());
  world.Steps(3);
  EXPECT_EQ(Current(), opener);
}

// Both roots have priority 0 and share layer 7. Unlike the separate roots above, where the later
// one wins, the first container's item is chosen and an arrow can cross from one root to the
// other.
TEST_F(FocusTest, RootsOfOneLayerFormOneList) {
  auto* left = Root("Left", 0, 7);
  auto* right = Root("Right", 0, 7);
  auto* a = Item(&left->object(), "A", {-300, 0});
  auto* b = Item(&right->object(), "B", {300, 0});
  On();
  EXPECT_EQ(Current(), a);  // the joined list starts with the first container's items
  Key(KeyCode::RightArrow);
  EXPECT_EQ(Current(), b);
}

TEST_F(FocusTest, ForceFirstFocusTakesEveryNewChoice) {
  auto* page = Root("Page");
  auto* a = Item(&page->object(), "A", {0, 0});
  auto* forced = Item(&page->object(), "Forced", {0, -300});
  forced->ForceFirstFocus = true;
  On();
  EXPECT_EQ(Current(), forced);
  // An arrow may still leave the forced item; the flag acts on new choices and not on moves.
  Key(KeyCode::UpArrow);
  EXPECT_EQ(Current(), a);
  // Registering any new item triggers a new choice, which pulls the focus from A back to Forced.
  Item(&page->object(), "New", {300, 0});
  world.Steps(4);
  EXPECT_EQ(Current(), forced);
}

// Arrows act on release, so press and release are put in one frame here. Key() would spread them
// over two steps and hide in which frame the choice is made.
TEST_F(FocusTest, AnArrowWithNothingFocusedChoosesAtTheEndOfThatFrame) {
  auto* page = Root("Page");
  auto* a = Item(&page->object(), "A", {0, 0});
  On();
  manager->Focus(nullptr);
  input->BeginFrame();
  input->PressKey(KeyCode::LeftArrow);
  input->ReleaseKey(KeyCode::LeftArrow);
  world.Step();
  input->BeginFrame();
  EXPECT_EQ(Current(), a);
}

// Three stages: the page's button alone, then a shielded dialog without a button, then the dialog
// with its own. The counts carry over, so a page count still at 1 means the later presses did not
// reach it.
TEST_F(FocusTest, BackClicksTheLastCancelButtonAndTheShieldLimitsItToTheTopRoot) {
  auto* page = Root("Page");
  Item(&page->object(), "A", {0, 0});
  engine::Object* close = world.CreateObject("Close", &page->object());
  auto* pageClicks = close->AddComponent<Clicks>();
  close->AddComponent<QPlugin::Focus::FocusCancelItem>();
  On();
  world.Steps(8);
  Key(KeyCode::Escape);
  EXPECT_EQ(pageClicks->count, 1);
  // A shield and a top root that is not the cancel button's: the key is ignored.
  auto* dialog = Root("Dialog", 1);
  Item(&dialog->object(), "Ok", {0, 0});
  world.CreateObject("Shield", &dialog->object())
      ->AddComponent<QPlugin::Focus::FocusShieldCancelItem>();
  world.Steps(8);
  Key(KeyCode::Escape);
  EXPECT_EQ(pageClicks->count, 1);
  // The dialog's own cancel button, enabled last, acts.
  engine::Object* dialogClose = world.CreateObject("Close", &dialog->object());
  auto* dialogClicks = dialogClose->AddComponent<Clicks>();
  dialogClose->AddComponent<QPlugin::Focus::FocusCancelItem>();
  world.Steps(8);
  Key(KeyCode::JoystickButton10);
  EXPECT_EQ(dialogClicks->count, 1);
  EXPECT_EQ(pageClicks->count, 1);
}

TEST_F(FocusTest, MenuAndHomeClickTheirButtons) {
  // No root or item exists, so these two keys must work without a focused item.
  On();
  engine::Object* menu = world.CreateObject("Menu");
  auto* menuClicks = menu->AddComponent<Clicks>();
  menu->AddComponent<QPlugin::Focus::FocusMenuItem>();
  engine::Object* home = world.CreateObject("Home");
  auto* homeClicks = home->AddComponent<Clicks>();
  home->AddComponent<QPlugin::Focus::FocusHomeItem>();
  Key(KeyCode::RightControl);
  Key(KeyCode::Home);
  EXPECT_EQ(menuClicks->count, 1);
  EXPECT_EQ(homeClicks->count, 1);
  // An inactive button gives up its key, so the second press leaves the count at 1.
  home->SetActive(false);
  Key(KeyCode::Home);
  EXPECT_EQ(homeClicks->count, 1);
}

TEST_F(FocusTest, FocusDelayedNeverCrossesRoots) {
  auto* page = Root("Page");
  auto* a = Item(&page->object(), "A", {0, 0});
  auto* b = Item(&page->object(), "B", {0, 300});
  // Priority -5 keeps the focus on the page although this root is made later.
  auto* other = Root("Other", -5);
  auto* c = Item(&other->object(), "C", {0, 0});
  On();
  ASSERT_EQ(Current(), a);
  manager->FocusDelayed(c);
  // Five frames outlast the delay of four, so the request for C was dropped and is not merely
  // pending.
  world.Steps(5);
  EXPECT_EQ(Current(), a);
  manager->FocusDelayed(b);
  world.Steps(2);
  EXPECT_EQ(Current(), a);  // four frames later
  world.Steps(3);
  EXPECT_EQ(Current(), b);
}

// A second subscription would show as two listeners on OnPointerUp. The eight frames after
// switching back on give OK time to become ready, as in On().
TEST_F(FocusTest, SwitchingOnTwiceSubscribesTheKeysOnce) {
  auto* page = Root("Page");
  auto* a = Item(&page->object(), "A", {0, 0});
  a->object().AddComponent<Clicks>();
  On();
  manager->SetEnable(false);
  manager->SetEnable(true);
  world.Steps(8);
  Key(KeyCode::Return);
  EXPECT_EQ(a->object().GetComponent<Clicks>()->count, 1);
  auto* keys = manager->GetComponent<QPlugin::Focus::FocusInputListener>();
  EXPECT_EQ(keys->OnPointerUp.listenerCount(), 1u);
}

TEST_F(FocusTest, AGuideItemRunsItsFocusActionEvenWithClicksOff) {
  auto* page = Root("Page");
  auto* guide = Item<QPlugin::Focus::FocusGuideItem>(&page->object(), "Guide", {0, 0});
  auto* plain = Item(&page->object(), "Plain", {0, 300});
  int guided = 0, plained = 0;
  guide->OnGetFocus.AddListener([&] { ++guided; });
  plain->OnGetFocus.AddListener([&] { ++plained; });
  On();
  manager->ClickEnable = false;
  // Moving to plain first makes the next call a real change of focus. Plain's action stays silent
  // because clicks are off, while the guide's runs again.
  manager->Focus(plain);
  manager->Focus(guide);
  EXPECT_EQ(plained, 0);
  EXPECT_EQ(guided, 2);  // the first choice, and again with clicks off
}

// No frame is stepped: each component decides while it is being added, by whether navigation is on
// at that moment.
TEST_F(FocusTest, VisibilitySwitchesDecideWhenEnabled) {
  engine::Object* touchOnly = world.CreateObject("TouchOnly");
  touchOnly->AddComponent<QPlugin::Focus::DisableOnFocusable>();
  engine::Object* keysOnly = world.CreateObject("KeysOnly");
  keysOnly->AddComponent<QPlugin::Focus::EnableOnFocusable>();
  EXPECT_TRUE(touchOnly->activeSelf());
  EXPECT_FALSE(keysOnly->activeSelf());
  manager->SetEnable(true);
  engine::Object* later = world.CreateObject("Later");
  later->AddComponent<QPlugin::Focus::DisableOnFocusable>();
  EXPECT_FALSE(later->activeSelf());
  // This object had switched itself off while navigation was off. Enabling it again repeats the
  // decision, and now it stays on.
  keysOnly->SetActive(true);
  EXPECT_TRUE(keysOnly->activeSelf());
}

}  // namespace
}  // namespace focustest

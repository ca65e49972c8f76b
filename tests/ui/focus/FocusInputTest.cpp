// Key input for the focus: arrows once per release or axis crossing, the OK debounce,
// press and hold, the text-field item, the finger's glide and the scroll views' glide.
#include <vector>

#include "FocusFixture.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusInputItem.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusItemKinds.h"
#include "ui/focus/FocusScrollView.h"

namespace focustest {
namespace {

using engine::input::KeyCode;
using QPlugin::Focus::FocusInputListener;

struct Clicks : engine::Component, engine::ui::IPointerClickHandler {
  int count = 0;
  void OnPointerClick(engine::ui::PointerEventData&) override { ++count; }
};

// Counts the listener's events.
struct Events {
  std::vector<std::string> seen;
  explicit Events(FocusInputListener& l) {
    l.OnRight.AddListener([this] { seen.push_back("right"); });
    l.OnLeft.AddListener([this] { seen.push_back("left"); });
    l.OnUp.AddListener([this] { seen.push_back("up"); });
    l.OnDown.AddListener([this] { seen.push_back("down"); });
    l.OnPointerDown.AddListener([this] { seen.push_back("okDown"); });
    l.OnPointerUp.AddListener([this] { seen.push_back("okUp"); });
    l.OnBackUp.AddListener([this] { seen.push_back("backUp"); });
  }
};

class Keys : public FocusTest {
 protected:
  Keys() : events(*manager->GetComponent<FocusInputListener>()) { world.Steps(8); }
  void Frame(std::vector<KeyCode> press, std::vector<KeyCode> release, double dt = 1.0 / 60) {
    input->BeginFrame();
    for (KeyCode k : press) input->PressKey(k);
    for (KeyCode k : release) input->ReleaseKey(k);
    world.Step(dt);
  }
  Events events;
};

TEST_F(Keys, AHeldArrowMovesOnceAtItsRelease) {
  Frame({KeyCode::RightArrow}, {});
  Frame({}, {});
  Frame({}, {});
  EXPECT_TRUE(events.seen.empty());
  Frame({}, {KeyCode::RightArrow});
  Frame({}, {});
  EXPECT_EQ(events.seen, (std::vector<std::string>{"right"}));
}

TEST_F(Keys, AnAxisMovesOnceUntilItComesBack) {
  input->SetAxis("Vertical", 0.5f);
  Frame({}, {});
  Frame({}, {});
  input->SetAxis("Vertical", 0.05f);
  Frame({}, {});
  input->SetAxis("Vertical", -0.3f);
  Frame({}, {});
  EXPECT_EQ(events.seen, (std::vector<std::string>{"up", "down"}));
}

TEST_F(Keys, RightAndLeftInOneFrameRaiseBothRightFirst) {
  Frame({KeyCode::LeftArrow, KeyCode::RightArrow}, {KeyCode::LeftArrow, KeyCode::RightArrow});
  EXPECT_EQ(events.seen, (std::vector<std::string>{"right", "left"}));
}

TEST_F(Keys, AnOkReleaseBouncingWithinATenthOfASecondIsDropped) {
  Frame({KeyCode::Return}, {KeyCode::Return}, 0.02);
  Frame({}, {}, 0.03);
  Frame({KeyCode::JoystickButton11}, {KeyCode::JoystickButton11}, 0.03);  // 0.05 s later
  EXPECT_EQ(events.seen, (std::vector<std::string>{"okDown", "okUp", "okDown"}));
  Frame({}, {}, 0.05);
  Frame({KeyCode::Return}, {KeyCode::Return}, 0.02);  // 0.1 s after the accepted one
  EXPECT_EQ(events.seen.back(), "okUp");
  Frame({KeyCode::JoystickButton1}, {KeyCode::JoystickButton1});
  EXPECT_EQ(events.seen.back(), "backUp");
}

// ---- press and hold

class Hold : public FocusTest {
 protected:
  Hold() {
    auto* root = Root("Page");
    press = Item<QPlugin::Focus::FocusItemPress>(&root->object(), "Plus", {0, 0});
    clicks = press->object().AddComponent<Clicks>();
    On();
  }
  // Holds OK for `seconds` in frames of 1/60 s, then releases; the clicks it made.
  int HoldFor(double seconds) {
    int before = clicks->count;
    input->BeginFrame();
    input->PressKey(KeyCode::Return);
    world.Step();
    for (double t = 1.0 / 60; t < seconds; t += 1.0 / 60) {
      input->BeginFrame();
      world.Step();
    }
    input->BeginFrame();
    input->ReleaseKey(KeyCode::Return);
    world.Step();
    input->BeginFrame();
    world.Steps(8);
    return clicks->count - before;
  }
  QPlugin::Focus::FocusItemPress* press;
  Clicks* clicks;
};

TEST_F(Hold, AShortPressClicksOnceAtRelease) {
  ASSERT_EQ(Current(), press);
  EXPECT_EQ(HoldFor(0.1), 1);
}

TEST_F(Hold, AHeldPressRepeatsFifteenTimesASecondAndTheReleaseAddsNone) {
  // Clicks at 0.3 s and then every 1/15 s: 0.3, 0.367, ... 0.967 over 1 s held.
  int n = HoldFor(1.0);
  EXPECT_GE(n, 10);
  EXPECT_LE(n, 12);
}

TEST_F(Hold, NothingClicksAfterTheRelease) {
  HoldFor(0.5);
  int after = clicks->count;
  world.Steps(120);
  EXPECT_EQ(clicks->count, after);
}

TEST_F(Hold, ALostReleaseStopsTheRepeatAtItsNextTick) {
  // The listener drops an OK release that bounces (within 0.1 s of the last accepted one):
  // the item never hears it, and its repeat must not go on clicking.
  auto* keys = manager->GetComponent<FocusInputListener>();
  input->BeginFrame();
  input->PressKey(KeyCode::Return);
  world.Step();
  keys->delayTime = 0;
  input->BeginFrame();
  input->ReleaseKey(KeyCode::Return);
  world.Step();
  input->BeginFrame();
  world.Steps(90);
  EXPECT_EQ(clicks->count, 0);
}

// ---- the text-field item

TEST_F(FocusTest, AFocusedFieldNotBeingEditedKeepsItsText) {
  auto* root = Root("Page");
  auto* item = Item<QPlugin::Focus::FocusInputItem>(&root->object(), "Name", {0, 0});
  auto* field = item->object().AddComponent<engine::ui::InputField>();
  item->inputItem = field;
  field->SetText("Ann");
  On();
  ASSERT_EQ(Current(), item);
  field->SetText("Annx");  // a key meant for navigation
  world.Step();
  EXPECT_EQ(field->text(), "Ann");
  field->ActivateInputField();
  field->SetText("Bob");
  world.Step();
  field->DeactivateInputField();
  world.Step();
  EXPECT_EQ(field->text(), "Bob");
}

// ---- glides

TEST_F(FocusTest, TheFingerJumpsToANewChoiceThenGlidesInRealTime) {
  auto* root = Root("Page");
  auto* a = Item(&root->object(), "A", {0, 0});
  auto* b = Item(&root->object(), "B", {600, 0});
  engine::Object* fingerObject = world.CreateObject("Finger");
  auto* finger = fingerObject->AddComponent<QPlugin::Focus::FocusFinger>();
  auto* content =
      world.CreateObject("Content", fingerObject)->AddComponent<engine::ui::RectTransform>();
  finger->traContent = content;
  On();
  ASSERT_EQ(finger->item(), a);
  EXPECT_FLOAT_EQ(content->object().position().x, a->GetFocusPos(false).x);
  world.SetTimeScale(0);     // a paused game: the finger still moves
  Key(KeyCode::RightArrow);  // focus moves in the release frame, the finger glides from there
  float x0 = content->object().position().x;
  world.Step(0.02);
  float x1 = content->object().position().x;
  float bx = b->GetFocusPos(false).x;
  EXPECT_NEAR(x1, x0 + (bx - x0) * 0.3f, 0.01f);  // 0.02 s × 15
  world.Steps(60);
  EXPECT_NEAR(content->object().position().x, bx, 0.5f);
}

TEST_F(FocusTest, AScrollViewButtonAlignsItsItemToTheWindowAndGlides) {
  using QPlugin::Focus::FocusScrollViewButton;
  using QPlugin::Focus::FocusScrollViewItem;
  auto* root = Root("Page");
  engine::Object* viewObject = world.CreateObject("View", &root->object());
  auto* viewRect = viewObject->AddComponent<engine::ui::RectTransform>();
  viewRect->SetSizeDelta({400, 300});
  auto* view = viewObject->AddComponent<engine::ui::ScrollRect>();
  auto* content =
      world.CreateObject("Content", viewObject)->AddComponent<engine::ui::RectTransform>();
  content->SetSizeDelta({2000, 300});
  view->content = content;
  view->vertical = false;
  auto* inside = Item<FocusScrollViewButton>(&content->object(), "Inside", {0, 0});
  auto* right = Item<FocusScrollViewButton>(&content->object(), "Right", {400, 0});
  auto* rightItem = right->object().AddComponent<FocusScrollViewItem>();
  right->mItem = rightItem;
  inside->mItem = inside->object().AddComponent<FocusScrollViewItem>();
  world.Step();  // starts: the items find their view
  inside->mItem->UpdatePos();
  EXPECT_EQ(inside->mItem->offsetX, 0);  // already in the window: no shift
  EXPECT_TRUE(inside->mItem->IsCanMove());
  // Right's edge 450 overflows the window's right edge 200: the content moves by -250.
  rightItem->UpdatePos();
  EXPECT_FLOAT_EQ(rightItem->offsetX, -250);
  inside->mItem->SetIsCanMove(false);
  float start = content->object().localPosition().x;
  world.Step(0.05);  // × 8: 40 % of the way
  EXPECT_NEAR(content->object().localPosition().x, start - 250 * 0.4f, 0.01f);
  world.SetTimeScale(0);  // game time: a paused game holds the glide
  float held = content->object().localPosition().x;
  world.Step(0.05);
  EXPECT_FLOAT_EQ(content->object().localPosition().x, held);
}

}  // namespace
}  // namespace focustest

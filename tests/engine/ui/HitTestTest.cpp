// Hit testing by sorting, hit-area flags, groups, filters and raycasters; click routing.
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/testing/UiTestInput.h"

namespace engine::ui {
namespace {

// Checks which object lies under a point and which handlers then receive pointer, click, submit
// and move events. Hit tests ask the UI system directly; routing tests send taps, drags and keys
// through the world and look at what the handlers recorded. Recorder writes the object's name and
// the event into a list owned by the test, so a single list shows the order of events across
// objects. That list must be set before an event arrives, because Note uses the pointer unchecked.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
  std::vector<std::string>* log = nullptr;
  void Note(const char* what) { log->push_back(object().name() + ":" + what); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

// Answers false inside the hole, so the graphic it sits on is not hit there and the one behind it
// can be.
struct PassInside : Component, ICanvasRaycastFilter {
  engine::Rect hole;
  bool IsRaycastLocationValid(Vector2 p, const Camera*) override { return !hole.Contains(p); }
};

// The middle of a screen of 1080 by 1920, where an image placed without an offset is centred.
Vector2 kCentre{540, 960};

TEST_F(UiTest, LaterSiblingIsOnTopAndNonTargetsPassHitsThrough) {
  auto* a = ImageAt(nullptr, "A", {200, 200});
  auto* b = ImageAt(nullptr, "B", {200, 200});
  auto* ui = UISystem::Of(world);
  EXPECT_EQ(ui->HitTest(kCentre), &b->object());
  b->raycastTarget = false;
  EXPECT_EQ(ui->HitTest(kCentre), &a->object());
  // The images are 200 wide and end at x 640, so 690 is outside both.
  EXPECT_EQ(ui->HitTest({540 + 150, 960}), nullptr);
  // The full list leaves out graphics that are not targets, just as the single hit test does.
  auto hits = ui->RaycastAll(kCentre);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].graphic, a);
}

TEST_F(UiTest, OverridingCanvasesSortByOrderWhateverTheirPlace) {
  // Two dialogs: the first in the hierarchy has the higher order and wins.
  Object* d1 = &Rect(nullptr, "Dialog1", {400, 400})->object();
  Object* d2 = &Rect(nullptr, "Dialog2", {400, 400})->object();
  auto* c1 = d1->AddComponent<Canvas>();
  auto* c2 = d2->AddComponent<Canvas>();
  c1->overrideSorting = c2->overrideSorting = true;
  c1->sortingOrder = 40;
  c2->sortingOrder = 20;
  d1->AddComponent<GraphicRaycaster>();
  d2->AddComponent<GraphicRaycaster>();
  ImageAt(d1, "Panel1", {300, 300});
  ImageAt(d2, "Panel2", {300, 300});
  auto* ui = UISystem::Of(world);
  EXPECT_EQ(ui->HitTest(kCentre)->name(), "Panel1");
  // The order is read again at the next hit test: 60 now beats 40, although nothing moved in the
  // hierarchy.
  c2->sortingOrder = 60;
  EXPECT_EQ(ui->HitTest(kCentre)->name(), "Panel2");
  auto hits = ui->RaycastAll(kCentre);
  ASSERT_EQ(hits.size(), 2u);
  // Hits are listed from the topmost down.
  EXPECT_EQ(hits[0].sortingOrder, 60);
  EXPECT_EQ(hits[1].sortingOrder, 40);
}

TEST_F(UiTest, GroupsFiltersAndMissingRaycastersLetHitsThrough) {
  auto* back = ImageAt(nullptr, "Back", {600, 600});
  auto* front = ImageAt(nullptr, "Front", {600, 600});
  auto* ui = UISystem::Of(world);
  auto* group = front->object().AddComponent<CanvasGroup>();
  // Front is still drawn above Back; the group merely takes it out of hit testing.
  group->blocksRaycasts = false;
  EXPECT_EQ(ui->HitTest(kCentre), &back->object());
  // Restored first, so that the filter alone explains the next miss.
  group->blocksRaycasts = true;
  // A filter that passes hits inside a hole (the tutorial mask).
  auto* filter = front->object().AddComponent<PassInside>();
  // The hole covers x 500 to 600 and y 900 to 1000. The centre lies in it, while (300, 700) is
  // outside it but still on Front, which starts at (240, 660).
  filter->hole = {500, 900, 100, 100};
  EXPECT_EQ(ui->HitTest(kCentre), &back->object());
  EXPECT_EQ(ui->HitTest({300, 700}), &front->object());
  // A canvas without a hit tester takes no hits.
  canvasObject->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(ui->HitTest({300, 700}), nullptr);
}

TEST_F(UiTest, InactiveAndDisabledGraphicsAreNotHit) {
  auto* a = ImageAt(nullptr, "A", {200, 200});
  auto* ui = UISystem::Of(world);
  a->SetEnabled(false);
  EXPECT_EQ(ui->HitTest(kCentre), nullptr);
  // Enabled again, so that the next check depends on the inactive object alone.
  a->SetEnabled(true);
  a->object().SetActive(false);
  EXPECT_EQ(ui->HitTest(kCentre), nullptr);
}

TEST_F(UiTest, TapRoutesDownUpAndClickToTheNearestHandlers) {
  std::vector<std::string> log;
  auto* cell = Rect(nullptr, "Cell", {120, 110});
  auto* hitArea = ImageAt(&cell->object(), "Hit", {120, 110});
  // The handler is on the parent and the picture on its child: the tap hits the child, and the
  // events climb to the nearest object that handles them.
  cell->object().AddComponent<Recorder>()->log = &log;
  engine::ui::testing::Tap(world, hitArea->object());
  EXPECT_EQ(log, (std::vector<std::string>{"Cell:enter", "Cell:down", "Cell:up", "Cell:click"}));
  log.clear();
  engine::ui::testing::TapAt(world, {50, 50});  // nothing there
  // Moving off the cell sends an exit. The press itself lands on nothing, so no down or up is
  // recorded.
  EXPECT_EQ(log, (std::vector<std::string>{"Cell:exit"}));
}

TEST_F(UiTest, ButtonClicksOnTapAndNotWhenNotInteractable) {
  auto* img = ImageAt(nullptr, "Ok", {300, 120});
  auto* button = img->object().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  engine::ui::testing::Tap(world, img->object());
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  engine::ui::testing::Tap(world, img->object());
  EXPECT_EQ(clicks, 1);
  // The button has to be interactable again, or the group's effect could not be told from the
  // button's own state.
  button->SetInteractable(true);
  auto* group = canvasObject->AddComponent<CanvasGroup>();
  // A group on an ancestor switches off the buttons below it, though the button's own flag is
  // still true.
  group->interactable = false;
  engine::ui::testing::Tap(world, img->object());
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, PressAndReleaseOnDifferentObjectsIsNoClick) {
  std::vector<std::string> log;
  auto* a = ImageAt(nullptr, "A", {100, 100}, {-300, 0});
  auto* b = ImageAt(nullptr, "B", {100, 100}, {300, 0});
  a->object().AddComponent<Recorder>()->log = &log;
  b->object().AddComponent<Recorder>()->log = &log;
  // The drag runs from the centre of A, 540 - 300, to the centre of B, 540 + 300.
  engine::ui::testing::DragAt(world, {240, 960}, {840, 960}, 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:click"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "B:click"), 0);
  // The release goes to the object that was pressed, even though the pointer is over B by then.
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:up"), 1);
}

TEST_F(UiTest, SyntheticClickReachesEveryClickHandlerOfTheObject) {
  std::vector<std::string> log;
  auto* img = ImageAt(nullptr, "Item", {100, 100});
  img->object().AddComponent<Recorder>()->log = &log;
  // A second handler of the same type, to show that Execute calls both and does not stop at the
  // first.
  img->object().AddComponent<Recorder>()->log = &log;
  auto* button = img->object().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  PointerEventData data(EventSystem::current());
  // Returns whether the object itself had a handler. The canvas object below has none, and a
  // handler on its child does not count for it.
  bool any = ExecuteEvents::Execute<IPointerClickHandler>(
      &img->object(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  EXPECT_TRUE(any);
  EXPECT_EQ(log, (std::vector<std::string>{"Item:click", "Item:click"}));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(
      canvasObject, [&](IPointerClickHandler& h) { h.OnPointerClick(data); }));
  // Click makes its own event data, and the button's listener hears it as it heard the explicit
  // call.
  EXPECT_TRUE(ExecuteEvents::Click(&img->object()));
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(ExecuteEvents::Click(canvasObject));
}

TEST_F(UiTest, SubmitKeyClicksTheSelectedButton) {
  Object* es = world.CreateObject("EventSystem");
  auto* system = es->AddComponent<EventSystem>();
  auto* img = ImageAt(nullptr, "Ok", {300, 120});
  auto* button = img->object().AddComponent<Button>();
  // Taken up as the selection during the step below, so it has to be set before that.
  system->firstSelectedGameObject = &img->object();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  world.Step();
  EXPECT_EQ(EventSystem::current(), system);
  EXPECT_EQ(system->currentSelectedGameObject(), &img->object());
  // The key goes to the selected object; the pointer is not involved.
  engine::ui::testing::PressKey(world, input::KeyCode::Return);
  EXPECT_EQ(clicks, 1);
  // A tap on empty space deselects.
  engine::ui::testing::TapAt(world, {10, 10});
  EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

// Keeps the directions in order, but just the last vector, since that is enough to check the sign
// of an axis.
struct MoveRecorder : Component, IMoveHandler {
  std::vector<MoveDirection> moves;
  Vector2 last;
  void OnMove(AxisEventData& e) override {
    moves.push_back(e.moveDir);
    last = e.moveVector;
  }
};

TEST_F(UiTest, ArrowKeysSendMoveEventsToTheSelectedObject) {
  Object* es = world.CreateObject("EventSystem");
  auto* system = es->AddComponent<EventSystem>();
  auto* img = ImageAt(nullptr, "Item", {300, 120});
  auto* rec = img->object().AddComponent<MoveRecorder>();
  world.Step();
  engine::ui::testing::PressKey(world, input::KeyCode::LeftArrow);
  EXPECT_TRUE(rec->moves.empty());  // nothing selected: nobody hears it
  system->SetSelectedGameObject(&img->object());
  engine::ui::testing::PressKey(world, input::KeyCode::LeftArrow);
  engine::ui::testing::PressKey(world, input::KeyCode::DownArrow);
  ASSERT_EQ(rec->moves, (std::vector<MoveDirection>{MoveDirection::Left, MoveDirection::Down}));
  // Down is negative y here, opposite to screen coordinates.
  EXPECT_EQ(rec->last.y, -1);
  // The selection stays as it is. With the flag off the key makes no move event, so the count
  // remains 2.
  system->sendNavigationEvents = false;
  engine::ui::testing::PressKey(world, input::KeyCode::UpArrow);
  EXPECT_EQ(rec->moves.size(), 2u);
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

// Closes its dialog from its click, the way pages close themselves.
struct CloseOnClick : Component, IPointerClickHandler, IPointerUpHandler {
  // May stay null, in which case the release destroys nothing.
  Object* alsoDestroy = nullptr;
  void OnPointerUp(PointerEventData&) override {
    // The release comes before the click of the same tap, so this object is already gone when the
    // click is delivered.
    if (alsoDestroy) world().Destroy(alsoDestroy);
  }
  // Destroys the object whose handler is running, so neither this method nor the event dispatch
  // may rely on it afterwards.
  void OnPointerClick(PointerEventData&) override { world().Destroy(&object()); }
};

TEST_F(UiTest, HandlersMayDestroyWhatTheyWereCalledOn) {
  auto* dialog = ImageAt(nullptr, "Dialog", {400, 400});
  auto* close = ImageAt(&dialog->object(), "Close", {100, 100});
  auto* other = ImageAt(nullptr, "Other", {50, 50}, {400, 400});
  close->object().AddComponent<CloseOnClick>()->alsoDestroy = &other->object();
  // Turns false once the object is destroyed. The raw pointer close cannot tell and must not be
  // used after the tap.
  Ref<Object> closeRef(&close->object());
  engine::ui::testing::Tap(world, close->object());
  EXPECT_FALSE(closeRef);
  world.Step();
  // Close covered the middle of the dialog. With it gone, the hit test must find the dialog and
  // not a leftover of the button.
  EXPECT_EQ(UISystem::Of(world)->HitTest({540, 960})->name(), "Dialog");
}

}  // namespace
}  // namespace engine::ui

// Tab buttons, the simple list, visibility by a method, page dots, greying and the orders of
// effects inside canvases.
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "UiFxFixture.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Toggle.h"
#include "tests/support/RegisterBeforeTests.h"
#include "ui/widgets/ScrollRectPoints.h"
#include "ui/widgets/ShowByFunc.h"
#include "ui/widgets/SimpleList.h"
#include "ui/widgets/TabBtn.h"
#include "ui/widgets/UGUIGrey.h"
#include "ui/widgets/UIEffectOrder.h"

namespace uifx_test {

// A list item that keeps what it was given.
class NameItem : public UI::ListItem {
 public:
  std::string shown;
  int refreshed = 0;
  void RefreshData() override { ++refreshed; }
  // any_cast throws when the value is not exactly a std::string, so the tests wrap their literals
  // in std::string; a bare literal would be stored as const char*.
  void SetData(const std::any& data) override { shown = std::any_cast<std::string>(data); }
};

// A component with questions for ShowByFunc.
class Gate : public engine::Component {
 public:
  bool open = true;
  bool IsOpen() const { return open; }
  // Not a bool, and non-zero, so a conversion to bool would be noticed.
  int Count() const { return 3; }
  bool NeedsArg(int) const { return true; }
};

}  // namespace uifx_test

ENGINE_COMPONENT(uifx_test::NameItem, "Test.NameItem");
// The listed strings are the names ShowByFunc looks up, and "Test.Gate" is the prefix that appears
// in its error messages.
ENGINE_COMPONENT(uifx_test::Gate, "Test.Gate")
    .method("IsOpen", &uifx_test::Gate::IsOpen)
    .method("Count", &uifx_test::Gate::Count)
    .method("NeedsArg", &uifx_test::Gate::NeedsArg);

namespace uifx_test {
namespace {

// The variable exists for its initializer, which runs at program start and hands over the callback
// that registers both components.
const bool registered = tests::RegisterBeforeTests([] {
  engine::RegisterComponent<NameItem>();
  engine::RegisterComponent<Gate>();
});

class Widgets : public UiFx {};

TEST_F(Widgets, ActivatingATabSwitchesTheOtherOffFirst) {
  engine::Object* bar = world.CreateObject("Bar", canvasObject);
  std::vector<std::pair<std::string, bool>> events;
  auto makeTab = [&](const char* name) {
    engine::Object* o = world.CreateObject(name, bar);
    o->AddComponent<engine::ui::RectTransform>();
    auto* toggle = o->AddComponent<engine::ui::Toggle>();
    // The tab starts switched off without raising an event, so the events recorded later come from
    // the calls under test.
    toggle->SetIsOnWithoutNotify(false);
    auto* tab = o->AddComponent<UI::TabBtn>();
    tab->customArg = name;
    tab->activeNode = world.CreateObject(std::string(name) + "On", o);
    tab->disactiveNode = world.CreateObject(std::string(name) + "Off", o);
    tab->contents = {world.CreateObject(std::string(name) + "Panel", canvasObject)};
    tab->onActiveChange.AddListener(
        [&events](bool active, std::string arg) { events.emplace_back(arg, active); });
    return tab;
  };
  UI::TabBtn* a = makeTab("A");
  UI::TabBtn* b = makeTab("B");
  world.CreateObject("Spacer", bar);  // a sibling without a tab button is skipped
  a->SetActive(true);
  EXPECT_TRUE(a->isActived);
  EXPECT_TRUE(a->contents[0]->activeSelf());
  events.clear();
  // A and B are not connected to each other in the setup; they only share the parent Bar, and B
  // finds A among its siblings. A's listener runs before B's, so code reacting to B can count on A
  // having been switched off.
  b->SetActive(true);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], (std::pair<std::string, bool>{"A", false}));
  EXPECT_EQ(events[1], (std::pair<std::string, bool>{"B", true}));
  EXPECT_FALSE(a->contents[0]->activeSelf());
  EXPECT_TRUE(b->contents[0]->activeSelf());
  EXPECT_FALSE(a->activeNode->activeSelf());
  // The two nodes swap: an inactive tab hides its On node and shows its Off node.
  EXPECT_TRUE(a->disactiveNode->activeSelf());
  events.clear();
  b->SetActive(false);  // switching off does nothing
  b->OnToggleOn(true);  // already active: nothing
  EXPECT_TRUE(events.empty());
}

TEST_F(Widgets, SimpleListBuildsOnceAndRebindsThroughResetItem) {
  engine::Object* listObject = world.CreateObject("List", canvasObject);
  engine::Object* itemObject = world.CreateObject("Item", listObject);
  auto* templateItem = itemObject->AddComponent<NameItem>();
  auto* list = listObject->AddComponent<UI::SimpleList>();
  list->template_ = templateItem;
  list->SetData({std::string("a"), std::string("b"), std::string("c")});
  ASSERT_EQ(list->_listItems.size(), 3u);
  // The template is only copied from. It is hidden and not counted among the three items.
  EXPECT_FALSE(itemObject->activeSelf());
  // The cast holds because the items are made from a NameItem template.
  auto item = [&](size_t i) { return static_cast<NameItem*>(list->_listItems[i].Get()); };
  EXPECT_EQ(item(0)->shown, "a");
  EXPECT_EQ(item(2)->shown, "c");
  EXPECT_EQ(item(1)->object().parent(), listObject);
  list->SetData({std::string("x")});  // ignored
  EXPECT_EQ(list->_listItems.size(), 3u);
  EXPECT_EQ(item(0)->shown, "a");
  list->ResetItem({std::string("x"), std::string("y"), std::string("z")});
  EXPECT_EQ(item(1)->shown, "y");
  list->RefreshData();
  // The count is exactly 1, so neither SetData nor ResetItem refreshes an item on its own.
  EXPECT_EQ(item(2)->refreshed, 1);
  // Only index 0 has new data, so item 0 changes from "x" to "only" while items 1 and 2 keep "y"
  // and "z".
  list->ResetItem({std::string("only")});  // too short: the rest keep their data, logged
  EXPECT_EQ(item(0)->shown, "only");
  EXPECT_EQ(item(1)->shown, "y");
  EXPECT_TRUE(world.log().Contains("1 elements for 3 items"));
}

TEST_F(Widgets, ShowByFuncAsksOnceAtCreation) {
  engine::Object* gateObject = world.CreateObject("Gate");
  auto* gate = gateObject->AddComponent<Gate>();
  struct Case {
    bool open, show;
    std::string func;
    bool targetShown;
    std::string error;
  };
  // A target is shown when the method's answer equals Show, so false with Show false shows it. On
  // an error the target stays as it was. NeedsArg is registered but reported as not found, because
  // only methods without parameters qualify. The Count row uses Show false on purpose: if 3 were
  // taken as true, the target would be hidden.
  const Case cases[] = {
      {true, true, "IsOpen", true, ""},
      {true, false, "IsOpen", false, ""},  // Show false hides when the answer is true
      {false, false, "IsOpen", true, ""},
      {true, true, "Missing", true, "ShowByFunc: Test.Gate.Missing not found!"},
      {true, true, "NeedsArg", true, "ShowByFunc: Test.Gate.NeedsArg not found!"},
      {true, false, "Count", true, "ShowByFunc: Test.Gate.Count should return bool!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.func);
    world.log().Clear();
    gate->open = c.open;
    engine::Object* host = world.CreateObject("Host");
    engine::Object* target = world.CreateObject("Target");
    // The host is inactive while the component is added, so the fields can be filled in before
    // activation makes it ask its question.
    host->SetActive(false);
    auto* s = host->AddComponent<UI::ShowByFunc>();
    s->InvokeTarget = gate;
    s->FuncName = c.func;
    s->Show = c.show;
    s->Targets = {target};
    host->SetActive(true);
    EXPECT_EQ(target->activeSelf(), c.targetShown);
    // With targets listed, the host itself is left alone.
    EXPECT_TRUE(host->activeSelf());
    if (!c.error.empty()) {
      EXPECT_TRUE(world.log().Contains(c.error));
    }
    // The answer is reversed and a frame is run; a component that kept asking would now flip the
    // target.
    gate->open = !gate->open;  // asked only once
    world.Step();
    EXPECT_EQ(target->activeSelf(), c.targetShown);
  }
  // No targets: its own object.
  engine::Object* self = world.CreateObject("Self");
  self->SetActive(false);
  auto* s = self->AddComponent<UI::ShowByFunc>();
  // Show keeps its default, which acts as true here, so the answer false hides the object while it
  // is being activated.
  gate->open = false;
  s->InvokeTarget = gate;
  s->FuncName = "IsOpen";
  self->SetActive(true);
  EXPECT_FALSE(self->activeSelf());
}

TEST_F(Widgets, PageDotsMarkOnlyTheCurrentPage) {
  engine::Object* dots = world.CreateObject("Dots");
  std::vector<engine::Object*> marks;
  for (int i = 0; i < 4; ++i)
    marks.push_back(world.CreateObject("Mark", world.CreateObject("Dot", dots)));
  world.CreateObject("Bare", dots);  // a dot without a mark
  auto* p = dots->AddComponent<ScrollRectPoints>();
  p->SetPageIndex(2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(marks[i]->activeSelf(), i == 2) << i;
  // An index outside the range switches every mark off; it is not clamped to the first or last
  // page.
  for (int outside : {-1, 9}) {
    p->SetPageIndex(outside);
    for (auto* m : marks) EXPECT_FALSE(m->activeSelf());
  }
}

TEST_F(Widgets, ADisabledButtonGreysEveryImageAndBack) {
  UGUIGrey::Init();
  // The rest of the test needs the material, so its absence ends the test here.
  ASSERT_NE(UGUIGrey::UI_Default_Grey_Mat, nullptr);
  auto* rect = Rect(nullptr, "Button", {200, 80});
  auto* button = rect->object().AddComponent<engine::ui::Button>();
  auto* face = rect->object().AddComponent<engine::ui::Image>();
  auto* icon = Rect(&rect->object(), "Icon", {40, 40})->object().AddComponent<engine::ui::Image>();
  icon->object().SetActive(false);  // hidden parts grey too
  // One call sets both the interactable flag and the grey look, here to false and grey, and covers
  // the button's own image as well as those of its children.
  UGUIGrey::SetBtnDisableGrey(button, false);
  EXPECT_FALSE(button->interactable());
  EXPECT_TRUE(UGUIGrey::IsGrey(face));
  EXPECT_TRUE(UGUIGrey::IsGrey(icon));
  // The check goes through the material used for drawing, so it covers what is rendered and not
  // just the flag.
  EXPECT_EQ(face->materialForRendering().mode(), engine::render::DrawMode::Grey);
  UGUIGrey::SetBtnDisableGrey(button, true);
  EXPECT_TRUE(button->interactable());
  EXPECT_FALSE(UGUIGrey::IsGrey(face));
  EXPECT_EQ(face->material(), nullptr);  // back to the default UI material
  // The grey material is static and shared between tests, so the test gives it up at the end.
  UGUIGrey::SetGreyMaterial(nullptr, true);
}

TEST_F(Widgets, EffectsSitJustAboveTheirCanvasAndFollowItWhenNotOnce) {
  engine::Object* dialog = world.CreateObject("Dialog", canvasObject);
  dialog->AddComponent<engine::ui::RectTransform>();
  auto* dialogCanvas = dialog->AddComponent<engine::ui::Canvas>();
  dialogCanvas->overrideSorting = true;
  dialogCanvas->sortingOrder = 40;
  dialogCanvas->sortingLayerName = "UI";
  engine::Object* fx = world.CreateObject("Fx", dialog);
  // Kept inactive so that once can be set to false before the component first runs.
  fx->SetActive(false);
  auto* sparkle = world.CreateObject("Sparkle", fx)->AddComponent<engine::ui::SpriteRenderer>();
  sparkle->sortingOrder = 2;
  auto* glow = fx->AddComponent<engine::ui::MeshRenderer>();
  auto* order = fx->AddComponent<UIEffectOrder>();
  order->once = false;
  fx->SetActive(true);
  world.Step();
  // An effect gets the canvas order plus 1 plus its own order: 40 + 1 + 0 for the glow and 40 + 1
  // + 2 for the sparkle, which keeps their order among themselves.
  EXPECT_EQ(glow->sortingOrder, 41);
  EXPECT_EQ(sparkle->sortingOrder, 43);
  EXPECT_EQ(sparkle->sortingLayerName, "UI");
  dialogCanvas->sortingOrder = 80;  // the dialog moved up the stack
  world.Step();
  // The result is 80 + 1 + 0, not 80 + 1 + 41: the original order is remembered, so repeated
  // updates do not add up.
  EXPECT_EQ(glow->sortingOrder, 81);
  EXPECT_TRUE(order->enabled());
  // The switch is read again on a later frame, so the component can be told to stop following; it
  // then disables itself.
  order->once = true;
  world.Step();
  EXPECT_FALSE(order->enabled());
  // Outside any canvas there is nothing to follow.
  engine::Object* loose = world.CreateObject("Loose");
  loose->AddComponent<UIEffectOrder>();
  world.Step();
  EXPECT_TRUE(world.log().Contains("canvas not found in parent"));
}

}  // namespace
}  // namespace uifx_test

// The UI pass keeps its layout and draw list while nothing drawn changes, and makes them
// anew after any change: through setters, the tree, or public fields written directly.
#include <functional>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// Checks that a repeated UI pass reuses its result when nothing changed, and gives a different one
// after a change. The constructor builds two images and a label, and Pass runs layout before
// drawing, as both steps make up the pass. One test compares two idle passes; a parameterised one
// applies a single change from a table between two passes. The using lines make inherited members
// public because the table's lambdas are not members of the fixture.
class DrawKeptTest : public UiTest {
 public:
  using UiTest::canvasObject;
  using UiTest::ImageAt;
  using UiTest::world;
  DrawKeptTest() {
    a = ImageAt(nullptr, "A", {100, 100}, {-200, 0});
    b = ImageAt(nullptr, "B", {100, 100}, {200, 0});
    RectTransform* labelRect = Rect(nullptr, "Label", {300, 60}, {0, 300});
    label = labelRect->object().AddComponent<Text>();
    label->SetText("Level 12");
  }
  // The pass as a frame runs it; a copy of the list it made.
  render::DrawList Pass() {
    UISystem& ui = *UISystem::Of(world);
    ui.Layout();
    // Returned by value, so a list saved before a change cannot be altered by a later pass and
    // then compared with itself.
    return ui.Draw();
  }

  Image* a;
  Image* b;
  Text* label;
};

TEST_F(DrawKeptTest, NothingChangedKeepsTheListAndCountsNothing) {
  const render::DrawList first = Pass();
  ASSERT_EQ(first.Size(), 3u);
  // Both counters are read after the first pass, which has real work to do; from here on they must
  // stand still.
  const uint64_t count = world.changeCount();
  const int layouts = label->layoutCount();
  const render::DrawList second = Pass();
  EXPECT_EQ(second.Commands(), first.Commands());
  EXPECT_EQ(world.changeCount(), count);  // the pass itself changed nothing
  // The label was not laid out again, so the equal commands do not come from repeated work.
  EXPECT_EQ(label->layoutCount(), layouts);
}

// Each change on a fresh scene, so that none hides another.
struct Change {
  // Printed when the check fails, to tell which row it was.
  const char* what;
  std::function<void(DrawKeptTest&)> apply;
};
// A new way to change what is drawn belongs here as a row. It must alter the commands for this
// scene, since the test compares the lists and not whether they were rebuilt.
const Change kChanges[] = {
    {"a colour",
     [](DrawKeptTest& t) {
       t.a->SetColor({1, 0, 0, 1});
     }},
    {"a rectangle's size",
     [](DrawKeptTest& t) {
       t.a->object().GetComponent<RectTransform>()->SetSizeDelta({120, 100});
     }},
    {"a placement",
     [](DrawKeptTest& t) {
       t.b->object().SetLocalPosition({10, 20, 0});
     }},
    {"a scale",
     [](DrawKeptTest& t) {
       t.b->object().SetLocalScale({2, 2, 1});
     }},
    {"activity", [](DrawKeptTest& t) { t.a->object().SetActive(false); }},
    {"a component disabled", [](DrawKeptTest& t) { t.b->SetEnabled(false); }},
    {"sibling order", [](DrawKeptTest& t) { t.a->object().SetAsLastSibling(); }},
    {"a text", [](DrawKeptTest& t) { t.label->SetText("Level 13"); }},
    {"a group's alpha",
     [](DrawKeptTest& t) { t.canvasObject->AddComponent<CanvasGroup>()->SetAlpha(0.5f); }},
    {"an object destroyed", [](DrawKeptTest& t) { t.world.Destroy(&t.b->object()); }},
    {"a new object",
     [](DrawKeptTest& t) {
       t.ImageAt(nullptr, "C", {10, 10});
     }},
    {"a graphic's alpha written directly",
     [](DrawKeptTest& t) { t.a->canvasRendererAlpha = 0.5f; }},
    {"a text's wrapping written directly",
     [](DrawKeptTest& t) { t.label->horizontalOverflow = HorizontalWrapMode::Overflow; }},
    {"the screen's size", [](DrawKeptTest& t) { t.world.screen().SetSize(1080, 1600); }},
};

// The fixture already derives from the test base class, so the parameter is added through the
// interface and not through TestWithParam.
class DrawKeptChange : public DrawKeptTest, public ::testing::WithParamInterface<Change> {};

TEST_P(DrawKeptChange, MakesTheListAnew) {
  // This first pass is essential: without a kept list there would be nothing that could go stale.
  const render::DrawList before = Pass();
  GetParam().apply(*this);
  EXPECT_NE(Pass().Commands(), before.Commands()) << GetParam().what;
}

// Each row runs as a test of its own with a newly built fixture.
INSTANTIATE_TEST_SUITE_P(EveryKind, DrawKeptChange, ::testing::ValuesIn(kChanges));

TEST_F(DrawKeptTest, ACanvasSortingWrittenDirectlyReordersTheKeptList) {
  Object* top = world.CreateObject("Top", canvasObject);
  top->AddComponent<RectTransform>()->SetSizeDelta({50, 50});
  auto* nested = top->AddComponent<Canvas>();
  nested->overrideSorting = true;
  nested->sortingOrder = 10;
  // The image sits on the same object as the nested canvas and is sorted with it. Its green tells
  // its quad from the other three commands.
  top->AddComponent<Image>()->SetColor({0, 1, 0, 1});
  const render::DrawList before = Pass();
  ASSERT_EQ(before.Size(), 4u);
  nested->sortingOrder = -10;  // below the root canvas's graphics now
  const render::DrawList after = Pass();
  ASSERT_EQ(after.Size(), 4u);
  // At order 10 the nested canvas lies above the root's graphics; at -10 its quad has to come
  // first in the list.
  EXPECT_EQ(std::get<render::QuadCommand>(after.Commands().front()).color,
            (render::Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace engine::ui

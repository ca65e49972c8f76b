// Whether an item can take the focus: its image's hits, grey and alpha, its group's alpha,
// its object and component, and its own switch.
#include "FocusFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UGUIGrey.h"

namespace focustest {
namespace {

// Builds one focus item per table row, applies the row's switches to its image, canvas group,
// object and component, then compares IsActive() with the expected answer. The defaults describe
// an item that can take the focus, so a row names just the fields it changes, and a row that
// should fail must also set expected to false.
struct ActiveCase {
  const char* what;
  bool image = true;
  bool hits = true;
  bool grey = false;
  float imageAlpha = 1;
  float groupAlpha = -1;  // < 0: no group
  bool ignoreAlpha = false;
  bool objectActive = true;
  bool componentEnabled = true;
  bool isActive = true;
  bool expected = true;
};

class IsActive : public FocusTest, public ::testing::WithParamInterface<ActiveCase> {};

TEST_P(IsActive, Table) {
  const ActiveCase& c = GetParam();
  auto* root = Root("Page");
  auto* item = Item(&root->object(), "Item", {0, 0});
  engine::Object& o = item->object();
  // Without an image the hits, grey and imageAlpha fields have no effect, and the item still
  // counts as active.
  if (c.image) {
    auto* img = o.AddComponent<engine::ui::Image>();
    img->raycastTarget = c.hits;
    img->SetColor({1, 1, 1, c.imageAlpha});
    if (c.grey) UGUIGrey::SetGreyMaterial(img, true);
  }
  // Zero is a real case, a fully transparent group, so the test is >= 0 and -1 stands for no
  // group.
  if (c.groupAlpha >= 0) o.AddComponent<engine::ui::CanvasGroup>()->SetAlpha(c.groupAlpha);
  item->IgnoreAlpha = c.ignoreAlpha;
  item->isActive = c.isActive;
  item->SetEnabled(c.componentEnabled);
  o.SetActive(c.objectActive);
  // No frame is stepped and navigation stays off, so the answer must come from the item's present
  // state, not from registration.
  EXPECT_EQ(item->IsActive(), c.expected) << c.what;
}

// The 0 and 0.5 group rows show that partial alpha still passes. IgnoreAlpha lifts the image's and
// the group's alpha test, but not the grey one.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsActive,
    ::testing::Values(
        ActiveCase{.what = "a plain visible image"},
        ActiveCase{.what = "no image at all", .image = false},
        ActiveCase{.what = "an image that takes no hits", .hits = false, .expected = false},
        ActiveCase{.what = "a grey image", .grey = true, .expected = false},
        ActiveCase{.what = "grey even with IgnoreAlpha",
                   .grey = true,
                   .ignoreAlpha = true,
                   .expected = false},
        ActiveCase{.what = "a transparent image", .imageAlpha = 0, .expected = false},
        ActiveCase{
            .what = "a transparent image, alpha ignored", .imageAlpha = 0, .ignoreAlpha = true},
        ActiveCase{.what = "a transparent group", .groupAlpha = 0, .expected = false},
        ActiveCase{
            .what = "a transparent group, alpha ignored", .groupAlpha = 0, .ignoreAlpha = true},
        ActiveCase{.what = "a half-transparent group", .groupAlpha = 0.5f},
        ActiveCase{.what = "an inactive object", .objectActive = false, .expected = false},
        ActiveCase{.what = "a disabled component", .componentEnabled = false, .expected = false},
        ActiveCase{.what = "switched off", .isActive = false, .expected = false}));

}  // namespace
}  // namespace focustest

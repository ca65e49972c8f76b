// Toggles and groups, sliders, input fields and the animator, driven by taps and keys.
#include "UiFixture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/testing/UiTestInput.h"

namespace engine::ui {
namespace {

using engine::ui::testing::Tap;

TEST_F(UiTest, TogglesInAGroupKeepExactlyOneOn) {
  auto* groupObj = Rect(nullptr, "Tabs", {600, 100});
  auto* group = groupObj->object().AddComponent<ToggleGroup>();
  std::vector<Toggle*> tabs;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    auto* img = ImageAt(&groupObj->object(), "Tab", {180, 100}, {-200.0f + 200 * i, 0});
    auto* t = img->object().AddComponent<Toggle>();
    // The first tab is switched on silently, before it joins the group and before its listener is
    // added, so the log starts empty.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    // The index is captured by value because the listener outlives the loop variable; the log is
    // shared by reference.
    t->onValueChanged.AddListener(
        [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    tabs.push_back(t);
  }
  world.Step();
  Tap(world, tabs[2]->object());
  EXPECT_FALSE(tabs[0]->isOn());
  EXPECT_TRUE(tabs[2]->isOn());
  // The tab switched off reports before the one switched on, and tab 1, which doesn't change,
  // reports nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
  Tap(world, tabs[2]->object());  // the one on can't be switched off
  EXPECT_TRUE(tabs[2]->isOn());
  // The same tap as before now leaves the group with none on.
  group->allowSwitchOff = true;
  Tap(world, tabs[2]->object());
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiTest, SliderSetsItsValueFromThePointerAndShowsIt) {
  auto* area = ImageAt(nullptr, "Slider", {400, 40});
  auto* slider = area->object().AddComponent<Slider>();
  auto* fill = Rect(&area->object(), "Fill", {0, 0});
  slider->fillRect = fill;
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // The slider spans x = 340 to 740, so x = 640 is 0.75 of the way: 7.5 of 10, which whole numbers
  // turn into 8.
  engine::ui::testing::TapAt(world, {540 - 200 + 300, 960});  // three quarters along
  EXPECT_FLOAT_EQ(slider->value(), 8);
  EXPECT_EQ(seen, (std::vector<float>{8}));
  // The fill follows the rounded value, not the pointer: 8 / 10 = 0.8 of the 400 width is 320. A
  // fill tied to the pointer would stop at 300.
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.8f);
  EXPECT_FLOAT_EQ(fill->size().x, 320);
  // Values set from code are held to the range too.
  slider->SetValue(42);
  EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST_F(UiTest, InputFieldEditsAfterATapAndEndsOnReturn) {
  auto* box = ImageAt(nullptr, "Input", {400, 80});
  auto* field = box->object().AddComponent<InputField>();
  auto* label = Rect(&box->object(), "Text", {400, 80})->object().AddComponent<Text>();
  field->textComponent = label;
  field->characterLimit = 4;
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](std::string t) { ended.push_back(t); });
  // Keys count only while the field has the focus, so this one must leave no trace in the text
  // checked later.
  engine::ui::testing::PressKey(world, input::KeyCode::A);  // not editing yet
  EXPECT_EQ(field->text(), "");
  Tap(world, box->object());
  EXPECT_TRUE(field->isFocused());
  for (auto k : {input::KeyCode::H, input::KeyCode::I, input::KeyCode::Alpha1,
                 input::KeyCode::Alpha2, input::KeyCode::Alpha3})
    engine::ui::testing::PressKey(world, k);
  EXPECT_EQ(field->text(), "hi12");  // the limit drops the fifth
  engine::ui::testing::PressKey(world, input::KeyCode::Backspace);
  EXPECT_EQ(label->text(), "hi1");
  engine::ui::testing::PressKey(world, input::KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  // Fired once, on Return, with the final text; typing and Backspace added no entries.
  EXPECT_EQ(ended, (std::vector<std::string>{"hi1"}));
  field->contentType = InputField::ContentType::IntegerNumber;
  // The integer type filters text set from code: the leading minus and the digits stay, the letter
  // is dropped.
  field->SetText("-1a2");
  EXPECT_EQ(field->text(), "-12");
}

TEST_F(UiTest, AnimatorPlaysClipsAndReportsNormalisedTime) {
  auto* icon = Rect(nullptr, "Icon", {100, 100});
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Wiggle";
  clip->loop = true;
  // Both curves run from time 0 to 1, so the clip is one second long and a time in seconds equals
  // the normalised time.
  clip->curves.push_back({"", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 1, 90)});
  clip->curves.push_back({"", "anchoredPosition.x", AnimationCurve::Linear(0, 0, 1, 100)});
  auto* anim = icon->object().AddComponent<Animator>();
  anim->clips.push_back(clip);
  anim->Play("Wiggle");
  // The clock is moved by hand, which gives exact times whatever the length of a world step: at
  // 0.5 the values are half of 100 and half of 90.
  anim->Advance(0.5f);
  EXPECT_NEAR(icon->anchoredPosition().x, 50, 1e-3f);
  EXPECT_NEAR(icon->object().localEulerAngles().z, 45, 1e-3f);
  anim->Advance(1.0f);
  AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Wiggle"));
  // The total of 1.5 is kept with the finished loop in it, while the pose is taken from the
  // remainder, 0.5, and so is back at x = 50.
  EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-5f);
  EXPECT_NEAR(icon->anchoredPosition().x, 50, 1e-3f);
  anim->SetEnabled(false);
  // A world step must not advance a disabled animator.
  world.Step();
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-5f);
}

}  // namespace
}  // namespace engine::ui

/*
 * Keeps one shared tutorial whose dialog object appears after a delay, and picks a lesson by
 * level. Awake builds the step list that ExcuteStep and HideAllSteps work on, so it has to run
 * before them. Novice only sets the text and the step index; showing the step's area is left to
 * ExcuteStep.
 */
#include "game/guide/GuideControllers.h"

#include <array>
#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/guide/GuideController.h"

ENGINE_COMPONENT(Step, "Step");
ENGINE_COMPONENT(GuideControllers, "GuideControllers")
    .field("dialog", &GuideControllers::dialog)
    .field("label", &GuideControllers::label)
    .field("Rects", &GuideControllers::Rects)
    .method("Novice", &GuideControllers::Novice)
    .method("ExcuteStep", &GuideControllers::ExcuteStep)
    .method("Close", &GuideControllers::Close)
    .method("HideAllSteps", &GuideControllers::HideAllSteps)
    .method("NextStep", &GuideControllers::NextStep);
ENGINE_COMPONENT(NcviceGuide, "NcviceGuide");
ENGINE_COMPONENT(GiodeDialog, "GiodeDialog")
    .field("_GuideController", &GiodeDialog::_GuideController)
    .field("GuideText", &GiodeDialog::GuideText)
    .field("canvas", &GiodeDialog::canvas)
    .field("target", &GiodeDialog::target)
    .field("inde", &GiodeDialog::inde);

Step::~Step() = default;
GiodeDialog::~GiodeDialog() = default;

void GuideControllers::Awake() {
  _ins = engine::Ref<GuideControllers>(this);
  if (engine::Object* d = dialog.Get()) d->SetActive(false);
  canvas_ = engine::ui::Canvas::Of(object());
  // Step numbers are positions in this filtered list, not in Rects: if the second of three entries
  // has no Step, the third becomes step 1. Entries past kSteps are dropped. The list holds plain
  // pointers, so the areas must outlive their use here.
  steps_.clear();
  for (const auto& r : Rects)
    if (engine::Object* o = r.Get();
        o && o->GetComponent<Step>() && static_cast<int>(steps_.size()) < kSteps)
      steps_.push_back(o);
  StartTask(ShowLater());
}

void GuideControllers::OnDestroy() {
  // A newer instance may have taken over the shared reference, and that one must stay.
  if (_ins.Get() == this) _ins.Reset();
}

engine::Task GuideControllers::ShowLater() {
  co_await engine::WaitSeconds(kShowDelay);
  // The dialog is looked up again after the wait, as it may have been destroyed meanwhile.
  if (engine::Object* d = dialog.Get()) d->SetActive(true);
}

void GuideControllers::Novice(int level) {
  struct Lesson {
    const char* text;
    int step;
  };
  // Indexed by level - 1. Levels 1 and 2 share step 0, so level 3 uses step 1 and level 4 step 2.
  static constexpr std::array<Lesson, 4> kLessons{{{"GUIDECONTROLLERS_NOVICE", 0},
                                                   {"GUIDECONTROLLERS_NOVICE_1", 0},
                                                   {"GUIDECONTROLLERS_NOVICE_2", 1},
                                                   {"GUIDECONTROLLERS_NOVICE_3", 2}}};
  if (level < 1 || level > static_cast<int>(kLessons.size())) return;
  int seen = 0;
  try {
    seen = QPlugin::Security::PlayerPrefsAES::GetInt("Novice" + std::to_string(level), 0);
  } catch (const std::logic_error&) {  // no settings store: nothing was seen
  }
  // A seen lesson leaves GuideText, index and the label as they were. The flag is only read here,
  // not set.
  if (seen != 0) return;
  const Lesson& lesson = kLessons[static_cast<size_t>(level - 1)];
  GuideText = LocalizedUtil::T(lesson.text);
  index = lesson.step;
  if (engine::ui::Text* t = label.Get()) t->SetText(GuideText);
}

void GuideControllers::ExcuteStep(int step) {
  SetEnabled(true);
  object().SetActive(true);
  index = step;
  // Exactly one area stays active; a step outside the list hides them all.
  for (size_t i = 0; i < steps_.size(); ++i) steps_[i]->SetActive(static_cast<int>(i) == step);
}

void GuideControllers::Close() {
  // Destroys the component and not its object.
  world().Destroy(this);
}

void GuideControllers::HideAllSteps() {
  for (engine::Object* s : steps_) s->SetActive(false);
}

void NcviceGuide::Awake() {
  controller_ = engine::Ref<GuideController>(object().GetComponent<GuideController>());
}

// The older tutorial of the main board. When created it becomes the shared instance, hides its
// dialog object, lists its six step areas (Rects, each marked with a Step) and shows the
// dialog object 3 s later. Novice(level) chooses the lesson text and step of levels 1 to 4,
// unless the encrypted store's "Novice1".."Novice4" says that lesson was seen. The small
// holders of the same tutorial stand beside it: NcviceGuide keeps the guide controller of its
// object, GiodeDialog holds the dialog's scene references, Step marks a step area.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/guide/GuideController.h"

class Step : public engine::Component {
 public:
  ~Step() override;  // out of line: registering the type links its file
};

class GuideControllers : public engine::Component {
 public:
  static constexpr int kSteps = 6;
  static constexpr float kShowDelay = 3.0f;

  static GuideControllers* Ins() { return _ins.Get(); }

  engine::Ref<engine::Object> dialog;   // the dialog object, shown 3 s after creation
  engine::Ref<engine::ui::Text> label;  // shows GuideText
  std::vector<engine::Ref<engine::Object>> Rects;
  std::string GuideText;  // the localized lesson text chosen by Novice
  int index = -1;         // the step chosen by Novice (-1: none)

  void Awake() override;
  void OnDestroy() override;
  // Chooses the lesson of `level` (1..4); nothing for another level or a lesson seen.
  void Novice(int level);
  // Shows this tutorial and records `step`.
  void ExcuteStep(int step);
  // Removes this component.
  void Close();
  void HideAllSteps();
  void NextStep() {}
  // The step areas found when created (the Rects marked with a Step).
  const std::vector<engine::Object*>& StepAreas() const { return steps_; }

 private:
  engine::Task ShowLater();
  static inline engine::Ref<GuideControllers> _ins;
  engine::ui::Canvas* canvas_ = nullptr;
  std::vector<engine::Object*> steps_;
};

class NcviceGuide : public engine::Component {
 public:
  void Awake() override;
  GuideController* Controller() const { return controller_.Get(); }

 private:
  engine::Ref<GuideController> controller_;
};

class GiodeDialog : public engine::Component {
 public:
  ~GiodeDialog() override;
  engine::Ref<GuideController> _GuideController;
  engine::Ref<engine::ui::Text> GuideText;
  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::Object> target;
  int inde = 0;
};

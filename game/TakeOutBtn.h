// One take-out button of the piggy-bank dialog: the videos it needs and the videos counted,
// its progress label, and its two looks (ON once enough videos were watched). The dialog
// fills and reads the fields.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class TakeOutBtn : public engine::Component {
 public:
  // The button that started last.
  static TakeOutBtn* _ins() { return ins_.Get(); }

  engine::Ref<engine::ui::Text> WatchText;
  int WatchNum = 0;
  int WatchProgress = 0;
  engine::Ref<engine::Object> ON;
  engine::Ref<engine::Object> OFF;

  void Start() override;
  // Shows one look and hides the other.
  void ShowOn(bool on);

 private:
  static inline engine::Ref<TakeOutBtn> ins_;
};

// A row of rating stars: star i shows its "On" child exactly when i < Value, else its "Off"
// child; every change of the value is reported to valueChange with the old and new value.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StarGroup : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> Stars;  // each with children "On" and "Off"
  std::function<void(int oldValue, int newValue)> valueChange;

  int Value() const { return _value; }
  void SetValue(int value);
  void OnStarClick(int index) { SetValue(index + 1); }
  ~StarGroup() override;  // out of line: registering the type links its file

 private:
  int _value = 0;
};

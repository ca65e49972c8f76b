// A row of rating stars: star i is shown active exactly when i < Value; every change of the
// value is reported to valueChange with the old and new value. A star with a StarLook
// component (the rating dialog's EvaluateStar) is told through it; a star without one shows
// its "On" child when active and its "Off" child otherwise.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The two looks of one star, implemented by a component on the star's object.
class StarLook {
 public:
  virtual ~StarLook() = default;
  virtual void SetActive(bool isActive) = 0;
};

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

// Kinds of focus item that change one step of the base item: lists of fallback neighbours
// (FocusItemMulti), candidates a direction never goes to (FocusItemWithExcept), a focus
// action that runs even while clicks are off (FocusGuideItem), and OK held down repeating
// the click (FocusItemPress).
#pragma once

#include <cstdint>
#include <vector>

#include "ui/focus/FocusItem.h"

namespace QPlugin::Focus {

class FocusItemMulti : public FocusItem {
 public:
  FocusItemList Lefts, Rights, Ups, Downs;

  FocusItem* Get(FocusDirType dir, const FocusItemList* list) override;

 private:
  const FocusItemList* ListOf(FocusDirType dir) const;
};

class FocusItemWithExcept : public FocusItem {
 public:
  FocusItemList LeftExcept, RightExcept, UpExcept, DownExcept;

  FocusItem* Get(FocusDirType dir, const FocusItemList* list) override;

 private:
  const FocusItemList* ExceptOf(FocusDirType dir) const;
};

class FocusGuideItem : public FocusItem {
 public:
  void OnFocused() override;
};

// With the defaults a short press clicks once at release; a press held past 0.3 s clicks at
// 0.3 s and then 15 times a second until the key is released (the release adds no click).
class FocusItemPress : public FocusItem {
 public:
  float needWaitforSec = 0.3f;
  int perSec = 15;
  bool isDown = false;
  bool isInvoking = false;
  bool isLoseFocus = false;

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnLostFocuse() override;
  void OnDisable() override;

 private:
  void Tick();
  void StopRepeat();
  // The running repeat's timer; a clone of the item starts with none.
  struct TimerId {
    uint64_t id = 0;
    TimerId() = default;
    TimerId(const TimerId&) {}
    TimerId& operator=(const TimerId&) { return *this; }
  };
  TimerId repeat_;
};

}  // namespace QPlugin::Focus

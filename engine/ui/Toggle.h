// A toggle: clicking flips isOn and raises onValueChanged(isOn). In a group, turning one on
// turns the others off, and the one that is on can't be clicked off unless the group allows
// switching off. The `graphic` (the checkmark) shows only while on.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* g);

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;

 private:
  friend struct ComponentTypes;
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void InternalToggle();
  void ShowGraphic();
  bool isOn_ = true;
  Ref<Component> group_;
};

class ToggleGroup : public UIBehaviour {
 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Turns every other toggle of the group off (with notice).
  void NotifyToggleOn(Toggle* t, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // With switching off refused, keeps one toggle on (the first when none is).
  void EnsureValidState();

 private:
  std::vector<Ref<Component>> toggles_;
};

}  // namespace engine::ui

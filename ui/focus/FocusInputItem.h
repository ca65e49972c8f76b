// The focus item of a text input field: while it has the navigation focus and the field is
// not being edited, the field's text is held at what it was (keys meant for navigation don't
// type into it); the OK click reaches the field like a touch and starts editing, and edits
// made while editing stay.
#pragma once

#include <string>

#include "engine/ui/InputField.h"
#include "ui/focus/FocusItem.h"

namespace QPlugin::Focus {

class FocusInputItem : public FocusItem {
 public:
  engine::Ref<engine::ui::InputField> inputItem;
  std::string strInput;
  bool isFoucsed = false;

  void Awake() override;
  void Update() override;
  void OnFocused() override;
  void OnLostFocuse() override;
};

}  // namespace QPlugin::Focus

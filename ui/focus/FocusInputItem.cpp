// The text-field focus item.
#include "ui/focus/FocusInputItem.h"

#include "engine/template/ComponentRegistry.h"

namespace QPlugin::Focus {

// Takes a snapshot of the text on gaining focus, then Update either refreshes it during editing or
// restores it.
void FocusInputItem::Awake() {
  FocusItem::Awake();
  if (!inputItem) inputItem = GetComponent<engine::ui::InputField>();
}

void FocusInputItem::OnFocused() {
  FocusItem::OnFocused();
  isFoucsed = true;
  if (auto* field = inputItem.Get()) strInput = field->text();
}

void FocusInputItem::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  isFoucsed = false;
}

// Relies on OnFocused having run first, since `strInput` is the text it restores.
void FocusInputItem::Update() {
  if (!isFoucsed) return;
  auto* field = inputItem.Get();
  if (!field) return;
  if (field->isFocused()) {
    strInput = field->text();
  } else if (field->text() != strInput) {
    // Without notification, so listeners don't take the restoring for an edit.
    field->SetTextWithoutNotify(strInput);
  }
}

}  // namespace QPlugin::Focus

ENGINE_COMPONENT(QPlugin::Focus::FocusInputItem, "FocusInputItem")
    .base<QPlugin::Focus::FocusItem>()
    .field("inputItem", &QPlugin::Focus::FocusInputItem::inputItem);

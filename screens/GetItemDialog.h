// The reward dialog "UI/GetItemDialog": grants the items it is shown with and lists each as a
// copy of its item icon template, side by side under `gridParent`.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "screens/ItemIcon.h"
#include "screens/LevelDialog.h"

namespace UI {

class GetItemDialog : public LevelDialog {
 public:
  // The page's template (its resource path): ModMenu::OverlayDialog<GetItemDialog>(…) opens it.
  static constexpr std::string_view kPage = "UI/GetItemDialog";

  static void Show(const std::vector<Item>& items);
  engine::Ref<engine::Object> gridParent;
  engine::Ref<ItemIcon> template_;
  // Distance between the centres of two neighbouring icons.
  float cellWidth = 240;

  void OnUIShowArgs(const std::vector<Item>& items);
  void OnCloseClick() { Close(); }
  const std::vector<engine::Ref<ItemIcon>>& Icons() const { return icons_; }

 private:
  std::vector<engine::Ref<ItemIcon>> icons_;
};

}  // namespace UI

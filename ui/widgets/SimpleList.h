// A list built once from data: one copy of `template` (an item inside the list) per element,
// in order, each given its element; the template itself is then hidden. Rebinding goes
// through ResetItem, never through a second SetData.
#pragma once

#include <any>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/widgets/ListItem.h"

namespace UI {

class SimpleList : public engine::Component {
 public:
  // Defined beside the registration, so that registering the type links its file.
  ~SimpleList() override;
  engine::Ref<ListItem> template_;  // "template" in templates
  std::vector<engine::Ref<ListItem>> _listItems;

  // Builds the items; does nothing once they exist.
  void SetData(const std::vector<std::any>& list);
  void RefreshData();
  // Gives item i element i again; the list needs an element for every item (items without
  // one are left as they are, logged).
  void ResetItem(const std::vector<std::any>& list);
  bool built() const { return built_; }

 private:
  bool built_ = false;
};

}  // namespace UI

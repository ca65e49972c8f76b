// One item of a SimpleList: shows the data it is given. Abstract: items derive from it.
#pragma once

#include <any>

#include "engine/core/Component.h"

namespace UI {

class ListItem : public engine::Component {
 public:
  virtual void RefreshData() = 0;
  virtual void SetData(const std::any& data) = 0;
};

}  // namespace UI

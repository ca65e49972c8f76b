// The show arguments of a page: values of any type, in order. A page's typed handler
// "OnUIShowArgs" receives them as its parameters, matched by exact type.
#pragma once

#include <any>
#include <vector>

namespace QUI {

using UIArgs = std::vector<std::any>;

}  // namespace QUI

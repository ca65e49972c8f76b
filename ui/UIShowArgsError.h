// Raised when a page's typed show handler can't take the show arguments it was given.
#pragma once

#include <stdexcept>
#include <string>

namespace QUI {

class UIShowArgsError : public std::invalid_argument {
 public:
  explicit UIShowArgsError(const std::string& what) : std::invalid_argument(what) {}
};

}  // namespace QUI

// The error a malformed level table (or a level the current skin cannot deal) raises. The
// built-in table is trusted, so this means a broken build: callers let it surface with its
// message instead of crashing somewhere later.
#pragma once

#include <stdexcept>
#include <string>

class LevelDataError : public std::runtime_error {
 public:
  explicit LevelDataError(const std::string& message)
      : std::runtime_error("[SquareConfig] " + message) {}
};

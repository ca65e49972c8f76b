// The contract of items drawn by weight (UI::Utils::RandomList).
#pragma once

#include <cstdint>

class IRandomItem {
 public:
  virtual ~IRandomItem() = default;
  virtual std::int32_t Weight() const = 0;
};

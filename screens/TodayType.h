// The daily counters, by the names they are saved under.
#pragma once

#include <string_view>

namespace UI {

enum class TodayType { SpinCount = 0 };

// "SpinCount" for SpinCount.
std::string_view TodayTypeName(TodayType type);
// The type of a saved name; a name that is no type's reads as SpinCount.
TodayType ParseTodayType(std::string_view name);

}  // namespace UI

#include "screens/TodayType.h"

namespace UI {

std::string_view TodayTypeName(TodayType type) {
  switch (type) {
    case TodayType::SpinCount:
      return "SpinCount";
  }
  return "SpinCount";
}

TodayType ParseTodayType(std::string_view) {
  // SpinCount is the only counter, so every name reads as it.
  return TodayType::SpinCount;
}

}  // namespace UI

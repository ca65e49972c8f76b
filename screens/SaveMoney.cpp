/*
 * Reads both numbers through one helper, where a null token gives 0 and -5 is raised to 0.
 */
#include "screens/SaveMoney.h"

#include <algorithm>

namespace UI {

SaveMoneyInfo::SaveMoneyInfo(const QPlugin::Data::Json::JTokenPtr& json) {
  auto read = [&](const char* key) {
    auto v = json ? json->At(key) : nullptr;
    return v && v->IsNumber() ? std::max(0, v->OptInt(0)) : 0;
  };
  Money = read("Money");
  WatchNum = read("watchNum");
}

}  // namespace UI

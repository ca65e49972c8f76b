// The piggy bank's saved state as a record, and the interface of what saves it. The common
// service keeps the balance itself (Money, WatchNum); these have no users in the game and
// stand for a separate store of the bank.
#pragma once

#include "engine/json/Json.h"

namespace UI {

// Read from {"Money": n, "watchNum": n}: a missing, non-numeric or negative value reads 0.
struct SaveMoneyInfo {
  int Money = 0;
  int WatchNum = 0;

  SaveMoneyInfo() = default;
  explicit SaveMoneyInfo(const QPlugin::Data::Json::JTokenPtr& json);
};

class SaveMoney {
 public:
  virtual ~SaveMoney() = default;
  virtual void Save() = 0;
};

}  // namespace UI

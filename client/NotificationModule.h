// Local notifications through the Android side: daily messages are collected while the game
// runs and scheduled when it goes to the background (Register); shown ones are cleared at
// start-up and when it comes back (Clean).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/BaseModule.h"
#include "client/NotificationInfo.h"

namespace GameClient {

class NotificationModule : public BaseModule {
 public:
  void Init(std::function<void()> cb) override;
  const char* Name() const override { return "NotificationModule"; }

  // Adds a daily message unless that same object is already in the list.
  void AddRepeat(const std::shared_ptr<NotificationInfo>& info);
  // Schedules the message once.
  void Send(NotificationInfo& info);
  // Schedules every daily message, repeating, in list order.
  void Register();
  void Clean();

  const std::vector<std::shared_ptr<NotificationInfo>>& RepeatDayMessage() const {
    return repeatDayMessage_;
  }

 private:
  void Schedule(const std::string& title, const std::string& message, NotificationTime& time,
                bool isRepeatDay);
  std::vector<std::shared_ptr<NotificationInfo>> repeatDayMessage_;
};

}  // namespace GameClient

// One local notification: its title, message and time of day.
#pragma once

#include <string>

#include "client/NotificationTime.h"

namespace GameClient {

struct NotificationInfo {
  std::string Title;
  std::string Message;
  NotificationTime Time;
};

}  // namespace GameClient

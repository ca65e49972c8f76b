// The time of day of a local notification: an hour, minute and second (-1: not set), or a
// number of seconds from now (AddSecond, 0: not used), which wins when set.
#pragma once

#include <cstdint>
#include <ctime>

namespace GameClient {

class NotificationTime {
 public:
  int Hour = -1;
  int Minute = -1;
  int Second = -1;
  int AddSecond = 0;

  // The local date and time, as seconds since the epoch: now + AddSecond, or today at
  // Hour:Minute:Second. Unset parts are filled (hour: the current one; minute, second: 0) and
  // written back, so an unset hour keeps the hour of the first conversion. A time earlier
  // than now stays today.
  std::time_t ToDateTime();
  std::time_t ToDateTime(std::time_t now);
  // The same as milliseconds since the Unix epoch.
  int64_t ToTimeMillis();
  int64_t ToTimeMillis(std::time_t now);
};

}  // namespace GameClient

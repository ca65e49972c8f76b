/*
 * Works out a notification's moment from a given now, in local time, filling unset fields as it
 * goes.
 */
#include "client/NotificationTime.h"

namespace GameClient {

std::time_t NotificationTime::ToDateTime() {
  return ToDateTime(std::time(nullptr));
}

std::time_t NotificationTime::ToDateTime(std::time_t now) {
  if (AddSecond != 0) return now + AddSecond;
  std::tm local{};
  localtime_r(&now, &local);
  // With only Minute = 30, a first conversion at 14:20 stores Hour 14 and gives 14:30:00.
  if (Hour == -1) Hour = local.tm_hour;
  if (Minute == -1) Minute = 0;
  if (Second == -1) Second = 0;
  local.tm_hour = Hour;
  local.tm_min = Minute;
  local.tm_sec = Second;
  local.tm_isdst = -1;  // the offset of that moment, as the device would apply it
  return std::mktime(&local);
}

int64_t NotificationTime::ToTimeMillis() {
  return ToTimeMillis(std::time(nullptr));
}

int64_t NotificationTime::ToTimeMillis(std::time_t now) {
  // Widened before multiplying, so a 32-bit time_t can't overflow.
  return int64_t(ToDateTime(now)) * 1000;
}

}  // namespace GameClient

/*
 * Holds the daily messages as shared objects and hands them to NativeModule only on Register,
 * while Send goes out at once. Both meet in Schedule, which turns the time into milliseconds.
 */
#include "client/NotificationModule.h"

#include <algorithm>

#include "client/Client.h"
#include "client/NativeModule.h"

namespace GameClient {

void NotificationModule::Init(std::function<void()> cb) {
  Clean();
  cb();
}

void NotificationModule::AddRepeat(const std::shared_ptr<NotificationInfo>& info) {
  if (!info) return;
  // Compares pointers, not contents: two objects with equal text are both kept.
  if (std::find(repeatDayMessage_.begin(), repeatDayMessage_.end(), info) !=
      repeatDayMessage_.end())
    return;
  repeatDayMessage_.push_back(info);
}

// info isn't const because converting its time fills in unset parts.
void NotificationModule::Send(NotificationInfo& info) {
  Schedule(info.Title, info.Message, info.Time, false);
}

void NotificationModule::Register() {
  // The list is kept, so a later Register schedules it again with times worked out for that day.
  for (const auto& info : repeatDayMessage_) Schedule(info->Title, info->Message, info->Time, true);
}

void NotificationModule::Clean() {
  if (Client* host = Client::Ins()) host->Native->CleanNotification();
}

void NotificationModule::Schedule(const std::string& title, const std::string& message,
                                  NotificationTime& time, bool isRepeatDay) {
  if (Client* host = Client::Ins())
    host->Native->LocalNotification(title, message, time.ToTimeMillis(), isRepeatDay);
}

}  // namespace GameClient

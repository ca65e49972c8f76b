/*
 * Reads the device clock and turns seconds into moments and texts. A duration text comes from
 * breaking the seconds down as a UTC time, which keeps the device's zone out of it, and then
 * walking a format over the fields; the midnight computation is the part that uses the local zone.
 */
#include "foundation/common/TimeUtil.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>

namespace UI {
namespace {

std::string Two(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

// Applies a custom date-time format to a UTC broken-down time.
std::string ApplyFormat(const std::tm& t, std::string_view f) {
  std::string out;
  for (size_t i = 0; i < f.size();) {
    const char c = f[i];
    // Equal characters are taken as one run: a single letter prints the plain number, two or more
    // pad it to two digits. Under "ss's'", 7 seconds give "07" and then the quoted "s".
    size_t run = 1;
    while (i + run < f.size() && f[i + run] == c) ++run;
    auto field = [&](int value) { out += run >= 2 ? Two(value) : std::to_string(value); };
    switch (c) {
      case 'H':
        field(t.tm_hour);
        break;
      case 'h':
        field(t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12);
        break;
      case 'm':
        field(t.tm_min);
        break;
      case 's':
        field(t.tm_sec);
        break;
      case 'd':
        field(t.tm_mday);
        break;
      case '\'':
      case '"': {
        // A quote without a closing partner takes the rest of the format as literal text.
        const size_t end = f.find(c, i + 1);
        const size_t stop = end == std::string_view::npos ? f.size() : end;
        out.append(f.substr(i + 1, stop - i - 1));
        i = stop == f.size() ? stop : stop + 1;
        continue;
      }
      case '\\':
        if (i + 1 < f.size()) out += f[i + 1];
        // For a backslash at the very end nothing is added, and the step of 2 passes the end and
        // stops the loop.
        i += 2;
        continue;
      default:
        out += c;
        i += 1;
        continue;
    }
    i += run;
  }
  return out;
}

}  // namespace

std::int64_t TimeUtil::Timestamp() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t TimeUtil::TodayStamp() {
  return TodayStamp(Timestamp());
}

std::int64_t TimeUtil::TodayStamp(std::int64_t now) {
  const std::time_t t = static_cast<std::time_t>(now);
  std::tm local{};
  localtime_r(&t, &local);
  local.tm_hour = 0;
  local.tm_min = 0;
  local.tm_sec = 0;
  local.tm_isdst = -1;  // let the zone rules decide for midnight itself
  return static_cast<std::int64_t>(std::mktime(&local));
}

std::int64_t TimeUtil::SavedMoment(std::int64_t saved, std::int64_t now, std::int64_t maxAhead) {
  if (saved < 0) return 0;
  if (now < 0) return saved;  // no clock to judge by
  // now + maxAhead without overflow: both are at least 0 here.
  const std::int64_t latest =
      maxAhead > INT64_MAX - now ? INT64_MAX : now + std::max<std::int64_t>(maxAhead, 0);
  // With `now` 1000 and `maxAhead` 3600, a saved 5000 reads as 4600, while a saved 3000 stays as
  // it is.
  return std::min(saved, latest);
}

std::string TimeUtil::FormatTime(std::int64_t timestamp, std::optional<std::string_view> format) {
  if (timestamp <= 0) return "0s";
  const std::time_t t = static_cast<std::time_t>(timestamp);
  std::tm utc{};
  gmtime_r(&t, &utc);
  if (!format) format = timestamp < OneM ? "ss's'" : timestamp < OneH ? "mm:ss" : "HH:mm:ss";
  return ApplyFormat(utc, *format);
}

}  // namespace UI

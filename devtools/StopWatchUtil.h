// Named stopwatches for timing code by hand: Start files a running watch under a name, Stop
// logs "<name> : <milliseconds>" and drops it. A name runs once at a time.
#pragma once

#include <chrono>
#include <map>
#include <string>

namespace TeskUtility {

class StopWatchUtil {
 public:
  // Raises std::invalid_argument when `name` is already running.
  static void Start(const std::string& name);
  // The elapsed milliseconds logged; raises std::invalid_argument when `name` isn't running.
  static long long Stop(const std::string& name);
  static bool IsRunning(const std::string& name) { return watches_.count(name) > 0; }

 private:
  static inline std::map<std::string, std::chrono::steady_clock::time_point> watches_;
};

}  // namespace TeskUtility

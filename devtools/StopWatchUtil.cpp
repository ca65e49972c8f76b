/*
 * Times the code between a Start and a Stop that share a name, with the start points kept in one
 * static map.
 */
#include "devtools/StopWatchUtil.h"

#include <stdexcept>

#include "engine/base/Log.h"

namespace TeskUtility {

void StopWatchUtil::Start(const std::string& name) {
  // emplace leaves an existing entry alone, so a refused second Start doesn't reset the watch
  // already running.
  if (!watches_.emplace(name, std::chrono::steady_clock::now()).second)
    throw std::invalid_argument("the stopwatch \"" + name + "\" is already running");
}

long long StopWatchUtil::Stop(const std::string& name) {
  auto it = watches_.find(name);
  if (it == watches_.end()) throw std::invalid_argument("no stopwatch \"" + name + "\" is running");
  // The cast truncates: 1.9 ms is logged and returned as 1.
  const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - it->second)
                           .count();
  watches_.erase(it);
  engine::LogInfo(name + " : " + std::to_string(ms));
  return ms;
}

}  // namespace TeskUtility

// The engine's log: levelled lines, each carrying the caller's bracketed module tag in its
// text ("[ResManager] ..."). Lines go to stderr unless a LogCapture is alive, which records
// them instead so tests can assert on them (and expected errors stay quiet).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogEntry {
  LogLevel level;
  std::string text;
};

void Log(LogLevel level, std::string_view text);
inline void LogDebug(std::string_view text) {
  Log(LogLevel::Debug, text);
}
inline void LogInfo(std::string_view text) {
  Log(LogLevel::Info, text);
}
inline void LogWarning(std::string_view text) {
  Log(LogLevel::Warning, text);
}
inline void LogError(std::string_view text) {
  Log(LogLevel::Error, text);
}

// Lines below this level are dropped (default: Info; TRISTACK_LOG=debug lowers it).
void SetLogThreshold(LogLevel level);

// While alive, records every line (of any level) instead of printing it. Captures nest; the
// innermost one records. Main thread only, like the rest of the engine.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  // True when some recorded line contains `fragment`, optionally at exactly `level`.
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  size_t Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  friend void Log(LogLevel, std::string_view);
  std::vector<LogEntry> entries_;
  LogCapture* outer_;
};

}  // namespace engine

// The log: threshold from the environment, stderr printing and the chain of captures.
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

LogCapture* g_capture = nullptr;
std::mutex g_print_mutex;  // off-thread code (network I/O) may log too

LogLevel InitialThreshold() {
  const char* env = std::getenv("TRISTACK_LOG");
  return env && std::strcmp(env, "debug") == 0 ? LogLevel::Debug : LogLevel::Info;
}
LogLevel g_threshold = InitialThreshold();

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void SetLogThreshold(LogLevel level) {
  g_threshold = level;
}

void Log(LogLevel level, std::string_view text) {
  if (g_capture) {
    g_capture->entries_.push_back({level, std::string(text)});
    return;
  }
  if (level < g_threshold) return;
  std::lock_guard lock(g_print_mutex);
  std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

LogCapture::LogCapture() : outer_(g_capture) {
  g_capture = this;
}

// Captures may end in any order: unlink this one wherever it stands in the chain.
LogCapture::~LogCapture() {
  for (LogCapture** link = &g_capture; *link; link = &(*link)->outer_) {
    if (*link == this) {
      *link = outer_;
      return;
    }
  }
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& e : entries_)
    if (e.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (const auto& e : entries_)
    if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
  return false;
}

size_t LogCapture::Count(LogLevel level) const {
  size_t n = 0;
  for (const auto& e : entries_) n += e.level == level;
  return n;
}

}  // namespace engine

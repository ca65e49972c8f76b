// Default folders of the engine.
#include "engine/io/Folders.h"

#include <cstdlib>

#include "engine/io/AsciiText.h"

#ifndef TRISTACK_BUILTIN_RESOURCES_DIR
// Used when the build defines no folder; being relative, it then depends on the working directory.
#define TRISTACK_BUILTIN_RESOURCES_DIR "resources"
#endif

namespace engine {

// An unset, empty or relative XDG_DATA_HOME falls through to HOME, which only has to be non-empty.
// The last resort is relative to the working directory.
std::filesystem::path Folders::DefaultDataFolder() {
  // XDG says relative values are to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    return std::filesystem::path(xdg) / "tristack";
  }
  if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "tristack";
  }
  return std::filesystem::path("tristack-data");
}

std::filesystem::path Folders::DefaultResourcesFolder() {
  return std::filesystem::path(TRISTACK_BUILTIN_RESOURCES_DIR);
}

Folders Folders::Defaults() {
  Folders f;
  f.data = DefaultDataFolder();
  f.resources = DefaultResourcesFolder();
  f.streamingAssets = f.resources / "StreamingAssets";
  return f;
}

// The path need not exist. If its absolute form can't be worked out, the path is encoded as it was
// given.
std::string FileUrl(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path abs = std::filesystem::absolute(path, ec);
  // Percent-encoded: curl refuses spaces, and '#', '?' or '%' in a name would change its sense.
  std::string url = "file://";
  // Bytes are taken as unsigned, so those of non-ASCII names are above the plain ranges and get
  // escaped one by one. '/' stays plain to keep the folders apart: "/a#b" ends as "/a%23b".
  for (unsigned char c : (ec ? path : abs).string()) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '/' || c == '-' || c == '.' || c == '_' || c == '~' || c == '!' || c == '$' ||
                 c == '&' || c == '\'' || c == '(' || c == ')' || c == '*' || c == '+' ||
                 c == ',' || c == ';' || c == '=' || c == ':' || c == '@';
    if (plain)
      url += static_cast<char>(c);
    else
      AppendPercentEscaped(url, c);
  }
  return url;
}

}  // namespace engine

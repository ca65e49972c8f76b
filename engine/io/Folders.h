// The folders the engine reads and writes: the data folder (settings, downloads, caches), the
// streaming-assets folder (raw files read through web requests) and the built-in resources
// folder (resources by logical path). A plain value: the engine owns one, the command line and
// tests set its fields. Nothing here touches the disk except DefaultDataFolder's lookups.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct Folders {
  std::filesystem::path data;             // writable, per user
  std::filesystem::path streamingAssets;  // may also be a URL text ("jar:file://...")
  std::filesystem::path resources;        // the built-in resources

  // $XDG_DATA_HOME/tristack, else $HOME/.local/share/tristack, else ./tristack-data.
  static std::filesystem::path DefaultDataFolder();
  // The repo's resources/ folder as built in at compile time.
  static std::filesystem::path DefaultResourcesFolder();
  // data = DefaultDataFolder(), resources = DefaultResourcesFolder(),
  // streamingAssets = resources / "StreamingAssets".
  static Folders Defaults();
};

// "file://" followed by the absolute form of `path`, percent-encoded where a URL needs it
// ("/tmp/a b" → "file:///tmp/a%20b").
std::string FileUrl(const std::filesystem::path& path);

}  // namespace engine

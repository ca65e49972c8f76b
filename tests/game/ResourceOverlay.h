// A built-in resources folder for tests that need one file broken: a temp folder whose entries
// link to the repository's resources, except the files given, which are written as given.
// Header-only, so the app tests use it too.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace gametest {

class ResourceOverlay {
 public:
  // `replaced`: path relative to the resources folder → its bytes.
  explicit ResourceOverlay(const std::map<std::string, std::string>& replaced) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "tristack-overlay-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    Mirror(TRISTACK_RESOURCES_DIR, root_, replaced, "");
  }
  ~ResourceOverlay() {
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }
  ResourceOverlay(const ResourceOverlay&) = delete;
  ResourceOverlay& operator=(const ResourceOverlay&) = delete;

  const std::filesystem::path& Path() const { return root_; }

 private:
  // Links every entry of `from` into `to`; folders holding a replaced file are made real
  // folders and mirrored one level down.
  static void Mirror(const std::filesystem::path& from, const std::filesystem::path& to,
                     const std::map<std::string, std::string>& replaced, const std::string& rel) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
      const std::string name = entry.path().filename().string();
      const std::string path = rel.empty() ? name : rel + "/" + name;
      if (auto it = replaced.find(path); it != replaced.end()) {
        std::ofstream(to / name, std::ios::binary) << it->second;
        continue;
      }
      bool holdsReplaced = false;
      for (const auto& [r, bytes] : replaced) holdsReplaced |= r.rfind(path + "/", 0) == 0;
      if (entry.is_directory() && holdsReplaced)
        Mirror(entry.path(), to / name, replaced, path);
      else
        fs::create_symlink(fs::absolute(entry.path()), to / name);
    }
  }

  std::filesystem::path root_;
};

}  // namespace gametest

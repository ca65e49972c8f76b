// A fresh folder under the system's temp folder, removed with everything in it at the end of
// the test.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace engine::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tristack-io-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& rel) const { return path_ / rel; }

 private:
  std::filesystem::path path_;
};

// Writes `bytes` to `file`, creating its folders.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine::testing

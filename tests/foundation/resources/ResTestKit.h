// Shared by the foundation tests that load resources: a temp folder with a data folder, a
// built-in resources folder and a streaming-assets folder, a World whose folders point there,
// small zip bundles, and file writing. Header-only so other test folders can include it.
#pragma once

#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/World.h"
#include "tests/support/ReadFile.h"

namespace restest {

namespace fs = std::filesystem;

inline void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadAll(const fs::path& file) {
  return ::tests::ReadFileOrEmpty(file);
}

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// Writes a zip archive of `entries` to `file`.
inline void MakeZip(const fs::path& file, const ZipEntries& entries) {
  fs::create_directories(file.parent_path());
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error("zip_open failed");
  for (const auto& [name, bytes] : entries) {
    zip_source_t* src = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (zip_file_add(archive, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0)
      throw std::runtime_error("zip_file_add failed");
  }
  if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "tristack-res-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// A World over a temp data folder and a temp built-in resources folder.
struct Sandbox {
  TempFolder temp;
  fs::path data = temp.Path() / "data";
  fs::path resources = temp.Path() / "resources";
  fs::path streaming = temp.Path() / "resources" / "StreamingAssets";
  fs::path download = temp.Path() / "data" / "Update";
  engine::testing::World world;

  Sandbox() : world(Options(temp.Path())) { fs::create_directories(resources); }

  static engine::testing::Options Options(const fs::path& root) {
    engine::testing::Options o;
    o.resourcesDir = (root / "resources").string();
    o.dataDir = (root / "data").string();
    o.streamingAssetsDir = (root / "resources" / "StreamingAssets").string();
    return o;
  }

  void Builtin(const std::string& relative, std::string_view bytes) {
    WriteFile(resources / relative, bytes);
  }
  void Downloaded(const std::string& name, std::string_view bytes) {
    WriteFile(download / name, bytes);
  }
  void DownloadedBundle(const std::string& name, const ZipEntries& entries) {
    MakeZip(download / name, entries);
  }
};

}  // namespace restest

// Zip archives for the bundle tests.
#include "tests/engine/io/ZipMaker.h"

#include <zip.h>

#include <stdexcept>

#include "engine/io/ReadFile.h"

namespace engine::testing {

// Adds the entries in order to a new archive, truncating a file already at that path, then reads
// the finished file back, which has to wait for zip_close. Failure to open, to add a file or to
// close throws.
std::string MakeZip(const std::filesystem::path& file, const ZipEntries& entries, bool stored) {
  std::filesystem::create_directories(file.parent_path());
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error("zip_open failed");
  for (const auto& [name, bytes] : entries) {
    // A trailing slash marks a folder and its bytes are ignored; "a/b/" is added as "a/b", as
    // libzip appends the slash itself.
    if (!name.empty() && name.back() == '/') {
      zip_dir_add(archive, name.substr(0, name.size() - 1).c_str(), ZIP_FL_ENC_UTF_8);
      continue;
    }
    // libzip reads the buffer at zip_close, so point it at the caller's lasting string.
    zip_source_t* src = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    // With ZIP_FL_OVERWRITE a repeated name replaces the earlier entry.
    zip_int64_t index =
        zip_file_add(archive, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) throw std::runtime_error("zip_file_add failed");
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                             stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
  }
  if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");
  return ReadFile(file).value();
}

}  // namespace engine::testing

// Test file helpers.
#include "tests/engine/io/TempFolder.h"

#include <fstream>

namespace engine::testing {

// Creates the missing parent folders, then replaces the file's whole content with the given bytes,
// written without newline translation.
void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace engine::testing

// Builds zip archives for the bundle tests with libzip's writer.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// Writes a zip of `entries` (deflated unless `stored`) to `file` and returns its bytes.
std::string MakeZip(const std::filesystem::path& file, const ZipEntries& entries,
                    bool stored = false);

}  // namespace engine::testing

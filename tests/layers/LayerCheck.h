// Checks a source tree against its layer table (cmake/layers.txt): every #include line and
// every CMake link list of a library folder must stay within what its row allows.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

// One line per breach, naming the file, the line or link, and what the folder may use.
std::vector<std::string> FindBreaches(const std::filesystem::path& root);

}  // namespace layers

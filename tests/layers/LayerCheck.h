// Checks a source tree against its layer table (cmake/layers.txt): every include of every
// source file of a library folder, and every link CMake resolved for its targets, must stay
// within what the folder's row names; and every row names only what its folder uses, so a new
// edge between folders is a visible change of the table.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

// One line per breach, naming the file and line or the target and link, and what the folder
// may use. `links` is the file cmake/LinkGraph.cmake wrote when the tree was configured.
std::vector<std::string> FindBreaches(const std::filesystem::path& root,
                                      const std::filesystem::path& links);

}  // namespace layers

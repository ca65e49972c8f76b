// Checks every page template under a resources folder: each must prepare and instantiate
// without an error line (every reference, binding and asset path resolving). For the lint
// test of the layer that links all component types.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class World;

struct TemplateProblem {
  std::string path;     // logical path ("UI/WinDialog")
  std::string message;  // the error line(s)
};

// Prepares and instantiates (then destroys) each "*.tmpl.json" below `root` through the
// World's template library. Returns what failed; empty when all is well.
std::vector<TemplateProblem> LintTemplates(World& world, const std::filesystem::path& root);

}  // namespace engine

// Packs a folder laid out like resources/ into hot-update patches: one zip bundle per file,
// named as the download folder names it ("UI/MainBoard.tmpl.json" → bundle "UI_!_MainBoard"
// holding "MainBoard.tmpl.json"; a scene "Scenes/Menu.scene.json" → bundle "Menu"), and
// "check.json", the update-check reply offering them: {"P": {"Type": 2, "PatchVersion",
// "Info", "URL", "Patches": {name: {"Version", "Size", "MD5"}}}}. Sizes are in bytes. Bundles
// are byte-for-byte reproducible (fixed entry times), so their digests are stable.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace patchpack {

struct Options {
  std::filesystem::path input;
  std::filesystem::path output;
  int patchVersion = 1;
  std::string info = "";
  std::string urlFormat = "";  // {0} = patch name, {1} = its version
};

// The names of the bundles written; throws std::runtime_error with a message on failure.
std::vector<std::string> Pack(const Options& options);

}  // namespace patchpack

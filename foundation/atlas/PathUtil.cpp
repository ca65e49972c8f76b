// Project path to resource path.
#include "foundation/atlas/PathUtil.h"

std::optional<std::string> PathUtil::GetResourcePath(std::string_view pathView, bool withExt) {
  std::string path(pathView);
  for (char& c : path)
    if (c == '\\') c = '/';
  size_t dirEnd = path.rfind('/');
  // Walks from the innermost folder outwards, so "Resources/A/Resources/b.png" gives "b.png". A
  // slash at position 0 has no folder name before it and ends the walk.
  for (int level = 0; level < 100 && dirEnd != std::string::npos && dirEnd > 0; ++level) {
    const std::string_view dir(path.data(), dirEnd);
    const size_t nameStart = dir.rfind('/');
    const std::string_view name =
        nameStart == std::string_view::npos ? dir : dir.substr(nameStart + 1);
    // Only the end of the name counts, case included: "MyResources" matches too.
    if (name.size() >= 9 && name.substr(name.size() - 9) == "Resources") {
      std::string result = path.substr(dirEnd + 1);
      if (!withExt) {
        const size_t slash = result.rfind('/');
        const size_t dot = result.rfind('.');
        // The dot must lie in the file name: "v1.2/icon" stays whole, while "v1.2/icon.png"
        // becomes "v1.2/icon".
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
          result.erase(dot);
      }
      return result;
    }
    dirEnd = nameStart;
  }
  return std::nullopt;
}

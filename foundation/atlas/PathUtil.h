// Turns a project file path into a resource path: the part below the nearest enclosing folder
// whose name ends with "Resources", with or without the file's extension.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class PathUtil {
 public:
  // "Assets/Game/Resources/UI/MainBoard.asset" → "UI/MainBoard" ("UI/MainBoard.asset" with
  // withExt). Backslashes count as "/". None when no such folder encloses the path (at most 100
  // levels are walked). A file name without an extension is given unchanged.
  static std::optional<std::string> GetResourcePath(std::string_view path, bool withExt);
};

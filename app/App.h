// The executable's run: makes the SDL backend (window, or headless when asked or when there
// is no display), then runs the frame loop until quit or the frame count.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/AppOptions.h"
#include "engine/io/ResourceKind.h"

namespace app {

// Returns the process exit code: 0 done, 1 the backend could not start, 2 bad input.
int RunApp(const AppOptions& options);

// The built-in resources folder: $TRISTACK_RESOURCES, else the one the build names.
std::string ResourcesDir();

// Logical path + extension → an existing file below one of the folders (searched in order),
// or none. Paths that climb out of the folders (".." parts, absolute paths) are refused.
std::optional<std::string> FindResource(std::string_view logicalPath,
                                        std::initializer_list<std::string_view> extensions,
                                        std::initializer_list<std::string_view> folders);

// As FindResource, but the asset of a downloaded bundle (the hot update) comes first.
std::optional<std::string> FindGameFile(std::string_view logicalPath, engine::ResourceKind kind,
                                        std::initializer_list<std::string_view> extensions,
                                        std::initializer_list<std::string_view> folders);

}  // namespace app

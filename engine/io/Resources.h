// Resources by logical path and kind from the built-in resources folder ("UI/WinDialog" as a
// Template is resources/UI/WinDialog.tmpl.json). The exact path is tried first, then a
// case-insensitive match (with a warning, once per path) against a cached listing of the
// folder. A resource that isn't there is none, without a log line: lookups fall through
// several places. Only unsafe paths (absolute, "..") and unreadable files are logged.
// Downloaded bundles and language folders are the foundation's business, not this class's.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/io/Asset.h"
#include "engine/io/AsyncLoad.h"
#include "engine/io/ResourceKind.h"

namespace engine {

using ResourceLoad = AsyncLoad<AssetPtr>;

// A logical path is relative, '/'-separated and stays inside the root (no "..", '\\' or NUL).
bool IsSafeResourcePath(std::string_view path);

class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // The resource at `path` (no extension) of `kind`, or none.
  AssetPtr Load(std::string_view path, ResourceKind kind = ResourceKind::Any);
  // The file `path` of `kind` resolves to, or none (no read).
  std::optional<std::filesystem::path> Resolve(std::string_view path,
                                               ResourceKind kind = ResourceKind::Any);
  bool Exists(std::string_view path, ResourceKind kind = ResourceKind::Any) {
    return Resolve(path, kind).has_value();
  }

  // As Load, finishing in a later Tick(), where `onDone` (may be empty) gets the result.
  std::shared_ptr<ResourceLoad> LoadAsync(std::string_view path, ResourceKind kind,
                                          std::function<void(const AssetPtr&)> onDone = {});
  // Completes the asynchronous loads asked for before this call. Once a frame.
  void Tick() { pending_.Tick(); }
  size_t PendingLoads() const { return pending_.Pending(); }

  // Forgets the cached folder listing (after files were added or removed).
  void Refresh();

 private:
  std::optional<std::filesystem::path> Find(std::string_view path, ResourceKind kind);
  void BuildListing();

  std::filesystem::path root_;
  bool listed_ = false;
  std::map<std::string, std::string> lowerToActual_;  // lower-cased relative path → actual
  std::set<std::string> warned_;
  PendingWork pending_;
};

}  // namespace engine

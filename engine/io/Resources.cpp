// Lookup of built-in resources by logical path and kind.
#include "engine/io/Resources.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/io/AsciiText.h"
#include "engine/io/ReadFile.h"

namespace engine {
namespace {

// The error_code form turns a missing or unreachable path into false instead of an exception.
bool IsFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

bool IsSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos) {
    return false;
  }
  // Checks whole components, the last one included: "a/../b" and "a/.." are refused, while "a..b"
  // is an ordinary name.
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part = path.substr(start, slash - start);
    if (part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

// The set of warnings already given is kept, so a refresh does not log the same case mismatch
// again.
void Resources::Refresh() {
  listed_ = false;
  lowerToActual_.clear();
}

void Resources::BuildListing() {
  // Set before the walk, so a missing root is not scanned again on each failed lookup until
  // Refresh().
  listed_ = true;
  lowerToActual_.clear();
  std::error_code ec;
  auto it = std::filesystem::recursive_directory_iterator(root_, ec);
  if (ec) return;
  for (auto end = std::filesystem::recursive_directory_iterator(); it != end; it.increment(ec)) {
    if (ec) break;
    if (!it->is_regular_file(ec)) continue;
    // Relative and '/'-separated, the same shape as a logical path plus its extension, so the two
    // compare as map keys.
    std::string rel = it->path().lexically_relative(root_).generic_string();
    // The first one in listing order wins when two names differ only in case.
    lowerToActual_.emplace(AsciiLower(rel), rel);
  }
}

// Every extension is tried exactly before one is tried without case. With "a.txt" and
// "A.tmpl.json" on disk, "a" as Any gives "a.txt", although templates come first in the order.
std::optional<std::filesystem::path> Resources::Find(std::string_view path, ResourceKind kind) {
  auto candidates = LookupOrder(kind);
  for (const auto& [k, ext] : candidates) {
    std::filesystem::path file = root_ / (std::string(path) + std::string(ext));
    if (IsFile(file)) return file;
  }
  if (!listed_) BuildListing();
  for (const auto& [k, ext] : candidates) {
    std::string wanted = std::string(path) + std::string(ext);
    auto it = lowerToActual_.find(AsciiLower(wanted));
    if (it == lowerToActual_.end()) continue;
    std::filesystem::path file = root_ / it->second;
    if (!IsFile(file)) continue;  // removed since the listing was made
    // `wanted` includes the extension, so each path and extension pair warns once.
    if (warned_.insert(wanted).second) {
      LogWarning("[Resources] \"" + std::string(path) + "\" matched \"" + it->second +
                 "\" only when ignoring case");
    }
    return file;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, ResourceKind kind) {
  if (!IsSafeResourcePath(path)) {
    LogWarning("[Resources] refused unsafe resource path \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  return Find(path, kind);
}

AssetPtr Resources::Load(std::string_view path, ResourceKind kind) {
  auto file = Resolve(path, kind);
  if (!file) return nullptr;
  auto bytes = ReadFile(*file);
  if (!bytes) {
    LogError("[Resources] cannot read " + file->string());
    return nullptr;
  }
  // The kind comes from the file found, not from the request, so a load with Any yields an asset
  // of its real kind.
  return std::make_shared<Asset>(std::string(path), KindOfFile(file->filename().string()),
                                 file->string(), std::move(*bytes));
}

std::shared_ptr<ResourceLoad> Resources::LoadAsync(std::string_view path, ResourceKind kind,
                                                   std::function<void(const AssetPtr&)> onDone) {
  auto load = std::make_shared<ResourceLoad>();
  // The path is copied because the caller's view may be gone when the job runs. The job also holds
  // `this`, so the object has to stay in place while loads are pending. The load is completed
  // before `onDone` sees its result.
  pending_.Post([this, load, path = std::string(path), kind, onDone = std::move(onDone)] {
    load->Complete(Load(path, kind));
    if (onDone) onDone(load->Result());
  });
  return load;
}

}  // namespace engine

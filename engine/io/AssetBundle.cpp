// Reading assets out of an opened zip archive.
#include "engine/io/AssetBundle.h"

#include <zip.h>

#include <utility>

#include "engine/base/Log.h"
#include "engine/io/AsciiText.h"

namespace engine {
namespace {

// Looks up files in one open zip archive by name and kind, and reads them into shared assets.
// Every load goes through LoadAsset: Find picks the entry, then Read unpacks it, checks it and
// caches it by path. A non-null archive_ means the bundle is loaded; Unload clears it, after which
// loads give none while the entry names can still be listed and searched. The assets share one
// destroyed flag with the bundle, so a single write in Unload reaches all of them. Asynchronous
// loads and Unload call shared_from_this, so the bundle must be held by a shared_ptr.
bool Equal(std::string_view a, std::string_view b, bool ignoreCase) {
  if (a.size() != b.size()) return false;
  if (!ignoreCase) return a == b;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

bool EndsWith(std::string_view text, std::string_view suffix, bool ignoreCase) {
  // Strictly longer, so a file named just ".scene.json" is no scene and the stem left after
  // cutting the suffix is not empty.
  return text.size() > suffix.size() &&
         Equal(text.substr(text.size() - suffix.size()), suffix, ignoreCase);
}

std::string_view BaseName(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

constexpr std::string_view kSceneExt = ".scene.json";

}  // namespace

// Takes over the open archive, which the destructor or Unload closes. `memory` holds the bytes the
// archive reads from and must stay as long as it is open.
AssetBundle::AssetBundle(std::string source, zip* archive, std::shared_ptr<std::string> memory,
                         std::vector<Entry> entries, std::weak_ptr<PendingWork> pending,
                         std::function<void(AssetBundle*)> onUnload)
    : source_(std::move(source)),
      archive_(archive),
      memory_(std::move(memory)),
      entries_(std::move(entries)),
      destroyed_(std::make_shared<bool>(false)),
      pending_(std::move(pending)),
      onUnload_(std::move(onUnload)) {}

AssetBundle::~AssetBundle() {
  // Null after Unload, which prevents a second close. memory_ is destroyed after this body, so the
  // bytes outlast the archive.
  if (archive_) zip_discard(archive_);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const Entry& e : entries_) names.push_back(e.path);
  return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> names;
  for (const Entry& e : entries_) {
    if (EndsWith(e.path, kSceneExt, true)) names.push_back(e.path);
  }
  return names;
}

bool AssetBundle::HasScene(std::string_view sceneName) const {
  return Find(sceneName, ResourceKind::Scene) != nullptr;
}

bool AssetBundle::Contains(std::string_view name, ResourceKind kind) const {
  return Find(name, kind) != nullptr;
}

const AssetBundle::Entry* AssetBundle::Find(std::string_view name, ResourceKind kind) const {
  // An entry such as "UI/.png" has the stem "UI/" with an empty file name, which an empty `name`
  // would match.
  if (name.empty()) return nullptr;
  // Exact spelling first; a match ignoring case only when nothing matches exactly.
  for (bool ignoreCase : {false, true}) {
    // The full entry path ("UI/Shop.png"), as GetAllAssetNames lists it.
    for (const Entry& e : entries_) {
      // The kind applies to a full path too: asking for "UI/Shop.png" as a Scene does not match
      // here.
      if (Equal(e.path, name, ignoreCase) &&
          (kind == ResourceKind::Any || KindOfFile(e.path) == kind)) {
        return &e;
      }
    }
    // The path or file name without the kind's extension, extensions in lookup order.
    for (const auto& [extKind, ext] : LookupOrder(kind)) {
      // Extension order comes before archive order; among entries with the same extension the
      // first in the archive wins.
      for (const Entry& e : entries_) {
        // "a.tmpl.json" ends in ".json" too, but is no text.
        if (!EndsWith(e.path, ext, ignoreCase) || KindOfFile(e.path) != extKind) continue;
        // For "UI/Shop.png" and ".png" the stem is "UI/Shop", so both "UI/Shop" and "Shop" find
        // it.
        std::string_view stem = std::string_view(e.path).substr(0, e.path.size() - ext.size());
        if (Equal(stem, name, ignoreCase) || Equal(BaseName(stem), name, ignoreCase)) {
          if (ignoreCase) {
            LogWarning("[AssetBundle] \"" + std::string(name) + "\" matched \"" + e.path +
                       "\" in " + source_ + " only when ignoring case");
          }
          return &e;
        }
      }
    }
  }
  return nullptr;
}

AssetPtr AssetBundle::Read(const Entry& entry) {
  // Repeated loads return the same Asset object. Failures are not cached, so a bad entry is tried
  // and logged again each time.
  if (auto it = loaded_.find(entry.path); it != loaded_.end()) return it->second;
  // Checked before the buffer is allocated, since the size comes from the archive itself.
  if (entry.size > kMaxEntryBytes) {
    LogError("[AssetBundle] " + entry.path + " in " + source_ + " is too large (" +
             std::to_string(entry.size) + " bytes)");
    return nullptr;
  }
  zip_file_t* file = zip_fopen_index(archive_, entry.index, 0);
  if (!file) {
    LogError("[AssetBundle] cannot open " + entry.path + " in " + source_ + ": " +
             zip_strerror(archive_));
    return nullptr;
  }
  std::string bytes(static_cast<size_t>(entry.size), '\0');
  zip_int64_t total = 0;
  while (static_cast<zip_uint64_t>(total) < entry.size) {
    // zip_fread may deliver less than asked for, so it continues from `total` until the stated
    // size is reached; 0 or an error ends the loop early.
    zip_int64_t n = zip_fread(file, bytes.data() + total, entry.size - total);
    if (n <= 0) break;
    total += n;
  }
  // One more read must find the end: a stored size that lies is damage, and libzip checks
  // the CRC only once the end is reached.
  char extra = 0;
  // A short read sets tail to 1 without reading on, which fails the check below.
  zip_int64_t tail =
      static_cast<zip_uint64_t>(total) == entry.size ? zip_fread(file, &extra, 1) : 1;
  bool ok = static_cast<zip_uint64_t>(total) == entry.size && tail == 0;
  // Fetched before zip_fclose, which frees the file handle that holds the error.
  std::string why = ok ? "" : zip_file_strerror(file);
  zip_fclose(file);
  if (!ok) {
    LogError("[AssetBundle] damaged entry " + entry.path + " in " + source_ + ": " + why);
    return nullptr;
  }
  auto asset = std::make_shared<Asset>(entry.path, KindOfFile(entry.path),
                                       source_ + "!" + entry.path, std::move(bytes), destroyed_);
  loaded_.emplace(entry.path, asset);
  return asset;
}

AssetPtr AssetBundle::LoadAsset(std::string_view name, ResourceKind kind) {
  if (!archive_) return nullptr;
  const Entry* entry = Find(name, kind);
  return entry ? Read(*entry) : nullptr;
}

std::shared_ptr<AsyncLoad<AssetPtr>> AssetBundle::LoadAssetAsync(
    std::string_view name, ResourceKind kind, std::function<void(const AssetPtr&)> onDone) {
  auto load = std::make_shared<AsyncLoad<AssetPtr>>();
  // The job holds the bundle itself, so dropping the caller's pointer does not cancel the load.
  // The name is copied, as the caller's view may be gone by the time the job runs. If the bundle
  // is unloaded first, the load completes with none.
  auto job = [self = shared_from_this(), load, name = std::string(name), kind,
              onDone = std::move(onDone)] {
    load->Complete(self->LoadAsset(name, kind));
    if (onDone) onDone(load->Result());
  };
  if (auto pending = pending_.lock()) {
    pending->Post(std::move(job));
  } else {
    // In this case `onDone` runs before the function returns.
    job();  // nobody ticks any more: finish now rather than never
  }
  return load;
}

AssetPtr AssetBundle::LoadScene(std::string_view sceneName) {
  return LoadAsset(sceneName, ResourceKind::Scene);
}

void AssetBundle::Unload(bool keepLoadedAssets) {
  // A second Unload does nothing, so the first call's choice about the assets stands.
  if (!archive_) return;
  auto self = shared_from_this();  // the owner's list may hold the last reference
  // The archive must be closed before memory_ is released, as it reads from those bytes.
  zip_discard(archive_);
  archive_ = nullptr;
  memory_.reset();
  // Drops just the cache's references; assets held elsewhere live on with their own bytes.
  loaded_.clear();
  if (!keepLoadedAssets) *destroyed_ = true;
  // The callback is emptied before it is called, so it runs once at most. It comes last, when
  // IsLoaded() already answers false.
  if (onUnload_) std::exchange(onUnload_, {})(this);
}

}  // namespace engine

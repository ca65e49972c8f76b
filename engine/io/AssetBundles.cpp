// Opening zip archives as asset bundles and keeping the list of loaded ones.
#include "engine/io/AssetBundles.h"

#include <zip.h>

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/ReadFile.h"

namespace engine {

// Opens zip archives held in memory as bundles and keeps the loaded ones in a list, oldest first.
// File and memory loads, immediate or queued, all end in Open, which checks the archive, lists its
// files and adds the bundle. Queued opens wait in pending_ until Tick; the bundles hold a weak
// reference to the same queue for their own asset loads. When a bundle is unloaded it calls back
// into Forget, guarded by alive_ in case this object is already gone.
AssetBundles::AssetBundles()
    : pending_(std::make_shared<PendingWork>()), alive_(std::make_shared<bool>(true)) {}

AssetBundles::~AssetBundles() = default;

// `memory` must not be null. It is a shared string because libzip keeps a pointer to its bytes,
// which therefore must not move or change while the archive is open.
AssetBundlePtr AssetBundles::Open(std::string source, std::shared_ptr<std::string> memory) {
  if (memory->empty()) {
    // libzip would take no bytes for an archive without entries; a bundle is never that.
    LogError("[AssetBundle] cannot open " + source + ": no bytes");
    return nullptr;
  }
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer; the bundle keeps it alive instead.
  zip_source_t* src = zip_source_buffer_create(memory->data(), memory->size(), 0, &error);
  zip_t* archive = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
  if (!archive) {
    LogError("[AssetBundle] cannot open " + source + ": " + zip_error_strerror(&error));
    // A successful open hands the source to the archive; after a failed one it is still ours to
    // free.
    if (src) zip_source_free(src);
    zip_error_fini(&error);
    return nullptr;
  }
  zip_error_fini(&error);

  std::vector<AssetBundle::Entry> entries;
  zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    // Both fields are needed later, to find an entry and to size its buffer. One unreadable entry
    // refuses the whole bundle.
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
      LogError("[AssetBundle] cannot read the directory of " + source + ": " +
               zip_strerror(archive));
      zip_discard(archive);
      return nullptr;
    }
    std::string name = st.name;
    if (name.empty() || name.back() == '/') continue;  // folders
    // Stores the archive's own index, which differs from the place in this list once a folder is
    // skipped: with "UI/" at 0 and "UI/Shop.png" at 1, the first entry stored has index 1.
    entries.push_back({std::move(name), static_cast<unsigned long long>(i), st.size});
  }

  // The weak copy expires with this object, so a bundle unloaded later does not touch the dangling
  // `this`.
  std::weak_ptr<bool> alive = alive_;
  auto bundle =
      AssetBundlePtr(new AssetBundle(std::move(source), archive, std::move(memory),
                                     std::move(entries), pending_, [this, alive](AssetBundle* b) {
                                       if (!alive.expired()) Forget(b);
                                     }));
  loaded_.push_back(bundle);
  return bundle;
}

void AssetBundles::Forget(AssetBundle* bundle) {
  // Compares by identity, so two bundles opened from the same file are removed separately.
  std::erase_if(loaded_, [bundle](const AssetBundlePtr& b) { return b.get() == bundle; });
}

AssetBundlePtr AssetBundles::LoadFromFile(const std::filesystem::path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) {
    LogError("[AssetBundle] cannot read " + file.string());
    return nullptr;
  }
  return Open(file.string(), std::make_shared<std::string>(std::move(*bytes)));
}

AssetBundlePtr AssetBundles::LoadFromMemory(std::string bytes) {
  return Open("memory", std::make_shared<std::string>(std::move(bytes)));
}

std::shared_ptr<BundleLoad> AssetBundles::LoadFromFileAsync(
    const std::filesystem::path& file, std::function<void(const AssetBundlePtr&)> onDone) {
  auto load = std::make_shared<BundleLoad>();
  auto bytes = ReadFile(file);
  std::string source = file.string();
  // The job is mutable so that it can move the bytes out instead of copying them. A failed read is
  // also reported from here, so the caller gets its handle first in either case.
  pending_->Post([this, load, source = std::move(source), bytes = std::move(bytes),
                  onDone = std::move(onDone)]() mutable {
    if (bytes) {
      load->Complete(Open(source, std::make_shared<std::string>(std::move(*bytes))));
    } else {
      LogError("[AssetBundle] cannot read " + source);
      load->Complete(nullptr);
    }
    if (onDone) onDone(load->Result());
  });
  return load;
}

std::shared_ptr<BundleLoad> AssetBundles::LoadFromMemoryAsync(
    std::string bytes, std::function<void(const AssetBundlePtr&)> onDone) {
  auto load = std::make_shared<BundleLoad>();
  pending_->Post([this, load, bytes = std::move(bytes), onDone = std::move(onDone)]() mutable {
    load->Complete(Open("memory", std::make_shared<std::string>(std::move(bytes))));
    if (onDone) onDone(load->Result());
  });
  return load;
}

void AssetBundles::Tick() {
  // Runs bundle opens and the bundles' asset loads in one order of asking. An asset load started
  // from an open's `onDone` waits for the next Tick.
  pending_->Tick();
}

size_t AssetBundles::PendingLoads() const {
  // Counts queued asset loads of the bundles as well as opens.
  return pending_->Pending();
}

AssetBundlePtr AssetBundles::FindSceneBundle(std::string_view sceneName) const {
  for (const AssetBundlePtr& b : loaded_) {
    // The list is oldest first, so when two bundles hold the same scene the one opened earlier
    // wins. HasScene alone would still answer true after an Unload, as the entry names stay.
    if (b->IsLoaded() && b->HasScene(sceneName)) return b;
  }
  return nullptr;
}

void AssetBundles::UnloadAll(bool keepLoadedAssets) {
  auto bundles = loaded_;  // Unload edits the list
  for (const AssetBundlePtr& b : bundles) b->Unload(keepLoadedAssets);
  loaded_.clear();
}

}  // namespace engine

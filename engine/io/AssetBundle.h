// One asset bundle: a zip archive of resource files ("MainBoard.tmpl.json", "UI/Shop.png",
// "Level2.scene.json"), opened from a file or from memory through AssetBundles. Assets are
// found by name and kind with the same kind → extension rule as the resources folder; a name
// matches an entry's path or its file name without the kind's extension, exactly first, then
// ignoring case. Loaded assets are cached per bundle and outlive Unload(true).
// Malformed archives and entries are logged and give none; nothing here throws.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Asset.h"
#include "engine/io/AsyncLoad.h"
#include "engine/io/ResourceKind.h"

struct zip;

namespace engine {

class PendingWork;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  // Entries larger than this are refused (a guard against archive bombs).
  static constexpr size_t kMaxEntryBytes = size_t{256} << 20;

  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // Where it was opened from: the file path, or "memory".
  const std::string& Source() const { return source_; }
  bool IsLoaded() const { return archive_ != nullptr; }

  // Entry paths of every file in the archive, in archive order (folders left out).
  std::vector<std::string> GetAllAssetNames() const;
  // Entry paths of the scenes (".scene.json").
  std::vector<std::string> GetAllScenePaths() const;
  bool Contains(std::string_view name, ResourceKind kind = ResourceKind::Any) const;
  // True when a scene whose file name without extension is `sceneName` is in the bundle.
  bool HasScene(std::string_view sceneName) const;

  // The asset `name` of `kind`, or none (an entry that can't be read is logged).
  AssetPtr LoadAsset(std::string_view name, ResourceKind kind = ResourceKind::Any);
  // As LoadAsset, finishing in a later AssetBundles::Tick().
  std::shared_ptr<AsyncLoad<AssetPtr>> LoadAssetAsync(
      std::string_view name, ResourceKind kind, std::function<void(const AssetPtr&)> onDone = {});
  // The scene `sceneName` (file name without extension) as a Scene asset, or none.
  AssetPtr LoadScene(std::string_view sceneName);

  // Closes the archive and leaves AssetBundles' list. With keepLoadedAssets false the assets
  // loaded from it read Destroyed(); their bytes stay valid either way.
  void Unload(bool keepLoadedAssets);

 private:
  friend class AssetBundles;
  struct Entry {
    std::string path;
    unsigned long long index;
    unsigned long long size;
  };
  AssetBundle(std::string source, zip* archive, std::shared_ptr<std::string> memory,
              std::vector<Entry> entries, std::weak_ptr<PendingWork> pending,
              std::function<void(AssetBundle*)> onUnload);

  const Entry* Find(std::string_view name, ResourceKind kind) const;
  AssetPtr Read(const Entry& entry);

  std::string source_;
  zip* archive_;
  std::shared_ptr<std::string> memory_;  // the archive bytes when opened from memory
  std::vector<Entry> entries_;
  std::map<std::string, AssetPtr, std::less<>> loaded_;  // by entry path
  std::shared_ptr<bool> destroyed_;
  std::weak_ptr<PendingWork> pending_;
  std::function<void(AssetBundle*)> onUnload_;
};

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

}  // namespace engine

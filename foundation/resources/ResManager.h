// ResManager: the single component that loads assets by logical path, preferring a downloaded
// bundle of the download folder ("<data>/Update/", flat, filled by the hot update) over the
// built-in resources; it also makes downloaded scenes loadable, reads streaming assets (a
// downloaded file of the same stem replaces one) and keeps the URL picture cache.
//
// Naming between a request and a downloaded file: resource "UI/MainBoard" ↔ file
// "UI_!_MainBoard" holding asset "MainBoard"; scene S ↔ file S; streaming asset "a/language.txt"
// ↔ file "language"; anything else ↔ exactly the given name.
//
// Safety: only regular files directly in the download folder are listed (no links, no
// sub-folders), and every lookup goes through that listing, so no name from outside reaches a
// file elsewhere. Streaming paths that are absolute or climb out with ".." are refused.
// A downloaded file that is not a bundle, or lacks the asset, falls back to the built-in
// resource with a log line. A rescan never drops a pending asynchronous load: every callback
// asked for is answered exactly once (with none when the manager is destroyed first).
//
// The folders, the built-in resources, the asset bundles and the web requests are the World's
// shared engine::EngineIo, which also drives their asynchronous work each frame. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/core/Task.h"
#include "engine/io/Asset.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Folders.h"
#include "engine/io/ResourceKind.h"
#include "engine/io/WebRequests.h"

namespace engine {
class AssetBundles;
class Resources;
}  // namespace engine

namespace QPlugin::Update {

using AssetCallback = std::function<void(const engine::AssetPtr&)>;
using SceneCallback = std::function<void(bool)>;
using RequestCallback = std::function<void(const engine::WebRequestPtr&)>;

class ResManager : public engine::Component {
 public:
  static constexpr const char* DOWNLOAD_DIR_NAME = "/Update/";
  static constexpr const char* DIR_SPLIT = "_!_";
  static constexpr const char* kAutoObjectName = "ResManager(AUTO)";

  ResManager();
  ~ResManager() override;

  // The instance; when there is none, a persistent object "ResManager(AUTO)" with a ResManager
  // is made in the current World (so the folder is already scanned on return). Null only when
  // no World exists.
  static ResManager* Ins();
  // The instance without creating one.
  static ResManager* Existing() { return instance_; }
  // "<persistent data folder>/Update/" of the instance.
  static std::string FullDownloadDir();
  std::string DownloadDir() const { return FullDownloadDirOf(); }

  void Awake() override;
  void OnDestroy() override;

  // ---- the download folder
  // Empties the maps and lists the folder again (creating it when missing). Asynchronous loads
  // already running still answer their callbacks.
  void ReadDownloadDir();
  const std::map<std::string, std::string>& DownloadedFiles() const { return downloadedFiles_; }
  // The location of downloaded file `name` (a bare name as listed), or none.
  std::optional<std::string> ReqFile(std::string_view name) const;
  // The download-folder key of a resource path ("UI/MainBoard" → "UI_!_MainBoard").
  static std::string DownloadKey(std::string_view path);

  // ---- assets
  // The downloaded asset of `path` when there is one (cached by path, whatever `kind` asks),
  // else the built-in resource, else none.
  engine::AssetPtr Load(std::string_view path,
                        engine::ResourceKind kind = engine::ResourceKind::Any);
  // For loaders that read files (pictures, sounds, atlases): the asset of `path` from its
  // downloaded bundle, written out once per scan under "<download folder>/.assets/", or none
  // when no downloaded bundle holds it (the caller then takes the built-in file).
  std::optional<std::string> DownloadedAssetFile(std::string_view path, engine::ResourceKind kind);
  static constexpr const char* ASSETS_DIR_NAME = ".assets";
  // As Load, answered later (at once from the cache). Overlapping requests for one path share
  // one load and are answered in arrival order. Empty callbacks are skipped.
  void LoadAsync(std::string_view path, engine::ResourceKind kind, AssetCallback onDone);
  void LoadAsync(std::string_view path, AssetCallback onDone) {
    LoadAsync(path, engine::ResourceKind::Any, std::move(onDone));
  }
  size_t PendingAsyncLoads() const;

  // ---- scenes
  // Makes downloaded scene `name` loadable; true when the engine can now load a scene of that
  // name (built-in or from a loaded bundle).
  bool ReqScene(std::string_view name);
  void ReqSceneAsync(std::string_view name, SceneCallback onDone);
  bool CanLoadScene(std::string_view name) const;
  // The JSON text of scene `name`: from a loaded bundle holding it, else built-in; none when
  // neither has it. The scene loader of the World can read scenes through this.
  std::optional<std::string> SceneText(std::string_view name) const;

  // ---- streaming assets
  // "file://<download folder>/<stem>" when a downloaded replacement exists, else the
  // streaming-assets folder joined with `path` (as a file URL unless it is a URL already).
  // Empty (logged) for a path that is absolute or climbs out with "..": the request then fails.
  std::string GetUpdatedStreamingAssetPath(std::string_view path) const;
  engine::WebRequestPtr LoadStreamingAsset(std::string_view path);
  void LoadStreamingAssetAsync(std::string_view path, RequestCallback onDone);

  // ---- the URL picture cache (`dir` is a path prefix ending in a separator)
  static std::string CachePath(std::string_view dir, std::string_view url);
  engine::WebRequestPtr LoadAsset(std::string_view dir, std::string_view url);
  void LoadAssetAsync(std::string_view dir, std::string_view url, RequestCallback onDone);
  bool SaveAsset(std::string_view dir, std::string_view url, const engine::WebRequestPtr& handle);
  bool RemoveAsset(std::string_view dir, std::string_view url);

  // ---- what the rest of the engine shares
  const engine::Folders& folders() const { return folders_; }
  engine::Resources& builtin() { return *builtin_; }
  engine::AssetBundles& bundles() const { return *bundles_; }
  engine::WebRequests& requests() const { return *requests_; }
  size_t CachedObjectCount() const { return cachedObjects_.size(); }
  bool IsCached(std::string_view path) const { return cachedObjects_.count(std::string(path)) > 0; }
  size_t CachedSceneBundleCount() const { return cachedSceneBundles_.size(); }

 private:
  template <class Callback>
  struct Queue {
    std::vector<Callback> callbacks;
    bool answered = false;
  };
  using AssetQueue = Queue<AssetCallback>;
  using SceneQueue = Queue<SceneCallback>;

  void OnSceneLoaded();
  engine::Task ClearCachesNextFrame();
  std::string FullDownloadDirOf() const;
  engine::AssetPtr LoadFromBundle(const std::string& path, const std::string& file,
                                  engine::ResourceKind kind);
  void StartDownloadedLoad(std::string path, std::string file, engine::ResourceKind kind,
                           std::shared_ptr<AssetQueue> queue);
  void StartBuiltinLoad(std::string path, engine::ResourceKind kind,
                        std::shared_ptr<AssetQueue> queue);
  void FinishAsset(const std::string& path, const std::shared_ptr<AssetQueue>& queue,
                   const engine::AssetPtr& asset);
  void FinishScene(const std::string& name, const std::shared_ptr<SceneQueue>& queue);
  void AnswerEverythingPending();
  std::string RequestUrlForCache(std::string_view dir, std::string_view url) const;

  static inline ResManager* instance_ = nullptr;

  engine::Folders folders_;
  engine::Resources* builtin_ = nullptr;
  engine::AssetBundles* bundles_ = nullptr;
  engine::WebRequests* requests_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  uint64_t scanGeneration_ = 0;

  std::map<std::string, std::string> downloadedFiles_;
  std::map<std::string, engine::AssetPtr> cachedObjects_;
  std::map<std::string, std::string> assetFiles_;  // path → file written out this scan
  std::map<std::string, engine::AssetBundlePtr> cachedSceneBundles_;
  std::map<std::string, std::shared_ptr<AssetQueue>> asyncLoadingQueue_;
  std::map<std::string, std::shared_ptr<SceneQueue>> asyncLoadingSceneQueue_;
  // Every queue not yet answered, whether or not a rescan dropped it from the maps above.
  std::vector<std::shared_ptr<AssetQueue>> inflightAssets_;
  std::vector<std::shared_ptr<SceneQueue>> inflightScenes_;
  engine::Subscription sceneLoaded_;
  engine::Subscription pendingSource_;
};

// Load<T>: the asset of kind K; a cached or downloaded asset of another kind fails with
// std::bad_cast, as a cast of the wrong asset type does.
template <engine::ResourceKind K>
engine::AssetPtr LoadAs(ResManager& manager, std::string_view path) {
  engine::AssetPtr asset = manager.Load(path, K);
  if (asset && K != engine::ResourceKind::Any && asset->Kind() != K) throw std::bad_cast();
  return asset;
}

}  // namespace QPlugin::Update

// The asset bundles the process has loaded. Opening a bundle (from a file or from memory, at
// once or asynchronously) adds it here; it stays loaded until its Unload(). The scenes of the
// loaded bundles are what the engine can load beside the built-in ones. The engine owns one
// and calls Tick() once a frame to finish asynchronous opens and asset loads.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/AssetBundle.h"
#include "engine/io/AsyncLoad.h"

namespace engine {

using BundleLoad = AsyncLoad<AssetBundlePtr>;

class AssetBundles {
 public:
  AssetBundles();
  ~AssetBundles();
  AssetBundles(const AssetBundles&) = delete;
  AssetBundles& operator=(const AssetBundles&) = delete;

  // The opened bundle, or none with a logged error when the archive is malformed or missing.
  AssetBundlePtr LoadFromFile(const std::filesystem::path& file);
  AssetBundlePtr LoadFromMemory(std::string bytes);
  // As above, finishing in a later Tick(), where `onDone` (may be empty) gets the result.
  // The bytes are read from the file at once (as the caller may replace it next).
  std::shared_ptr<BundleLoad> LoadFromFileAsync(
      const std::filesystem::path& file, std::function<void(const AssetBundlePtr&)> onDone = {});
  std::shared_ptr<BundleLoad> LoadFromMemoryAsync(
      std::string bytes, std::function<void(const AssetBundlePtr&)> onDone = {});

  // Finishes the asynchronous work asked for before this call. Once a frame.
  void Tick();
  size_t PendingLoads() const;

  // The loaded bundles, oldest first.
  const std::vector<AssetBundlePtr>& All() const { return loaded_; }
  // The first loaded bundle holding scene `sceneName`, or none.
  AssetBundlePtr FindSceneBundle(std::string_view sceneName) const;
  // Unloads every bundle.
  void UnloadAll(bool keepLoadedAssets);

 private:
  AssetBundlePtr Open(std::string source, std::shared_ptr<std::string> memory);
  void Forget(AssetBundle* bundle);

  std::shared_ptr<PendingWork> pending_;
  std::vector<AssetBundlePtr> loaded_;
  std::shared_ptr<bool> alive_;  // lets bundles outliving this object skip Forget
};

}  // namespace engine

// UResources: the static face of the resource layer. Every call fetches ResManager::Ins()
// (making it on first use) and forwards with the same arguments; see ResManager.h for what each
// does. Without a World every load gives none, every request a null handle, every yes/no no.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/resources/ResManager.h"

namespace QPlugin::Update {

class UResources {
 public:
  static engine::AssetPtr Load(std::string_view path);
  static engine::AssetPtr Load(std::string_view path, engine::ResourceKind kind);
  // The asset of kind K; a cached asset of another kind fails with std::bad_cast.
  template <engine::ResourceKind K>
  static engine::AssetPtr Load(std::string_view path) {
    ResManager* m = ResManager::Ins();
    return m ? LoadAs<K>(*m, path) : nullptr;
  }

  static void LoadAsync(std::string_view path, AssetCallback onDone);
  static void LoadAsync(std::string_view path, engine::ResourceKind kind, AssetCallback onDone);
  template <engine::ResourceKind K>
  static void LoadAsync(std::string_view path, AssetCallback onDone) {
    LoadAsync(path, K, std::move(onDone));
  }

  static std::optional<std::string> ReqFile(std::string_view name);
  static bool ReqScene(std::string_view name);
  static void ReqSceneAsync(std::string_view name, SceneCallback onDone);

  static engine::WebRequestPtr LoadStreamingAsset(std::string_view path);
  static void LoadStreamingAssetAsync(std::string_view path, RequestCallback onDone);

  static engine::WebRequestPtr LoadAsset(std::string_view dir, std::string_view url);
  static void LoadAssetAsync(std::string_view dir, std::string_view url, RequestCallback onDone);
  static bool SaveAsset(std::string_view dir, std::string_view url,
                        const engine::WebRequestPtr& handle);
  static bool RemoveAsset(std::string_view dir, std::string_view url);
};

}  // namespace QPlugin::Update

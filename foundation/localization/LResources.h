// Language-aware loading over UResources: the current language's folder first, then English,
// then the plain path (the asynchronous and streaming forms skip the English step). A try that
// repeats an earlier one (the current language is English, or has no folder) is skipped, as it
// could only give the same answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "foundation/resources/UResources.h"

namespace QPlugin::Localization {

class LResources {
 public:
  static engine::AssetPtr Load(std::string_view path);
  static engine::AssetPtr Load(std::string_view path, engine::ResourceKind kind);
  // The asset of kind K; a (cached) asset of another kind fails with std::bad_cast.
  template <engine::ResourceKind K>
  static engine::AssetPtr Load(std::string_view path) {
    engine::AssetPtr asset = Load(path, K);
    if (asset && K != engine::ResourceKind::Any && asset->Kind() != K) throw std::bad_cast();
    return asset;
  }

  static void LoadAsync(std::string_view path, QPlugin::Update::AssetCallback onDone);
  static void LoadAsync(std::string_view path, engine::ResourceKind kind,
                        QPlugin::Update::AssetCallback onDone);

  static std::optional<std::string> ReqFile(std::string_view path);

  static engine::WebRequestPtr LoadStreamingAsset(std::string_view path);
  static void LoadStreamingAssetAsync(std::string_view path,
                                      QPlugin::Update::RequestCallback onDone);

  // The paths Load tries for `path`, in order (duplicates left out).
  static std::vector<std::string> LoadCandidates(std::string_view path);
  // The paths the asynchronous and streaming forms try.
  static std::vector<std::string> ShortCandidates(std::string_view path);
};

}  // namespace QPlugin::Localization

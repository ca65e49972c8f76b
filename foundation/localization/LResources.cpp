// The language fallback chain over UResources, synchronous and chained asynchronous.
#include "foundation/localization/LResources.h"

#include <algorithm>
#include <memory>

#include "foundation/localization/Localization.h"

namespace QPlugin::Localization {

namespace {

using QPlugin::Update::UResources;

void AddOnce(std::vector<std::string>& list, std::string path) {
  if (std::find(list.begin(), list.end(), path) == list.end()) list.push_back(std::move(path));
}

void TryAsync(std::shared_ptr<std::vector<std::string>> paths, size_t at, engine::ResourceKind kind,
              QPlugin::Update::AssetCallback onDone) {
  const std::string path = (*paths)[at];
  UResources::LoadAsync(
      path, kind, [paths, at, kind, onDone = std::move(onDone)](const engine::AssetPtr& asset) {
        if (asset || at + 1 >= paths->size()) {
          if (onDone) onDone(asset);
          return;
        }
        TryAsync(paths, at + 1, kind, onDone);
      });
}

void TryStreamingAsync(std::shared_ptr<std::vector<std::string>> paths, size_t at,
                       QPlugin::Update::RequestCallback onDone) {
  const std::string path = (*paths)[at];
  UResources::LoadStreamingAssetAsync(
      path, [paths, at, onDone = std::move(onDone)](const engine::WebRequestPtr& r) {
        if ((r && r->Error().empty()) || at + 1 >= paths->size()) {
          if (onDone) onDone(r);
          return;
        }
        TryStreamingAsync(paths, at + 1, onDone);
      });
}

}  // namespace

std::vector<std::string> LResources::LoadCandidates(std::string_view path) {
  std::vector<std::string> list;
  AddOnce(list, Localization::CurrentPath() + std::string(path));
  AddOnce(list, Localization::LanguagePath().at(LanguageEnum::en) + std::string(path));
  AddOnce(list, std::string(path));
  return list;
}

std::vector<std::string> LResources::ShortCandidates(std::string_view path) {
  std::vector<std::string> list;
  AddOnce(list, Localization::CurrentPath() + std::string(path));
  AddOnce(list, std::string(path));
  return list;
}

engine::AssetPtr LResources::Load(std::string_view path) {
  return Load(path, engine::ResourceKind::Any);
}

engine::AssetPtr LResources::Load(std::string_view path, engine::ResourceKind kind) {
  for (const std::string& candidate : LoadCandidates(path))
    if (engine::AssetPtr asset = UResources::Load(candidate, kind)) return asset;
  return nullptr;
}

void LResources::LoadAsync(std::string_view path, QPlugin::Update::AssetCallback onDone) {
  LoadAsync(path, engine::ResourceKind::Any, std::move(onDone));
}

void LResources::LoadAsync(std::string_view path, engine::ResourceKind kind,
                           QPlugin::Update::AssetCallback onDone) {
  TryAsync(std::make_shared<std::vector<std::string>>(ShortCandidates(path)), 0, kind,
           std::move(onDone));
}

std::optional<std::string> LResources::ReqFile(std::string_view path) {
  for (const std::string& candidate : LoadCandidates(path))
    if (auto file = UResources::ReqFile(candidate)) return file;
  return std::nullopt;
}

engine::WebRequestPtr LResources::LoadStreamingAsset(std::string_view path) {
  engine::WebRequestPtr last;
  for (const std::string& candidate : ShortCandidates(path)) {
    last = UResources::LoadStreamingAsset(candidate);
    if (last && last->Error().empty()) return last;
  }
  return last;
}

void LResources::LoadStreamingAssetAsync(std::string_view path,
                                         QPlugin::Update::RequestCallback onDone) {
  TryStreamingAsync(std::make_shared<std::vector<std::string>>(ShortCandidates(path)), 0,
                    std::move(onDone));
}

}  // namespace QPlugin::Localization

// The static facade: every call forwards to ResManager::Ins().
#include "foundation/resources/UResources.h"

namespace QPlugin::Update {

// Fetches the manager anew on each call and keeps no pointer, so a call never relies on a manager
// found by an earlier one. The overloads without a kind go through those that take one. When no
// manager can be had, the callback forms answer before they return, so a caller waiting for its
// callback is not left hanging.
engine::AssetPtr UResources::Load(std::string_view path) {
  return Load(path, engine::ResourceKind::Any);
}

engine::AssetPtr UResources::Load(std::string_view path, engine::ResourceKind kind) {
  ResManager* m = ResManager::Ins();
  // A null result covers both a missing manager and an asset found nowhere; callers cannot tell
  // the two apart.
  return m ? m->Load(path, kind) : nullptr;
}

void UResources::LoadAsync(std::string_view path, AssetCallback onDone) {
  LoadAsync(path, engine::ResourceKind::Any, std::move(onDone));
}

void UResources::LoadAsync(std::string_view path, engine::ResourceKind kind, AssetCallback onDone) {
  // onDone is moved only in the branch with a manager, so the other branch still holds it. It is
  // tested there because calling an empty std::function throws std::bad_function_call.
  if (ResManager* m = ResManager::Ins())
    m->LoadAsync(path, kind, std::move(onDone));
  else if (onDone)
    onDone(nullptr);
}

std::optional<std::string> UResources::ReqFile(std::string_view name) {
  ResManager* m = ResManager::Ins();
  // nullopt stands for a missing manager as well as for a name that is not listed.
  return m ? m->ReqFile(name) : std::nullopt;
}

bool UResources::ReqScene(std::string_view name) {
  ResManager* m = ResManager::Ins();
  // The && stops at a null manager, so ReqScene is not called through it.
  return m && m->ReqScene(name);
}

void UResources::ReqSceneAsync(std::string_view name, SceneCallback onDone) {
  if (ResManager* m = ResManager::Ins())
    m->ReqSceneAsync(name, std::move(onDone));
  else if (onDone)
    onDone(false);
}

engine::WebRequestPtr UResources::LoadStreamingAsset(std::string_view path) {
  ResManager* m = ResManager::Ins();
  return m ? m->LoadStreamingAsset(path) : nullptr;
}

void UResources::LoadStreamingAssetAsync(std::string_view path, RequestCallback onDone) {
  if (ResManager* m = ResManager::Ins())
    m->LoadStreamingAssetAsync(path, std::move(onDone));
  else if (onDone)
    onDone(nullptr);
}

engine::WebRequestPtr UResources::LoadAsset(std::string_view dir, std::string_view url) {
  ResManager* m = ResManager::Ins();
  return m ? m->LoadAsset(dir, url) : nullptr;
}

void UResources::LoadAssetAsync(std::string_view dir, std::string_view url,
                                RequestCallback onDone) {
  if (ResManager* m = ResManager::Ins())
    m->LoadAssetAsync(dir, url, std::move(onDone));
  else if (onDone)
    onDone(nullptr);
}

bool UResources::SaveAsset(std::string_view dir, std::string_view url,
                           const engine::WebRequestPtr& handle) {
  ResManager* m = ResManager::Ins();
  return m && m->SaveAsset(dir, url, handle);
}

bool UResources::RemoveAsset(std::string_view dir, std::string_view url) {
  ResManager* m = ResManager::Ins();
  return m && m->RemoveAsset(dir, url);
}

}  // namespace QPlugin::Update

// libFuzzer target of the asset bundle reader: any bytes opened as a bundle, every entry read
// as every kind, scenes looked up, then unloaded. Must never crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/AssetBundles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::LogCapture quiet;  // malformed input logs errors by design
  engine::AssetBundles bundles;
  engine::AssetBundlePtr bundle =
      bundles.LoadFromMemory(std::string(reinterpret_cast<const char*>(data), size));
  if (!bundle) return 0;
  constexpr engine::ResourceKind kKinds[] = {
      engine::ResourceKind::Any, engine::ResourceKind::Template, engine::ResourceKind::Text,
      engine::ResourceKind::Picture, engine::ResourceKind::Scene};
  for (const std::string& name : bundle->GetAllAssetNames()) {
    for (engine::ResourceKind kind : kKinds) (void)bundle->LoadAsset(name, kind);
    std::string stem = name.substr(name.rfind('/') + 1);
    stem = stem.substr(0, stem.find('.'));
    (void)bundle->LoadAsset(stem, engine::ResourceKind::Any);
    (void)bundle->HasScene(stem);
  }
  for (const std::string& scene : bundle->GetAllScenePaths()) (void)bundle->LoadAsset(scene);
  bundle->Unload(size % 2 == 0);
  return 0;
}

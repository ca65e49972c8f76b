// Scene files in the template form, turned into World scene builders.
#include "engine/template/SceneLoader.h"

#include "engine/base/Log.h"
#include "engine/io/EngineIo.h"
#include "engine/json/JToken.h"
#include "engine/template/TemplateLibrary.h"

namespace engine {

namespace Json = QPlugin::Data::Json;

// Gives the world a loader that turns a scene name into a builder. The loader asks the source for
// the JSON text, parses it and has the TemplateLibrary prepare the entries of the root array; the
// builder instantiates the prepared roots when it is run. An empty builder is the answer to a
// missing scene, malformed JSON or a wrong shape.
void InstallTemplateScenes(World& world, SceneSource source) {
  if (!source) {
    // A downloaded bundle holding the scene comes before the built-in one.
    source = [&world](std::string_view name) -> std::optional<std::string> {
      if (name.empty() || name.find("..") != std::string_view::npos) return std::nullopt;
      EngineIo& io = EngineIo::Of(world);
      if (AssetBundlePtr bundle = io.bundles().FindSceneBundle(name))
        if (AssetPtr scene = bundle->LoadScene(name)) return std::string(scene->Text());
      if (AssetPtr scene = io.resources().Load(name, ResourceKind::Scene))
        return std::string(scene->Text());
      return std::nullopt;
    };
  }
  world.SetSceneLoader([source](World& w, std::string_view name) -> SceneBuilder {
    std::optional<std::string> text = source(name);
    if (!text) return {};
    Json::JTokenPtr root;
    try {
      root = Json::JToken::Parse(*text);
    } catch (const std::exception& e) {
      LogError("[Scene] " + std::string(name) + ": malformed JSON: " + e.what());
      return {};
    }
    Json::JTokenPtr roots = root && root->IsObject() ? root->At("roots") : root;
    if (!roots || !roots->IsArray()) {
      LogError("[Scene] " + std::string(name) + ": a scene is {\"roots\": [nodes]} or [nodes]");
      return {};
    }
    std::vector<PrototypePtr> prototypes;
    auto& library = TemplateLibrary::Of(w);
    for (int i = 0; i < roots->Count(); ++i) {
      // Names the root for error messages: the second root of a scene called Main becomes
      // Main.scene#1.
      PrototypePtr p =
          library.Prepare(roots->At(i), std::string(name) + ".scene#" + std::to_string(i));
      // One root that can't be prepared refuses the whole scene, so no partly filled scene is
      // built.
      if (!p) return {};
      prototypes.push_back(std::move(p));
    }
    // The shared pointers are captured by value, so the builder can run after this call has ended.
    return [prototypes](World& target) {
      for (auto& p : prototypes) TemplateLibrary::Of(target).Instantiate(*p, nullptr);
    };
  });
}

}  // namespace engine

// Scenes in the template form: "<name>.scene.json" holds {"name": ..., "roots": [nodes]} (or
// just an array of nodes); each root node is instantiated as a root of the new scene.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace engine {

// The JSON text of scene `name`, or none when there is no such scene.
using SceneSource = std::function<std::optional<std::string>(std::string_view name)>;

// Makes World::LoadScene build scenes from templates; `source` defaults to a loaded asset
// bundle holding the scene, else the built-in "<resourcesDir>/<name>.scene.json".
void InstallTemplateScenes(World& world, SceneSource source = {});

}  // namespace engine

// Plugs the foundation's resource lookup into the engine's readers of a World: page templates
// come through the language chain (current language, English, plain path; a downloaded bundle
// before each built-in file), and scenes from a loaded downloaded bundle before the built-in
// ones. Call once at start-up, after the World exists; a language change then needs
// engine::TemplateLibrary::ClearCache() for templates already prepared.
#pragma once

namespace engine {
class World;
}

namespace QPlugin::Localization {

void InstallResourceSources(engine::World& world);

}  // namespace QPlugin::Localization

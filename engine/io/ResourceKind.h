// The kinds of resource the engine loads by logical path, and the file extensions each kind
// stands for (in lookup order). The kind decides the file: "UI/WinDialog" as a template is
// "UI/WinDialog.tmpl.json", as a text "UI/WinDialog.json" or "UI/WinDialog.txt".
#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class ResourceKind {
  Any,        // every kind below, in this order: the first file that exists wins
  Template,   // .tmpl.json page templates
  Atlas,      // .atlas.json ordered picture sets
  DataAsset,  // .asset.json data assets
  Scene,      // .scene.json scenes
  Text,       // .json, .txt
  Picture,    // .png
  Sound,      // .ogg, .wav
  Font,       // .ttf, .ttc
};

// The extensions of `kind` (with the leading dot), in lookup order; Any gives all of them.
std::span<const std::string_view> ExtensionsOf(ResourceKind kind);
// The (kind, extension) pairs a lookup of `kind` tries, in order (Any: every kind's).
std::vector<std::pair<ResourceKind, std::string_view>> LookupOrder(ResourceKind kind);
// The kind a file name belongs to by its extension (the longest match: "a.tmpl.json" is a
// Template), or Any when no kind claims it.
ResourceKind KindOfFile(std::string_view fileName);
std::string_view KindName(ResourceKind kind);

}  // namespace engine

// Kind ↔ extension tables.
#include "engine/io/ResourceKind.h"

#include <array>

#include "engine/io/AsciiText.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 1> kTemplate{".tmpl.json"};
constexpr std::array<std::string_view, 1> kAtlas{".atlas.json"};
constexpr std::array<std::string_view, 1> kDataAsset{".asset.json"};
constexpr std::array<std::string_view, 1> kScene{".scene.json"};
constexpr std::array<std::string_view, 2> kText{".json", ".txt"};
constexpr std::array<std::string_view, 1> kPicture{".png"};
constexpr std::array<std::string_view, 2> kSound{".ogg", ".wav"};
constexpr std::array<std::string_view, 2> kFont{".ttf", ".ttc"};
// Repeats the extensions of the arrays above in kEveryKind order. A new extension has to go both
// here and into its kind's array: ExtensionsOf(Any) returns this list, while LookupOrder and
// KindOfFile read the arrays by kind.
constexpr std::array<std::string_view, 11> kAll{
    ".tmpl.json", ".atlas.json", ".asset.json", ".scene.json", ".json", ".txt",
    ".png",       ".ogg",        ".wav",        ".ttf",        ".ttc"};

// Compound extensions first, so ".tmpl.json" is not taken for a plain ".json" text.
constexpr ResourceKind kEveryKind[] = {
    ResourceKind::Template, ResourceKind::Atlas,   ResourceKind::DataAsset, ResourceKind::Scene,
    ResourceKind::Text,     ResourceKind::Picture, ResourceKind::Sound,     ResourceKind::Font};

// Only `text` is lower-cased, so `suffix` has to be lower case already, as the tables are: "A.PNG"
// matches ".png", but a ".PNG" in a table would match nothing.
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  text = text.substr(text.size() - suffix.size());
  for (size_t i = 0; i < suffix.size(); ++i) {
    if (AsciiLower(text[i]) != suffix[i]) return false;
  }
  return true;
}

}  // namespace

// The spans point at constant tables of static lifetime, so callers may keep them.
std::span<const std::string_view> ExtensionsOf(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Any:
      return kAll;
    case ResourceKind::Template:
      return kTemplate;
    case ResourceKind::Atlas:
      return kAtlas;
    case ResourceKind::DataAsset:
      return kDataAsset;
    case ResourceKind::Scene:
      return kScene;
    case ResourceKind::Text:
      return kText;
    case ResourceKind::Picture:
      return kPicture;
    case ResourceKind::Sound:
      return kSound;
    case ResourceKind::Font:
      return kFont;
  }
  // Reached only by a value that is none of the enumerators.
  return {};
}

// Sound gives (Sound, ".ogg") then (Sound, ".wav"). Any walks kEveryKind, so each pair names a
// concrete kind, never Any itself.
std::vector<std::pair<ResourceKind, std::string_view>> LookupOrder(ResourceKind kind) {
  std::vector<std::pair<ResourceKind, std::string_view>> out;
  for (ResourceKind k : kEveryKind) {
    if (kind != ResourceKind::Any && kind != k) continue;
    for (std::string_view ext : ExtensionsOf(k)) out.emplace_back(k, ext);
  }
  return out;
}

ResourceKind KindOfFile(std::string_view fileName) {
  for (ResourceKind kind : kEveryKind) {
    for (std::string_view ext : ExtensionsOf(kind)) {
      // Strictly longer, so a file called just ".png" has no kind. The first match wins:
      // "x.atlas.json" is claimed by Atlas before Text gets to try ".json".
      if (fileName.size() > ext.size() && EndsWithIgnoringCase(fileName, ext)) return kind;
    }
  }
  return ResourceKind::Any;
}

std::string_view KindName(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Any:
      return "any";
    case ResourceKind::Template:
      return "template";
    case ResourceKind::Atlas:
      return "atlas";
    case ResourceKind::DataAsset:
      return "data asset";
    case ResourceKind::Scene:
      return "scene";
    case ResourceKind::Text:
      return "text";
    case ResourceKind::Picture:
      return "picture";
    case ResourceKind::Sound:
      return "sound";
    case ResourceKind::Font:
      return "font";
  }
  return "?";
}

}  // namespace engine

// Page templates: read by logical path ("UI/WinDialog" → the text of UI/WinDialog.tmpl.json),
// checked and prepared once into a Prototype, then instantiated as often as needed.
//
// Template form (JSON): a node is
//   { "name": "Panel", "active": true, "layer": 5,
//     "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [.5, .5], "pos": [0, -420],
//               "size": [420, 150], "scale": [1, 1], "rotation": [0, 0, 90] },
//     "position": [x, y, z], "scale": [x, y, z], "rotation": [x, y, z],   // plain objects
//     "components": [ { "type": "Button", "enabled": true, "props": { "onClick": [...] } } ],
//     "children": [ ...nodes... ] }
// or a use of another template: { "template": "UI/Star", "name": ..., "active": ...,
// "rect": ..., "components": [extra], "children": [extra],
// "overrides": { "Label": { "Text": { "text": "OK" } }, "": { "Button": {...} } } }.
// Overrides set props of the used template's components by node path ("" is its root) and
// type name, after its own props; their references count from the writing template.
// Props are converted by the field types (FieldTraits.h). References inside the template are
// {"$node": path} and {"$comp": path, "type": name}, paths going down from the root ("/").
//
// Missing templates are none without a log line; malformed or dangling content is logged
// ("[Template] ...") and gives none. Never throws.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/json/JToken.h"
#include "engine/template/Prototype.h"

namespace engine {

class Object;
class World;

// The JSON text of the template at a logical path, or none when there is no such template.
using TemplateSource = std::function<std::optional<std::string>(std::string_view path)>;
// Whether an asset exists at a logical path (checked for AssetPath props).
using AssetLookup = std::function<bool(std::string_view path)>;

class TemplateLibrary {
 public:
  // Reads "<world.resourcesDir()>/<path>.tmpl.json" until another source is set.
  explicit TemplateLibrary(World& world);

  // The World's library (made on first use).
  static TemplateLibrary& Of(World& world);

  void SetSource(TemplateSource source);
  void SetAssetLookup(AssetLookup lookup) { assets_ = std::move(lookup); }
  const AssetLookup& assetLookup() const { return assets_; }

  // The prepared template at `path` (cached), or none.
  PrototypePtr Get(std::string_view path);
  bool Exists(std::string_view path);
  // Prepares a template from JSON (not cached); `name` appears in error lines.
  PrototypePtr Prepare(const QPlugin::Data::Json::JTokenPtr& root, std::string name);
  PrototypePtr PrepareText(std::string_view json, std::string name);

  // A new instance under `parent` (nullptr: a root of the active scene). Awake/OnEnable run
  // once every component of the instance has its props. None (logged) on broken content.
  Object* Instantiate(std::string_view path, Object* parent = nullptr);
  Object* Instantiate(const Prototype& prototype, Object* parent = nullptr);

  void ClearCache();
  World& world() const { return world_; }

 private:
  struct PendingProps {
    int node;
    int component;
    QPlugin::Data::Json::JTokenPtr props;
    size_t delta = 0;  // for overrides of a sub-template: its offset from the writing template
  };
  bool AddOverrides(const QPlugin::Data::Json::JTokenPtr& overrides, int subRoot,
                    PrepareContext& ctx, std::vector<PendingProps>& pending);
  bool BuildNode(const QPlugin::Data::Json::JTokenPtr& json, int parent, int depth,
                 class PrepareContext& ctx, std::vector<PendingProps>& pending);
  bool AddComponents(const QPlugin::Data::Json::JTokenPtr& list, int node, PrepareContext& ctx,
                     std::vector<PendingProps>& pending);
  std::string NodePath(const Prototype& p, int node) const;

  World& world_;
  TemplateSource source_;
  bool customSource_ = false;  // the default one can tell existence without reading
  AssetLookup assets_;
  std::unordered_map<std::string, PrototypePtr> cache_;
  std::set<std::string, std::less<>> broken_;  // logged once; not retried until ClearCache
  std::vector<std::string> preparing_;         // for cycles of sub-templates
};

}  // namespace engine

// Reference resolution while preparing, and lookup while instantiating.
#include "engine/template/TemplateContext.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Prototype.h"
#include "engine/template/TemplateLibrary.h"

namespace engine {

namespace Json = QPlugin::Data::Json;

// ============================================================ PrepareContext

void PrepareContext::Error(std::string_view message) {
  // The flag is never cleared, so one error fails the whole template even when preparing goes on
  // to find more.
  failed_ = true;
  std::string line = "[Template] " + prototype_.path;
  if (!where_.empty()) line += ": " + where_;
  LogError(line + ": " + std::string(message));
}

// Walks down one path part at a time and returns -1 as soon as a part has no matching child. Among
// siblings of the same name, the one with the lowest index wins.
int PrepareContext::FindNodeFrom(int start, std::string_view path) const {
  const auto& nodes = prototype_.nodes;
  if (start < 0 || static_cast<size_t>(start) >= nodes.size()) return -1;
  int at = start;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Skipping empty parts makes "/", "/A" and "A//B/" valid: the last one finds the same node as
    // "A/B".
    if (part.empty() || part == ".") continue;
    int next = -1;
    // A child is stored after its parent, so the search can begin just past the current node.
    for (size_t i = static_cast<size_t>(at) + 1; i < nodes.size(); ++i)
      if (nodes[i].parent == at && nodes[i].name == part) {
        next = static_cast<int>(i);
        break;
      }
    if (next < 0) return -1;
    at = next;
  }
  return at;
}

int PrepareContext::FindNode(std::string_view path) const {
  const auto& nodes = prototype_.nodes;
  if (nodes.empty()) return -1;
  // A path that works from the root's children wins; the root's own name is tried second.
  if (int found = FindNodeFrom(0, path); found >= 0) return found;
  // "EvaluateDialog/Panel" from a root named EvaluateDialog
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const std::string& root = nodes[0].name;
  // The character after the name must be a slash or the end: with a root named Menu, "Menu/Panel"
  // leaves "/Panel", while "MenuBar/Panel" doesn't match.
  if (path.substr(0, root.size()) == root &&
      (path.size() == root.size() || path[root.size()] == '/'))
    return FindNodeFrom(0, path.substr(root.size()));
  return -1;
}

std::optional<int> PrepareContext::ResolveNode(const Json::JTokenPtr& ref) {
  if (!ref || !ref->IsObject()) {
    Error("expected a node reference {\"$node\": path}");
    return std::nullopt;
  }
  Json::JTokenPtr path = ref->At("$node");
  // A component reference also names a node, so its path is accepted here.
  if (!path || !path->IsString()) path = ref->At("$comp");
  if (!path || !path->IsString()) {
    Error("expected a node reference {\"$node\": path}");
    return std::nullopt;
  }
  int node = FindNode(path->AsString());
  if (node < 0) {
    Error("no node '" + path->AsString() + "' in the template");
    return std::nullopt;
  }
  return node;
}

// Settles the node now, and the component when it can. With no "type" in the reference, both type
// and index stay unset and the choice is left for later.
std::optional<PrepareContext::ComponentRef> PrepareContext::ResolveComponent(
    const Json::JTokenPtr& ref) {
  if (!ref || !ref->IsObject() || !ref->At("$comp") || !ref->At("$comp")->IsString()) {
    Error("expected a component reference {\"$comp\": path, \"type\": name}");
    return std::nullopt;
  }
  std::string path = ref->At("$comp")->AsString();
  int node = FindNode(path);
  if (node < 0) {
    Error("no node '" + path + "' in the template");
    return std::nullopt;
  }
  ComponentRef out;
  out.node = node;
  Json::JTokenPtr typeName = ref->At("type");
  if (typeName && typeName->IsValid()) {
    if (!typeName->IsString()) {
      Error("the \"type\" of a component reference must be a name");
      return std::nullopt;
    }
    const ComponentType* type = ComponentRegistry::Instance().Find(typeName->AsString());
    if (!type) {
      Error("unknown component type '" + typeName->AsString() + "'");
      return std::nullopt;
    }
    out.type = type;
    const auto& comps = prototype_.nodes[static_cast<size_t>(node)].components;
    // An exact type match gives an index; -1 leaves the search by type to instantiation.
    for (size_t i = 0; i < comps.size(); ++i)
      if (comps[i].type == type) {
        out.component = static_cast<int>(i);
        break;
      }
    // A derived type may stand in; with no other registered type known to derive from it,
    // the node must at least have components for instantiation to look through.
    if (out.component < 0 && comps.empty()) {
      Error("node '" + path + "' has no component of type '" + type->name() + "'");
      return std::nullopt;
    }
  }
  return out;
}

bool PrepareContext::AssetExists(std::string_view path) {
  const AssetLookup& lookup = library_.assetLookup();
  if (!lookup) return true;
  // Without a '#', find gives npos and substr keeps the whole path.
  return lookup(path.substr(0, path.find('#')));
}

// ============================================================ InstanceContext

Object* InstanceContext::NodeObject(int node) const {
  // Node indices count from base_: with a base of 5, node 2 is objects_[7]. A negative node wraps
  // around in this unsigned sum, but it is rejected before the index is used.
  size_t i = base_ + static_cast<size_t>(node);
  return node >= 0 && i < objects_.size() ? objects_[i] : nullptr;
}

Component* InstanceContext::NodeComponent(int node, int component) const {
  size_t i = base_ + static_cast<size_t>(node);
  if (node < 0 || component < 0 || i >= components_.size()) return nullptr;
  const auto& list = components_[i];
  return static_cast<size_t>(component) < list.size() ? list[static_cast<size_t>(component)]
                                                      : nullptr;
}

Component* InstanceContext::Find(int node, int component, const ComponentType* type,
                                 const std::function<bool(Component*)>& accepts) const {
  // A known index is final: if that component is absent or refused, no other one is searched for.
  if (component >= 0) {
    Component* c = NodeComponent(node, component);
    return c && (!accepts || accepts(c)) ? c : nullptr;
  }
  size_t i = base_ + static_cast<size_t>(node);
  if (node < 0 || i >= components_.size()) return nullptr;
  for (Component* c : components_[i])
    if (c && (!type || type->IsInstance(*c)) && (!accepts || accepts(c))) return c;
  return nullptr;
}

void InstanceContext::Fail(std::string_view message) {
  // Logs the first failure and stays silent after it, so the message that remains names the
  // original cause.
  if (!failed_) LogError("[Template] " + where_ + ": " + std::string(message));
  failed_ = true;
}

}  // namespace engine

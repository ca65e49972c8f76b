// Preparing templates (two passes: nodes, then props) and instantiating prototypes.
#include "engine/template/TemplateLibrary.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/io/EngineIo.h"
#include "engine/io/Resources.h"
#include "engine/json/JObject.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/FieldTraits.h"
#include "engine/template/TemplateContext.h"

namespace engine {

namespace Json = QPlugin::Data::Json;

namespace {
// Turns template JSON into shared, immutable prototypes and builds live objects from them. Get
// finds a prototype by path in the cache, or loads and prepares it; BuildNode flattens the node
// tree, copying in the nodes of sub-templates through a nested Get, and queues props in a pending
// list. Prepare converts that list into appliers once the nodes are known. Instantiate then
// creates the objects, adds their components, runs the appliers and sets the root's active state
// last. References are node indices relative to a base, which lets one prototype be embedded in
// another without rewriting its appliers.
constexpr int kMaxDepth = 64;
// Sub-templates multiply; a template that expands beyond this is refused as broken.
constexpr size_t kMaxNodes = 100000;

std::optional<Vector2> Vec2(const Json::JTokenPtr& obj, const char* key, PrepareContext& ctx) {
  Json::JTokenPtr v = obj->At(key);
  if (detail::IsNullish(v)) return std::nullopt;
  auto f = detail::ReadFloats(v, 2, 2, ctx);
  if (!f) return std::nullopt;
  return Vector2{(*f)[0], (*f)[1]};
}

// Two numbers are enough, and the third is then 1 for scale and 0 otherwise: a scale of [2, 3]
// becomes (2, 3, 1), a position of [2, 3] becomes (2, 3, 0). With zOnly a bare number is the z
// part, so a rotation of 90 becomes (0, 0, 90).
std::optional<Vector3> Vec3(const Json::JTokenPtr& obj, const char* key, PrepareContext& ctx,
                            bool zOnly = false) {
  Json::JTokenPtr v = obj->At(key);
  if (detail::IsNullish(v)) return std::nullopt;
  if (zOnly && v->IsNumber()) return Vector3{0, 0, static_cast<float>(v->AsDouble())};
  auto f = detail::ReadFloats(v, 2, 3, ctx);
  if (!f) return std::nullopt;
  return Vector3{(*f)[0], (*f)[1],
                 f->size() > 2 ? (*f)[2] : (key == std::string_view("scale") ? 1.0f : 0.0f)};
}

std::optional<TemplateRect> ReadRect(const Json::JTokenPtr& v, PrepareContext& ctx) {
  if (detail::IsNullish(v)) return std::nullopt;
  if (!v->IsObject()) {
    ctx.Error("\"rect\" must be an object");
    return std::nullopt;
  }
  TemplateRect r;
  r.anchorMin = Vec2(v, "anchorMin", ctx);
  r.anchorMax = Vec2(v, "anchorMax", ctx);
  r.pivot = Vec2(v, "pivot", ctx);
  r.pos = Vec2(v, "pos", ctx);
  r.size = Vec2(v, "size", ctx);
  r.scale = Vec3(v, "scale", ctx);
  r.rotation = Vec3(v, "rotation", ctx, true);
  if (auto z = v->At("z"); z && z->IsNumber()) r.posZ = static_cast<float>(z->AsDouble());
  return r;
}
}  // namespace

TemplateLibrary::TemplateLibrary(World& world) : world_(world) {
  source_ = [&world](std::string_view path) -> std::optional<std::string> {
    if (!IsSafeResourcePath(path)) return std::nullopt;  // refused quietly: a lookup miss
    AssetPtr asset = EngineIo::Of(world).resources().Load(path, ResourceKind::Template);
    if (!asset) return std::nullopt;
    return std::string(asset->Text());
  };
}

TemplateLibrary& TemplateLibrary::Of(World& world) {
  return world.Extension<TemplateLibrary>();
}

void TemplateLibrary::SetSource(TemplateSource source) {
  source_ = std::move(source);
  customSource_ = true;
  ClearCache();
}

void TemplateLibrary::ClearCache() {
  cache_.clear();
  broken_.clear();
}

// Tells whether the template can be found, not whether it prepares: a path listed in broken_ still
// counts as existing while its source has it.
bool TemplateLibrary::Exists(std::string_view path) {
  if (cache_.count(std::string(path))) return true;
  if (!customSource_)
    return IsSafeResourcePath(path) &&
           EngineIo::Of(world_).resources().Exists(path, ResourceKind::Template);
  return source_ && source_(path).has_value();
}

// Answers from the cache first, then from the remembered failures, and loads the text after that.
// A missing template is recorded in neither, so it is looked up again next time.
PrototypePtr TemplateLibrary::Get(std::string_view path) {
  std::string key(path);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  if (broken_.count(key)) return nullptr;
  // preparing_ is the stack of templates now being prepared. If A uses B and B uses A, it holds A
  // and B when A is asked for again; the null returned here makes B fail, and then A.
  if (std::find(preparing_.begin(), preparing_.end(), key) != preparing_.end()) {
    LogError("[Template] " + key + " includes itself (through " + preparing_.back() + ")");
    return nullptr;
  }
  std::optional<std::string> text = source_ ? source_(path) : std::nullopt;
  if (!text) return nullptr;  // not there: no log, lookups fall through
  preparing_.push_back(key);
  PrototypePtr p = PrepareText(*text, key);
  preparing_.pop_back();
  // A failure is remembered too, so a broken template isn't parsed and logged again on each use;
  // ClearCache lifts this.
  if (p)
    cache_[key] = p;
  else
    broken_.insert(key);
  return p;
}

PrototypePtr TemplateLibrary::PrepareText(std::string_view json, std::string name) {
  Json::JTokenPtr root;
  try {
    root = Json::JToken::Parse(json);
  } catch (const std::exception& e) {
    LogError("[Template] " + name + ": malformed JSON: " + e.what());
    return nullptr;
  }
  return Prepare(root, std::move(name));
}

// Builds the nodes before it converts any props, because a prop may refer to a node that comes
// later in the JSON. Returns null if anything was reported as an error.
PrototypePtr TemplateLibrary::Prepare(const Json::JTokenPtr& root, std::string name) {
  auto proto = std::make_shared<Prototype>();
  proto->path = std::move(name);
  PrepareContext ctx(*this, *proto);
  try {
    if (!root || !root->IsObject()) {
      ctx.Error("a template is a JSON object (its root node)");
      return nullptr;
    }
    std::vector<PendingProps> pending;
    if (!BuildNode(root, -1, 0, ctx, pending) || ctx.failed()) return nullptr;
    // An override is appended behind the appliers copied from the sub-template, so it runs after
    // them. A bad prop doesn't end the loop, so the remaining ones are still checked and reported.
    for (const PendingProps& p : pending) {
      PrototypeComponent& comp =
          proto->nodes[static_cast<size_t>(p.node)].components[static_cast<size_t>(p.component)];
      if (detail::IsNullish(p.props)) continue;
      std::string at = NodePath(*proto, p.node) + ": " + comp.type->name();
      if (p.delta) at += " (override)";
      if (!p.props->IsObject()) {
        ctx.SetWhere(at);
        ctx.Error("\"props\" must be an object");
        continue;
      }
      for (const auto& member : p.props->AsObject()->Members()) {
        const std::string key(member.key.view());
        ctx.SetWhere(at + "." + key);
        const FieldInfo* field = comp.type->FindField(key);
        if (!field) {
          ctx.Error("'" + comp.type->name() + "' has no field '" + key + "'");
          continue;
        }
        auto applier = field->prepare(member.value, ctx);
        if (!applier) continue;
        if (p.delta == 0) {
          comp.props.push_back(std::move(*applier));
        } else {
          // Written in the outer template: its references count from the outer root.
          comp.props.push_back(
              [inner = std::move(*applier), delta = p.delta](Component& c, InstanceContext& ictx) {
                size_t base = ictx.base();
                // Say a sub-template sits at node 3 and its component has base and delta 3: an
                // override naming node 1 runs with base 0 and finds node 1 of the outer template.
                // If that template is itself embedded at node 10, the base becomes 13, and 13 - 3
                // gives 10, again the outer root.
                ictx.SetBase(base - delta);
                inner(c, ictx);
                ictx.SetBase(base);
              });
        }
      }
    }
  } catch (const std::exception& e) {
    ctx.Error(std::string("unreadable content: ") + e.what());
  }
  if (ctx.failed()) return nullptr;
  return proto;
}

std::string TemplateLibrary::NodePath(const Prototype& p, int node) const {
  std::string path;
  for (int n = node; n >= 0; n = p.nodes[static_cast<size_t>(n)].parent)
    path = p.nodes[static_cast<size_t>(n)].name + (path.empty() ? "" : "/" + path);
  return path;
}

bool TemplateLibrary::AddComponents(const Json::JTokenPtr& list, int node, PrepareContext& ctx,
                                    std::vector<PendingProps>& pending) {
  if (detail::IsNullish(list)) return true;
  if (!list->IsArray()) {
    ctx.Error("\"components\" must be an array");
    return false;
  }
  for (int i = 0; i < list->Count(); ++i) {
    Json::JTokenPtr c = list->At(i);
    if (!c || !c->IsObject() || !c->At("type") || !c->At("type")->IsString()) {
      ctx.Error("a component is {\"type\": name, \"props\": {...}}");
      return false;
    }
    std::string typeName = c->At("type")->AsString();
    const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
    if (!type) {
      ctx.Error("unknown component type '" + typeName + "'");
      return false;
    }
    // base stays 0, as the references in these props count from the root of the template being
    // prepared.
    PrototypeComponent pc;
    pc.type = type;
    if (auto e = c->At("enabled"); e && e->IsBool()) pc.enabled = e->AsBool();
    auto& comps = ctx.prototype().nodes[static_cast<size_t>(node)].components;
    comps.push_back(std::move(pc));
    // Node and component are noted by index, since pointers into the vectors could be invalidated
    // as they grow.
    pending.push_back({node, static_cast<int>(comps.size()) - 1, c->At("props")});
  }
  return true;
}

// Queues props for components that came from a sub-template. Paths start at subRoot, and a
// component is found by its exact type name; with two of the same type on a node, the first one is
// taken.
bool TemplateLibrary::AddOverrides(const Json::JTokenPtr& overrides, int subRoot,
                                   PrepareContext& ctx, std::vector<PendingProps>& pending) {
  if (!overrides || !overrides->IsValid()) return true;
  if (!overrides->IsObject()) {
    ctx.Error("\"overrides\" must be an object of node paths");
    return false;
  }
  const auto& nodes = ctx.prototype().nodes;
  for (const auto& byPath : overrides->AsObject()->Members()) {
    const std::string path(byPath.key.view());
    int node = ctx.FindNodeFrom(subRoot, path);
    if (node < 0) {
      ctx.Error("overrides: no node '" + path + "' in the used template");
      return false;
    }
    if (!byPath.value || !byPath.value->IsObject()) {
      ctx.Error("overrides: '" + path + "' must map component type names to props");
      return false;
    }
    for (const auto& byType : byPath.value->AsObject()->Members()) {
      const std::string typeName(byType.key.view());
      const auto& comps = nodes[static_cast<size_t>(node)].components;
      int found = -1;
      for (size_t i = 0; i < comps.size(); ++i)
        if (comps[i].type->name() == typeName) {
          found = static_cast<int>(i);
          break;
        }
      if (found < 0) {
        ctx.Error("overrides: node '" + path + "' has no component '" + typeName + "'");
        return false;
      }
      // The component's current base is the distance from this template's root to the root its own
      // references count from; Prepare uses it as the shift to undo.
      pending.push_back({node, found, byType.value, comps[static_cast<size_t>(found)].base});
    }
  }
  return true;
}

// Appends the node and then its children, recursively, so a parent's index is lower than that of
// its children; FindNodeFrom and Instantiate rely on this. False means an error was reported and
// preparing must stop.
bool TemplateLibrary::BuildNode(const Json::JTokenPtr& json, int parent, int depth,
                                PrepareContext& ctx, std::vector<PendingProps>& pending) {
  auto& nodes = ctx.prototype().nodes;
  if (depth > kMaxDepth) {
    ctx.Error("nodes nest deeper than " + std::to_string(kMaxDepth) + " levels");
    return false;
  }
  if (!json || !json->IsObject()) {
    ctx.Error("a node must be a JSON object");
    return false;
  }
  if (nodes.size() >= kMaxNodes) {
    ctx.Error("more than " + std::to_string(kMaxNodes) + " nodes");
    return false;
  }
  const int index = static_cast<int>(nodes.size());
  Json::JTokenPtr sub = json->At("template");
  if (sub && sub->IsValid()) {
    if (!sub->IsString()) {
      ctx.Error("\"template\" must be a template path");
      return false;
    }
    std::string subPath = sub->AsString();
    PrototypePtr inner = Get(subPath);
    if (!inner) {
      ctx.Error("the sub-template '" + subPath + "' is missing or broken");
      return false;
    }
    if (nodes.size() + inner->nodes.size() > kMaxNodes) {
      ctx.Error("more than " + std::to_string(kMaxNodes) + " nodes");
      return false;
    }
    const size_t offset = nodes.size();
    for (size_t i = 0; i < inner->nodes.size(); ++i) {
      PrototypeNode n = inner->nodes[i];
      // The inner root takes the outer parent; the other nodes shift by the offset: at offset 5,
      // parent 1 becomes 6. The components' bases shift alike, so the copied appliers still find
      // their nodes.
      n.parent = i == 0 ? parent : n.parent + static_cast<int>(offset);
      for (auto& c : n.components) c.base += offset;
      nodes.push_back(std::move(n));
    }
  } else {
    nodes.push_back({});
    nodes.back().parent = parent;
    nodes.back().name = "Object";
  }
  // This reference holds until nodes grows again, so it must not be used once the children are
  // built below.
  PrototypeNode& node = nodes[static_cast<size_t>(index)];
  if (auto v = json->At("name"); v && v->IsValid()) {
    if (!v->IsString()) {
      ctx.Error("\"name\" must be a string");
      return false;
    }
    node.name = v->AsString();
  }
  // Set after the name is read, so messages show the name given here rather than the
  // sub-template's.
  ctx.SetWhere(NodePath(ctx.prototype(), index));
  if (auto v = json->At("active"); v && v->IsValid()) {
    if (!v->IsBool()) {
      ctx.Error("\"active\" must be true or false");
      return false;
    }
    node.active = v->AsBool();
  }
  if (auto v = json->At("layer"); v && v->IsValid()) {
    // The range is tested first, as casting a double that doesn't fit an int is undefined; the
    // last test refuses fractions such as 5.5.
    if (!v->IsNumber() || v->AsDouble() < 0 || v->AsDouble() > 31 ||
        v->AsDouble() != static_cast<int>(v->AsDouble())) {
      ctx.Error("\"layer\" must be a whole number from 0 to 31");
      return false;
    }
    node.layer = static_cast<int>(v->AsDouble());
  }
  // Values left out keep what the sub-template set. A rect replaces the inner rect as a whole and
  // isn't merged part by part.
  if (auto r = ReadRect(json->At("rect"), ctx)) node.rect = r;
  if (auto p = Vec3(json, "position", ctx)) node.position = p;
  if (auto p = Vec3(json, "scale", ctx)) node.scale = p;
  if (auto p = Vec3(json, "rotation", ctx, true)) node.rotation = p;
  if (ctx.failed()) return false;
  if (sub && sub->IsValid()) {
    // Runs before this node's own components are added, so overrides reach those of the
    // sub-template alone.
    if (!AddOverrides(json->At("overrides"), index, ctx, pending)) return false;
  } else if (auto o = json->At("overrides"); o && o->IsValid()) {
    ctx.Error("\"overrides\" belong to a node that uses a \"template\"");
    return false;
  }
  if (!AddComponents(json->At("components"), index, ctx, pending)) return false;
  Json::JTokenPtr children = json->At("children");
  if (children && children->IsValid()) {
    if (!children->IsArray()) {
      ctx.Error("\"children\" must be an array");
      return false;
    }
    for (int i = 0; i < children->Count(); ++i)
      if (!BuildNode(children->At(i), index, depth + 1, ctx, pending)) return false;
  }
  return true;
}

Object* TemplateLibrary::Instantiate(std::string_view path, Object* parent) {
  PrototypePtr p = Get(path);
  return p ? Instantiate(*p, parent) : nullptr;
}

// Works in three passes, objects, components and then props, so that a prop can refer to any node
// or component of the instance. Returns null if a component can't be added or a prop fails.
Object* TemplateLibrary::Instantiate(const Prototype& proto, Object* parent) {
  if (proto.nodes.empty()) return nullptr;
  if (parent && parent->destroyed()) parent = nullptr;
  const size_t n = proto.nodes.size();
  std::vector<Object*> objects(n, nullptr);
  std::vector<std::vector<Component*>> comps(n);
  const auto& rectApplier = ComponentRegistry::Instance().rectApplier();

  // Objects first, under an inactive root so nothing wakes before its props are set.
  for (size_t i = 0; i < n; ++i) {
    const PrototypeNode& node = proto.nodes[i];
    Object* p = i == 0 ? parent : objects[static_cast<size_t>(node.parent)];
    Object* o = world_.CreateObject(node.name, p);
    objects[i] = o;
    o->SetActive(i == 0 ? false : node.active);
    o->SetLayer(node.layer);
    if (node.position) o->SetLocalPosition(*node.position);
    if (node.rotation) o->SetLocalEulerAngles(*node.rotation);
    if (node.scale) o->SetLocalScale(*node.scale);
    if (node.rect && rectApplier) rectApplier(*o, *node.rect);
  }
  Object* root = objects[0];
  InstanceContext ictx(objects, comps);
  for (size_t i = 0; i < n; ++i)
    for (const PrototypeComponent& pc : proto.nodes[i].components) {
      Component* c = pc.type->Add(*objects[i]);
      if (!c) {
        ictx.SetWhere(proto.path + ": " + NodePath(proto, static_cast<int>(i)));
        ictx.Fail("'" + pc.type->name() + "' couldn't be added");
        // Leaves comps[i] shorter than the prototype's list. The prop pass indexes comps[i][j] and
        // therefore must not run after a failure.
        break;
      }
      c->SetEnabled(pc.enabled);
      comps[i].push_back(c);
    }
  for (size_t i = 0; i < n && !ictx.failed(); ++i) {
    const auto& nodeComps = proto.nodes[i].components;
    for (size_t j = 0; j < nodeComps.size() && !ictx.failed(); ++j) {
      const PrototypeComponent& pc = nodeComps[j];
      ictx.SetBase(pc.base);
      ictx.SetWhere(proto.path + ": " + NodePath(proto, static_cast<int>(i)) + ": " +
                    pc.type->name());
      for (const PropApplier& prop : pc.props) {
        try {
          prop(*comps[i][j], ictx);
        } catch (const std::exception& e) {
          ictx.Fail(std::string("setting a prop threw: ") + e.what());
        }
        if (ictx.failed()) break;
      }
    }
  }
  // A failed instance is destroyed while its root is still inactive, so it is given up before the
  // step that would wake its components.
  if (ictx.failed()) {
    world_.Destroy(root);
    return nullptr;
  }
  root->SetActive(proto.nodes[0].active);
  return root->destroyed() ? nullptr : root;
}

}  // namespace engine

// The component registry, and the name lookup that Component::Invoke(name) goes through.
#include "engine/template/ComponentRegistry.h"

#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/template/Prototype.h"

namespace engine {

namespace {
// Owns the registered component types and finds them by name or by C++ type. Building the
// singleton also registers Camera and installs the lookup that turns a component and a method name
// into a callable. Types whose description was not linked are listed separately, outside the
// registry object.
void DefaultRectApplier(Object& o, const TemplateRect& r) {
  if (r.pos || r.posZ) {
    Vector3 p = o.localPosition();
    // `pos` carries only x and y, so z survives: (1, 2) on an object at z 5 gives (1, 2, 5),
    // unless posZ replaces it.
    if (r.pos) p = Vector3(r.pos->x, r.pos->y, p.z);
    if (r.posZ) p.z = *r.posZ;
    o.SetLocalPosition(p);
  }
  if (r.scale) o.SetLocalScale(*r.scale);
  if (r.rotation) o.SetLocalEulerAngles(*r.rotation);
}
}  // namespace

// Camera registers into *this because Instance() is still initialising its static here and must
// not be re-entered. The lambda may call Instance(), as it runs later.
ComponentRegistry::ComponentRegistry() : rectApplier_(DefaultRectApplier) {
  // The engine's own component types that scenes use.
  ComponentRegistration<Camera>(*this, "Camera")
      .field("orthographicSize", &Camera::orthographicSize)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("depth", &Camera::depth)
      .field("cullingMask", &Camera::cullingMask)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("viewportRect", &Camera::viewportRect)
      .field("isMain", &Camera::isMain);

  SetMethodLookup([](Component& c, std::string_view name) -> std::function<void()> {
    const ComponentType* type = ComponentRegistry::Instance().TypeOrBaseOf(c);
    const MethodInfo* m = type ? type->FindMethod(name) : nullptr;
    // Nothing supplies arguments on this path, so a method with parameters counts as not found.
    if (!m || !m->params.empty()) return nullptr;
    // The callable may outlive the component, so it asks the Ref at each call and does nothing on
    // null.
    Ref<Component> target(&c);
    auto invoke = m->invoke;
    return [target, invoke] {
      if (Component* t = target.Get()) invoke(*t, {});
    };
  });
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::TypeOf(const Component& c) const {
  return Find(std::type_index(typeid(c)));
}

const ComponentType* ComponentRegistry::TypeOrBaseOf(const Component& c) const {
  if (const ComponentType* t = TypeOf(c)) return t;
  // The first match in registration order wins, not the nearest base.
  for (auto& t : types_)
    if (t->IsInstance(c)) return t.get();
  return nullptr;
}

std::vector<const ComponentType*> ComponentRegistry::All() const {
  std::vector<const ComponentType*> out;
  for (auto& t : types_) out.push_back(t.get());
  return out;
}

ComponentType& ComponentRegistry::Register(std::string name, std::type_index type,
                                           std::function<Component*(Object&)> add,
                                           std::function<bool(const Component&)> isInstance) {
  if (auto it = byName_.find(name); it != byName_.end()) {
    LogError("[Template] The component name '" + name + "' is registered twice; the first stays");
    // A throw-away entry keeps the second registration's chained calls harmless.
    discarded_.push_back(
        std::make_unique<ComponentType>(name, type, std::move(add), std::move(isInstance)));
    return *discarded_.back();
  }
  // Held by unique_ptr so the map's pointers and the returned reference survive growth of the
  // vector.
  types_.push_back(
      std::make_unique<ComponentType>(name, type, std::move(add), std::move(isInstance)));
  ComponentType* t = types_.back().get();
  byName_[t->name()] = t;
  // emplace keeps the first entry: a type registered under two names is found by either, but by
  // type gives the first.
  byType_.emplace(type, t);
  return *t;
}

}  // namespace engine

namespace engine {
namespace {
// A function-local static exists from its first use, whatever the order of static initialisation.
std::vector<std::string>& Missing() {
  static std::vector<std::string> missing;
  return missing;
}
}  // namespace

const std::vector<std::string>& MissingComponentRecipes() {
  return Missing();
}

void LogMissingComponentRecipe(const char* typeName) {
  // The type stays unregistered, so registering it again adds another entry.
  Missing().push_back(typeName);
  LogError("[Engine] RegisterComponent: no ENGINE_COMPONENT linked for " + std::string(typeName));
}
}  // namespace engine

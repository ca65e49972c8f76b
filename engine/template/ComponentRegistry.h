// The registry of component types, and ENGINE_COMPONENT, which declares a type once beside
// its definition:
//
//   ENGINE_COMPONENT(EvaluateDialog, "EvaluateDialog")
//       .field("StarGroup", &EvaluateDialog::starGroup)
//       .method("OnRateClick", &EvaluateDialog::OnRateClick);
//
// Field types are those FieldTraits knows (FieldTraits.h; other layers add their own by
// specialising it). Methods may take parameters and return a value; templates bind them,
// Component::Invoke calls those without parameters by name, and ComponentType::Call calls any
// with checked arguments and hands back what it returned.
// ENGINE_COMPONENT only describes the type (at static initialisation, touching no registry);
// the type joins the registry when its module's Register… function calls
// RegisterComponent<T>(), once at start-up. Put the description in the type's own .cpp, at
// global scope (outside any namespace; name the type qualified): it defines
// LinkComponentDescription<T>(), which RegisterComponent<T>() calls, so naming a type in a
// registration always links the file that describes it from its static library, and
// registering a type that has no description fails to link.
#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/template/ComponentType.h"
#include "engine/template/FieldTraits.h"

namespace engine {

struct TemplateRect;

class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  const ComponentType* Find(std::string_view name) const;
  // The registered type of `c`'s dynamic type (not of its bases); nullptr when unregistered.
  const ComponentType* TypeOf(const Component& c) const;
  // TypeOf, else a registered type `c` derives from (for method lookup by name).
  const ComponentType* TypeOrBaseOf(const Component& c) const;
  const ComponentType* Find(std::type_index type) const;
  std::vector<const ComponentType*> All() const;

  // A second registration of a name is refused with an error line (and returns the first).
  ComponentType& Register(std::string name, std::type_index type,
                          std::function<Component*(Object&)> add,
                          std::function<bool(const Component&)> isInstance);

  // How a node's "rect" reaches its object; the UI model installs its own. The default sets
  // the local position, scale and rotation.
  using RectApplier = std::function<void(Object&, const TemplateRect&)>;
  void SetRectApplier(RectApplier applier) { rectApplier_ = std::move(applier); }
  const RectApplier& rectApplier() const { return rectApplier_; }

 private:
  ComponentRegistry();
  std::vector<std::unique_ptr<ComponentType>> types_;
  std::vector<std::unique_ptr<ComponentType>> discarded_;
  std::unordered_map<std::string, ComponentType*> byName_;
  std::unordered_map<std::type_index, ComponentType*> byType_;
  RectApplier rectApplier_;
};

namespace detail {

template <typename P>
using ArgType = std::remove_cvref_t<P>;

// Calls `fn` with the arguments unpacked; a returned value comes back in an any (empty for void).
template <typename T, typename C, typename R, typename... P, size_t... I>
std::any CallWithAnys(R (C::*fn)(P...), Component& c, std::span<const std::any> args,
                      std::index_sequence<I...>) {
  T& self = static_cast<T&>(c);
  (void)args;
  if constexpr (std::is_void_v<R>) {
    (self.*fn)(std::any_cast<const ArgType<P>&>(args[I])...);
    return {};
  } else {
    return std::any(
        std::remove_cvref_t<R>((self.*fn)(std::any_cast<const ArgType<P>&>(args[I])...)));
  }
}
template <typename T, typename C, typename R, typename... P, size_t... I>
std::any CallWithAnys(R (C::*fn)(P...) const, Component& c, std::span<const std::any> args,
                      std::index_sequence<I...>) {
  const T& self = static_cast<const T&>(c);
  (void)args;
  if constexpr (std::is_void_v<R>) {
    (self.*fn)(std::any_cast<const ArgType<P>&>(args[I])...);
    return {};
  } else {
    return std::any(
        std::remove_cvref_t<R>((self.*fn)(std::any_cast<const ArgType<P>&>(args[I])...)));
  }
}

}  // namespace detail

template <typename T>
class ComponentRegistration {
  static_assert(std::is_base_of_v<Component, T>,
                "ENGINE_COMPONENT: the type must derive from engine::Component");

 public:
  explicit ComponentRegistration(std::string name)
      : ComponentRegistration(ComponentRegistry::Instance(), std::move(name)) {}
  // Into a given registry (the registry's own built-in types use this while it is made).
  ComponentRegistration(ComponentRegistry& registry, std::string name)
      : type_(&registry.Register(
            std::move(name), typeid(T), [](Object& o) -> Component* { return o.AddComponent<T>(); },
            [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; })) {
    if constexpr (std::is_copy_constructible_v<T>)
      type_->SetCloner([](const Component& c) -> std::unique_ptr<Component> {
        auto copy = std::make_unique<T>(static_cast<const T&>(c));
        Component::MarkOverrides<T>(*copy);
        return copy;
      });
  }

  // A field templates may set: `member` of T or of one of its bases.
  template <typename C, typename F>
  ComponentRegistration& field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>, "field: the member must belong to the type or a base");
    FieldInfo f;
    f.name = name;
    f.typeName = FieldTraits<F>::Name();
    f.prepare = [member](const QPlugin::Data::Json::JTokenPtr& value,
                         PrepareContext& ctx) -> std::optional<PropApplier> {
      auto apply = FieldTraits<F>::Prepare(value, ctx);
      if (!apply) return std::nullopt;
      return PropApplier([member, apply = std::move(*apply)](Component& c, InstanceContext& ictx) {
        apply(static_cast<T&>(c).*member, ictx);
      });
    };
    f.remap = [member](Component& c, const CloneMap& map) {
      RemapField<F>(static_cast<T&>(c).*member, map);
    };
    type_->AddField(std::move(f));
    return *this;
  }

  // A method templates may bind and code may call by name.
  // A method templates may bind and code may call by name. Its return value (a bool, say) is
  // kept by ComponentType::Call; bindings ignore it.
  template <typename C, typename R, typename... P>
  ComponentRegistration& method(std::string name, R (C::*fn)(P...)) {
    return AddMethod<C, R>(std::move(name), fn, std::index_sequence_for<P...>{},
                           std::type_index(typeid(detail::ArgType<P>))...);
  }
  template <typename C, typename R, typename... P>
  ComponentRegistration& method(std::string name, R (C::*fn)(P...) const) {
    return AddMethod<C, R>(std::move(name), fn, std::index_sequence_for<P...>{},
                           std::type_index(typeid(detail::ArgType<P>))...);
  }

  // Inherits the fields and methods registered for base type B (looked up when used, so
  // the order of registrations doesn't matter).
  template <typename B>
  ComponentRegistration& base() {
    static_assert(std::is_base_of_v<B, T>, "base: not a base of the type");
    type_->AddBase(typeid(B));
    return *this;
  }

  const ComponentType& type() const { return *type_; }

 private:
  template <typename C, typename R, typename Fn, size_t... I, typename... Ti>
  ComponentRegistration& AddMethod(std::string name, Fn fn, std::index_sequence<I...> seq,
                                   Ti... types) {
    static_assert(std::is_base_of_v<C, T>, "method: the method must belong to the type or a base");
    MethodInfo m;
    m.name = std::move(name);
    m.params = {types...};
    m.result = std::type_index(typeid(std::remove_cvref_t<R>));
    m.invoke = [fn, seq](Component& c, std::span<const std::any> args) -> std::any {
      return detail::CallWithAnys<T>(fn, c, args, seq);
    };
    type_->AddMethod(std::move(m));
    return *this;
  }

  ComponentType* type_;
};

// ============================================================================================
// Descriptions made beside a type, entered into the registry by an explicit call
// ============================================================================================

// What ENGINE_COMPONENT records: the name and the chain of field/method/base calls, replayed
// on a ComponentRegistration when RegisterComponent<T>() runs.
template <typename T>
class ComponentRecipe {
 public:
  // The slot names the newest recipe: a description without calls is the named object
  // itself, a chain ends by moving into it.
  explicit ComponentRecipe(std::string name) : name_(std::move(name)) { Slot() = this; }
  ComponentRecipe(ComponentRecipe&& other) noexcept
      : name_(std::move(other.name_)), steps_(std::move(other.steps_)) {
    Slot() = this;
  }
  ComponentRecipe(const ComponentRecipe&) = delete;
  ComponentRecipe& operator=(const ComponentRecipe&) = delete;
  ComponentRecipe& operator=(ComponentRecipe&&) = delete;
  ~ComponentRecipe() {
    if (Slot() == this) Slot() = nullptr;
  }

  template <typename C, typename F>
  ComponentRecipe&& field(std::string name, F C::*member) && {
    steps_.push_back(
        [name = std::move(name), member](ComponentRegistration<T>& r) { r.field(name, member); });
    return std::move(*this);
  }
  template <typename Fn>
  ComponentRecipe&& method(std::string name, Fn fn) && {
    steps_.push_back(
        [name = std::move(name), fn](ComponentRegistration<T>& r) { r.method(name, fn); });
    return std::move(*this);
  }
  template <typename B>
  ComponentRecipe&& base() && {
    steps_.push_back([](ComponentRegistration<T>& r) { r.template base<B>(); });
    return std::move(*this);
  }

  void Apply(ComponentRegistry& registry) const {
    ComponentRegistration<T> r(registry, name_);
    for (const auto& step : steps_) step(r);
  }

  // The description of T in this program, or none when no ENGINE_COMPONENT for T was linked.
  static ComponentRecipe*& Slot() {
    static ComponentRecipe* slot = nullptr;
    return slot;
  }

 private:
  std::string name_;
  std::vector<std::function<void(ComponentRegistration<T>&)>> steps_;
};

// Defined by ENGINE_COMPONENT beside T's description, and nowhere else.
template <typename T>
void LinkComponentDescription();

// Enters T, described by its ENGINE_COMPONENT, into the registry; a second call does nothing.
// A type without a linked description is an error of the program and is logged.
void LogMissingComponentRecipe(const char* typeName);
// The types registered without a linked description so far (mangled names).
const std::vector<std::string>& MissingComponentRecipes();
template <typename T>
void RegisterComponent() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  if (registry.Find(std::type_index(typeid(T)))) return;
  // The call makes the linker take the object file that describes T.
  LinkComponentDescription<T>();
  if (const ComponentRecipe<T>* recipe = ComponentRecipe<T>::Slot())
    recipe->Apply(registry);
  else
    LogMissingComponentRecipe(typeid(T).name());
}

}  // namespace engine

#define ENGINE_DETAIL_CAT2(a, b) a##b
#define ENGINE_DETAIL_CAT(a, b) ENGINE_DETAIL_CAT2(a, b)
#define ENGINE_COMPONENT(Type, Name)                                         \
  template <>                                                                \
  void ::engine::LinkComponentDescription<Type>() {}                         \
  [[maybe_unused]] static ::engine::ComponentRecipe<Type> ENGINE_DETAIL_CAT( \
      engineComponentRecipe_, __LINE__) = ::engine::ComponentRecipe<Type>(Name)

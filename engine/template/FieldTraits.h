// How a template value becomes a field of a given C++ type. Each FieldTraits<F> has
//   static std::string Name();
//   static std::optional<std::function<void(F&, InstanceContext&)>>
//       Prepare(const JTokenPtr& value, PrepareContext& ctx);
// Prepare checks the value once (ctx.Error and none when it doesn't fit) and returns what sets
// the field of each new instance. Other layers add types by specialising FieldTraits.
//
// A trait may also have `static void Remap(F&, const CloneMap&)` for values that refer to
// objects, so that clones of a live object refer to their own parts.
//
// Known here: bool, integers, enums (as integers), float, double, std::string, Vector2/3
// ([x, y(, z)]), Color ([r, g, b(, a)] in 0..1 or "#RRGGBB(AA)"), Rect ([x, y, w, h]),
// Ref<Object> ({"$node": path}), Ref<Component type> ({"$comp": path, "type": name}),
// std::vector of any of these, Event<Args...> (bindings), TemplateRef, AssetPath, and
// JTokenPtr (the raw value, for types that read themselves). Plain records by member name:
// RecordFieldTraits.h.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/json/JToken.h"
#include "engine/template/ComponentType.h"
#include "engine/template/TemplateContext.h"
#include "engine/template/TemplateRef.h"

namespace engine {

// Converts template values into C++ fields in two stages. Prepare checks a value once and returns
// a setter, which then runs for each new instance with that instance's context. Plain values are
// captured in the setter, while references and event bindings keep only what was resolved at
// preparation and find the actual object or component when the setter runs. Vectors build their
// setter from those of their elements. After a live object is cloned, RemapField passes the clone
// map to the traits that hold references. A field type without a specialisation stops the build
// here.
template <typename F, typename Enable = void>
struct FieldTraits {
  static_assert(sizeof(F) == 0,
                "no FieldTraits for this field type: specialise engine::FieldTraits<F>");
};

// Writes one prepared value into the field of one instance; it may run many times, so it must not
// use up what it captured.
template <typename F>
using FieldSetter = std::function<void(F&, InstanceContext&)>;

namespace detail {
using JTokenPtr = QPlugin::Data::Json::JTokenPtr;

// Plain values: parsed once, copied into every instance.
template <typename F>
std::optional<FieldSetter<F>> Constant(std::optional<F> v) {
  // None passes straight through, so a reader's result can be handed in without a check of its
  // own.
  if (!v) return std::nullopt;
  return FieldSetter<F>([value = std::move(*v)](F& f, InstanceContext&) { f = value; });
}
std::optional<double> ReadNumber(const JTokenPtr& v, PrepareContext& ctx);
// True when `d` is a whole number that `Int` holds, so converting it is defined and exact.
template <typename Int>
bool FitsWhole(double d) {
  constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
  // `hi` is exact below 64 bits; at 64 it rounds up to 2^N, which itself doesn't fit.
  const bool inRange = d >= lo && (sizeof(Int) < 8 ? d <= hi : d < hi);
  // The range is tested first because casting a double that doesn't fit is undefined. The round
  // trip then catches fractions: 3.5 becomes 3, which differs, so it is refused. For a 32-bit int
  // 2147483647 passes and 2147483648 doesn't. NaN fails both range comparisons.
  return inRange && static_cast<double>(static_cast<Int>(d)) == d;
}
std::optional<std::vector<float>> ReadFloats(const JTokenPtr& v, size_t min, size_t max,
                                             PrepareContext& ctx);
std::optional<Color> ReadColor(const JTokenPtr& v, PrepareContext& ctx);
bool IsNullish(const JTokenPtr& v);
// Checks that a binding's method fits an event with `params`; fills `invoke`.
struct PreparedBinding {
  PrepareContext::ComponentRef target;
  std::string method;
  // MethodInfo::invoke returns an any; assigned to this type, its result is ignored. It checks
  // nothing itself, so the arguments must already have the parameter types.
  std::function<void(Component&, std::span<const std::any>)> invoke;
  // PrepareBinding never sets both `passArgs` and `arg`; with neither, the method is called
  // without arguments.
  bool passArgs = false;        // the method takes the event's arguments
  std::optional<std::any> arg;  // the method takes one fixed argument from the template
};
std::optional<PreparedBinding> PrepareBinding(const JTokenPtr& v,
                                              const std::vector<std::type_index>& params,
                                              PrepareContext& ctx);
Component* FindBindingTarget(const PreparedBinding& b, InstanceContext& ctx);
}  // namespace detail

// Remaps references of a field after cloning (no-op for types without Remap).
template <typename F>
void RemapField(F& value, const CloneMap& map) {
  // The requires test is made at compile time, so a trait without Remap costs nothing and still
  // compiles.
  if constexpr (requires { FieldTraits<F>::Remap(value, map); }) FieldTraits<F>::Remap(value, map);
}

template <>
struct FieldTraits<bool> {
  static std::string Name() { return "bool"; }
  static std::optional<FieldSetter<bool>> Prepare(const detail::JTokenPtr& v, PrepareContext& ctx) {
    // Only a JSON true or false is accepted; 0 and 1 are refused.
    if (!v || !v->IsBool()) {
      ctx.Error("expected true or false");
      return std::nullopt;
    }
    return detail::Constant<bool>(v->AsBool());
  }
};

// Covers the integers and enums; bool is left to its own specialisation.
template <typename F>
struct FieldTraits<
    F, std::enable_if_t<(std::is_integral_v<F> && !std::is_same_v<F, bool>) || std::is_enum_v<F>>> {
  static std::string Name() { return std::is_enum_v<F> ? "enum" : "integer"; }
  // std::underlying_type is only valid for enums, so ::type is taken after conditional_t has
  // chosen. For an integer it is never evaluated.
  static std::optional<FieldSetter<F>> Prepare(const detail::JTokenPtr& v, PrepareContext& ctx) {
    using Int = typename std::conditional_t<std::is_enum_v<F>, std::underlying_type<F>,
                                            std::type_identity<F>>::type;
    auto d = detail::ReadNumber(v, ctx);
    if (!d) return std::nullopt;
    // For an enum the check is against its underlying type: with uint8_t beneath, 255 passes and
    // 256 is refused.
    if (!detail::FitsWhole<Int>(*d)) {
      ctx.Error("expected a whole number that fits the field");
      return std::nullopt;
    }
    // Goes through Int because that is the type the check was made for; the second cast only
    // matters for enums.
    return detail::Constant<F>(static_cast<F>(static_cast<Int>(*d)));
  }
};

template <typename F>
struct FieldTraits<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static std::string Name() { return "number"; }
  static std::optional<FieldSetter<F>> Prepare(const detail::JTokenPtr& v, PrepareContext& ctx) {
    // Unlike the integers, fractions are fine here; ReadNumber has already refused NaN and
    // infinity.
    auto d = detail::ReadNumber(v, ctx);
    if (!d) return std::nullopt;
    return detail::Constant<F>(static_cast<F>(*d));
  }
};

template <>
struct FieldTraits<std::string> {
  static std::string Name() { return "string"; }
  static std::optional<FieldSetter<std::string>> Prepare(const detail::JTokenPtr& v,
                                                         PrepareContext& ctx) {
    if (!v || !v->IsString()) {
      ctx.Error("expected a string");
      return std::nullopt;
    }
    return detail::Constant<std::string>(v->AsString());
  }
};

template <>
struct FieldTraits<Vector2> {
  static std::string Name() { return "[x, y]"; }
  static std::optional<FieldSetter<Vector2>> Prepare(const detail::JTokenPtr& v,
                                                     PrepareContext& ctx) {
    auto f = detail::ReadFloats(v, 2, 2, ctx);
    if (!f) return std::nullopt;
    return detail::Constant<Vector2>(Vector2{(*f)[0], (*f)[1]});
  }
};

template <>
struct FieldTraits<Vector3> {
  static std::string Name() { return "[x, y, z]"; }
  static std::optional<FieldSetter<Vector3>> Prepare(const detail::JTokenPtr& v,
                                                     PrepareContext& ctx) {
    // Two numbers are enough, and z is then 0: [1, 2] gives (1, 2, 0).
    auto f = detail::ReadFloats(v, 2, 3, ctx);
    if (!f) return std::nullopt;
    return detail::Constant<Vector3>(Vector3{(*f)[0], (*f)[1], f->size() > 2 ? (*f)[2] : 0.0f});
  }
};

template <>
struct FieldTraits<Rect> {
  static std::string Name() { return "[x, y, width, height]"; }
  static std::optional<FieldSetter<Rect>> Prepare(const detail::JTokenPtr& v, PrepareContext& ctx) {
    auto f = detail::ReadFloats(v, 4, 4, ctx);
    if (!f) return std::nullopt;
    return detail::Constant<Rect>(Rect{(*f)[0], (*f)[1], (*f)[2], (*f)[3]});
  }
};

template <>
struct FieldTraits<Color> {
  static std::string Name() { return "colour"; }
  static std::optional<FieldSetter<Color>> Prepare(const detail::JTokenPtr& v,
                                                   PrepareContext& ctx) {
    // ReadColor reports its own errors, and Constant turns its none into a failed preparation.
    return detail::Constant<Color>(detail::ReadColor(v, ctx));
  }
};

template <>
struct FieldTraits<QPlugin::Data::Json::JTokenPtr> {
  static std::string Name() { return "JSON"; }
  static std::optional<FieldSetter<detail::JTokenPtr>> Prepare(const detail::JTokenPtr& v,
                                                               PrepareContext&) {
    // Nothing is checked, so this can't fail: even a null pointer is stored as the value. The type
    // that owns the field has to check the contents.
    return detail::Constant<detail::JTokenPtr>(v);
  }
};

template <>
struct FieldTraits<TemplateRef> {
  static std::string Name() { return "template"; }
  static std::optional<FieldSetter<TemplateRef>> Prepare(const detail::JTokenPtr& v,
                                                         PrepareContext& ctx);
};

template <>
struct FieldTraits<AssetPath> {
  static std::string Name() { return "asset path"; }
  static std::optional<FieldSetter<AssetPath>> Prepare(const detail::JTokenPtr& v,
                                                       PrepareContext& ctx);
};

template <>
struct FieldTraits<Ref<Object>> {
  static std::string Name() { return "{\"$node\": path}"; }
  static std::optional<FieldSetter<Ref<Object>>> Prepare(const detail::JTokenPtr& v,
                                                         PrepareContext& ctx) {
    // A null value is valid and clears the reference, also when the component's default was
    // something else.
    if (detail::IsNullish(v)) return detail::Constant<Ref<Object>>(Ref<Object>());
    auto node = ctx.ResolveNode(v);
    if (!node) return std::nullopt;
    // Only the node's index is captured. The object differs for each instance, so it is looked up
    // when the setter runs.
    return FieldSetter<Ref<Object>>(
        [n = *node](Ref<Object>& f, InstanceContext& ictx) { f = ictx.NodeObject(n); });
  }
  static void Remap(Ref<Object>& f, const CloneMap& map) {
    // The map returns nullptr for an object outside the cloned subtree, and the reference then
    // keeps pointing at the original target. An empty reference is left alone.
    if (Object* o = f.Get())
      if (void* c = map(o)) f = static_cast<Object*>(c);
  }
};

template <typename T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static std::string Name() { return "{\"$comp\": path, \"type\": name}"; }
  static std::optional<FieldSetter<Ref<T>>> Prepare(const detail::JTokenPtr& v,
                                                    PrepareContext& ctx) {
    if (detail::IsNullish(v)) return detail::Constant<Ref<T>>(Ref<T>());
    auto ref = ctx.ResolveComponent(v);
    if (!ref) return std::nullopt;
    // ResolveComponent's result is the same for all instances; the component itself is looked up
    // in each one. The predicate tells Find which components are acceptable as T.
    return FieldSetter<Ref<T>>([r = *ref](Ref<T>& f, InstanceContext& ictx) {
      Component* c = ictx.Find(r.node, r.component, r.type,
                               [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
      // Find returns a plain Component, so the type is checked again before the pointer is stored.
      // A null result gives null here too, and both cases end in the same failure with the field
      // unchanged.
      T* t = dynamic_cast<T*>(c);
      if (!t) {
        ictx.Fail("the referenced component is missing or of another type");
        return;
      }
      f = t;
    });
  }
  static void Remap(Ref<T>& f, const CloneMap& map) {
    // The map works on untyped addresses, and a T may not start at the same address as its
    // Component part. The pointer therefore becomes a Component* before it is passed as void*, and
    // the result is read back as a Component* before the cast to T*. Leaving out either step could
    // give a wrong address when T has several bases.
    if (T* t = f.Get())
      if (void* c = map(static_cast<Component*>(t)))
        f = static_cast<T*>(static_cast<Component*>(c));
  }
};

template <typename E>
struct FieldTraits<std::vector<E>> {
  static std::string Name() { return "[" + FieldTraits<E>::Name() + ", ...]"; }
  static std::optional<FieldSetter<std::vector<E>>> Prepare(const detail::JTokenPtr& v,
                                                            PrepareContext& ctx) {
    if (!v || !v->IsArray()) {
      ctx.Error("expected an array");
      return std::nullopt;
    }
    std::vector<FieldSetter<E>> items;
    for (int i = 0; i < v->Count(); ++i) {
      auto item = FieldTraits<E>::Prepare(v->At(i), ctx);
      // One bad element fails the whole array; the element's own trait has already reported why.
      if (!item) return std::nullopt;
      items.push_back(std::move(*item));
    }
    return FieldSetter<std::vector<E>>(
        [items = std::move(items)](std::vector<E>& f, InstanceContext& ictx) {
          // Clearing first drops the component's default elements, so the field holds exactly the
          // template's entries. Each element starts out freshly constructed before its setter
          // runs.
          f.clear();
          f.resize(items.size());
          for (size_t i = 0; i < items.size(); ++i) items[i](f[i], ictx);
        });
  }
  static void Remap(std::vector<E>& f, const CloneMap& map) {
    // Passes through RemapField, so elements without references do nothing and nested vectors work
    // as well.
    for (auto& e : f) RemapField<E>(e, map);
  }
};

template <typename... Args>
struct FieldTraits<Event<Args...>> {
  static std::string Name() { return "[{\"target\": ..., \"method\": name}, ...]"; }
  static std::optional<FieldSetter<Event<Args...>>> Prepare(const detail::JTokenPtr& v,
                                                            PrepareContext& ctx) {
    if (!v || !v->IsArray()) {
      ctx.Error("expected an array of method bindings");
      return std::nullopt;
    }
    std::vector<detail::PreparedBinding> bindings;
    // The types are listed in the order of Args without const and reference, the same form in
    // which the values are wrapped when the event fires. An Event<const std::string&> thus matches
    // a method whose parameter is listed as std::string.
    const std::vector<std::type_index> params{
        std::type_index(typeid(std::remove_cvref_t<Args>))...};
    for (int i = 0; i < v->Count(); ++i) {
      auto b = detail::PrepareBinding(v->At(i), params, ctx);
      // As with vectors, one bad binding fails the whole field.
      if (!b) return std::nullopt;
      bindings.push_back(std::move(*b));
    }
    return FieldSetter<Event<Args...>>(
        [bindings = std::move(bindings)](Event<Args...>& ev, InstanceContext& ictx) {
          for (const auto& b : bindings) {
            Component* target = detail::FindBindingTarget(b, ictx);
            // FindBindingTarget has already reported the failure. Bindings added before this one
            // stay on the event.
            if (!target) return;
            typename Event<Args...>::Binding binding;
            binding.target = target;
            binding.method = b.method;
            // The lambda copies what it needs, since the binding lives on in the event apart from
            // the setter. It receives the component as a parameter and doesn't capture `target`,
            // so it isn't tied to one instance.
            binding.call = [invoke = b.invoke, passArgs = b.passArgs, arg = b.arg](Component& c,
                                                                                   Args... a) {
              if (passArgs) {
                // The extra empty any keeps the array from having zero length when the event has
                // no arguments; the span leaves it out. An Event<int> fired with 7 makes two
                // entries, and the method sees only the first.
                std::any values[] = {std::any(std::remove_cvref_t<Args>(a))..., std::any()};
                invoke(c, std::span<const std::any>(values, sizeof...(Args)));
              } else if (arg) {
                // The span points at the any stored in the lambda, so the fixed argument isn't
                // copied for each call.
                invoke(c, std::span<const std::any>(&*arg, 1));
              } else {
                invoke(c, {});
              }
            };
            // Bindings are added to those the event already has; unlike the vector setter, this
            // one doesn't clear the field first.
            ev.AddBinding(std::move(binding));
          }
        });
  }
  static void Remap(Event<Args...>& ev, const CloneMap& map) { ev.RemapBindings(map); }
};

}  // namespace engine

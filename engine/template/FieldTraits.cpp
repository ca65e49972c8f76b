// The non-template halves of the field conversions: numbers, colours, method bindings,
// template and asset paths.
#include "engine/template/FieldTraits.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Prototype.h"
#include "engine/template/TemplateLibrary.h"

namespace engine {

namespace Json = QPlugin::Data::Json;

namespace detail {

// Turns JSON values from templates into checked C++ values and reports what doesn't fit through
// the PrepareContext. The readers return none after reporting an error, so callers just pass the
// none on. PrepareBinding resolves a binding's target and method while the template is prepared,
// and FindBindingTarget later finds the matching component in each new instance. Template and
// asset paths are checked for existence at preparation too, and a TemplateRef instantiates its
// path through the world's TemplateLibrary.
bool IsNullish(const JTokenPtr& v) {
  return !v || v->IsNull() || v->IsNone();
}

std::optional<double> ReadNumber(const JTokenPtr& v, PrepareContext& ctx) {
  if (!v || !v->IsNumber()) {
    ctx.Error("expected a number");
    return std::nullopt;
  }
  double d = v->AsDouble();
  // Infinity and NaN stop here, so the code that narrows or range-checks the result only meets
  // finite values.
  if (!std::isfinite(d)) {
    ctx.Error("expected a finite number");
    return std::nullopt;
  }
  return d;
}

std::optional<std::vector<float>> ReadFloats(const JTokenPtr& v, size_t min, size_t max,
                                             PrepareContext& ctx) {
  // Count() is signed, so the limits are cast to int to keep the comparison signed.
  if (!v || !v->IsArray() || v->Count() < static_cast<int>(min) ||
      v->Count() > static_cast<int>(max)) {
    // Equal limits give the short wording: 2 and 2 say "an array of 2 numbers", 3 and 4 say "an
    // array of 3 to 4 numbers".
    ctx.Error(min == max ? "expected an array of " + std::to_string(min) + " numbers"
                         : "expected an array of " + std::to_string(min) + " to " +
                               std::to_string(max) + " numbers");
    return std::nullopt;
  }
  std::vector<float> out;
  for (int i = 0; i < v->Count(); ++i) {
    auto d = ReadNumber(v->At(i), ctx);
    // ReadNumber has already reported the bad element, so no second error is added.
    if (!d) return std::nullopt;
    out.push_back(static_cast<float>(*d));
  }
  return out;
}

std::optional<Color> ReadColor(const JTokenPtr& v, PrepareContext& ctx) {
  if (v && v->IsString()) {
    std::string s = v->AsString();
    // The sizes include the '#': 7 is six digits without alpha, 9 is eight digits with it. Eight
    // hex digits exactly fill the 32 bits of `value`.
    if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
      uint32_t value = 0;
      bool ok = true;
      for (size_t i = 1; i < s.size(); ++i) {
        char ch = s[i];
        int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
        // A bad digit only clears `ok`; the loop runs on with 0 in its place, and the value is
        // then discarded.
        if (digit < 0) ok = false;
        value = value * 16 + static_cast<uint32_t>(digit < 0 ? 0 : digit);
      }
      // Six digits get an opaque alpha byte appended: "#FF8000" is read as 0xFF8000 and becomes
      // 0xFF8000FF.
      if (ok) return Color::FromRgba(s.size() == 7 ? (value << 8) | 0xff : value);
    }
    ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return std::nullopt;
  }
  // Anything but a string must be an array of three or four numbers; a missing alpha becomes 1.
  auto f = ReadFloats(v, 3, 4, ctx);
  if (!f) return std::nullopt;
  return Color((*f)[0], (*f)[1], (*f)[2], f->size() > 3 ? (*f)[3] : 1.0f);
}

namespace {
// The any must hold exactly the parameter's type, because a binding calls `invoke` directly,
// without the checks of ComponentType::Call. For an int parameter 3 gives an int, while 3.5 gives
// none. Parameter types not listed here also give none, which the caller reports.
std::optional<std::any> ArgFromJson(const JTokenPtr& v, std::type_index type) {
  if (!v) return std::nullopt;
  if (type == typeid(bool) && v->IsBool()) return std::any(v->AsBool());
  if (type == typeid(std::string) && v->IsString()) return std::any(v->AsString());
  if (v->IsNumber()) {
    double d = v->AsDouble();
    if (type == typeid(int) && FitsWhole<int>(d)) return std::any(static_cast<int>(d));
    if (type == typeid(float)) return std::any(static_cast<float>(d));
    if (type == typeid(double)) return std::any(d);
  }
  return std::nullopt;
}

// Writes the event's parameters in the same form as MethodInfo::Signature, so both sides of the
// error message read alike.
std::string Signature(const std::vector<std::type_index>& params) {
  std::string s = "(";
  for (size_t i = 0; i < params.size(); ++i) s += (i ? ", " : "") + ArgTypeName(params[i]);
  return s + ")";
}
}  // namespace

std::optional<PreparedBinding> PrepareBinding(const JTokenPtr& v,
                                              const std::vector<std::type_index>& params,
                                              PrepareContext& ctx) {
  if (!v || !v->IsObject() || !v->At("method") || !v->At("method")->IsString()) {
    ctx.Error("a method binding is {\"target\": reference, \"method\": name}");
    return std::nullopt;
  }
  PreparedBinding b;
  b.method = v->At("method")->AsString();
  JTokenPtr target = v->At("target");
  if (!target || !target->IsObject()) {
    ctx.Error("the binding of '" + b.method + "' has no target");
    return std::nullopt;
  }
  // With a "$comp" string the target names a component; otherwise it names just a node, and the
  // component may be chosen by method name below.
  if (target->At("$comp") && target->At("$comp")->IsString()) {
    auto ref = ctx.ResolveComponent(target);
    if (!ref) return std::nullopt;
    b.target = *ref;
  } else {
    auto node = ctx.ResolveNode(target);
    if (!node) return std::nullopt;
    b.target.node = *node;
  }
  const auto& comps = ctx.prototype().nodes[static_cast<size_t>(b.target.node)].components;
  const ComponentType* type = nullptr;
  if (b.target.component >= 0) {
    type = comps[static_cast<size_t>(b.target.component)].type;
  } else if (b.target.type) {
    type = b.target.type;
  } else {
    // Neither an index nor a type is known, so the first component with such a method, inherited
    // ones included, is taken. Its index is stored so that every instance binds to the same
    // component.
    for (size_t i = 0; i < comps.size(); ++i)
      if (comps[i].type->FindMethod(b.method)) {
        b.target.component = static_cast<int>(i);
        type = comps[i].type;
        break;
      }
    if (!type) {
      ctx.Error("no component of the target node has a method '" + b.method + "'");
      return std::nullopt;
    }
  }
  const MethodInfo* m = type->FindMethod(b.method);
  if (!m) {
    ctx.Error("'" + type->name() + "' has no method '" + b.method + "'");
    return std::nullopt;
  }
  // `invoke` is copied into the binding, which therefore doesn't depend on the MethodInfo
  // afterwards. Its return value is dropped, as the binding's function type returns void.
  b.invoke = m->invoke;
  // The order of these cases matters. An exact match passes the event's arguments on, and "arg"
  // isn't read then. A method without parameters fits every event. Only a method with one
  // parameter that doesn't match the event uses "arg": for an event giving (int) and a method
  // taking (string), "arg" must be a string.
  if (m->params == params) {
    b.passArgs = !params.empty();
  } else if (m->params.empty()) {
    b.passArgs = false;
  } else if (m->params.size() == 1 && v->At("arg") && v->At("arg")->IsValid()) {
    b.arg = ArgFromJson(v->At("arg"), m->params[0]);
    if (!b.arg) {
      ctx.Error("the \"arg\" of '" + b.method + "' doesn't fit its parameter " + m->Signature());
      return std::nullopt;
    }
  } else {
    ctx.Error(b.method + " of '" + type->name() + "' takes " + m->Signature() +
              " but the event gives " + Signature(params));
    return std::nullopt;
  }
  return b;
}

// Returns nullptr after reporting the failure to the context, so the caller has only to stop.
Component* FindBindingTarget(const PreparedBinding& b, InstanceContext& ctx) {
  Component* c = ctx.Find(b.target.node, b.target.component, b.target.type, nullptr);
  if (!c) ctx.Fail("the target of the binding '" + b.method + "' is missing");
  return c;
}

}  // namespace detail

std::optional<FieldSetter<TemplateRef>> FieldTraits<TemplateRef>::Prepare(
    const detail::JTokenPtr& v, PrepareContext& ctx) {
  // A null value is accepted and gives an empty reference, which Instantiate answers with nullptr.
  if (detail::IsNullish(v)) return detail::Constant<TemplateRef>(TemplateRef{});
  detail::JTokenPtr path = v;
  // Both forms end up in `path`; an object without "$template" fails the string check below.
  if (v->IsObject()) path = v->At("$template");
  if (!path || !path->IsString()) {
    ctx.Error("expected a template path or {\"$template\": path}");
    return std::nullopt;
  }
  std::string p = path->AsString();
  if (!ctx.library().Exists(p)) {
    ctx.Error("no template '" + p + "'");
    return std::nullopt;
  }
  return detail::Constant<TemplateRef>(TemplateRef{p});
}

std::optional<FieldSetter<AssetPath>> FieldTraits<AssetPath>::Prepare(const detail::JTokenPtr& v,
                                                                      PrepareContext& ctx) {
  if (detail::IsNullish(v)) return detail::Constant<AssetPath>(AssetPath{});
  if (!v->IsString()) {
    ctx.Error("expected an asset path");
    return std::nullopt;
  }
  std::string p = v->AsString();
  // An empty path means no asset and isn't looked up.
  if (!p.empty() && !ctx.AssetExists(p)) {
    ctx.Error("no asset '" + p + "'");
    return std::nullopt;
  }
  return detail::Constant<AssetPath>(AssetPath{p});
}

Object* TemplateRef::Instantiate(World& world, Object* parent) const {
  if (path.empty()) return nullptr;
  return TemplateLibrary::Of(world).Instantiate(path, parent);
}

}  // namespace engine

// Field traits for plain records (a struct of a few named values) written in a template as a
// JSON object, by member name: {"Layer": 5, "Distance": 100}. Lists of records then come from
// FieldTraits<std::vector<E>>. A member left out keeps the record's default; an unknown name
// or a value of the wrong type is an error of the template. A record type opts in by
// specialising FieldTraits with its members:
//
//   template <>
//   struct engine::FieldTraits<LayerCullInfo> : engine::RecordFieldTraits<LayerCullInfo> {
//     static auto Members() {
//       return std::tuple{Member("Layer", &LayerCullInfo::Layer),
//                         Member("Distance", &LayerCullInfo::Distance)};
//     }
//   };
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JObject.h"
#include "engine/template/FieldTraits.h"

namespace engine {

template <typename R, typename M>
struct RecordMember {
  const char* name;
  M R::*member;
};

template <typename R>
struct RecordFieldTraits {
  template <typename M>
  static RecordMember<R, M> Member(const char* name, M R::*member) {
    return {name, member};
  }

  static std::string Name() {
    std::string out = "{";
    std::apply(
        [&](const auto&... m) {
          ((out += (out.size() > 1 ? ", \"" : "\"") + std::string(m.name) +
                   "\": " + FieldTraits<typename MemberType<decltype(m)>::type>::Name()),
           ...);
        },
        FieldTraits<R>::Members());
    return out + "}";
  }

  static std::optional<FieldSetter<R>> Prepare(const detail::JTokenPtr& v, PrepareContext& ctx) {
    if (!v || !v->IsObject()) {
      ctx.Error("expected an object " + Name());
      return std::nullopt;
    }
    const auto members = FieldTraits<R>::Members();
    const QPlugin::Data::Json::JObjectPtr object = v->AsObject();
    for (const std::string& key : object->Keys()) {
      bool known = false;
      std::apply([&](const auto&... m) { ((known = known || key == m.name), ...); }, members);
      if (!known) {
        ctx.Error("unknown member \"" + key + "\" (expected " + Name() + ")");
        return std::nullopt;
      }
    }
    std::vector<FieldSetter<R>> setters;
    bool ok = true;
    std::apply([&](const auto&... m) { (AddMember(m, object, ctx, setters, ok), ...); }, members);
    if (!ok) return std::nullopt;
    return FieldSetter<R>([setters = std::move(setters)](R& record, InstanceContext& ictx) {
      record = R{};
      for (const auto& set : setters) set(record, ictx);
    });
  }

 private:
  template <typename T>
  struct MemberType;
  template <typename M>
  struct MemberType<const RecordMember<R, M>&> {
    using type = M;
  };

  template <typename M>
  static void AddMember(const RecordMember<R, M>& m, const QPlugin::Data::Json::JObjectPtr& object,
                        PrepareContext& ctx, std::vector<FieldSetter<R>>& setters, bool& ok) {
    if (!ok || !object->ContainsKey(m.name)) return;
    auto set = FieldTraits<M>::Prepare(object->At(std::string_view(m.name)), ctx);
    if (!set) {
      ok = false;
      return;
    }
    setters.push_back([set = std::move(*set), member = m.member](R& record, InstanceContext& ictx) {
      set(record.*member, ictx);
    });
  }
};

}  // namespace engine

// What the registry knows of one component type: its name, how to add it to an object, its
// fields (what templates may set) and its methods (what templates may bind and code may call
// by name with checked arguments).
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/json/JToken.h"

namespace engine {

class Component;
class Object;
class PrepareContext;
class InstanceContext;

// A prepared prop: applied to each new instance's component.
using PropApplier = std::function<void(Component&, InstanceContext&)>;
// Maps an object or component of an original subtree to its clone (nullptr: not inside).
using CloneMap = std::function<void*(const void*)>;

struct FieldInfo {
  std::string name;
  std::string typeName;  // for messages
  // Checks and converts a template value once; none (after ctx.Error) when it doesn't fit.
  std::function<std::optional<PropApplier>(const QPlugin::Data::Json::JTokenPtr&, PrepareContext&)>
      prepare;
  // Points references of a clone that led into the original subtree at the clone's own.
  std::function<void(Component&, const CloneMap&)> remap;
};

struct MethodInfo {
  std::string name;
  std::vector<std::type_index> params;
  // What the method returns (void for none): a bool lets a template ask a yes/no question.
  std::type_index result = typeid(void);
  // Called with arguments already checked against `params`; the returned value, or an empty
  // any for a void method.
  std::function<std::any(Component&, std::span<const std::any>)> invoke;

  std::string Signature() const;  // "(int, string)"
};

class ComponentType {
 public:
  ComponentType(std::string name, std::type_index type, std::function<Component*(Object&)> add,
                std::function<bool(const Component&)> isInstance)
      : name_(std::move(name)),
        type_(type),
        add_(std::move(add)),
        isInstance_(std::move(isInstance)) {}

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  Component* Add(Object& object) const { return add_(object); }
  // A copy of `c` (a component of this type) with its field values, or nullptr when the type
  // can't be copied.
  std::unique_ptr<Component> Clone(const Component& c) const {
    return clone_ ? clone_(c) : nullptr;
  }
  void SetCloner(std::function<std::unique_ptr<Component>(const Component&)> clone) {
    clone_ = std::move(clone);
  }
  // True when `c` is of this type or derives from it.
  bool IsInstance(const Component& c) const { return isInstance_(c); }

  // Own entries first, then those of the base types (see ComponentRegistration::base).
  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;
  const std::vector<FieldInfo>& fields() const { return fields_; }
  // Every field, own and inherited.
  std::vector<const FieldInfo*> AllFields() const;
  const std::vector<MethodInfo>& methods() const { return methods_; }

  // Calls method `name` of `target` with `args` checked against its parameters (exact types;
  // a const char* passes for a string). On a mismatch or an unknown method: false, and
  // `error` (when given) says what was expected and what came.
  // `result` (when given) receives what the method returned (empty for a void method).
  bool Call(Component& target, std::string_view name, std::span<const std::any> args,
            std::string* error = nullptr, std::any* result = nullptr) const;

  void AddField(FieldInfo f) { fields_.push_back(std::move(f)); }
  void AddMethod(MethodInfo m) { methods_.push_back(std::move(m)); }
  void AddBase(std::type_index base) { bases_.push_back(base); }

 private:
  const FieldInfo* FindFieldOwn(std::string_view name) const;
  std::string name_;
  std::type_index type_;
  std::function<Component*(Object&)> add_;
  std::function<bool(const Component&)> isInstance_;
  std::function<std::unique_ptr<Component>(const Component&)> clone_;
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
  std::vector<std::type_index> bases_;
};

// A readable name for an argument type ("int", "string", else the demangled C++ name).
std::string ArgTypeName(std::type_index type);

}  // namespace engine

// The two contexts props meet: PrepareContext while a template is checked and converted
// (references resolved to node indices, assets looked up, errors reported), InstanceContext
// while a new instance's components get their values (indices turned into the new objects).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JToken.h"

namespace engine {

class Component;
class ComponentType;
class Object;
class TemplateLibrary;
struct Prototype;

class PrepareContext {
 public:
  PrepareContext(TemplateLibrary& library, Prototype& prototype)
      : library_(library), prototype_(prototype) {}

  // Logs "[Template] <template>: <where>: <message>" and marks the template as failed.
  void Error(std::string_view message);
  bool failed() const { return failed_; }
  void SetWhere(std::string where) { where_ = std::move(where); }

  // A node by path inside the template: "/" or "" is the root, "A/B" goes down from the
  // root by child names (a leading root name is accepted too). -1 when absent (not logged).
  int FindNode(std::string_view path) const;
  // The same, going down from node `start` ("" or "/" is `start` itself).
  int FindNodeFrom(int start, std::string_view path) const;

  struct ComponentRef {
    int node = -1;
    int component = -1;                   // index on the node when known now
    const ComponentType* type = nullptr;  // else found at instantiation by this type
  };
  // {"$node": path} → node index; reports malformed or dangling references.
  std::optional<int> ResolveNode(const QPlugin::Data::Json::JTokenPtr& ref);
  // {"$comp": path, "type": name} → the component; `type` may be omitted, then the first
  // component that `accepts` (by registered type) is taken, or the instantiation decides.
  std::optional<ComponentRef> ResolveComponent(const QPlugin::Data::Json::JTokenPtr& ref);
  // True when the asset at `path` ("UI/Common#panel": the part before '#') exists, or when no
  // asset lookup was given.
  bool AssetExists(std::string_view path);
  TemplateLibrary& library() { return library_; }
  const Prototype& prototype() const { return prototype_; }
  Prototype& prototype() { return prototype_; }

 private:
  TemplateLibrary& library_;
  Prototype& prototype_;
  std::string where_;
  bool failed_ = false;
};

class InstanceContext {
 public:
  InstanceContext(const std::vector<Object*>& objects,
                  const std::vector<std::vector<Component*>>& components)
      : objects_(objects), components_(components) {}

  Object* NodeObject(int node) const;
  Component* NodeComponent(int node, int component) const;
  // The component a prepared reference stands for: by index, else the first on the node
  // that `type` (when given) and `accepts` take. nullptr when there is none.
  Component* Find(int node, int component, const ComponentType* type,
                  const std::function<bool(Component*)>& accepts) const;
  void Fail(std::string_view message);
  bool failed() const { return failed_; }
  void SetBase(size_t base) { base_ = base; }
  size_t base() const { return base_; }
  void SetWhere(std::string where) { where_ = std::move(where); }

 private:
  const std::vector<Object*>& objects_;
  const std::vector<std::vector<Component*>>& components_;
  size_t base_ = 0;
  std::string where_;
  bool failed_ = false;
};

}  // namespace engine

// Field types that templates fill with paths: a page template to instantiate later
// ({"$template": "UI/StarFly"} or just the path) and an asset by logical path ("UI/Common#panel").
#pragma once

#include <string>

namespace engine {

class Object;
class World;

struct TemplateRef {
  std::string path;
  bool empty() const { return path.empty(); }
  // A new instance under `parent` (nullptr: a root); none when missing or broken (logged).
  Object* Instantiate(World& world, Object* parent = nullptr) const;
};

struct AssetPath {
  std::string path;  // "UI/Common#panel": the resource before '#', a part of it after
  bool empty() const { return path.empty(); }
  std::string resource() const { return path.substr(0, path.find('#')); }
  std::string part() const {
    auto h = path.find('#');
    return h == std::string::npos ? std::string() : path.substr(h + 1);
  }
};

}  // namespace engine

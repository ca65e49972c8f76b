// Marks that only an editing tool reads: field annotations (a resource path, flags display,
// watched texts, a display name and colour) and components that only mark objects in a scene
// view. They do nothing at run time; templates may carry the components.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

struct CheckResourceAttr {
  explicit CheckResourceAttr(std::string p) : path(std::move(p)) {}
  std::string path;
  std::string skillPath, effectPath, hudPath, heroPath;
};

struct EnumFlagAttribute {};

struct WatchAttr {
  explicit WatchAttr(std::vector<std::string> ws) : Ws(std::move(ws)) {}
  std::vector<std::string> Ws;
};

struct RenameAttr {
  explicit RenameAttr(std::string showName, engine::Color color = engine::Color::white())
      : ShowName(std::move(showName)), Color(color) {}
  std::string ShowName;
  engine::Color Color;
};

// Each has an out-of-line destructor: registering the type links its file.
class ShowGizmosIcon : public engine::Component {
 public:
  ~ShowGizmosIcon() override;
};

namespace TeskUtility {
class CubeGizmos : public engine::Component {
 public:
  ~CubeGizmos() override;
};
class SphereGizmos : public engine::Component {
 public:
  ~SphereGizmos() override;
};
}  // namespace TeskUtility

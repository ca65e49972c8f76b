// A page component that logs every page-stack and pool call it gets, prefixed by its
// object's name: " OnUISpawned", " OnUIDespawn", " OnUIShow : " and the arguments written one
// after another, " OnUIPause " and the cover flag, " OnUIResume" and the from-cover flag,
// " OnUIClose". Flags are written "True"/"False".
#pragma once

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "ui/IUIPoolBehaviour.h"
#include "ui/IUIStackBehaviour.h"

namespace QUI {

class MsgTest : public engine::Component, public IUIPoolBehaviour, public IUIStackBehaviour {
 public:
  void OnUIShow(const UIArgs& args) override;
  void OnUIClose() override;
  void OnUIPause(bool cover) override;
  void OnUIResume(bool fromCover) override;
  void OnUISpawned() override;
  void OnUIDespawn() override;

  // One show argument as text: numbers in their shortest form, flags "True"/"False",
  // objects and components by name.
  static std::string ArgText(const std::any& value);
};

}  // namespace QUI

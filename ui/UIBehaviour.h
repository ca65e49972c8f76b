// The base of the game's pages and dialogs: every page-stack and pool call as an empty
// virtual operation, so a page overrides only what it needs.
#pragma once

#include "engine/core/Component.h"
#include "ui/IUIPoolBehaviour.h"
#include "ui/IUIStackBehaviour.h"

namespace QUI {

class UIBehaviour : public engine::Component, public IUIPoolBehaviour, public IUIStackBehaviour {
 public:
  void OnUIShow(const UIArgs& /*args*/) override {}
  void OnUIClose() override {}
  void OnUIPause(bool /*cover*/) override {}
  void OnUIResume(bool /*fromCover*/) override {}
  void OnUISpawned() override {}
  void OnUIDespawn() override {}
};

}  // namespace QUI

// The overlaid dialog of the page-stack test scene: shows "id:" and a random number in its
// first child's text when made, logs its show with the score it was given, and says whether
// it was covered or overlaid when paused.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "ui/UIBehaviour.h"

class ActivePanelDialog : public QUI::UIBehaviour {
 public:
  // Overlays the scene's page-stack test's `Black` and `Dialog` templates with the arguments
  // (score, playerName, go). Nothing (logged) without a page-stack test in the scene.
  static void Show(int score, std::string playerName, engine::Object* go);

  void Awake() override;
  void OnUIShow(const QUI::UIArgs& args) override;
  void OnUIShowArgs(int score, std::string playerName, engine::Object* go);
  void OnUIPause(bool cover) override;
};

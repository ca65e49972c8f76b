/*
 * Switches the home background between a dimmed and a full look; both handlers go through one
 * routine, so the tint and the hidden objects change together.
 */
#include "screens/MainBGManager.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(UI::MainBGManager, "MainBGManager")
    .field("flower", &UI::MainBGManager::flower)
    .field("word", &UI::MainBGManager::word)
    .field("hide", &UI::MainBGManager::hide)
    .method("onMainBoardCover", &UI::MainBGManager::onMainBoardCover)
    .method("onMainBoardResume", &UI::MainBGManager::onMainBoardResume);

namespace UI {

void MainBGManager::Awake() {
  Singleton<MainBGManager>::Awake();
}

void MainBGManager::onMainBoardCover() {
  Apply(kCoveredAlpha, false);
}
void MainBGManager::onMainBoardResume() {
  Apply(1.0f, true);
}

void MainBGManager::Apply(float alpha, bool showHidden) {
  // The tint is white with the given alpha and replaces the graphic's previous colour, so resuming
  // gives plain white at full opacity.
  const engine::Color c(1, 1, 1, alpha);
  if (flower) flower->SetColor(c);
  if (word) word->SetColor(c);
  for (const auto& o : hide)
    if (o) o->SetActive(showHidden);
}

}  // namespace UI

/*
 * Registers the developer components with the engine's template registry, after the UI modules
 * they rely on. A new component needs its header and a line here before developer scenes can name
 * it through this start-up.
 */
#include "devtools/RegisterDevtools.h"

#include "devtools/AESTest.h"
#include "devtools/ActivePanelDialog.h"
#include "devtools/CameraFly.h"
#include "devtools/CurtainEffectTest.h"
#include "devtools/DESTest.h"
#include "devtools/DarkHoleTest.h"
#include "devtools/DebugRectMask2D.h"
#include "devtools/DebugStencilInfo.h"
#include "devtools/QuadMaskTest.h"
#include "devtools/ShowFPS.h"
#include "devtools/TestUGUIGrey.h"
#include "devtools/UIPoolTest.h"
#include "devtools/UIStackTest.h"
#include "engine/template/ComponentRegistry.h"
#include "ui/RegisterUi.h"
#include "ui/RegisterUiEffects.h"

namespace devtools {

void RegisterDevtools() {
  // What this module's types and templates use from the modules below it first.
  QUI::RegisterUi();
  QUI::RegisterUiEffects();

  engine::RegisterComponent<CameraFly>();
  engine::RegisterComponent<CurtainEffectTest>();
  engine::RegisterComponent<Game::DarkHoleTest>();
  engine::RegisterComponent<Game::QuadMaskTest>();
  // AESTest and DESTest define their destructors in their own source files; registering them here
  // refers to those, which makes the linker take in the files and the ENGINE_COMPONENT
  // descriptions in them.
  engine::RegisterComponent<AESTest>();
  engine::RegisterComponent<DESTest>();
  engine::RegisterComponent<TeskUtility::ShowFPS>();
  engine::RegisterComponent<DebugRectMask2D>();
  engine::RegisterComponent<DebugStencilInfo>();
  engine::RegisterComponent<TestUGUIGrey>();
  engine::RegisterComponent<ActivePanelDialog>();
  engine::RegisterComponent<QUI::UIPoolTest>();
  // ActivePanelDialog::Show looks for this type in the scene, so the two belong together.
  engine::RegisterComponent<QUI::UIStackTest>();
}

}  // namespace devtools

/*
 * Registers the component types of the game module with the engine, after the UI modules it builds
 * on. It is one flat sequence without conditions or results.
 */
#include "game/RegisterGame.h"

#include "engine/template/ComponentRegistry.h"
#include "game/DataController.h"
#include "game/ExtraCell.h"
#include "game/FingerOperation.h"
#include "game/FloorController.h"
#include "game/FloorMaker.h"
#include "game/Frame.h"
#include "game/GameProps.h"
#include "game/GameTestBoard.h"
#include "game/ProgressBar.h"
#include "game/PropButtonAnim.h"
#include "game/Props.h"
#include "game/Services.h"
#include "game/SquareCell.h"
#include "game/SquareConfig.h"
#include "game/Star.h"
#include "game/StarGroup.h"
#include "game/StarMove.h"
#include "game/StoreCellController.h"
#include "game/TakeOutBtn.h"
#include "game/guide/CircleGuide.h"
#include "game/guide/Finger.h"
#include "game/guide/GuideController.h"
#include "game/guide/GuideControllers.h"
#include "game/guide/RectGuide.h"
#include "ui/RegisterUi.h"
#include "ui/RegisterUiEffects.h"

void RegisterGame() {
  // What this module's types and templates use from the modules below it first.
  QUI::RegisterUi();
  // Both UI registrations must stay ahead of the list below, because the game's types and
  // templates use what they register.
  QUI::RegisterUiEffects();

  // A component type added to this module needs its own line here and its header included above.
  // The field descriptions are kept apart from this list: ProgressBar, PropButtonAnim and Props
  // give theirs through ENGINE_COMPONENT in their own .cpp files.
  engine::RegisterComponent<DataController>();
  engine::RegisterComponent<ExtraCell>();
  engine::RegisterComponent<FingerOperation>();
  engine::RegisterComponent<FloorController>();
  engine::RegisterComponent<FloorMaker>();
  engine::RegisterComponent<Frame>();
  engine::RegisterComponent<GameProps>();
  engine::RegisterComponent<GameTestBoard>();
  engine::RegisterComponent<ProgressBar>();
  engine::RegisterComponent<UI::Services>();
  engine::RegisterComponent<SquareCell>();
  engine::RegisterComponent<SquareConfig>();
  engine::RegisterComponent<Star>();
  engine::RegisterComponent<StarGroup>();
  engine::RegisterComponent<StarMove>();
  engine::RegisterComponent<StoreCellController>();
  engine::RegisterComponent<PropButtonAnim>();
  engine::RegisterComponent<Props>();
  engine::RegisterComponent<TakeOutBtn>();
  // From here on come the tutorial guide's types. Step, NcviceGuide and GiodeDialog have no
  // include of their own name above, so removing a guide header that seems unused can break these
  // lines.
  engine::RegisterComponent<RectGuide>();
  engine::RegisterComponent<CircleGuide>();
  engine::RegisterComponent<GuideController>();
  engine::RegisterComponent<Finger>();
  engine::RegisterComponent<Step>();
  engine::RegisterComponent<GuideControllers>();
  engine::RegisterComponent<NcviceGuide>();
  engine::RegisterComponent<GiodeDialog>();
}

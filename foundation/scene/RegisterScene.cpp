/*
 * Registers the scene components with the engine in one call, one line for each type. The types
 * come from the included headers and sit in three places: TeskUtility, Game and the global
 * namespace.
 */
#include "foundation/scene/RegisterScene.h"

#include "engine/template/ComponentRegistry.h"
#include "foundation/scene/AutoDestroy.h"
#include "foundation/scene/CameraLayerCull.h"
#include "foundation/scene/CommonPlayerSetting.h"
#include "foundation/scene/DestroyOnAwake.h"
#include "foundation/scene/DontDestroyThis.h"
#include "foundation/scene/EditorMarks.h"
#include "foundation/scene/LoadPrefabOnAwake.h"
#include "foundation/scene/StaticBatchThis.h"

// A new scene component needs its header included above and a line here. The marker components are
// listed too, although they do nothing at run time, because templates may carry them.
void RegisterScene() {
  engine::RegisterComponent<TeskUtility::AutoDestroy>();
  engine::RegisterComponent<TeskUtility::CameraLayerCull>();
  engine::RegisterComponent<TeskUtility::CommonPlayerSetting>();
  engine::RegisterComponent<TeskUtility::DestroyOnAwake>();
  engine::RegisterComponent<Game::DontDestroyThis>();
  engine::RegisterComponent<ShowGizmosIcon>();
  engine::RegisterComponent<TeskUtility::CubeGizmos>();
  engine::RegisterComponent<TeskUtility::SphereGizmos>();
  engine::RegisterComponent<TeskUtility::LoadPrefabOnAwake>();
  engine::RegisterComponent<TeskUtility::StaticBatchThis>();
}

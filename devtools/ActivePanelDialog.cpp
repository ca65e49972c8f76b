/*
 * Show hands its arguments to the scene's page-stack test, which overlays the dialog; from then on
 * the dialog reports its show and pause callbacks to the log. OnUIShow takes the arguments as a
 * list, OnUIShowArgs as three typed values.
 */
#include "devtools/ActivePanelDialog.h"

#include "devtools/UIStackTest.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "ui/MsgTest.h"

void ActivePanelDialog::Show(int score, std::string playerName, engine::Object* go) {
  engine::World* world = engine::World::Current();
  // Without a current world the search is skipped, so both failures reach the one error below.
  QUI::UIStackTest* stack = world ? world->FindObjectOfType<QUI::UIStackTest>() : nullptr;
  if (!stack) {
    engine::LogError("[ActivePanelDialog] no UIStackTest in the scene");
    return;
  }
  stack->OverlayDialog({score, std::move(playerName), go});
}

void ActivePanelDialog::Awake() {
  if (object().childCount() == 0) return;
  if (auto* text = object().GetChild(0)->GetComponent<engine::ui::Text>())
    text->SetText("id:" + std::to_string(world().random().Range(0, 100)));
}

void ActivePanelDialog::OnUIShow(const QUI::UIArgs& args) {
  engine::LogInfo("对话款出现了,得分是" + (args.empty() ? "" : QUI::MsgTest::ArgText(args[0])));
}

void ActivePanelDialog::OnUIShowArgs(int score, std::string playerName, engine::Object* go) {
  // Score and name are joined without a space: 7 and Ann give 7Ann.
  engine::LogWarning(" 活动对话框显示了 参数是 " + std::to_string(score) + playerName +
                     (go ? go->name() : "null"));
}

void ActivePanelDialog::OnUIPause(bool cover) {
  engine::LogWarning(cover ? "活动界面被覆盖了" : "活动界面被叠加了");
}

// OnUIShowArgs is no override, so it is registered to be found by name.
ENGINE_COMPONENT(ActivePanelDialog, "ActivePanelDialog")
    .method("OnUIShowArgs", &ActivePanelDialog::OnUIShowArgs);

/*
 * Overlays the rating page and keeps its rating in step with the star row: the row reports a
 * change through a callback that writes `value`. The button handler reads that rating to choose
 * what it asks of the native module, then closes the page.
 */
#include "screens/EvaluateDialog.h"

#include "backend/gamecenter/QGameCenter.h"
#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "game/DataController.h"
#include "screens/ModMenu.h"

ENGINE_COMPONENT(EvaluateDialog, "EvaluateDialog")
    .field("StarGroup", &EvaluateDialog::StarGroup)
    .field("value", &EvaluateDialog::value)
    .method("OnRateUsBtnClick", &EvaluateDialog::OnRateUsBtnClick)
    .method("SetValue", &EvaluateDialog::SetValue);

void EvaluateDialog::Show() {
  UI::ModMenu::OverlayDialog<EvaluateDialog>();
}

void EvaluateDialog::OnUIShow(const QUI::UIArgs& args) {
  UI::LevelDialog::OnUIShow(args);
  ::StarGroup* stars = StarGroup.Get();
  if (!stars) return;
  engine::Ref<EvaluateDialog> self(this);
  stars->valueChange = [self](int, int chosen) {
    if (EvaluateDialog* d = self.Get()) d->value = chosen;
  };
  // Set after the callback is in place, so a change the row reports here already reaches `value`.
  stars->SetValue(kStars);
}

void EvaluateDialog::OnRateUsBtnClick() {
  GameClient::Client* host = GameClient::Client::Ins();
  GameClient::NativeModule* native = host ? host->Native : nullptr;
  // A 4 or 5 asks for the review and sets IsEvaluate, even without a native module; a 3 goes
  // straight to the feedback page.
  if (value > 3) {
    if (native) native->Review();
    DataController::Instance()->IsEvaluate = true;
    engine::LogInfo("我们成功了!");
  }
  if (native) native->OpenNativeView(QPlugin::QGameCenter::QGameCenter::FeedBackURL());
  Close();
}

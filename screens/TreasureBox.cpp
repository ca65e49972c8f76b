#include "screens/TreasureBox.h"

#include <algorithm>
#include <string>

#include "engine/template/ComponentRegistry.h"
#include "game/Services.h"
#include "screens/ReceiveBoxDialog.h"

ENGINE_COMPONENT(UI::TreasureBox, "TreasureBox")
    .field("ProgressImage", &UI::TreasureBox::ProgressImage)
    .field("ProgressText", &UI::TreasureBox::ProgressText)
    .field("ON", &UI::TreasureBox::ON)
    .field("OFF", &UI::TreasureBox::OFF);

namespace UI {

int TreasureBox::ProgressAt(int level, int totalLevel) {
  const int l = std::max(1, std::min(level, totalLevel));
  int progress = (l - 1) % 10;
  if (progress <= 0 && l > 1) progress = 10;
  return progress;
}

void TreasureBox::Start() {
  Progress = ProgressAt(Services::Common().Level(), Services::Levels().TotalLevel);
  ProgressNum = 10;
  if (engine::Object* o = OFF.Get()) o->SetActive(true);
  if (engine::Object* o = ON.Get()) o->SetActive(false);
  if (ProgressImage) ProgressImage->SetFillAmount(static_cast<float>(Progress) / ProgressNum);
  if (ProgressText)
    ProgressText->SetText(std::to_string(Progress) + "/" + std::to_string(ProgressNum));
  if (Progress < ProgressNum) return;
  if (engine::Object* o = ON.Get()) o->SetActive(true);
  if (engine::Object* o = OFF.Get()) o->SetActive(false);
  ReceiveBoxDialog::Show();
}

}  // namespace UI

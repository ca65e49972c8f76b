/*
 * Runs the tutorial overlay by turning each lesson view into a mask hole, a finger position and a
 * text. OnUIShowArgs starts the lesson and each listened tap advances it; both hand the resulting
 * view to Apply, the one place that draws or closes. target_ and cur_step_index follow the view
 * applied last.
 */
#include "screens/GuideBoard.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/DataController.h"
#include "game/GameEvents.h"
#include "game/SquareCell.h"
#include "game/guide/Finger.h"
#include "game/guide/GuideController.h"
#include "screens/ModMenu.h"
#include "screens/TableData.h"
#include "ui/UIStack.h"

ENGINE_COMPONENT(UI::GuideBoard, "GuideBoard")
    .field("finger", &UI::GuideBoard::finger)
    .field("des_text", &UI::GuideBoard::des_text)
    .field("fingerOffset", &UI::GuideBoard::fingerOffset)
    .field("_GuideController", &UI::GuideBoard::_GuideController)
    .method("OnUIShowArgs", &UI::GuideBoard::OnUIShowArgs);

namespace UI {

void GuideBoard::Show(int level) {
  if (level < 1 || level > 4) return;
  ModMenu* menu = ModMenu::Ins();
  if (!menu) return;
  menu->Overlay<GuideBoard>(level);
}

void GuideBoard::CloseOpen() {
  if (GuideBoard* g = Ins()) QUI::UIStack::CloseGroupOf(g->object());
}

void GuideBoard::OnUIShowArgs(int level) {
  cur_lv = level;
  cur_step_index = 0;
  if (GuideController* c = _GuideController.Get()) c->Init();
  const GuideLesson::View view = lesson_.Start(level);
  // A lesson that is already over gets no listener, since Apply closes the overlay straight away.
  if (lesson_.ListensToTaps() && !view.close) {
    engine::Ref<GuideBoard> self(this);
    tapListener_ =
        EventManager::SquareClick.Register([self](const GameEvent&, const GameEventArgs&) {
          if (GuideBoard* g = self.Get()) g->OnTap();
        });
  }
  Apply(view);
}

void GuideBoard::OnUIClose() {
  // An id of 0 means that no listener is registered, so lessons that ignore taps skip the removal.
  if (tapListener_) EventManager::SquareClick.Remove(tapListener_);
  tapListener_ = 0;
  QUI::SingleUiBehaviour<GuideBoard>::OnUIClose();
}

void GuideBoard::OnTap() {
  Apply(lesson_.OnTap());
}

void GuideBoard::ShowFinger(bool shown) {
  if (Finger* f = finger.Get()) f->object().SetActive(shown);
  if (des_text) des_text->object().SetActive(shown);
}

void GuideBoard::Apply(const GuideLesson::View& view) {
  cur_step_index = lesson_.Step();
  if (view.close) {
    QUI::UIStack::CloseGroupOf(object());
    return;
  }
  engine::ui::Canvas* canvas = engine::ui::Canvas::Of(object());
  engine::Object* root = canvas && canvas->rootCanvas() ? &canvas->rootCanvas()->object() : nullptr;
  // A view without a tile or button is treated like a full hole: finger and text are hidden and
  // the guide gets a null target.
  if (view.fullHole || (!view.tile && !view.button)) {
    ShowFinger(false);
    target_.Reset();
    if (GuideController* c = _GuideController.Get())
      c->Guide(root, nullptr, GuideType::Rect, TranslateType::Direct, 1);
    return;
  }
  ShowFinger(true);
  if (des_text) des_text->SetText(LocalizedUtil::T(view.text));
  engine::ui::RectTransform* target = nullptr;
  if (view.tile) {
    DataController* data = DataController::Instance();
    // A tile without a live cell leaves the target null; the text still changes, but the finger
    // stays where it was.
    auto it = data->cells.find(*view.tile);
    SquareCell* cell = it == data->cells.end() ? nullptr : it->second.Get();
    target = cell ? cell->Rect.Get() : nullptr;
  } else if (TableData* table = TableData::Instance()) {
    target = table->GetGuideTargetRect(*view.button);
  }
  target_ = engine::Ref<engine::ui::RectTransform>(target);
  if (target) {
    Finger* f = finger.Get();
    engine::Object* parent = f ? f->object().parent() : nullptr;
    // A tile's world position is converted to the space of the finger's parent before the offset
    // is added: with the default offset, a tile at local (100, 200) puts the finger at (140, 140).
    // Other targets are set in world space with a small fixed shift.
    if (f && view.tile && parent)
      f->SetFingerPos(parent->InverseTransformPoint(target->object().position()) + fingerOffset);
    else if (f)
      f->SetFingerWorldPos(target->object().position() + engine::Vector3{0.5f, 0.5f, 0});
  }
  if (GuideController* c = _GuideController.Get())
    c->Guide(root, target, GuideType::Rect, TranslateType::Slow, kMoveTime);
}

}  // namespace UI

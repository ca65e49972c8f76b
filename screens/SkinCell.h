// A skin (background) in the skin list: its icon, name and unlock level, a lock while closed
// and a frame on the skin in use. A click on an open skin puts it in use at once; on a closed
// one it offers the unlock by video.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/SkinInfo.h"
#include "ui/UIBehaviour.h"

class SkinCell : public QUI::UIBehaviour {
 public:
  engine::Ref<engine::ui::Image> Icon;
  engine::Ref<engine::ui::Text> NameText;
  engine::Ref<engine::ui::Text> LevelText;
  engine::Ref<engine::Object> lockObj;
  engine::Ref<engine::Object> frame;
  engine::Ref<engine::Object> obj;
  engine::Ref<engine::Object> mask_right;

  void UpdateCell(const UI::SkinInfo& info);
  void OnPointerClick();
  const UI::SkinInfo& Info() const { return _skinCellInfo; }

 private:
  UI::SkinInfo _skinCellInfo;
};

// A theme (tile picture set) in the theme list: as the skin cell, with a curtain that opens
// over the theme in use.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ThemeInfo.h"
#include "ui/UIBehaviour.h"

class CurtainEffect;

class ThemeCell : public QUI::UIBehaviour {
 public:
  engine::Ref<engine::ui::Image> Icon;
  engine::Ref<engine::ui::Text> NameText;
  engine::Ref<engine::ui::Text> LevelText;
  engine::Ref<engine::Object> lockObj;
  engine::Ref<engine::Object> frame;
  engine::Ref<engine::Object> obj;
  engine::Ref<CurtainEffect> _CurtainEffect;

  void UpdateCell(const ThemeInfo& info);
  void OnPointerClick();
  const ThemeInfo& Info() const { return _themeCell; }

 private:
  ThemeInfo _themeCell;
};

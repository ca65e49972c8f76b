// One numbered cell of the number-pair puzzle, made from the template "NCell": the number on
// its face (numberImg with the digit numberText on it), the glow shown while it is selected
// (light), its place on its floor (Row, Column) and whether it is free (canClick) and
// selected (isUp). A covered cell is tinted with darkColor.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game {

class Floor;

class NCell : public engine::Component {
 public:
  static constexpr engine::Color darkColor{130 / 255.0f, 130 / 255.0f, 130 / 255.0f, 1};
  // The digit's own colour before any tint.
  static constexpr engine::Color kDigit{0x2D / 255.0f, 0x30 / 255.0f, 0x47 / 255.0f, 1};

  engine::Ref<engine::ui::Image> numberImg;
  engine::Ref<engine::ui::Text> numberText;
  engine::Ref<engine::ui::RectTransform> rect;
  engine::Ref<engine::Object> light;
  int Row = 0;
  int Column = 0;
  engine::Ref<Floor> floor;
  bool canClick = false;
  bool isUp = false;

  int Number() const { return number_; }
  int CellIndex() const { return cellIndex_; }

  void Awake() override;
  void Init(Floor* owner, int cellIndex, int number);
  void SetPos(engine::Vector2 pos);
  void CheckOverLay(bool highLight);
  void ShowLight();
  void OnClickUp();
  void AutoDown();
  void Disappear();
  void RemoveThis();
  void ShowNewNumTween();
  void RefreshCellValue(int value, bool showTween);
  // Cells draw their digits the same in every skin.
  void SetSkin() {}

 private:
  // The cell's own rectangle (found on first use when the template gives none).
  engine::ui::RectTransform* Rect();
  void SetNumber(int number);
  void Tint(engine::Color c);
  int number_ = 0;
  int cellIndex_ = 0;
  engine::Vector2 home_{};
};

}  // namespace Game

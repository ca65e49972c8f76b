// One tile on the board: a picture on a body, an invisible hit area, and its cell key
// (x, y, floor). Free tiles show their picture in white and take the pointer; covered tiles
// are gray and ignore it. A tap sends a copy of the tile into the slot bar and hides the
// tile (it stays in the data controller's cell map for undo and landing).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

class StoreCellController;

class SquareCell : public engine::Component {
 public:
  // The covered look multiplies the picture by this gray.
  static engine::Color Gray() {
    return engine::Color{0x8A / 255.0f, 0x8A / 255.0f, 0x8A / 255.0f, 1};
  }

  engine::Ref<StoreCellController> storeCellController;
  engine::Ref<engine::ui::RectTransform> Rect;
  engine::Ref<engine::ui::Image> MainIcon;
  engine::Ref<engine::ui::Image> raycast;
  engine::Ref<engine::Object> tranBody;
  engine::Ref<engine::Object> showboard;
  engine::Ref<SquareCell> overGO;
  int x = 0;
  int y = 0;
  int level = 1;

  // Rect is the tile's own rectangle, taken from its object.
  void Awake() override;

  void SetPos(int x_, int y_, int level_) {
    x = x_;
    y = y_;
    level = level_;
  }
  int GetX() const { return x; }
  int GetY() const { return y; }
  int GetLevel() const { return level; }
  void SetSprite(engine::ui::SpritePtr picture);
  // The picture: two tiles are of one kind when this is the same picture object.
  engine::ui::SpritePtr Sprite() const;

  void SetWhite();
  void SetGray();
  void CheckColor(int level);
  // The free look: the hit area takes the pointer.
  bool IsWhite() const;

  void OnPointClick();
  void OnPointEnter();
  void OnPointExit();

 private:
  // A copy of this tile for the bar or the hover layer (from the pool).
  SquareCell* MakeCopy();
};

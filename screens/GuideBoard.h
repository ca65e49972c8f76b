// The tutorial overlay "UI/GuideBoard" of levels 1 to 4, shown over the in-game page once the
// floors have landed: a dark mask with a hole around the lesson's target that lets the
// pointer through only there, a pulsing finger and a line of text. The lesson (which target,
// when it ends) is the game core's GuideLesson; level 1's targets are the tiles of its
// three guided cells, the others the prop buttons of the tutorial-target table.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GuideLesson.h"
#include "ui/SingleUiBehaviour.h"

class Finger;
class GuideController;

namespace UI {

class GuideBoard : public QUI::SingleUiBehaviour<GuideBoard> {
 public:
  // The page's template (its resource path), for the typed opens.
  static constexpr std::string_view kPage = "UI/GuideBoard";

  static constexpr float kMoveTime = 0.25f;

  // Opens the overlay for `level` (levels 1 to 4; nothing for the others).
  static void Show(int level);
  // Closes the open overlay, if any.
  static void CloseOpen();

  engine::Ref<Finger> finger;
  engine::Ref<engine::ui::Text> des_text;
  engine::Vector3 fingerOffset{40, -60, 0};
  engine::Ref<GuideController> _GuideController;
  int cur_lv = 0;
  int cur_step_index = 0;

  void OnUIShowArgs(int level);
  void OnUIClose() override;
  const GuideLesson& Lesson() const { return lesson_; }
  // The object the hole is around now (none for a full-screen hole).
  engine::ui::RectTransform* Target() const { return target_.Get(); }

 private:
  void Apply(const GuideLesson::View& view);
  void ShowFinger(bool shown);
  void OnTap();

  GuideLesson lesson_;
  engine::Ref<engine::ui::RectTransform> target_;
  int tapListener_ = 0;
};

}  // namespace UI

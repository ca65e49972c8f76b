// The home background's dimmer: faded (alpha 0.58) with its `hide` objects hidden while a
// page covers the main board, restored when it comes back. The scene binds the two calls.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "foundation/common/Singleton.h"

namespace UI {

class MainBGManager : public Singleton<MainBGManager> {
 public:
  static constexpr float kCoveredAlpha = 0.58f;
  engine::Ref<engine::ui::Graphic> flower;
  engine::Ref<engine::ui::Graphic> word;
  std::vector<engine::Ref<engine::Object>> hide;

  // Out of line, so that registering the type links the file with its description.
  void Awake() override;
  void onMainBoardCover();
  void onMainBoardResume();

 private:
  void Apply(float alpha, bool showHidden);
};

}  // namespace UI

// The background picture that follows the trial skin: while enabled it listens to the client
// event SkinChange and shows "BgSkin/f_skin_<id>" of the skin it carries. TrySkin is the skin
// on trial (none when no trial runs); starting a level from the main board or the level list
// clears it.
#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "screens/SkinInfo.h"
#include "ui/UIBehaviour.h"

namespace UI {

class SkinControl : public QUI::UIBehaviour {
 public:
  static inline std::optional<SkinInfo> TrySkin;

  engine::Ref<engine::ui::Image> image;

  void OnEnable() override;
  void OnDisable() override;
  // Shows skin `id`'s background.
  void ShowSkin(int id);
  // The skin last asked for (-1: none).
  int ShownSkin() const { return shown_; }

 private:
  int listener_ = 0;
  int shown_ = -1;
};

}  // namespace UI

// The trial-skin offer: its icon shows the skin it offers; a completed video puts that skin on
// trial (SkinControl.TrySkin), tells the background (SkinChange) and says so.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "screens/SkinInfo.h"
#include "ui/UIBehaviour.h"

namespace UI {

class TrySkin : public QUI::UIBehaviour {
 public:
  engine::Ref<engine::ui::Image> icon;
  int skinId = 1;  // the skin offered (its table entry fills the rest)

  void Start() override;
  void OnTryClick();
  // What a completed video pays.
  void OnVideoWatched();
  SkinInfo Offered() const;
};

}  // namespace UI

// The skin pages that nothing in the game opens: a list row whose fill and click do nothing
// (SkinItem), a purchase dialog whose show does nothing (BuySkinDialog), and the older unlock
// offer (GetSkinDiaiog), which can't open the unlock page without the skin it offers.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBehaviour.h"
#include "ui/list/SimpleCellView.h"

namespace UI {

// Each destructor is out of line, so that registering the type links the file with its
// description.
class SkinItem : public SimpleCellView {
 public:
  ~SkinItem() override;
  void OnClick() {}
};

class BuySkinDialog : public QUI::UIBehaviour {
 public:
  ~BuySkinDialog() override;
  void OnUIShow(const QUI::UIArgs&) override {}
  void OnUIShowArgs() {}
};

}  // namespace UI

class GetSkinDiaiog : public QUI::UIBehaviour {
 public:
  ~GetSkinDiaiog() override;
  // Logs an error and opens nothing: the unlock page needs the skin or theme it offers.
  static void Show();

  engine::Ref<engine::ui::Text> SkinText;
  engine::Ref<engine::ui::Image> Skin;
};

// "UI/QRCodeDialog": an address shown as a QR code (black on white) over the dimming page,
// which TV boxes use instead of opening a browser.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "ui/UIBehaviour.h"

namespace UI {

class QRCodeDialog : public QUI::UIBehaviour {
 public:
  static constexpr const char* ITEM_NAME = "UI/QRCodeDialog";
  static constexpr const char* kTexture = "QRCode/QRCodeDialog";

  // Overlays "UI/AlphaBg" and the dialog with `url`.
  static void Show(const std::string& url);

  void OnUIShowArgs(std::string url);
  void SetData(const std::string& url);
  void OnCloseClick();

  engine::Ref<engine::ui::RawImage> imgQRCode;
};

}  // namespace UI

/*
 * Carries an address from the caller to a QR image. Show passes it as a page argument,
 * OnUIShowArgs receives it, and SetData draws it.
 */
#include "screens/QRCodeDialog.h"

#include "engine/template/ComponentRegistry.h"
#include "screens/ModMenu.h"
#include "ui/UIStack.h"
#include "ui/widgets/QRCodeImage.h"

ENGINE_COMPONENT(UI::QRCodeDialog, "QRCodeDialog")
    .field("imgQRCode", &UI::QRCodeDialog::imgQRCode)
    .method("OnUIShowArgs", &UI::QRCodeDialog::OnUIShowArgs)
    .method("OnCloseClick", &UI::QRCodeDialog::OnCloseClick);

namespace UI {

void QRCodeDialog::Show(const std::string& url) {
  ModMenu::OverlayDialog(ITEM_NAME, {url});
}

void QRCodeDialog::OnUIShowArgs(std::string url) {
  SetData(url);
}

void QRCodeDialog::SetData(const std::string& url) {
  // With no image bound, the dialog opens without a code instead of failing.
  if (engine::ui::RawImage* img = imgQRCode.Get()) QRCodeImage::Show(*img, kTexture, url);
}

void QRCodeDialog::OnCloseClick() {
  QUI::UIStack::CloseGroupOf(object());
}

}  // namespace UI

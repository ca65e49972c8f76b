/*
 * Connects the game layer to the screens by handing it callbacks and service factories, so that
 * layer can open dialogs without including them. Install only stores these hooks; each lambda does
 * its work when called.
 */
#include "screens/ScreenServices.h"

#include <functional>
#include <memory>
#include <utility>

#include "game/GameDialogs.h"
#include "game/PropPages.h"
#include "game/Services.h"
#include "screens/AdService.h"
#include "screens/AddSquareBarDialog.h"
#include "screens/GuideBoard.h"
#include "screens/LoseDialog.h"
#include "screens/ModMenu.h"
#include "screens/ReviveDialog.h"
#include "screens/ShopDialog.h"
#include "screens/SignService.h"
#include "screens/SpinService.h"
#include "screens/TodayService.h"
#include "screens/WinDialog.h"
#include "ui/UIStack.h"

namespace UI {

void ScreenServices::Install() {
  GameDialogs::Use({.win = [](int star) { WinDialog::Show(star); },
                    .lose = [] { LoseDialog::Show(); },
                    .revive = [] { ReviveDialog::Show(); }});
  // The guide and dialog closers sit beside the openers, so prop code can also dismiss pages
  // through this one table.
  PropPages::Use({.shop = [](ItemType type) { ShopDialog::Show(type); },
                  .addSlot = [] { AddSquareBarDialog::Show(); },
                  .closeDialog = [](engine::Object& dialog) { QUI::UIStack::CloseGroupOf(dialog); },
                  .closeGuide = [] { GuideBoard::CloseOpen(); },
                  .video =
                      [](std::function<void()> watched) {
                        // Without an ad service the watched callback is dropped uncalled, so the
                        // caller must not wait for it.
                        if (AdService* ads = AdService::Ins()) ads->ShowVideo(std::move(watched));
                      }});
  // Each factory call builds a new service and passes its ownership to the caller.
  Services::UseFactory(ServiceSlot::Ad, [] { return std::make_unique<AdService>(); });
  Services::UseFactory(ServiceSlot::Today, [] { return std::make_unique<TodayService>(); });
  Services::UseFactory(ServiceSlot::Sign, [] { return std::make_unique<SignService>(); });
  Services::UseFactory(ServiceSlot::Spin, [] { return std::make_unique<SpinService>(); });
}

}  // namespace UI

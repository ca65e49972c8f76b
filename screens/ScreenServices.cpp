#include "screens/ScreenServices.h"

#include <memory>

#include "game/GameDialogs.h"
#include "game/Services.h"
#include "screens/AdService.h"
#include "screens/LoseDialog.h"
#include "screens/ReviveDialog.h"
#include "screens/SignService.h"
#include "screens/SpinService.h"
#include "screens/TodayService.h"
#include "screens/WinDialog.h"

namespace UI {

void ScreenServices::Install() {
  GameDialogs::Use({.win = [](int star) { WinDialog::Show(star); },
                    .lose = [] { LoseDialog::Show(); },
                    .revive = [] { ReviveDialog::Show(); }});
  Services::UseFactory(ServiceSlot::Ad, [] { return std::make_unique<AdService>(); });
  Services::UseFactory(ServiceSlot::Today, [] { return std::make_unique<TodayService>(); });
  Services::UseFactory(ServiceSlot::Sign, [] { return std::make_unique<SignService>(); });
  Services::UseFactory(ServiceSlot::Spin, [] { return std::make_unique<SpinService>(); });
}

}  // namespace UI

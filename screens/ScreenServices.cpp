#include "screens/ScreenServices.h"

#include <memory>

#include "game/GameDialogs.h"
#include "game/Services.h"
#include "screens/AdService.h"
#include "screens/LoseDialog.h"
#include "screens/ReviveDialog.h"
#include "screens/WinDialog.h"

namespace UI {

void ScreenServices::Install() {
  GameDialogs::Use({.win = [](int star) { WinDialog::Show(star); },
                    .lose = [] { LoseDialog::Show(); },
                    .revive = [] { ReviveDialog::Show(); }});
  Services::UseFactory(ServiceSlot::Ad, [] { return std::make_unique<AdService>(); });
}

}  // namespace UI

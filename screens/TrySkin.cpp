#include "screens/TrySkin.h"

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/GameEvents.h"
#include "screens/AdService.h"
#include "screens/SkinControl.h"
#include "screens/SpriteLoad.h"
#include "screens/TableData.h"
#include "ui/CommonTip.h"

ENGINE_COMPONENT(UI::TrySkin, "TrySkin")
    .field("icon", &UI::TrySkin::icon)
    .field("skinId", &UI::TrySkin::skinId)
    .method("OnTryClick", &UI::TrySkin::OnTryClick);

namespace UI {

void TrySkin::Start() {
  if (icon) icon->SetSprite(LoadSprite("Atlas/TrySkin#i_try_skin_" + std::to_string(skinId)));
}

SkinInfo TrySkin::Offered() const {
  SkinInfo info;
  info.SkinId = skinId;
  if (TableData* table = TableData::Instance()) {
    if (const SkinAndThemeData* d = table->skin_And_theme_data.Find(skinId)) {
      info.unlockLevel = d->unlock_level;
      info.SkinName = d->skin_name;
    }
    info.isUnlock = table->IsSkinUnlock(skinId);
  }
  return info;
}

void TrySkin::OnTryClick() {
  AdService* ads = AdService::Ins();
  if (!ads) return;
  engine::Ref<TrySkin> self(this);
  ads->ShowVideo([self] {
    if (TrySkin* t = self.Get()) t->OnVideoWatched();
  });
}

void TrySkin::OnVideoWatched() {
  const SkinInfo skin = Offered();
  SkinControl::TrySkin = skin;
  EventManager::SkinChange.Trigger({skin});
  CommonTip::Show(LocalizedUtil::T("Try_Skin_Success"));
}

}  // namespace UI

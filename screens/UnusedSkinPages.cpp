#include "screens/UnusedSkinPages.h"

#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(UI::SkinItem, "SkinItem").method("OnClick", &UI::SkinItem::OnClick);
ENGINE_COMPONENT(UI::BuySkinDialog, "BuySkinDialog")
    .method("OnUIShowArgs", &UI::BuySkinDialog::OnUIShowArgs);
ENGINE_COMPONENT(GetSkinDiaiog, "GetSkinDiaiog")
    .field("SkinText", &GetSkinDiaiog::SkinText)
    .field("Skin", &GetSkinDiaiog::Skin);

UI::SkinItem::~SkinItem() = default;
UI::BuySkinDialog::~BuySkinDialog() = default;
GetSkinDiaiog::~GetSkinDiaiog() = default;

// The unlock page's argument handler needs the skin or theme it offers; opened without them it
// would raise inside the page stack. Nothing in the game calls this, so it opens nothing and
// says why instead.
void GetSkinDiaiog::Show() {
  engine::LogError(
      "[GetSkinDiaiog] the unlock page needs the skin or theme it offers: nothing was opened "
      "(GetThemeDialog::Show opens it)");
}

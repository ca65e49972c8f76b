/*
 * Passes a list of rewards to the overlaid page, which grants each one and builds its icon in the
 * same loop. The icons are remembered so that the next showing can destroy them before it builds
 * its own.
 */
#include "screens/GetItemDialog.h"

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "screens/ModMenu.h"

ENGINE_COMPONENT(UI::GetItemDialog, "GetItemDialog")
    .field("gridParent", &UI::GetItemDialog::gridParent)
    .field("template", &UI::GetItemDialog::template_)
    .field("cellWidth", &UI::GetItemDialog::cellWidth)
    .method("OnUIShowArgs", &UI::GetItemDialog::OnUIShowArgs)
    .method("OnCloseClick", &UI::GetItemDialog::OnCloseClick);

namespace UI {

void GetItemDialog::Show(const std::vector<Item>& items) {
  ModMenu::OverlayDialog<GetItemDialog>(items);
}

void GetItemDialog::OnUIShowArgs(const std::vector<Item>& items) {
  // A page taken again from the pool drops the previous reward's icons first.
  for (auto& old : icons_)
    if (ItemIcon* icon = old.Get()) object().world().Destroy(&icon->object());
  icons_.clear();
  ItemIcon* proto = template_.Get();
  engine::Object* parent = gridParent ? gridParent.Get()
                           : proto    ? proto->object().parent()
                                      : nullptr;
  // Centres the row on 0: three icons at width 240 start at -240 and stand at -240, 0 and 240; two
  // stand at -120 and 120.
  const float first = -cellWidth * static_cast<float>(items.size() - 1) / 2;
  for (size_t i = 0; i < items.size(); ++i) {
    // Granted before the template is checked, so the player gets the item even when no icon can be
    // drawn.
    items[i].GetThis();
    if (!proto) continue;
    engine::Object* copy = engine::Instantiate(proto->object(), parent);
    copy->SetName("Item" + std::to_string(i + 1));
    // The template is hidden after the first showing, so a copy made on a later one has to be
    // switched on.
    copy->SetActive(true);
    if (auto* r = copy->GetComponent<engine::ui::RectTransform>())
      r->SetAnchoredPosition({first + cellWidth * static_cast<float>(i), r->anchoredPosition().y});
    ItemIcon* icon = copy->GetComponent<ItemIcon>();
    if (icon) icon->SetItem(items[i]);
    icons_.emplace_back(icon);
  }
  if (proto) proto->object().SetActive(false);
}

}  // namespace UI

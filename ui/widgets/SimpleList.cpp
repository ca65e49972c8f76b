// The simple list.
#include "ui/widgets/SimpleList.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Instantiate.h"

namespace UI {

SimpleList::~SimpleList() = default;

void SimpleList::SetData(const std::vector<std::any>& list) {
  if (built_) return;
  ListItem* original = template_.Get();
  // Returning before `built_` is set lets a later SetData build the list once a template is there.
  if (original == nullptr) {
    engine::LogError("[UI] SimpleList: no template");
    return;
  }
  built_ = true;
  _listItems.clear();
  // The copies take the template's place in the order it has among its siblings.
  for (const std::any& element : list) {
    engine::Object* copy = engine::Instantiate(original->object(), &object());
    // The copy is switched on explicitly, so a template kept inactive still gives visible items.
    copy->SetActive(true);
    ListItem* item = copy->GetComponent<ListItem>();
    // Stored even when null, so that item i keeps matching element i in ResetItem.
    _listItems.emplace_back(item);
    if (item) item->SetData(element);
  }
  // Hidden after the loop, so the copies are taken before the template changes. An empty list also
  // gets here: it hides the template and counts as built.
  original->object().SetActive(false);
}

void SimpleList::RefreshData() {
  for (const auto& item : _listItems)
    if (ListItem* i = item.Get()) i->RefreshData();
}

void SimpleList::ResetItem(const std::vector<std::any>& list) {
  if (!built_) return;
  if (list.size() < _listItems.size())
    engine::LogError("[UI] SimpleList.ResetItem: " + std::to_string(list.size()) +
                     " elements for " + std::to_string(_listItems.size()) + " items");
  // Stops at the shorter of the two: 3 elements for 5 items rebind the first three, while 7
  // elements for 5 items leave the last two unused, without a message.
  for (size_t i = 0; i < _listItems.size() && i < list.size(); ++i)
    if (ListItem* item = _listItems[i].Get()) item->SetData(list[i]);
}

}  // namespace UI

ENGINE_COMPONENT(UI::SimpleList, "SimpleList")
    .field("template", &UI::SimpleList::template_)
    .method("RefreshData", &UI::SimpleList::RefreshData);

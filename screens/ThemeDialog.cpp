#include "screens/ThemeDialog.h"

#include <any>
#include <vector>

#include "engine/template/ComponentRegistry.h"
#include "game/GameEvents.h"
#include "game/StatEvent.h"
#include "screens/ModMenu.h"
#include "screens/TableData.h"
#include "ui/UIStack.h"
#include "ui/list/SimpleScroller.h"
#include "ui/widgets/ScrollRectPoints.h"

ENGINE_COMPONENT(ThemeDialog, "ThemeDialog")
    .field("ThemeScroller", &ThemeDialog::ThemeScroller)
    .field("SkinScroller", &ThemeDialog::SkinScroller)
    .field("skinToggle", &ThemeDialog::skinToggle)
    .field("themeToggle", &ThemeDialog::themeToggle)
    .field("_ScrollRectPoints", &ThemeDialog::_ScrollRectPoints)
    .method("OnCloseClick", &ThemeDialog::OnCloseClick)
    .method("OnSkinToggle", &ThemeDialog::OnSkinToggle)
    .method("OnThemeToggle", &ThemeDialog::OnThemeToggle);

using GameClient::StatEvent;

void ThemeDialog::Show() {
  UI::ModMenu::OverlayDialog<ThemeDialog>();
}

void ThemeDialog::OnUIShow(const QUI::UIArgs& args) {
  QUI::SingleUiBehaviour<ThemeDialog>::OnUIShow(args);
  StopListening();
  skinON = true;
  themeON = false;
  listenTheme_ = false;
  if (SkinScroller) SkinScroller->object().SetActive(true);
  if (ThemeScroller) ThemeScroller->object().SetActive(false);
  if (skinToggle) skinToggle->SetIsOnWithoutNotify(true);
  if (themeToggle) themeToggle->SetIsOnWithoutNotify(false);
  TableData* table = TableData::Instance();
  FillSkins(table ? table->CurUseSkinId() : 0);
  shownPage_ = 0;
  if (ScrollRectPoints* dots = _ScrollRectPoints.Get()) dots->SetPageIndex(0);
  engine::Ref<ThemeDialog> self(this);
  if (skinToggle)
    skinToggleListener_ = skinToggle->onValueChanged.AddListener([self](bool on) {
      if (ThemeDialog* d = self.Get()) d->OnSkinToggle(on);
    });
  if (themeToggle)
    themeToggleListener_ = themeToggle->onValueChanged.AddListener([self](bool on) {
      if (ThemeDialog* d = self.Get()) d->OnThemeToggle(on);
    });
  refreshListener_ = UI::EventManager::RefreshSkinOrTheme.Register(
      [self](const UI::GameEvent&, const UI::GameEventArgs& a) {
        ThemeDialog* d = self.Get();
        if (!d || a.size() < 2) return;
        const bool* isSkin = std::any_cast<bool>(&a[0]);
        const int* id = std::any_cast<int>(&a[1]);
        if (!isSkin || !id) return;
        if (*isSkin)
          d->FillSkins(*id);
        else
          d->FillThemes(*id);
      });
}

void ThemeDialog::FillSkins(int curUseId) {
  TableData* table = TableData::Instance();
  SimpleScroller* list = SkinScroller.Get();
  if (!table || !list) return;
  table->RefreshSkinData(curUseId);
  std::vector<std::any> pages;
  for (const SkinGridData& page : table->_SkinGridDatas) pages.emplace_back(&page);
  list->SetDatas(std::move(pages));
}

void ThemeDialog::FillThemes(int curUseId) {
  TableData* table = TableData::Instance();
  SimpleScroller* list = ThemeScroller.Get();
  if (!table || !list) return;
  table->RefreshThemeData(curUseId);
  std::vector<std::any> pages;
  for (const ThemeGridData& page : table->_ThemeGridDatas) pages.emplace_back(&page);
  list->SetDatas(std::move(pages));
}

// The tabs form a group: a switch turns one tab off, then the other on.
void ThemeDialog::OnThemeToggle(bool on) {
  if (on && !themeON) {
    themeON = true;
    listenTheme_ = true;
    TableData* table = TableData::Instance();
    FillThemes(table ? table->CurUseThemeId() : 0);
  } else {
    skinON = false;
    listenTheme_ = false;
  }
  if (SkinScroller) SkinScroller->object().SetActive(!on);
  if (ThemeScroller) ThemeScroller->object().SetActive(on);
}

void ThemeDialog::OnSkinToggle(bool on) {
  if (on && !skinON) {
    skinON = true;
    TableData* table = TableData::Instance();
    FillSkins(table ? table->CurUseSkinId() : 0);
  } else {
    themeON = false;
  }
  if (SkinScroller) SkinScroller->object().SetActive(on);
  if (ThemeScroller) ThemeScroller->object().SetActive(!on);
}

// The dots follow the page in the middle of the list in view.
void ThemeDialog::Update() {
  SimpleScroller* list = nullptr;
  if (SkinScroller && SkinScroller->object().activeInHierarchy())
    list = SkinScroller.Get();
  else if (listenTheme_ && ThemeScroller && ThemeScroller->object().activeInHierarchy())
    list = ThemeScroller.Get();
  if (!list || list->itemCount() == 0) return;
  const auto& l = list->list();
  const float pitch = l.pitch();
  if (pitch <= 0) return;
  const int page = std::clamp(static_cast<int>((l.offset() + l.viewportLength() / 2) / pitch), 0,
                              list->itemCount() - 1);
  if (page == shownPage_) return;
  shownPage_ = page;
  if (ScrollRectPoints* dots = _ScrollRectPoints.Get()) dots->SetPageIndex(page);
}

void ThemeDialog::StopListening() {
  if (skinToggle && skinToggleListener_)
    skinToggle->onValueChanged.RemoveListener(skinToggleListener_);
  if (themeToggle && themeToggleListener_)
    themeToggle->onValueChanged.RemoveListener(themeToggleListener_);
  if (refreshListener_) UI::EventManager::RefreshSkinOrTheme.Remove(refreshListener_);
  skinToggleListener_ = themeToggleListener_ = refreshListener_ = 0;
  listenTheme_ = false;
}

void ThemeDialog::OnUIClose() {
  StopListening();
  TableData* table = TableData::Instance();
  const int skin = table ? table->CurUseSkinId() : 0;
  const int theme = table ? table->CurUseThemeId() : 0;
  auto params = [](const char* key, int id) {
    auto p = StatEvent::One(key, id);
    p->Set("level", 0);
    return p;
  };
  StatEvent::Change_Wallpaper.Trigger(params("skin_id", skin));
  StatEvent::Change_SquareTheme.Trigger(params("theme_id", theme));
  QUI::SingleUiBehaviour<ThemeDialog>::OnUIClose();
}

void ThemeDialog::OnCloseClick() {
  QUI::UIStack::CloseGroupOf(object());
}

// The skins and themes dialog "UI/ThemeDialog": two tabs, each with a paged recycling list
// of nine cells a page and page dots; the skin list fills on show, the theme list the first
// time its tab is chosen. Putting an entry in use or unlocking one refreshes its list.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "ui/SingleUiBehaviour.h"

class ScrollRectPoints;
class SimpleScroller;

class ThemeDialog : public QUI::SingleUiBehaviour<ThemeDialog> {
 public:
  // The page's template (its resource path): ModMenu::OverlayDialog<ThemeDialog>(…) opens it.
  static constexpr std::string_view kPage = "UI/ThemeDialog";

  static void Show();

  engine::Ref<SimpleScroller> ThemeScroller;
  engine::Ref<SimpleScroller> SkinScroller;
  engine::Ref<engine::ui::Toggle> skinToggle;
  engine::Ref<engine::ui::Toggle> themeToggle;
  engine::Ref<ScrollRectPoints> _ScrollRectPoints;
  bool skinON = true;
  bool themeON = false;

  void OnUIShow(const QUI::UIArgs& args) override;
  void OnUIClose() override;
  void Update() override;
  void OnCloseClick();

  void OnSkinToggle(bool on);
  void OnThemeToggle(bool on);
  // The page of the list shown, as the dots show it (-1 before any list is filled).
  int ShownPage() const { return shownPage_; }

 private:
  void FillSkins(int curUseId);
  void FillThemes(int curUseId);
  void StopListening();

  bool listenTheme_ = false;
  int shownPage_ = -1;
  int skinToggleListener_ = 0;
  int themeToggleListener_ = 0;
  int refreshListener_ = 0;
};

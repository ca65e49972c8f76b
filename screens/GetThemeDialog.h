// The unlock offer for one closed skin or theme, "UI/GetSkinDialog": its name, icon and a
// video button; a completed video opens it (without putting it in use) and closes the offer.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/SkinInfo.h"
#include "screens/ThemeInfo.h"
#include "ui/UIBehaviour.h"

class GetThemeDialog : public QUI::UIBehaviour {
 public:
  // The page's template (its resource path): ModMenu::OverlayDialog<GetThemeDialog>(…) opens it.
  static constexpr std::string_view kPage = "UI/GetSkinDialog";

  // For a skin `skinInfo` is the offer (themeInfo unused), for a theme the other way round.
  static void Show(bool isSkin, const ThemeInfo& themeInfo, const UI::SkinInfo& skinInfo);

  engine::Ref<engine::ui::Text> itemNameText;
  engine::Ref<engine::ui::Text> itemDesText;
  engine::Ref<engine::ui::Image> itemIconImg;
  engine::Ref<engine::Object> titleTheme;
  engine::Ref<engine::Object> titleSkin;

  void OnUIShowArgs(bool isSkin, ThemeInfo themeInfo, UI::SkinInfo skinInfo);
  void OnUIClose() override;
  void OnLookVideoClick();
  void OnCloseClick();
  // The unlock a completed video pays (also reachable without the video for tests).
  void OnVideoWatched();
  bool IsSkin() const { return isSkin; }

 private:
  bool isSkin = true;
  ThemeInfo _themeInfo;
  UI::SkinInfo _skinInfo;
};

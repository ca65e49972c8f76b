// The root of the main page stack and the component that starts the game when the "Menu"
// scene starts: the language, the texts, the client host (its modules started in turn),
// the update manager (switched off in the shipped game), then the services, the main board
// 0.2 s later with the MainBoardShow event, and the banner. It listens to the hot update: a
// found patch is downloaded, and the game restarts after the check that follows passes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/update/IUpdateListener.h"
#include "engine/core/Task.h"
#include "ui/UIMod.h"

namespace UI {

class ModMenu : public QUI::UIMod<ModMenu> {
 public:
  static constexpr std::int64_t kUpdateRecheckSeconds = 10800;
  // When the last update check answered that no update is needed (0: never).
  static inline std::int64_t passUpdateTime = 0;
  // The update manager's switch at start-up: off in the shipped game; the command line and
  // tests turn it on.
  static inline bool updateEnabled = false;
  int hasPatch = 0;

  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // The main board and MainBoardShow (0.2 s after the host has started).
  void Show();
  // The update check, when the last "no update needed" answer is more than 3 hours old.
  void CheckUpdateIfNeed();
  void RestartIfUpdate();
  // The update listener's calls (the manager holds a listener that forwards to this menu
  // while it exists).
  void OnFindPatchUpdate(const std::string& info, float size);
  void OnFindMainUpdate(const std::string& info);
  void OnPassUpdate();
  void OnError(const std::string& error);

  // Overlays the dimming page and the dialog `name` ("UI/WinDialog") on the menu root.
  static QUI::UIGroupPtr OverlayDialog(const std::string& name, const QUI::UIArgs& args = {});
  // The typed form: Page names its template (kPage), and the arguments must be exactly those of
  // its OnUIShowArgs, or the call does not compile.
  template <QUI::NamedPage Page, typename... Args>
  static QUI::UIGroupPtr OverlayDialog(Args&&... args) {
    return OverlayDialog(std::string(Page::kPage),
                         QUI::PageArgs<Page>(std::forward<Args>(args)...));
  }
  // Closes the topmost group (a dialog's close button).
  static void BackOne();

  // Chooses the language as start-up does (the saved "lang", else the system's, else English).
  static void InitLanguage();

 private:
  engine::TaskHandle showTimer_;
  std::shared_ptr<QPlugin::Update::IUpdateListener> listener_;
};

}  // namespace UI

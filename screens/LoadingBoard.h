// The loading overlay "UI/LoadingBoard": loads a scene behind it, then closes itself. Its
// arguments are the scene name and two optional callbacks (std::function<void()>), one run
// before the load starts and one after it has finished.
#pragma once

#include <functional>
#include <string>

#include "ui/UIBehaviour.h"

namespace UI {

class LoadingBoard : public QUI::UIBehaviour {
 public:
  using Callback = std::function<void()>;
  static void Show(const std::string& sceneName, Callback onStart = {}, Callback onFinish = {});

  void OnUIShow(const QUI::UIArgs& args) override;
};

}  // namespace UI

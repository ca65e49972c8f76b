// The component the executable puts on the page made from resources/UI/TestPage.tmpl.json:
// counts the clicks of its "Button" (a tap, or OK submitted to the selected button), shows the
// count in "Counter" and plays the click sound. Keeps the button selected so OK keeps working
// after a tap elsewhere. Wired in code, so the template names engine types only.
#pragma once

#include "engine/audio/SoundService.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace app {

class TestPageController : public engine::Component {
 public:
  // Finds the page's button and counter and listens to the button; false when either is
  // missing.
  bool Attach();
  void Update() override;
  void OnOkClick();

  int clicks() const { return clicks_; }
  void SetSound(engine::audio::SoundService* sound) { sound_ = sound; }

  engine::Ref<engine::ui::Text> counter;
  engine::Ref<engine::Object> button;

 private:
  engine::audio::SoundService* sound_ = nullptr;
  int clicks_ = 0;
};

}  // namespace app

// The component behind resources/UI/TestPage.tmpl.json: counts the button's clicks (a tap, or
// OK submitted to the selected button), shows the count and plays the click sound. Keeps the
// button selected so OK keeps working after a tap elsewhere.
#pragma once

#include "engine/audio/SoundService.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace app {

class TestPageController : public engine::Component {
 public:
  void Update() override;
  void OnOkClick();  // bound to the button in the template

  int clicks() const { return clicks_; }
  void SetSound(engine::audio::SoundService* sound) { sound_ = sound; }

  engine::Ref<engine::ui::Text> counter;
  engine::Ref<engine::Object> button;

 private:
  engine::audio::SoundService* sound_ = nullptr;
  int clicks_ = 0;
};

}  // namespace app

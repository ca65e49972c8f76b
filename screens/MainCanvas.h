// Holds the main UI canvas, through which the tutorial places its highlights.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "foundation/common/Singleton.h"

class MainCanvas : public Singleton<MainCanvas> {
 public:
  // Out of line, so that registering the type links the file with its description.
  void Awake() override;

  engine::Ref<engine::ui::Canvas> _mainCanvas;
};

/*
 * Registers the canvas holder and passes Awake to its singleton base.
 */
#include "screens/MainCanvas.h"

#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(MainCanvas, "MainCanvas").field("_mainCanvas", &MainCanvas::_mainCanvas);

void MainCanvas::Awake() {
  Singleton<MainCanvas>::Awake();
}

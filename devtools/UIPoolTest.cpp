/*
 * Drives a page pool by hand: a spawn stores its result in `ins`, and both ways of handing back
 * pass that reference to Despawn, differing only in the flag.
 */
#include "devtools/UIPoolTest.h"

#include "devtools/DevWindow.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLibrary.h"

namespace QUI {

void UIPoolTest::OnGUI() {
  devtools::BeginDevWindow("UIPoolTest", ImVec2(640, 200));
  if (ImGui::Button("ins")) Ins();
  if (ImGui::Button("despawn")) Despawn();
  if (ImGui::Button("destroy")) Destroy();
  ImGui::End();
}

void UIPoolTest::Ins() {
  UIPool* p = pool.Get();
  // An empty path skips the library lookup and ends in the same error as a template that isn't
  // found.
  engine::PrototypePtr t =
      prefab.empty() ? nullptr : engine::TemplateLibrary::Of(world()).Get(prefab.path);
  if (!p || !t) {
    engine::LogError("[UIPoolTest] no pool or no template \"" + prefab.path + "\"");
    return;
  }
  // Replaces the previous reference: after two spawns, the other two buttons act on the second
  // instance only.
  ins = p->Spawn(t);
}

void UIPoolTest::Despawn() {
  if (UIPool* p = pool.Get()) p->Despawn(ins, false);
}

void UIPoolTest::Destroy() {
  if (UIPool* p = pool.Get()) p->Despawn(ins, true);
}

}  // namespace QUI

ENGINE_COMPONENT(QUI::UIPoolTest, "UIPoolTest")
    .field("pool", &QUI::UIPoolTest::pool)
    .field("prefab", &QUI::UIPoolTest::prefab)
    .method("Ins", &QUI::UIPoolTest::Ins)
    .method("Despawn", &QUI::UIPoolTest::Despawn)
    .method("Destroy", &QUI::UIPoolTest::Destroy);

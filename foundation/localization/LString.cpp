// The three tables in their load order.
#include "foundation/localization/LString.h"

#include "foundation/localization/LocalizedDict.h"

void LString::Load_ZelvoText() {
  LocalizedDict::Ins().Load(ZelvoText);
}
void LString::Load_ScriptText() {
  LocalizedDict::Ins().Load(ScriptText);
}
void LString::Load_UIPrefabText() {
  LocalizedDict::Ins().Load(UIPrefabText);
}

void LString::LoadAll() {
  Load_ZelvoText();
  Load_ScriptText();
  Load_UIPrefabText();
}

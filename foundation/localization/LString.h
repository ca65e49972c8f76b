// The three text tables of the game, loaded in this order at start-up (a later table's key
// wins): "ZelvoText", "ScriptText", "UIPrefabText".
#pragma once

class LString {
 public:
  static constexpr const char* ZelvoText = "ZelvoText";
  static constexpr const char* ScriptText = "ScriptText";
  static constexpr const char* UIPrefabText = "UIPrefabText";

  static void Load_ZelvoText();
  static void Load_ScriptText();
  static void Load_UIPrefabText();
  // The three in order.
  static void LoadAll();
};

// Static reading of the current frame's input, for game code written against a global input
// API (Input::GetKeyDown(KeyCode::Escape)). The main loop (or a test) installs the state it
// feeds with Input::Scope; with none installed everything reads as released and at 0.
#pragma once

#include "engine/input/InputState.h"

namespace engine::input {

class Input {
 public:
  // Installs `state` as the current input for its lifetime; scopes nest.
  class Scope {
   public:
    explicit Scope(const InputState& state);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    const InputState* previous_;
  };

  // The installed state, or an empty one.
  static const InputState& Current();

  static bool GetKeyDown(KeyCode key) { return Current().GetKeyDown(key); }
  static bool GetKey(KeyCode key) { return Current().GetKey(key); }
  static bool GetKeyUp(KeyCode key) { return Current().GetKeyUp(key); }
  // This frame's press and release of `key` are used: nobody after reads them.
  static void UseKey(KeyCode key) { Current().UseKey(key); }
  static bool anyKeyDown() { return Current().anyKeyDown(); }
  static float GetAxis(std::string_view name) { return Current().GetAxis(name); }
  static float GetAxisRaw(std::string_view name) { return Current().GetAxisRaw(name); }
  static Point mousePosition() { return Current().mousePosition(); }
  static bool GetMouseButtonDown(int b) { return Current().GetMouseButtonDown(b); }
  static bool GetMouseButton(int b) { return Current().GetMouseButton(b); }
  static bool GetMouseButtonUp(int b) { return Current().GetMouseButtonUp(b); }
  static int touchCount() { return Current().touchCount(); }
  static const Touch& GetTouch(int i) { return Current().GetTouch(i); }
  static const std::string& inputString() { return Current().inputString(); }

 private:
  static const InputState*& Installed();
};

}  // namespace engine::input

// A component that records its lifecycle calls into a shared list, for order tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace enginetest {

// Records lifecycle calls as text so tests can check their order. A Recorder writes "tag.Call"
// lines to the Journal it was given, which several Recorders may share, and then runs the test's
// hook for that call if one is set. It doesn't own the Journal, which must outlive it.
struct Journal {
  std::vector<std::string> lines;
  void Add(std::string s) { lines.push_back(std::move(s)); }
  size_t Count(const std::string& s) const {
    size_t n = 0;
    for (auto& l : lines) n += l == s;
    return n;
  }
  // Position of the first match, or -1 if there is none.
  int IndexOf(const std::string& s) const {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == s) return static_cast<int>(i);
    return -1;
  }
};

class Recorder : public engine::Component {
 public:
  // With a null journal nothing is recorded, but the hooks still run. Hooks set after AddComponent
  // miss the first Awake and OnEnable on an active object.
  Recorder(Journal* j, std::string t) : journal(j), tag(std::move(t)) {}
  Journal* journal = nullptr;
  std::string tag;
  std::function<void(Recorder&)> onUpdate;
  std::function<void(Recorder&)> onAwake;
  std::function<void(Recorder&)> onEnable;
  std::function<void(Recorder&)> onDisable;
  std::function<void(Recorder&)> onDestroy;

  void Log(const std::string& what) {
    if (journal) journal->Add(tag + "." + what);
  }
  void Awake() override {
    Log("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override {
    Log("OnEnable");
    if (onEnable) onEnable(*this);
  }
  void Start() override { Log("Start"); }
  void Update() override {
    Log("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Log("LateUpdate"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void OnDisable() override {
    Log("OnDisable");
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override {
    Log("OnDestroy");
    if (onDestroy) onDestroy(*this);
  }
  void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool f) override { Log(f ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Log("Quit"); }
};

}  // namespace enginetest

// Page components the stack's tests put on their templates: a dialog with a typed show
// handler, a page with several typed parameters, a single-instance page, and a hook that
// runs test code from inside a lifecycle call.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "ui/SingleUiBehaviour.h"
#include "ui/UIBehaviour.h"

namespace uitest {

struct TypedDialog : QUI::UIBehaviour {
  void OnUIShowArgs(int itemType) {
    received = itemType;
    ++calls;
  }
  int received = -1;
  int calls = 0;
};

struct AccountPage : QUI::UIBehaviour {
  void OnUIShowArgs(std::string user, std::string mode, bool remember, int tries) {
    summary = user + "/" + mode + "/" + (remember ? "yes" : "no") + "/" + std::to_string(tries);
  }
  std::string summary;
};

struct NoArgsDialog : QUI::UIBehaviour {
  void OnUIShowArgs() { ++calls; }
  int calls = 0;
};

struct SinglePage : QUI::SingleUiBehaviour<SinglePage> {};

// Calls the hook filed under the object's name with the event's name ("show", "close",
// "pause", "resume", "spawned", "despawn").
struct Hook : QUI::UIBehaviour {
  static inline std::map<std::string, std::function<void(const std::string&)>> hooks;
  void Fire(const std::string& event) {
    auto it = hooks.find(name());
    if (it != hooks.end() && it->second) it->second(event);
  }
  void OnUIShow(const QUI::UIArgs&) override { Fire("show"); }
  void OnUIClose() override { Fire("close"); }
  void OnUIPause(bool) override { Fire("pause"); }
  void OnUIResume(bool) override { Fire("resume"); }
  void OnUISpawned() override { Fire("spawned"); }
  void OnUIDespawn() override { Fire("despawn"); }
};

}  // namespace uitest

// The pages and ads the in-game props need from the screens layer: the shop opened on an item,
// the extra-slot dialog and its closing, closing the tutorial page that points at a prop, and
// a rewarded video that pays only when watched to the end. The screens plug their openers in
// at start-up (Use); without them (core tests, developer scenes) each request is logged, and a
// video is never watched, so nothing is paid.
#pragma once

#include <functional>

#include "game/ItemType.h"

namespace engine {
class Object;
}

class PropPages {
 public:
  struct Openers {
    std::function<void(ItemType type)> shop;
    std::function<void()> addSlot;
    // Closes the open dialog holding the object (the add-slot dialog after its purchase).
    std::function<void(engine::Object& dialog)> closeDialog;
    // Closes the tutorial page when one is open; does nothing otherwise.
    std::function<void()> closeGuide;
    // Shows a rewarded video; `watched` runs only when it was watched to the end.
    std::function<void(std::function<void()> watched)> video;
  };

  // Replaces the openers; empty members fall back to logging.
  static void Use(Openers openers);
  static void OpenShop(ItemType type);
  static void OpenAddSlot();
  // Closes the dialog holding `dialog` when it is still open; nothing otherwise (a video paid
  // after its dialog was closed must not close whatever page is now on top).
  static void CloseDialog(engine::Object* dialog);
  static void CloseGuide();
  static void ShowVideo(std::function<void()> watched);
};

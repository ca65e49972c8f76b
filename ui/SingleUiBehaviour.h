// A page of which the one shown last (and not yet closed) is reachable as Ins(). A second
// open copy takes Ins over; closing the first leaves it, closing the second clears it. The
// slot is a handle, so a page destroyed without closing reads as none instead of dangling.
#pragma once

#include "engine/core/Ref.h"
#include "ui/UIBehaviour.h"

namespace QUI {

template <typename T>
class SingleUiBehaviour : public UIBehaviour {
 public:
  static T* Ins() { return ins_.Get(); }

  void OnUIShow(const UIArgs& args) override {
    ins_ = static_cast<T*>(this);
    UIBehaviour::OnUIShow(args);
  }
  void OnUIClose() override {
    UIBehaviour::OnUIClose();
    if (ins_ == static_cast<T*>(this)) ins_.Reset();
  }

 private:
  static inline engine::Ref<T> ins_;
};

}  // namespace QUI

// A page stack that opens pages by resource name ("UI/MainBoard", "UI/WinDialog"), and the
// single-root form UIMod<T> that the application's roots derive from with themselves as T
// (the main menu root, the tip layer ModTip...). UIMod<> is the plain root.
//
// Names are resolved before anything changes: a name that no template answers is logged
// and the call opens nothing (it returns none).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/template/Prototype.h"
#include "ui/PageOpen.h"
#include "ui/UIStack.h"

namespace QUI {

template <typename T = void>
class UIMod;

template <>
class UIMod<void> : public UIStack {
 public:
  using UIPool::Spawn;
  using UIStack::Cover;
  using UIStack::Overlay;

  virtual UIGroupPtr Cover(const std::vector<std::string>& names, bool destroyBefore = false,
                           const UIArgs& args = {});
  virtual UIGroupPtr Overlay(const std::vector<std::string>& names, const UIArgs& args = {});
  // The typed forms for one page: Page names its template (kPage), and the arguments must be
  // exactly those of its OnUIShowArgs, or the call does not compile.
  template <NamedPage Page, typename... Args>
  UIGroupPtr Overlay(Args&&... args) {
    return Overlay(std::vector<std::string>{std::string(Page::kPage)},
                   PageArgs<Page>(std::forward<Args>(args)...));
  }
  template <NamedPage Page, typename... Args>
  UIGroupPtr Cover(bool destroyBefore = false, Args&&... args) {
    return Cover(std::vector<std::string>{std::string(Page::kPage)}, destroyBefore,
                 PageArgs<Page>(std::forward<Args>(args)...));
  }
  // An instance of the named template from the pool, not put on the stack (for layers that
  // live outside it); none (logged) when the name has no template.
  virtual engine::Object* Spawn(std::string_view name);

  // The template at a resource path, through the current world's template library (the
  // language-aware chain once the resource sources are installed); none when absent.
  static engine::PrototypePtr GetPrefab(std::string_view name);

 private:
  // Every name's template, or an empty list (logged) when one is missing.
  static std::vector<engine::PrototypePtr> Resolve(const std::vector<std::string>& names);
};

template <typename T>
class UIMod : public UIMod<void> {
 public:
  // The live root of type T, or none.
  static T* Ins() { return _instance.Get(); }

  void Awake() override {
    UIMod<void>::Awake();
    _instance = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (_instance == static_cast<T*>(this)) _instance.Reset();
    UIMod<void>::OnDestroy();
  }

 private:
  // A handle, so that a root torn down without its destroy call reads as none.
  static inline engine::Ref<T> _instance;
};

}  // namespace QUI

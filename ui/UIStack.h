// The page stack: a stack of pages, each an ordered list of groups, each group the instances
// opened together by one call. Cover opens a new page (the page below is told it is covered
// and hidden); Overlay adds a group on the current page (the group below stays visible and is
// told it is overlaid); Back, BackTo and BackSpecified close. Components on the root object
// of an opened instance that implement IUIStackBehaviour get the lifecycle calls; instances
// come from this component's own pool.
//
// Handlers may open and close pages from inside any call: every pass walks a copy of the
// lists it started with, skips instances destroyed meanwhile, and resumes what was below a
// closed group only if it is still directly below. Main thread only.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/template/Prototype.h"
#include "engine/ui/Canvas.h"
#include "ui/UIArgs.h"
#include "ui/UIGroup.h"
#include "ui/UIPage.h"
#include "ui/UIPool.h"

namespace QUI {

class UIStack : public UIPool {
 public:
  void Awake() override;

  // Opens a new page holding one group of `templates` (none of them may be none: raises
  // std::invalid_argument before anything changes). A group whose instances throw while
  // they are told they are shown (other than UIShowArgsError) is closed again and logged; Cover
  // and Overlay then answer none. `destroyBefore` has no effect: the
  // covered page is always kept.
  UIGroupPtr Cover(std::span<const engine::PrototypePtr> templates, bool destroyBefore = false,
                   const UIArgs& args = {});
  // Adds a group of `templates` on the current page (the first page when the stack is empty).
  UIGroupPtr Overlay(std::span<const engine::PrototypePtr> templates, const UIArgs& args = {});
  // Closes the topmost group; logs "没有任何界面可以回退" on an empty stack.
  virtual void Back(bool destroy);
  // Closes groups from the top until `group` is the topmost. Logs "fail" on an empty stack;
  // a group that is not on the stack is logged and nothing closes.
  void BackTo(const UIGroupPtr& group, bool destroy);
  // Closes one group wherever it stands, without pausing or resuming others. A group already
  // closed is left alone. Raises std::logic_error on an empty stack.
  void BackSpecified(const UIGroupPtr& group, bool destroy);
  // Sorting orders of the current page's visible instances: the stack canvas's order, then
  // CanvasSortOffset more for each next one. Raises std::logic_error on an empty stack.
  void UpdateCanvasOrder();
  // Called when a group has been built, before it is placed on a page.
  virtual void OnUIGroupCreated(UIGroup& uiGroup);

  // Spawns one instance from the pool under `parent` (when given) and wraps it in an item;
  // gives it its own canvas and hit-tester when CreateCanvasPerObject.
  UIItem PrefabToUIItem(const engine::PrototypePtr& prefab, engine::Object* parent);

  // True when something is overlaid on the current page (its page holds more than one group).
  bool IsDialogShow() const;
  // Makes this stack the one UI::Timer asks whether a dialog is open (WaitDialog).
  void AnswerDialogProbe();
  // The open group holding `object` (an instance or one of its children), or none.
  static UIGroupPtr GroupOf(const engine::Object& object);
  // Closes the open group holding `object` (BackSpecified with destroy), once: what a dialog's
  // own close does after its slide-out, whatever opened above it meanwhile. Nothing when no
  // open group holds it.
  static void CloseGroupOf(engine::Object& object);
  bool IsOnStack(const UIGroupPtr& group) const;

  bool CreateGroupGameObject = true;
  bool CreateCanvasPerObject = true;
  int CanvasSortOffset = 20;
  // Set in a template: this stack answers the timer's dialog question from its creation.
  bool AnswersDialogProbe = false;
  engine::Ref<engine::ui::Canvas> ThisCanvas;
  std::vector<UIPagePtr> Pages;  // back() is the current page

 private:
  static void CheckTemplates(std::span<const engine::PrototypePtr> templates);
  // Sends the group its entry; a group whose entry throws is closed (logged): false.
  bool Enter(const UIGroupPtr& group, const UIArgs& args);
  void UpdateCanvasOrderIfAny();
  // Removes the topmost element equal to `element`, keeping the order of the others.
  template <typename T>
  static bool RemoveAnyInStack(std::vector<T>& stack, const T& element);
};

}  // namespace QUI

// The owner of the single focus: the registry of focus items grouped by root, the choice of
// the focused item at the end of a frame after the set of items changed, the dispatch of the
// focus keys (arrows move, OK clicks, back, menu and home click their buttons) and the memory
// of the item paths that were clicked before a dialog covered them.
//
// One instance, made on first use on an object "FocusManager(AUTO)" kept across scene loads,
// beside the key listener. Navigation is off until Enable(true): until then registrations
// are dropped and no key is handled. Switching on subscribes the key handlers once for the
// life of the manager (switching off and on again does not subscribe them twice).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "ui/focus/FocusContainer.h"
#include "ui/focus/FocusItem.h"

namespace QPlugin::Focus {

class FocusCancelItem;
class FocusShieldCancelItem;
class FocusMenuItem;
class FocusHomeItem;

class FocusManager : public engine::Component {
 public:
  std::function<void()> OnLoseFocus = [] {};
  std::function<void(FocusItem*)> OnGetFocus = [](FocusItem*) {};
  std::vector<engine::Ref<FocusCancelItem>> CancelItems;
  std::vector<engine::Ref<FocusShieldCancelItem>> ShieldCancelItems;
  std::vector<engine::Ref<FocusMenuItem>> MenuItems;
  std::vector<engine::Ref<FocusHomeItem>> HomeItems;
  std::vector<std::string> FirstFocusItems;
  std::vector<FocusContainer> Containers;
  engine::Ref<FocusItem> CurrentFocusItem;

  // The instance; made with its object and key listener on first use (in the current World).
  static FocusManager* Ins();
  static void SetIns(FocusManager* manager);
  // The instance when one exists, without making one.
  static FocusManager* Existing();

  bool Enable() const { return _Enable; }
  void SetEnable(bool on);
  bool ClickEnable = false;
  bool BackEnable = false;
  bool CanUpdate() const { return canUpdate; }
  void SetCanUpdate(bool value) { canUpdate = value; }
  bool needUpdate() const { return _needUpdate; }

  void Register(FocusRoot* root, FocusItem* item, std::function<void()> onDone);
  void UnRegister(FocusRoot* root, FocusItem* item);
  void Focus(FocusItem* item);
  void FocusDelayed(FocusItem* item);
  std::optional<FocusItemList> CurrentFocusItems();
  FocusContainer* LastFocusContainer();
  std::optional<FocusItemList> LastFocusItems();
  FocusItem* current() const { return CurrentFocusItem.Get(); }

  bool ContainsFirstFocus(const std::string& strFirstFocus) const;
  void AddFirstFocus(const std::string& strFirstFocus);
  void RemoveFirstFocus(const std::string& strFirstFocus);

  // Runs the new choice of focus now (what the end of a frame does when one is due).
  void ChooseFocus();

  void Awake() override;
  void OnDestroy() override;

 private:
  void SwitchOn();
  void SubscribeKeys();
  void ScheduleUpdate();
  engine::Task SetNeedUpdateNextFrame();
  engine::Task FocusLater(engine::Ref<FocusItem> item, bool none);
  void Move(FocusDirType dir);
  FocusCancelItem* ChosenCancel();
  void EnsureFinger();

  static inline engine::Ref<FocusManager> _ins;
  bool _needUpdate = false;
  bool _Enable = false;
  bool canUpdate = false;
  bool subscribed_ = false;
  engine::Subscription endOfFrame_;
};

}  // namespace QPlugin::Focus

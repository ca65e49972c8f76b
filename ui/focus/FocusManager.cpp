// The focus manager: registry, choice, key dispatch and first-focus memory.
#include "ui/focus/FocusManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLibrary.h"
#include "ui/focus/FocusCancelItem.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusRoot.h"

namespace QPlugin::Focus {

namespace {

// Where the focus finger's look comes from when navigation is switched on without one.
constexpr const char* kFingerTemplate = "UI/FocusFinger";

// Searches from the back, so the entry added last wins, and steps over references whose object is
// gone. It tests existence, not activity, and gives null for an empty list.
template <typename T>
T* LastLive(const std::vector<engine::Ref<T>>& list) {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (T* t = it->Get()) return t;
  return nullptr;
}

}  // namespace

// ============================================================================================
// The instance
// ============================================================================================

FocusManager* FocusManager::Existing() {
  return _ins.Get();
}

FocusManager* FocusManager::Ins() {
  // Creates the manager on first use, so callers that merely want to look should use Existing. The
  // result can still be null when there is no current world.
  if (FocusManager* m = _ins.Get()) return m;
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  engine::Object* o = world->CreateObject("FocusManager(AUTO)");
  // The manager holds the registry and the first-focus paths, which must survive a scene change.
  world->KeepAcrossLoads(o);
  auto* m = o->AddComponent<FocusManager>();
  o->AddComponent<FocusInputListener>();
  _ins = m;
  return m;
}

void FocusManager::SetIns(FocusManager* manager) {
  _ins = manager;
}

void FocusManager::Awake() {
  engine::Ref<FocusManager> self(this);
  endOfFrame_ = world().AddFrameHook(engine::FramePhase::EndOfFrame, [self] {
    FocusManager* m = self.Get();
    if (!m || !m->_needUpdate) return;
    // Cleared before the choice, so a request raised by a focus handler during ChooseFocus is kept
    // for a later frame instead of being wiped.
    m->_needUpdate = false;
    m->ChooseFocus();
  });
}

void FocusManager::OnDestroy() {
  endOfFrame_.Remove();
  // Another manager may have been installed through SetIns; destroying this one must not drop it.
  if (_ins.Get() == this) _ins.Reset();
}

// ============================================================================================
// Switching on
// ============================================================================================

void FocusManager::SetEnable(bool on) {
  // Acts on the change from off to on alone, so repeating true does not reset the focus. Switching
  // off merely lowers the flag: containers and key handlers stay, but Register and UnRegister do
  // nothing meanwhile.
  if (on && !_Enable) SwitchOn();
  _Enable = on;
}

void FocusManager::SwitchOn() {
  OnLoseFocus();
  ClickEnable = true;
  BackEnable = true;
  canUpdate = true;
  // The handlers stay subscribed for the life of the manager: switching on again after
  // switching off must not make every key act twice.
  if (!subscribed_) SubscribeKeys();
  // Assigned rather than added, so switching on again does not stack handlers. The finger is
  // looked up at each call because EnsureFinger runs later and may create none.
  OnGetFocus = [](FocusItem* item) {
    if (FocusFinger* finger = FocusFinger::Ins()) finger->SetData(item);
  };
  EnsureFinger();
}

void FocusManager::SubscribeKeys() {
  FocusInputListener* keys = GetComponent<FocusInputListener>();
  if (!keys) keys = object().AddComponent<FocusInputListener>();
  subscribed_ = true;
  engine::Ref<FocusManager> self(this);
  // Wraps a handler so that it does nothing once the manager is gone, since the listener may still
  // hold it.
  auto on = [self](auto fn) {
    return [self, fn] {
      if (FocusManager* m = self.Get()) fn(*m);
    };
  };
  // The target is resolved when the key event arrives. If the focus moves between press and
  // release, the release goes to the new item.
  keys->OnPointerDown.AddListener(on([](FocusManager& m) {
    if (FocusItem* c = m.current()) c->OnPointerDown();
  }));
  keys->OnPointerUp.AddListener(on([](FocusManager& m) {
    if (FocusItem* c = m.current()) c->OnPointerUp();
  }));
  keys->OnBackDown.AddListener(on([](FocusManager& m) {
    if (FocusCancelItem* c = m.ChosenCancel()) c->OnBackDown();
  }));
  keys->OnBackUp.AddListener(on([](FocusManager& m) {
    if (FocusCancelItem* c = m.ChosenCancel()) c->OnBackUp();
  }));
  keys->OnMenu.AddListener(on([](FocusManager& m) {
    if (FocusMenuItem* i = LastLive(m.MenuItems)) i->OnMenu();
  }));
  keys->OnHome.AddListener(on([](FocusManager& m) {
    if (FocusHomeItem* i = LastLive(m.HomeItems)) i->OnHome();
  }));
  keys->OnLeft.AddListener(on([](FocusManager& m) { m.Move(FocusDirType::Left); }));
  keys->OnRight.AddListener(on([](FocusManager& m) { m.Move(FocusDirType::Right); }));
  keys->OnUp.AddListener(on([](FocusManager& m) { m.Move(FocusDirType::Up); }));
  keys->OnDown.AddListener(on([](FocusManager& m) { m.Move(FocusDirType::Down); }));
}

void FocusManager::EnsureFinger() {
  if (FocusFinger::Ins()) return;
  auto& library = engine::TemplateLibrary::Of(world());
  if (!library.Get(kFingerTemplate)) return;  // no finger: the focus works without a pointer
  library.Instantiate(kFingerTemplate, &object());
}

// ============================================================================================
// Registration
// ============================================================================================

void FocusManager::Register(FocusRoot* root, FocusItem* item, std::function<void()> onDone) {
  // While the manager is off nothing is recorded and onDone does not run.
  if (!_Enable) return;
  auto it = std::find_if(Containers.begin(), Containers.end(),
                         [root](const FocusContainer& c) { return c.Root.Get() == root; });
  if (it == Containers.end()) {
    Containers.push_back(FocusContainer{root, {}});
    // push_back may move the storage and invalidate the iterator, so it is taken again from the
    // end.
    it = Containers.end() - 1;
  }
  // An item still registered when a scene load registers it again is not entered twice.
  if (item && std::find(it->Items.begin(), it->Items.end(), engine::Ref<FocusItem>(item)) ==
                  it->Items.end())
    it->Items.push_back(item);
  // Runs before the update is scheduled, as the callback may lift the hold that
  // SetNeedUpdateNextFrame reads through canUpdate.
  if (onDone) onDone();
  ScheduleUpdate();
}

void FocusManager::UnRegister(FocusRoot* root, FocusItem* item) {
  if (!_Enable) return;
  auto it = std::find_if(Containers.begin(), Containers.end(),
                         [root](const FocusContainer& c) { return root && c.Root.Get() == root; });
  if (it != Containers.end()) {
    if (item) std::erase(it->Items, engine::Ref<FocusItem>(item));
    // A root whose last item leaves loses its place; when it registers again it goes to the end
    // and so wins ties of priority in LastFocusContainer.
    if (it->Items.empty()) Containers.erase(it);
  }
  ScheduleUpdate();
}

void FocusManager::ScheduleUpdate() {
  if (isActiveAndEnabled()) StartTask(SetNeedUpdateNextFrame());
}

engine::Task FocusManager::SetNeedUpdateNextFrame() {
  co_await engine::NextFrame();
  // A plain assignment: while choices are held back it also cancels a request already waiting.
  // With canUpdate true, a registration in frame 10 sets the flag in frame 11, and the
  // end-of-frame hook makes the choice.
  _needUpdate = canUpdate;
}

// ============================================================================================
// The top container and the candidate lists
// ============================================================================================

FocusContainer* FocusManager::LastFocusContainer() {
  // Dead items go first, since a container can only count as empty once they are out. The pointer
  // returned leads into Containers and is good until that list next changes.
  for (auto& c : Containers) std::erase_if(c.Items, [](const auto& r) { return !r; });
  std::erase_if(Containers, [](const FocusContainer& c) { return c.Items.empty(); });
  FocusContainer* top = nullptr;
  int best = 0;
  for (auto& c : Containers) {
    int priority = c.Root ? c.Root->PriorityLevel : 0;
    // Of equal priorities the later container wins: 0, 2, 2 picks the third. Testing top first
    // lets a negative priority win when nothing better exists. A container whose root is gone
    // counts as 0.
    if (!top || priority >= best) {
      top = &c;
      best = priority;
    }
  }
  return top;
}

std::optional<FocusItemList> FocusManager::LastFocusItems() {
  FocusContainer* top = LastFocusContainer();
  if (!top) return std::nullopt;
  FocusRoot* root = top->Root.Get();
  int layer = root ? root->RootLayer : 0;
  // Layer 0 means the root stands alone, and a positive priority isolates it even within a layer.
  // Otherwise the containers of the layer are pooled: with 3 and 4 items in layer 2 the result has
  // 7.
  if (layer == 0 || (root && root->PriorityLevel > 0)) return top->Items;
  FocusItemList joined;
  for (auto& c : Containers)
    if (c.Root && c.Root->RootLayer == layer)
      joined.insert(joined.end(), c.Items.begin(), c.Items.end());
  return joined;
}

// Starts from the focused item rather than the top container, so a move stays within that item's
// root or layer. PriorityLevel plays no part here, unlike in LastFocusItems. With no result, Move
// passes null and the item keeps the focus.
std::optional<FocusItemList> FocusManager::CurrentFocusItems() {
  FocusItem* current = CurrentFocusItem.Get();
  if (!current) return std::nullopt;
  FocusRoot* root = current->Root.Get();
  if (!root || root->RootLayer == 0) {
    for (auto& c : Containers)
      if (c.Root.Get() == root && root) return c.Items;
    return std::nullopt;
  }
  FocusItemList joined;
  bool any = false;
  for (auto& c : Containers)
    if (c.Root && c.Root->RootLayer == root->RootLayer) {
      any = true;
      joined.insert(joined.end(), c.Items.begin(), c.Items.end());
    }
  if (!any) return std::nullopt;
  return joined;
}

// ============================================================================================
// The choice and the focus
// ============================================================================================

void FocusManager::ChooseFocus() {
  FocusItem* choice = nullptr;
  std::optional<FocusItemList> items;
  if (!Containers.empty()) items = LastFocusItems();
  if (items && !items->empty()) {
    // An active item with ForceFirstFocus comes before everything else, even the item that has the
    // focus now.
    for (auto& r : *items)
      if (FocusItem* i = r.Get(); i && i->IsActive() && i->ForceFirstFocus) {
        choice = i;
        break;
      }
    if (!choice) {
      FocusItem* current = CurrentFocusItem.Get();
      // The present focus is kept while it is among the candidates, so registering another item
      // does not pull it away.
      if (current && std::find(items->begin(), items->end(), CurrentFocusItem) != items->end()) {
        choice = current;
      } else {
        // The fallback when nothing is remembered. LastFocusContainer has just dropped dead
        // references, so the front entry exists, though it may be inactive.
        choice = items->front().Get();
        for (auto& r : *items) {
          FocusItem* i = r.Get();
          if (!i || !i->IsActive()) continue;
          // Either memory suffices: the stored path, which also matches a recreated item, or the
          // flag on this instance.
          if (ContainsFirstFocus(i->EncodeString()) || i->FirstFocus) {
            choice = i;
            break;
          }
        }
      }
    }
  }
  // Cleared before Focus so that the focus handlers already see it.
  if (choice) choice->UseLerpEffect = false;
  Focus(choice);
}

void FocusManager::Focus(FocusItem* item) {
  FocusItem* current = CurrentFocusItem.Get();
  if (item == current) return;
  // The old item is told while it is still the current one, and the new one after it has become
  // current, so handlers on both sides find themselves in CurrentFocusItem.
  if (current) current->OnLostFocuse();
  CurrentFocusItem = item;
  if (item) item->OnFocused();
  if (!item) {
    OnLoseFocus();
  } else {
    OnGetFocus(item);
  }
}

void FocusManager::FocusDelayed(FocusItem* item) {
  // Whether none was asked for is recorded now, because four frames later an empty reference could
  // equally mean that the item died.
  if (isActiveAndEnabled()) StartTask(FocusLater(item, item == nullptr));
}

engine::Task FocusManager::FocusLater(engine::Ref<FocusItem> item, bool none) {
  co_await engine::WaitFrames(4);
  FocusItem* target = item.Get();
  if (!none && !target) co_return;  // the item died meanwhile
  FocusItem* current = CurrentFocusItem.Get();
  // A delayed request may fill an empty focus or move it within one root, but does not take it
  // from another root. Testing none first also keeps a null target from being dereferenced.
  if (!current || none || current->Root == target->Root) Focus(target);
}

void FocusManager::Move(FocusDirType dir) {
  FocusItem* current = CurrentFocusItem.Get();
  if (!current) {
    // With nothing focused, an arrow key asks for a choice at the end of the frame instead of
    // moving.
    _needUpdate = canUpdate;
    return;
  }
  auto list = CurrentFocusItems();
  Focus(current->Get(dir, list ? &*list : nullptr));
}

// ============================================================================================
// Back and first-focus memory
// ============================================================================================

FocusCancelItem* FocusManager::ChosenCancel() {
  FocusCancelItem* last = LastLive(CancelItems);
  if (!last) return nullptr;
  // While a shield item is alive, Back reaches the newest cancel item just when its root is that
  // of the top container. Older cancel items are not tried in its place.
  if (LastLive(ShieldCancelItems)) {
    FocusContainer* top = LastFocusContainer();
    if (!top || last->Root != top->Root) return nullptr;
  }
  return last;
}

bool FocusManager::ContainsFirstFocus(const std::string& s) const {
  return std::find(FirstFocusItems.begin(), FirstFocusItems.end(), s) != FirstFocusItems.end();
}

void FocusManager::AddFirstFocus(const std::string& s) {
  // Paths are kept unique here, so holding the same item repeatedly does not grow the list.
  if (!ContainsFirstFocus(s)) FirstFocusItems.push_back(s);
}

void FocusManager::RemoveFirstFocus(const std::string& s) {
  std::erase(FirstFocusItems, s);
}

}  // namespace QPlugin::Focus

ENGINE_COMPONENT(QPlugin::Focus::FocusManager, "FocusManager");

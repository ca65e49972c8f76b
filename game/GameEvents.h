// The named client events the game raises and listens to, and the small bus interface they
// travel through. The client host (a higher layer) plugs its event module in with UseBus;
// until then registering, removing and triggering do nothing, so events are dropped.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace UI {

class GameEvent;
using GameEventArgs = std::vector<std::any>;
using GameEventListener = std::function<void(const GameEvent&, const GameEventArgs&)>;

// What the client host provides. Listeners are compared by the id Register gave them.
class GameEventBus {
 public:
  virtual ~GameEventBus() = default;
  virtual int Register(const GameEvent& evt, GameEventListener listener) = 0;
  virtual void Remove(const GameEvent& evt, int listenerId) = 0;
  virtual void RemoveAll(const GameEvent& evt) = 0;
  virtual void Trigger(const GameEvent& evt, const GameEventArgs& args) = 0;
};

class GameEvent {
 public:
  explicit GameEvent(std::string name);
  int ID() const { return id_; }
  const std::string& Name() const { return name_; }
  // Each forwards to the bus; without one the call does nothing (Register answers 0).
  int Register(GameEventListener listener) const;
  void Remove(int listenerId) const;
  void RemoveAll() const;
  void Trigger(const GameEventArgs& args = {}) const;

  static void UseBus(GameEventBus* bus);
  static GameEventBus* Bus();

 private:
  int id_;
  std::string name_;
};

struct EventManager {
  static const GameEvent SkinChange;
  static const GameEvent SceneChange;
  static const GameEvent AddCell;
  static const GameEvent AddPigMoney;
  static const GameEvent ResetPigMoney;
  static const GameEvent Revive;
  static const GameEvent CanSpin;
  static const GameEvent SquareClick;
  static const GameEvent RefreshSkinOrTheme;
  static const GameEvent MainBoardShow;
};

}  // namespace UI

// The lucky spin's cool-down: after each paid turn the wheel rests for 30 minutes. Saved in
// the enciphered settings as "SpinService_nextTimeStamp" (when the rest ends) and
// "SpinService_canSpin". A task on the data controller's object checks the end once a second
// of real time for the life of the process and triggers the client event CanSpin when it is
// reached; it is restarted at load, so a rest that ended while the game was closed ends
// within a second of the next start.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/IService.h"

class DataController;

class SpinService : public UI::IService {
 public:
  static constexpr std::int64_t kCoolDownSeconds = 1800;

  // The registry's Spin service, or none.
  static SpinService* Ins();
  ~SpinService() override;

  void Load() override;
  void Save() override;
  bool CanSpin() const { return state_->canSpin; }
  std::int64_t NextTimeStamp() const { return state_->nextTimeStamp; }
  // Starts the rest: it ends kCoolDownSeconds from now.
  void WatchAddTime();
  void WatchAddTime(std::int64_t now);
  // The time left as clock text ("00:29:59").
  std::string TimeCountDownStr() const;
  std::string TimeCountDownStr(std::int64_t now) const;
  // One check of the rest at `now`: true when it ended now (CanSpin was triggered).
  bool Poll(std::int64_t now);
  // Whether the checking task is running.
  bool CountingDown() const;

 private:
  struct State {
    std::int64_t nextTimeStamp = 0;
    bool canSpin = true;
    bool counting = false;  // the checking task is alive
  };
  static bool Poll(State& state, std::int64_t now);
  static engine::Task CountDown(std::weak_ptr<State> state);
  void StartCountDown();
  void StopCountDown();

  std::shared_ptr<State> state_ = std::make_shared<State>();
  engine::TaskHandle task_;
  engine::Ref<DataController> owner_;
};

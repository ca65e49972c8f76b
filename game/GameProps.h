// The three prop buttons of the in-game page: the hint (Tips), the shuffle (Refresh) and the
// undo (Revoke). Each press runs the same frame: the cool-down (hint 0.3 s, shuffle 4 s, both
// timers set by either; the undo has none), the first use closing its tutorial lesson, the
// stock (none left: a message and the shop on that prop, nothing used), then the action: on
// success one item is used, "Audio/prop" plays and the use is reported; on failure a message
// and a shake of the button.
//
// The hint does nothing while the level is not live (its taps would be refused, yet the item
// used). The shuffle waits for tiles flying back from the bar to land before the floors fly
// out, so no tile lands on a floor that has left; the undo waits while a shuffle runs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ItemType.h"

class FloorController;
class StoreCellController;
namespace GameClient {
class StatEvent;
}

class GameProps : public engine::Component {
 public:
  static constexpr float kTipCoolDown = 0.3f;
  static constexpr float kResetCoolDown = 4.0f;
  // The floors stay out this long before the new pictures fly back in.
  static constexpr float kShuffleOutTime = 1.5f;
  // How often a waiting shuffle looks whether the returning tiles have landed.
  static constexpr float kLandingCheck = 0.05f;

  engine::Ref<StoreCellController> cellController;
  engine::Ref<FloorController> floorController;
  engine::Ref<engine::Object> RevokeBtn;
  engine::Ref<engine::Object> TipBtn;
  engine::Ref<engine::Object> RefreshBtn;
  float cdTip = 0;
  float cdReset = 0;

  void Update() override;
  void Tip();
  void Revoke();
  void ResetBoard();
  // A shuffle is between its press and the last floor landing.
  bool Shuffling() const { return shuffle_ != Shuffle::Idle; }

 private:
  enum class Shuffle { Idle, Landing, Out, In };

  bool InStock(ItemType type);
  void Used(ItemType type, const GameClient::StatEvent& event);
  void Fail(const char* text, engine::Object* button);
  void StepShuffle();

  Shuffle shuffle_ = Shuffle::Idle;
};

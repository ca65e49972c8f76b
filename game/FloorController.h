// The six floor makers of the board and their animations: building the current level's
// tiles, flying the floors in (ShowFloors), out at once, and out for the shuffle prop. Every
// move is between a floor's home (its place in the scene) and home + 10 × its offset, so
// whatever was flying when a move starts, the floors end where they belong.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/AnimationCurve.h"

class FloorMaker;

class FloorController : public engine::Component {
 public:
  engine::ui::AnimationCurve curve = engine::ui::AnimationCurve::Linear(0, 0, 1, 1);
  std::array<engine::Vector3, 4> removeOffset{
      engine::Vector3{-200, 0, 0}, engine::Vector3{0, 200, 0}, engine::Vector3{200, 0, 0},
      engine::Vector3{0, -200, 0}};
  std::vector<engine::Ref<FloorMaker>> floors;

  void Awake() override;
  void GenCells();
  void ShowFloors(std::function<void()> cb);
  void RemoveFloorsAtOnce();
  void RemoveFloorsProp();

 private:
  engine::Vector3 Offset(int i) const { return removeOffset[i % 4]; }
  // Floor i's place on the board; the animations move between it and home + 10 × offset.
  engine::Vector3 Home(int i);
  std::vector<engine::Vector3> homes_;
};

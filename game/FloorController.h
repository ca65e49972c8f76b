// The six floor makers of the board and their animations: building the current level's
// tiles, flying the floors in (ShowFloors), out at once, and out for the shuffle prop.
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
};

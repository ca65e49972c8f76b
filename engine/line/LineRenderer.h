// A line drawer in the scene: a renderer (sorted with the other renderers outside the UI and
// seen through the main camera) that draws the LineDrawer's mesh. Points are world positions
// unless useWorldSpace is off, then they are local to this object. Templates and scenes set
// the fields below; code sets the points through the passthroughs or line().
#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/line/LineDrawer.h"
#include "engine/ui/Renderer.h"

namespace engine {

class LineRenderer : public ui::Renderer {
 public:
  // ---- settings (applied when the component wakes and on ApplySettings)
  std::vector<Vector3> positions;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool loop = false;
  bool useWorldSpace = true;
  int numCornerVertices = 0;  // 0: sharp (mitred) corners; more: rounded with that many
  int numCapVertices = 0;     // 0: flat ends; more: rounded with that many

  void Awake() override { ApplySettings(); }
  // Pushes the fields above into the drawer (points included).
  void ApplySettings();

  // ---- points
  void SetPositionCount(int count) { line_.SetPositionCount(count); }
  int positionCount() const { return line_.positionCount(); }
  void SetPosition(int index, Vector3 p) { line_.SetPosition(index, p); }
  void SetPositions(std::span<const Vector3> points) { line_.SetPositions(points); }
  Vector3 GetPosition(int index) const { return line_.GetPosition(index); }

  LineDrawer& line() { return line_; }
  const LineDrawer& line() const { return line_; }

  void DrawTo(render::DrawList& list, const Camera& camera, float screenHeight) override;

 private:
  LineDrawer line_;
};

}  // namespace engine

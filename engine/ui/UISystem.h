// The UI model's work in a World's frame, plugged into its phases:
//   Input   pointer events (enter, exit, down, up, click, drags) routed by the hit test, and
//           submit keys (Return, keypad Enter, game-pad button 0) to the selected object; a
//           still pointer without button activity keeps what it was over (no walk);
//   Layout  root canvases fitted to the screen (with their scalers), rectangles re-synced,
//           dirty graphics rebuilt;
//   Draw    the UI trees, sprite, mesh and particle renderers into one DrawList: renderers
//           and camera canvases by sorting layer and order, overlay canvases on top, each
//           canvas in hierarchy order, with clipping and group alpha; then the presenter
//           (the window backend) gets the list.
// Hit test: the graphics that take hits (raycastTarget, under a canvas with a
// GraphicRaycaster on it or above it, not under a group that lets hits through, inside every
// clip and accepted by every ICanvasRaycastFilter on the way up), topmost first.
// One UI system per World, attached to it as an extension: Install makes it, Of finds it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Subscription.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyReceivers.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextMeasurer.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/SpriteStore.h"

namespace engine {
class World;
class Object;
class Camera;
}  // namespace engine

namespace engine::ui {

class Graphic;
class Canvas;
class CanvasScaler;
class Text;
class EventSystem;

struct RaycastResult {
  Object* gameObject = nullptr;
  Graphic* graphic = nullptr;
  int sortingLayer = 0;
  int sortingOrder = 0;
  int depth = 0;  // drawing position, higher is on top
  Vector2 screenPosition;
};

struct UISystemOptions {
  render::TextureRegistry* textures = nullptr;
  render::TextMeasurer* measurer = nullptr;
  // The frame's input; none: the one installed with input::Input::Scope (if any).
  const input::InputState* input = nullptr;
  // Reads a text resource by logical path with its kind's extension (atlas files); empty
  // when there is none.
  std::function<std::optional<std::string>(std::string_view path)> readAtlas;
};

// Registers the UI model's component types with the template registry (once; the UI
// system's constructor calls it).
void RegisterComponents();

class UISystem {
 public:
  explicit UISystem(World& world, UISystemOptions options = {});
  ~UISystem();
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  // Attaches the UI system to `world` (or updates the one there) and returns it.
  static UISystem& Install(World& world, UISystemOptions options = {});
  // The UI system of `world`, made with default options when it has none.
  static UISystem& Ensure(World& world);
  // The UI system of `world`, or nullptr.
  static UISystem* Of(const World& world);

  World& world() const { return world_; }
  render::TextureRegistry* textures() const { return options_.textures; }
  render::TextMeasurer& measurer();
  // The input it routes: its own, else the installed current input.
  const input::InputState& input() const;
  bool hasOwnInput() const { return options_.input != nullptr; }
  void SetInput(const input::InputState* input) { options_.input = input; }
  // Key receivers, offered this frame's keys from the top down in the input pass (after the
  // pointer, before the selected object's submit): the page stack, the focus and the board
  // take Back and the other keys here, so that one press is acted on once.
  input::KeyReceivers& keys() { return keys_; }
  void SetTextures(render::TextureRegistry* t);
  // The next pass lays out and draws everything, changed or not.
  void Invalidate() { layoutKept_.valid = drawKept_.valid = false; }
  void SetMeasurer(render::TextMeasurer* m) { options_.measurer = m; }
  // Sprites by "Path" or "Atlas#name" (needs textures).
  SpriteStore& sprites();

  // ---- the phases (also callable directly; each is idempotent within a frame)
  void ProcessInput();
  void Layout();
  const render::DrawList& Draw();
  const render::DrawList& drawList() const { return drawList_; }
  void SetPresenter(std::function<void(const render::DrawList&)> presenter) {
    presenter_ = std::move(presenter);
  }

  // ---- hit test
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
  // The topmost object that takes a hit at the screen point, or nullptr.
  Object* HitTest(Vector2 screenPoint);
  // The screen point (pixels, origin bottom-left) at the centre of an object's rectangle
  // (or of its position when it has none); none when it is not under a canvas.
  std::optional<Vector2> ScreenPointOf(const Object& object);

  // ---- event system bookkeeping
  EventSystem* eventSystem() const;
  void RegisterEventSystem(EventSystem* es);
  void UnregisterEventSystem(EventSystem* es);
  const PointerEventData& pointer() const { return pointer_; }

  // Pointer events without an input state (tests, scripts): a press and a release at a
  // screen point, delivered at once as the input phase would.
  void InjectPointer(Vector2 screenPoint, bool down, bool up);

 private:
  struct Collected;
  void Collect(Collected& out);
  void RoutePointer(Vector2 screenPoint, bool pressed, bool released, bool held);
  void Hover(Object* hit);
  // Move events (IMoveHandler) to the selected object for this frame's arrow-key presses.
  void SendMoves(const input::InputState& in, EventSystem& es);

  World& world_;
  UISystemOptions options_;
  std::unique_ptr<render::TextMeasurer> fallbackMeasurer_;
  std::unique_ptr<SpriteStore> sprites_;
  render::DrawList drawList_;
  std::function<void(const render::DrawList&)> presenter_;
  std::vector<Ref<Component>> eventSystems_;
  PointerEventData pointer_;
  std::vector<Ref<Object>> hovered_;
  std::vector<Subscription> hooks_;
  input::KeyReceivers keys_;
  int64_t laidOutFrame_ = -1;
  // The World's change count after the last layout and the last draw list, and the screen
  // they were made for: with nothing changed since, both are kept as they are.
  // Public fields (a canvas's sorting, a graphic's alpha, a text's wrapping, a camera's size,
  // a scaler's settings) are written without telling anyone: the pass keeps the objects
  // holding them and a digest of their values, and compares it too.
  struct Kept {
    bool valid = false;
    uint64_t changes = 0;
    int width = 0, height = 0;
    uint64_t fields = 0;
    std::vector<const Graphic*> graphics;
    std::vector<const Text*> texts;
    std::vector<const Canvas*> canvases;
    std::vector<const Camera*> cameras;
    std::vector<const CanvasScaler*> scalers;
    uint64_t Fields() const;
  };
  bool Unchanged(const Kept& kept) const;
  void Keep(Kept& kept) const;
  Kept layoutKept_, drawKept_;
  bool drewRenderers_ = false;  // renderers outside the canvases draw anew every frame
  bool hoverValid_ = false;
};

}  // namespace engine::ui

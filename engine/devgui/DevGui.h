// The developer overlay of a World: one Dear ImGui context, fed from the engine's input after
// LateUpdate each frame, in which every enabled drawer (a developer component) lays out its
// immediate-mode widgets. A drawing backend reads DrawData() and paints it over the frame.
// With no drawer nothing is laid out and nothing is drawn, so installing it costs a game
// nothing; no page of the game draws through it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

struct ImDrawData;
struct ImGuiContext;

namespace engine {
class Component;
class World;
}  // namespace engine

namespace engine::devgui {

// Implemented by a component that draws on the overlay; it adds itself when enabled and
// removes itself when disabled (see GuiDrawer).
class IGuiDrawer {
 public:
  virtual ~IGuiDrawer() = default;
  virtual void OnGUI() = 0;
};

class DevGui {
 public:
  // Pixel height the overlay's font is made at; drawers scale it per window.
  static constexpr float kFontPixels = 32;

  explicit DevGui(World& world);
  ~DevGui();
  DevGui(const DevGui&) = delete;
  DevGui& operator=(const DevGui&) = delete;

  // The World's overlay, made on first call.
  static DevGui& Install(World& world);
  static DevGui* Of(const World& world);

  // `drawer` must be a component implementing IGuiDrawer; drawers run in the order added.
  void Add(Component* drawer);
  void Remove(Component* drawer);
  // Characters beyond ASCII that drawers write (Chinese labels): the font is made again with
  // them before the next frame.
  void AddGlyphs(std::string_view utf8);

  // The overlay laid out in the last frame; none when no drawer ran.
  const ImDrawData* DrawData() const;
  // Makes this overlay's context the current one (ImGui keeps a process-wide current context).
  void MakeCurrent() const;

 private:
  void Frame();
  void BuildFont();

  World& world_;
  ImGuiContext* context_ = nullptr;
  std::vector<Ref<Component>> drawers_;
  std::u32string glyphs_;  // the extra characters the font holds
  bool fontDirty_ = true;
  bool drawn_ = false;
  Subscription hook_;
};

}  // namespace engine::devgui

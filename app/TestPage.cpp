// The test page's input handling and drawing.
#include "app/TestPage.h"

#include <cmath>
#include <numbers>
#include <string>

#include "app/ProceduralArt.h"
#include "engine/base/Log.h"

namespace app {
namespace {

using engine::input::KeyCode;
using engine::render::Color;
using engine::render::DrawMode;
using engine::render::Point;
using engine::render::TextAnchor;
using engine::render::TextCommand;

const Color kNavy = Color::FromHex(0x2D3047);

engine::render::TextureId Make(engine::render::TextureRegistry& reg, const char* name,
                               const PixelBuffer& px) {
  return reg.Create(name, px.width, px.height, px.rgba);
}

// Maps the reference canvas onto the screen: uniform scale, centred.
struct Fit {
  float scale, ox, oy;
  explicit Fit(Size s) {
    // The smaller ratio keeps the whole canvas visible. A 1920 × 1080 screen gives min(1.78,
    // 0.5625) = 0.5625, so the page is 607.5 pixels wide, with ox = 656.25 and oy = 0.
    scale = std::min(s.width / TestPage::kReferenceWidth, s.height / TestPage::kReferenceHeight);
    ox = (s.width - TestPage::kReferenceWidth * scale) / 2;
    oy = (s.height - TestPage::kReferenceHeight * scale) / 2;
  }
  Rect operator()(float x, float y, float w, float h) const {
    return {ox + x * scale, oy + y * scale, w * scale, h * scale};
  }
  Point P(float x, float y) const { return {ox + x * scale, oy + y * scale}; }
};

}  // namespace

TestPage::TestPage(engine::render::TextureRegistry& textures, engine::audio::SoundService* sound)
    : sound_(sound) {
  // The colour changes only from row to row, so eight columns are enough to stretch across the
  // screen.
  background_ = Make(textures, "TestPage/background",
                     VerticalGradient(8, 256, Color::FromHex(0x8ED1FC), Color::FromHex(0xD6F0FF)));
  // Half the drawn size: quick to make, and the renderer pre-scales it anyway.
  panel_ = Make(textures, "TestPage/panel", RoundedRect(450, 500, 14, Color::FromHex(0xFFFFFF)));
  // Same size as the reference rectangle in ButtonRect; the depth of 12 is also what Build takes
  // off the label's box.
  button_ = Make(textures, "TestPage/button",
                 ButtonFace(420, 162, 40, 12, Color::FromHex(0x4CB944), Color::FromHex(0x2E8B2A)));
  const uint32_t inks[5] = {0xE4572E, 0x4CB944, 0xFF9F1C, 0x3A86FF, 0x8E44AD};
  const char* names[5] = {"TestPage/tile0", "TestPage/tile1", "TestPage/tile2", "TestPage/tile3",
                          "TestPage/tile4"};
  for (int i = 0; i < 5; ++i)
    tiles_[i] = Make(textures, names[i], Tile(120, 110, 10, i, Color::FromHex(inks[i])));
}

Rect TestPage::ButtonRect(Size screen) const {
  // Update tests hits against this rectangle and Build draws from it, so the button looks and
  // reacts in the same place.
  return Fit(screen)(330, 1460, 420, 162);
}

void TestPage::Click() {
  ++clicks_;
  engine::LogInfo("[TestPage] button clicked (" + std::to_string(clicks_) + ")");
  if (sound_) sound_->PlayOneShot("Audio/click");
}

void TestPage::Update(const engine::input::InputState& in, Size screen) {
  const Rect b = ButtonRect(screen);
  const Point p = in.pointerPixel();
  // Only a press that begins on the button arms it, so dragging in from elsewhere and letting go
  // is no click.
  if (in.GetMouseButtonDown(0)) armed_ = b.Contains(p);
  // Affects the look only: sliding off raises the button while it stays armed, and sliding back
  // sinks it again.
  pressed_ = armed_ && in.GetMouseButton(0) && b.Contains(p);
  // Handled after the press, so a tap that goes down and up within one frame still counts.
  // Releasing disarms wherever the pointer is.
  if (in.GetMouseButtonUp(0)) {
    if (armed_ && b.Contains(p)) Click();
    armed_ = false;
  }
  // One click however many of the OK keys went down together (game-pad A is two of them).
  if (in.GetKeyDown(KeyCode::Return) || in.GetKeyDown(KeyCode::KeypadEnter) ||
      in.GetKeyDown(KeyCode::JoystickButton0))
    Click();
}

void TestPage::Build(engine::render::DrawList& list, Size screen) const {
  const Fit f(screen);
  auto text = [&](std::string s, Rect box, float size, Color color, TextAnchor anchor) {
    TextCommand t;
    t.text = std::move(s);
    t.box = box;
    t.fontSize = size * f.scale;
    t.color = color;
    t.anchor = anchor;
    return t;
  };
  // Uses the raw screen size, not the fit, so the background also fills the margins beside or
  // above the canvas.
  list.AddRect({0, 0, screen.width, screen.height}, Color{}, background_);

  list.AddText(text("tristack", f(0, 110, 1080, 100), 72, kNavy, TextAnchor::MiddleCenter));
  list.AddText(text("Engine test page · 引擎测试页", f(0, 220, 1080, 70), 44, kNavy,
                    TextAnchor::MiddleCenter));

  // Panel with its soft shadow.
  list.AddRect(f(90, 352, 900, 1000), Color{0, 0, 0, 0.18f}, panel_);
  list.AddRect(f(90, 340, 900, 1000), Color{}, panel_);

  // Tiles: plain, covered (multiplied by #8A8A8A) and greyed.
  for (int i = 0; i < 6; ++i) {
    // A step of 135 leaves gaps of 15 between tiles; the sixth ends at 135 + 675 + 120 = 930,
    // inside the panel's right edge at 990.
    Rect r = f(135 + i * 135.f, 400, 120, 110);
    if (i == 4) {
      list.AddRect(r, Color::FromHex(0x8A8A8A), tiles_[0]);
    } else if (i == 5) {
      // There are only five tile textures, so index 5 must be handled before the plain case, which
      // uses i directly.
      list.AddRect(r, Color{}, tiles_[2], {0, 0, 1, 1}, DrawMode::Grey);
    } else {
      list.AddRect(r, Color{}, tiles_[i]);
    }
  }

  list.AddText(text("Tap the button or press OK: taps and keys reach it in the same frame.",
                    f(150, 560, 780, 150), 44, kNavy, TextAnchor::UpperLeft));
  list.AddText(text("点击按钮或按遥控器的确定键，同一帧内就有反应。", f(150, 720, 780, 150), 44,
                    kNavy, TextAnchor::UpperLeft));

  // A star as a triangle-fan mesh, lighter in the middle.
  engine::render::MeshCommand star;
  // Vertex 0 is the centre, shared by each triangle of the fan; the rim follows as vertices 1 to
  // 10.
  const Point c = f.P(540, 1010);
  star.positions.push_back(c);
  star.colors.push_back(Color::FromHex(0xFFE9A8));
  for (int k = 0; k < 10; ++k) {
    // Starts straight up, as y grows downwards, and turns 36° a step. Even k lies on the outer
    // radius of 95 and odd k on the inner 40, which makes five points.
    float a = -std::numbers::pi_v<float> / 2 + k * std::numbers::pi_v<float> / 5;
    float rad = (k % 2 ? 40.f : 95.f) * f.scale;
    star.positions.push_back({c.x + rad * std::cos(a), c.y + rad * std::sin(a)});
    star.colors.push_back(Color::FromHex(0xFFC83D));
  }
  for (uint32_t k = 0; k < 10; ++k) {
    // The modulo closes the outline: k = 9 yields the triangle 0, 10, 1.
    star.indices.insert(star.indices.end(), {0, 1 + k, 1 + (k + 1) % 10});
  }
  list.AddMesh(std::move(star));

  // A rotated tile beside it.
  {
    engine::render::QuadCommand q;
    const Point m = f.P(800, 1010);
    // About 15°, clockwise on screen. The half sizes are those of a 120 × 110 tile, so the corners
    // turn about its middle.
    const float a = 0.26f, hw = 60 * f.scale, hh = 55 * f.scale;
    const float ca = std::cos(a), sa = std::sin(a);
    const Point local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int i = 0; i < 4; ++i)
      q.corners[i] = {m.x + local[i].x * ca - local[i].y * sa,
                      m.y + local[i].x * sa + local[i].y * ca};
    q.texture = tiles_[3];
    list.AddQuad(q);
  }

  // A strip of tiles wider than its box: clipped to the panel's inside.
  list.PushClip(f(150, 1150, 780, 130));
  // The row runs from 100 to 1095 while the clip spans 150 to 930: the first and seventh tiles are
  // cut and the eighth falls wholly outside.
  for (int i = 0; i < 8; ++i)
    list.AddRect(f(100 + i * 125.f, 1160, 120, 110), Color{}, tiles_[i % 5]);
  // Must match the PushClip above, or the button and counter below would be drawn under the
  // strip's clip.
  list.PopClip();

  // The button: pressed, it sinks onto its edge.
  Rect b = ButtonRect(screen);
  // Only this local copy moves. Update keeps testing the unmoved rectangle, so sinking can't slide
  // the button out from under the pointer.
  if (pressed_) b.y += 8 * f.scale;
  list.AddRect(b, Color{}, button_);
  // The box stops 12 units short of the bottom, so the label is centred on the face and not on
  // face plus edge.
  TextCommand label = text("Tap me · 点我", {b.x, b.y, b.width, b.height - 12 * f.scale}, 56,
                           Color::FromHex(0xFFFFFF), TextAnchor::MiddleCenter);
  // The same green as the button's edge; the width is scaled with the page, like the font size.
  label.outlineColor = Color::FromHex(0x2E8B2A);
  label.outlineWidth = 3 * f.scale;
  list.AddText(std::move(label));

  list.AddText(
      text("Clicks: " + std::to_string(clicks_) + " · 点击 " + std::to_string(clicks_) + " 次",
           f(0, 1660, 1080, 80), 44, kNavy, TextAnchor::MiddleCenter));
}

}  // namespace app

// The developer overlay's frame: input in, drawers laid out, draw data out.
#include "engine/devgui/DevGui.h"

#include <imgui.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine::devgui {
namespace {

// The font the game's texts use, for the overlay's Chinese labels as well.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Decodes UTF-8, skipping malformed bytes.
std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length; 0 marks a stray continuation or invalid byte. 0xE4
    // >> 4 is 14, so three bytes.
    const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
      ++i;
      continue;
    }
    // Masks off the length bits: E4 B8 AD keeps 4 from the lead, then takes six bits from each
    // following byte, giving U+4E2D.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

}  // namespace

DevGui::DevGui(World& world) : world_(world) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini written beside the game
  io.LogFilename = nullptr;
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  ImGui::StyleColorsDark();
  // Puts back the context that was current before, so making an overlay does not redirect other
  // ImGui code.
  ImGui::SetCurrentContext(previous ? previous : context_);
  hook_ = world.AddFrameHook(FramePhase::LateUpdate, [this] { Frame(); });
}

DevGui::~DevGui() {
  // The hook's lambda holds this object, so it goes before the context that Frame draws into.
  hook_ = {};
  if (ImGui::GetCurrentContext() == context_) ImGui::SetCurrentContext(nullptr);
  ImGui::DestroyContext(context_);
}

DevGui& DevGui::Install(World& world) {
  if (DevGui* existing = world.FindExtension<DevGui>()) return *existing;
  return world.EmplaceExtension<DevGui>(world);
}

DevGui* DevGui::Of(const World& world) {
  return world.FindExtension<DevGui>();
}

void DevGui::Add(Component* drawer) {
  // Frame casts drawers by reference, which throws for a component without IGuiDrawer, so such
  // components are turned away here.
  if (!drawer || !dynamic_cast<IGuiDrawer*>(drawer)) return;
  for (const auto& d : drawers_)
    if (d.Get() == drawer) return;
  drawers_.emplace_back(drawer);
}

void DevGui::Remove(Component* drawer) {
  // Expired references go too, which is how Frame's Remove(nullptr) clears destroyed drawers.
  std::erase_if(drawers_, [drawer](const Ref<Component>& d) { return !d || d.Get() == drawer; });
}

void DevGui::AddGlyphs(std::string_view utf8) {
  for (char32_t c : Decode(utf8)) {
    // Only a character not yet held makes the font dirty, so the same labels may be passed
    // repeatedly without a rebuild.
    if (c < 0x80 || glyphs_.find(c) != std::u32string::npos) continue;
    glyphs_.push_back(c);
    fontDirty_ = true;
  }
}

void DevGui::MakeCurrent() const {
  ImGui::SetCurrentContext(context_);
}

const ImDrawData* DevGui::DrawData() const {
  if (!drawn_) return nullptr;
  MakeCurrent();
  const ImDrawData* data = ImGui::GetDrawData();
  return data && data->Valid ? data : nullptr;
}

void DevGui::BuildFont() {
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Clear();
  std::error_code ec;
  ImFont* font = nullptr;
  if (std::filesystem::is_regular_file(kFontFile, ec)) {
    ImVector<ImWchar> ranges;
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    // ImWchar may be 16 bits wide, so characters above U+FFFF are left out rather than cut to a
    // wrong one.
    for (char32_t c : glyphs_)
      if (c <= 0xFFFF) builder.AddChar(static_cast<ImWchar>(c));
    builder.BuildRanges(&ranges);
    ImFontConfig config;
    config.OversampleH = 1;
    font = io.Fonts->AddFontFromFileTTF(kFontFile, kFontPixels, &config, ranges.Data);
    // The atlas keeps pointing at the ranges until it is built.
    if (font) io.Fonts->Build();
  }
  if (!font) {
    LogWarning("[DevGui] no font at " + std::string(kFontFile) + ": ASCII labels only");
    ImFontConfig config;
    config.SizePixels = kFontPixels;
    io.Fonts->AddFontDefault(&config);
    io.Fonts->Build();
  }
  // The backend uploads the new pixels when it sees no texture.
  io.Fonts->SetTexID(nullptr);
  // Cleared after the fallback too, so a missing font file is not looked for again until a new
  // glyph arrives.
  fontDirty_ = false;
}

void DevGui::Frame() {
  Remove(nullptr);  // drawers destroyed without their disable call
  // Reset before the early return, so DrawData gives null rather than an old frame once the last
  // drawer is gone.
  drawn_ = false;
  if (drawers_.empty()) return;
  MakeCurrent();
  // Must come before NewFrame, which needs a built font atlas.
  if (fontDirty_) BuildFont();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(world_.screen().width()),
                          static_cast<float>(world_.screen().height()));
  const float dt = world_.time().unscaledDeltaTime;
  // ImGui needs a positive time step, so a zero or negative one becomes 1/60 s.
  io.DeltaTime = dt > 0 ? dt : 1.0f / 60;
  const input::InputState& in = input::Input::Current();
  const render::Point p = in.pointerPixel();
  io.MousePos = ImVec2(p.x, p.y);
  // A click pressed and released within one frame is down but no longer held; reading both lets
  // ImGui see it.
  for (int b = 0; b < 3; ++b) io.MouseDown[b] = in.GetMouseButton(b) || in.GetMouseButtonDown(b);
  ImGui::NewFrame();
  // Copies: a drawer may add or remove drawers.
  const std::vector<Ref<Component>> drawers = drawers_;
  for (const auto& d : drawers) {
    Component* c = d.Get();
    // An earlier drawer in this pass may have destroyed or disabled this one.
    if (!c || !c->isActiveAndEnabled()) continue;
    // A standard exception from one drawer is logged, and the loop goes on to the others and to
    // Render, which closes the frame.
    try {
      dynamic_cast<IGuiDrawer&>(*c).OnGUI();
    } catch (const std::exception& e) {
      LogError("[DevGui] " + c->name() + ": " + e.what());
    }
  }
  ImGui::Render();
  drawn_ = true;
}

}  // namespace engine::devgui

// Putting the SDL pieces together.
#include "engine/sdl/SdlBackend.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlOverlay.h"
#include "engine/sdl/SdlText.h"

namespace engine::sdl {

// Order matters here: the window's renderer is handed to the textures, text and drawing objects,
// and SdlRenderer also takes references to the two made just before it. A missing window is the
// one failure that ends creation.
std::unique_ptr<SdlBackend> SdlBackend::Create(const BackendOptions& o) {
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->window_ = SdlWindow::Open(o.window);
  if (!b->window_) return nullptr;
  b->textures_ = std::make_unique<SdlTextures>(b->window_->renderer(), o.pictures);
  b->text_ = std::make_unique<SdlText>(b->window_->renderer(),
                                       o.fontFile.empty() ? SdlText::kDefaultFontFile : o.fontFile);
  b->renderer_ = std::make_unique<SdlRenderer>(b->window_->renderer(), *b->textures_, *b->text_);
  b->input_ = std::make_unique<SdlInput>();
  if (o.sound) b->audio_ = SdlAudio::Open(b->window_->headless());
  // Covers both sound switched off and Open finding no device, so audio() can dereference audio_
  // without a check.
  if (!b->audio_) b->audio_ = std::make_unique<audio::NullAudioBackend>();
  // The damage tracker learns a text's bounds from the same Render call that DrawText draws from,
  // so the two agree. A text that gives no block counts as an empty rectangle. The lambda holds a
  // plain pointer, valid only while text_ lives.
  b->damage_ = std::make_unique<render::FrameDamage>([t = b->text_.get()](
                                                         const render::TextCommand& c) {
    auto block = t->Render(c);
    return block ? render::PixelRect{block->x, block->y, block->w, block->h} : render::PixelRect{};
  });
  return b;
}

SdlBackend::~SdlBackend() {
  // Textures belong to the renderer: free them before the window goes.
  audio_.reset();
  input_.reset();
  overlay_.reset();
  // Holds references to text_ and textures_, so it is released before them.
  renderer_.reset();
  text_.reset();
  textures_.reset();
  window_.reset();
}

render::TextureRegistry& SdlBackend::textures() {
  return *textures_;
}
render::TextMeasurer& SdlBackend::text() {
  return *text_;
}

PollResult SdlBackend::PollInput(input::InputState& state) {
  return input_->Poll(state, window_->OutputSize());
}

void SdlBackend::Render(const render::DrawList& list, const render::Color& background) {
  const render::Size out = window_->OutputSize();
  const int w = static_cast<int>(out.width), h = static_cast<int>(out.height);
  const std::optional<render::ArgbTarget> pixels = window_->SoftwarePixels();
  // The region starts as the whole output and is narrowed only below. Without software pixels the
  // direct target stays empty and drawing goes through SDL.
  SdlRenderer::Target target{pixels.value_or(render::ArgbTarget{}), {0, 0, w, h}};
  const bool keepsPicture = pixels.has_value();
  // The old picture can be reused only if size, background and texture generation all match the
  // last frame; one mismatch leaves the region at full size.
  if (keepsPicture && havePrevious_ && previousSize_ == out && previousBackground_ == background &&
      previousGeneration_ == textures_->generation()) {
    // What changed, what was drawn with a stand-in look last time, and every scaled picture
    // reaching into that, whole.
    render::PixelRect changed = damage_->Changed(previous_, list, w, h);
    // These rectangles come from the previous Draw, so they must be read before the Draw below
    // clears them.
    for (const render::PixelRect& r : renderer_->Approximated()) changed = changed.Union(r);
    target.region = damage_->Grow(list, changed, w, h, [&](const render::DrawCommand& c) {
      return renderer_->CutsExactly(c);
    });
  }
  // A first command that covers the whole target with opaque pixels makes the clear
  // redundant (a millisecond at 1080 × 1920 in the software renderer).
  bool covered = false;
  if (!list.Empty()) {
    if (auto* q = std::get_if<render::QuadCommand>(&list.Commands().front())) {
      auto r = q->AsRect();
      covered = r && !q->clip && r->x <= 0 && r->y <= 0 && r->Right() >= out.width &&
                r->Bottom() >= out.height && q->color.a >= 1 && q->uv.width > 0 &&
                q->uv.height > 0 &&
                (q->mode == render::DrawMode::Default || q->mode == render::DrawMode::Grey ||
                 q->mode == render::DrawMode::SpriteTransparent) &&
                (q->texture == render::kNoTexture || textures_->IsOpaque(q->texture));
    }
  }
  // An empty region means the kept picture is already right. Clear is used only on a target that
  // keeps no picture; otherwise Fill touches just the region, leaving the pixels outside it as
  // they were.
  if (!target.region.Empty()) {
    if (target.region == render::PixelRect{0, 0, w, h} && !keepsPicture) {
      if (!covered) window_->Clear(background);
    } else if (!covered) {
      renderer_->Fill(target.region, background, target);
    }
  }
  renderer_->Draw(list, target);
  // Remembered after drawing, so a generation change made during Draw is not taken for a new one
  // next frame.
  if (keepsPicture) {
    previous_ = list;
    havePrevious_ = true;
    previousBackground_ = background;
    previousSize_ = out;
    previousGeneration_ = textures_->generation();
  }
}

void SdlBackend::DrawOverlay(const ImDrawData& data) {
  if (!overlay_) overlay_ = std::make_unique<SdlOverlay>(window_->renderer());
  overlay_->Draw(data);
  Invalidate();
}

void SdlBackend::EndFrame() {
  textures_->EndFrame();
  text_->EndFrame();
}

}  // namespace engine::sdl

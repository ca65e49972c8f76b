// Putting the SDL pieces together.
#include "engine/sdl/SdlBackend.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlText.h"

namespace engine::sdl {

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
  if (!b->audio_) b->audio_ = std::make_unique<audio::NullAudioBackend>();
  return b;
}

SdlBackend::~SdlBackend() {
  // Textures belong to the renderer: free them before the window goes.
  audio_.reset();
  input_.reset();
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
  // A first command that covers the whole target with opaque pixels makes the clear
  // redundant (a millisecond at 1080 × 1920 in the software renderer).
  bool covered = false;
  if (!list.Empty()) {
    if (auto* q = std::get_if<render::QuadCommand>(&list.Commands().front())) {
      const render::Size out = window_->OutputSize();
      auto r = q->AsRect();
      covered = r && !q->clip && r->x <= 0 && r->y <= 0 && r->Right() >= out.width &&
                r->Bottom() >= out.height && q->color.a >= 1 && q->uv.width > 0 &&
                q->uv.height > 0 &&
                (q->mode == render::DrawMode::Default || q->mode == render::DrawMode::Grey ||
                 q->mode == render::DrawMode::SpriteTransparent) &&
                (q->texture == render::kNoTexture || textures_->IsOpaque(q->texture));
    }
  }
  if (!covered) window_->Clear(background);
  renderer_->Draw(list);
}

void SdlBackend::EndFrame() {
  textures_->EndFrame();
  text_->EndFrame();
}

}  // namespace engine::sdl

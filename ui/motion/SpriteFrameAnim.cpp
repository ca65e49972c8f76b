// Sprite frame animation.
#include "ui/motion/SpriteFrameAnim.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/UIFieldTraits.h"

namespace UI {

// Plays a list of sprites by turning elapsed game time into a frame index. Playback begins in
// Start when playOnLoad is set, otherwise through Play, which OnEnable and the two public methods
// use. CanPlay guards each of these starts and is asked again on every playing frame, since the
// fields are public. Update shows a sprite only when the index changes.
bool SpriteFrameAnim::CanPlay() {
  if (sprites.empty()) return false;
  if (duration > 0 && std::isfinite(duration)) return true;
  // One log line per component; otherwise Update or repeated Play calls could repeat it.
  if (!refusedLogged_) {
    refusedLogged_ = true;
    engine::LogError("[UI] SpriteFrameAnim on '" + name() +
                     "': frame duration must be above 0, not playing");
  }
  return false;
}

void SpriteFrameAnim::Start() {
  renderer_ = GetComponent<engine::ui::SpriteRenderer>();
  image_ = GetComponent<engine::ui::Image>();
  if (playOnLoad && CanPlay()) _isPlaying = true;
}

void SpriteFrameAnim::OnEnable() {
  if (!playOnLoad && playOnEnable && !sprites.empty()) Play(isLoop);
}

void SpriteFrameAnim::PlayOnce() {
  Play(false);
}

void SpriteFrameAnim::PlayLoop() {
  Play(true);
}

void SpriteFrameAnim::Play(bool loop) {
  if (playOnLoad || !CanPlay()) return;
  _playedTime = 0;
  isLoop = loop;
  _isPlaying = true;
}

void SpriteFrameAnim::Update() {
  if (!_isPlaying) return;
  if (!CanPlay()) {  // frames or duration changed since it started
    _isPlaying = false;
    return;
  }
  const float dt = world().time().deltaTime;
  // The pause after a loop: played time stands still, and the frame that uses up the rest of the
  // pause does not advance either.
  if (_coldTime > 0) {
    _coldTime -= dt;
    return;
  }
  _playedTime += dt;
  const double frames = std::trunc(static_cast<double>(_playedTime) / duration);
  // Compared as double before the cast, because converting a value too large for int is undefined.
  // With 4 sprites of 0.1 s, 0.25 s gives index 2, and 0.45 s gives 4, the end.
  int i = frames >= static_cast<double>(sprites.size()) ? static_cast<int>(sprites.size())
                                                        : static_cast<int>(frames);
  if (i >= static_cast<int>(sprites.size())) {
    // A single run returns before showing anything, so the last sprite stays visible.
    if (!isLoop) {
      _isPlaying = false;
      _playedTime = 0;
      return;
    }
    // The loop restarts at index 0 at once, so the pause is spent on the first sprite.
    _coldTime = coldTime;
    _playedTime = 0;
    i = 0;
  }
  // Starts at -1, so the first index always differs and gets drawn.
  if (i == _lastIndex) return;
  _lastIndex = i;
  ShowFrame(i);
}

void SpriteFrameAnim::ShowFrame(int index) {
  const engine::ui::SpritePtr& sprite = sprites[static_cast<size_t>(index)];
  if (engine::ui::SpriteRenderer* r = renderer_.Get()) r->sprite = sprite;
  if (engine::ui::Image* image = image_.Get()) {
    image->SetSprite(sprite);
    if (setNativeSize) image->SetNativeSize();
  }
}

}  // namespace UI

ENGINE_COMPONENT(UI::SpriteFrameAnim, "SpriteFrameAnim")
    .field("sprites", &UI::SpriteFrameAnim::sprites)
    .field("duration", &UI::SpriteFrameAnim::duration)
    .field("coldTime", &UI::SpriteFrameAnim::coldTime)
    .field("isLoop", &UI::SpriteFrameAnim::isLoop)
    .field("playOnLoad", &UI::SpriteFrameAnim::playOnLoad)
    .field("setNativeSize", &UI::SpriteFrameAnim::setNativeSize)
    .field("playOnEnable", &UI::SpriteFrameAnim::playOnEnable)
    .method("PlayOnce", &UI::SpriteFrameAnim::PlayOnce)
    .method("PlayLoop", &UI::SpriteFrameAnim::PlayLoop);

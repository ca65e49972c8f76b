// Reversible tween components: designers put them on objects in templates to animate one
// property between `from` and `to`. Each can be reset to its beginning, played forward or in
// reverse, and sampled at any point; a page that replays its show effects finds all of them on
// an object with FindAll. They run on the tween manager (TweenDriver), with the
// component as target, so they stop silently when destroyed.
//
// Kinds: TweenPosition (local or world position), TweenRotation (local Euler angles),
// TweenScale (local scale), TweenAlpha (the object's canvas group, else its graphic),
// TweenColor (its graphic), TweenWidth and TweenHeight (its rectangle's size), TweenSlider
// (its slider's value), TweenText (a number shown by its text), TweenVolume (the volume of the
// first component of the object that offers one, see VolumeControl) and TweenTransform (the
// placement between two objects).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class ReversibleTween : public Component {
 public:
  // How the tween repeats; the numbers are stored in templates.
  enum class Style : int { Once = 0, Loop = 1, PingPong = 2 };

  float duration = 1.0f;
  float delay = 0.0f;  // before each play from the beginning
  Ease ease = Ease::Linear;
  Style style = Style::Once;
  bool ignoreTimeScale = true;
  bool playOnEnable = true;          // reset and play forward whenever enabled
  std::function<void()> onFinished;  // a play (forward or reverse) reached its end

  // Shows the beginning (`from`) and stops.
  void ResetToBeginning();
  // Plays towards `to` (forward) or back towards `from` (reverse) from where it stands.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Reset, then forward: what a page does on each show.
  void Replay();
  void Stop();
  // Shows the property at `factor` of the way (0 = from, 1 = to), eased.
  void Sample(float factor);
  float factor() const { return factor_; }
  bool isPlaying() const { return handle_.IsPlaying(); }

  // Every reversible tween on `object`, in component order.
  static std::vector<ReversibleTween*> FindAll(const Object& object);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Puts the property at eased progress `t` between from and to.
  virtual void Apply(float t) = 0;

 private:
  void EnsureTween();
  TweenHandle handle_;
  float factor_ = 0.0f;
};

class TweenPosition : public ReversibleTween {
 public:
  Vector3 from, to;
  bool worldSpace = false;

 protected:
  void Apply(float t) override;
};

class TweenRotation : public ReversibleTween {
 public:
  Vector3 from, to;  // Euler angles in degrees, interpolated as numbers (360 is a full turn)

 protected:
  void Apply(float t) override;
};

class TweenScale : public ReversibleTween {
 public:
  Vector3 from = Vector3::one(), to = Vector3::one();

 protected:
  void Apply(float t) override;
};

class TweenAlpha : public ReversibleTween {
 public:
  float from = 1.0f, to = 1.0f;

 protected:
  void Apply(float t) override;
};

class TweenColor : public ReversibleTween {
 public:
  Color from = Color::white(), to = Color::white();

 protected:
  void Apply(float t) override;
};

class TweenWidth : public ReversibleTween {
 public:
  float from = 100.0f, to = 100.0f;

 protected:
  void Apply(float t) override;
};

class TweenHeight : public ReversibleTween {
 public:
  float from = 100.0f, to = 100.0f;

 protected:
  void Apply(float t) override;
};

class TweenSlider : public ReversibleTween {
 public:
  float from = 0.0f, to = 1.0f;  // slider values (not normalised)

 protected:
  void Apply(float t) override;
};

// Counts a number on the object's text: from -> to, shown with `digits` decimals after
// `prefix` and before `suffix` ("x12").
class TweenText : public ReversibleTween {
 public:
  float from = 0.0f, to = 100.0f;
  int digits = 0;  // 0..6
  std::string prefix, suffix;

  // The text shown at value `v`.
  std::string Format(float v) const;

 protected:
  void Apply(float t) override;
};

// What TweenVolume turns: a component with a volume from 0 to 1 (a music or sound player).
class VolumeControl {
 public:
  virtual ~VolumeControl() = default;
  virtual float volume() const = 0;
  virtual void SetVolume(float volume) = 0;
};

class TweenVolume : public ReversibleTween {
 public:
  float from = 0.0f, to = 1.0f;  // clamped to 0..1

 protected:
  void Apply(float t) override;
};

// Moves, turns and scales the object between the placements of two other objects: world
// position and rotation, local scale. A missing `from` is where the object stood when the
// tween was last reset; a missing `to` leaves the object alone.
class TweenTransform : public ReversibleTween {
 public:
  Ref<Object> from, to;

 protected:
  void Apply(float t) override;

 private:
  friend class ReversibleTween;
  void Capture();
  bool captured_ = false;
  Vector3 startPosition_, startScale_;
  Quaternion startRotation_;
};

}  // namespace engine

// A simple animator: named clips of property curves, one playing state, normalised time.
// A clip's curves drive properties of objects below the animator's object by path:
//   localPosition.x/y/z, localScale.x/y/z, localEulerAngles.x/y/z, anchoredPosition.x/y,
//   sizeDelta.x/y, color.r/g/b/a (a graphic), alpha (a canvas group), fillAmount (an image),
//   active (on at 0.5 and above).
// Switching the component off stops it where it is. No blending, layers or state machine:
// Play() chooses the state; parameters are kept for code that reads them back.
// Clips in templates: {"name": "Wiggle", "loop": true, "length": 1, "curves": [
//   {"path": "Icon", "property": "localEulerAngles.z", "keys": [[0, 0], [0.5, 10], [1, 0]]}]}
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/json/JToken.h"
#include "engine/ui/AnimationCurve.h"

namespace engine::ui {

class AnimationClip {
 public:
  struct Binding {
    std::string path;      // "" = the animator's own object, else "Child/Grandchild"
    std::string property;  // see above
    AnimationCurve curve;
  };
  std::string name;
  bool loop = false;
  float length = 0;  // 0: the last key's time
  std::vector<Binding> curves;

  float Length() const;
  // Applies every curve at `time` seconds to the objects below `root`.
  void SampleAnimation(Object& root, float time) const;
  // None when malformed.
  static std::optional<AnimationClip> FromJson(const QPlugin::Data::Json::JTokenPtr& v);
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // whole loops done + the part of the current one
  float length = 0;
  bool loop = false;
  float speed = 1;
  bool IsName(std::string_view n) const { return name == n; }
};

struct AnimatorClipInfo {
  AnimationClipPtr clip;
  float weight = 1;
};

class Animator : public Component {
 public:
  void OnEnable() override;
  void Update() override;

  std::vector<AnimationClipPtr> clips;
  std::string defaultState;  // empty: the first clip
  float speed = 1;
  bool useUnscaledTime = false;

  // Starts state `name` at `normalizedTime` (negative: keeps the current time when it is the
  // same state). Unknown names are logged and ignored.
  void Play(std::string_view name, int layer = -1, float normalizedTime = 0);
  // Advances by `seconds` and applies the curves (what Update does with the frame time).
  void Advance(float seconds);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
  bool HasState(std::string_view name) const { return Find(name) != nullptr; }

  void SetBool(std::string_view n, bool v) { params_[std::string(n)] = v ? 1.0f : 0.0f; }
  bool GetBool(std::string_view n) const { return GetFloat(n) != 0; }
  void SetFloat(std::string_view n, float v) { params_[std::string(n)] = v; }
  float GetFloat(std::string_view n) const;
  void SetInteger(std::string_view n, int v) { params_[std::string(n)] = static_cast<float>(v); }
  int GetInteger(std::string_view n) const { return static_cast<int>(GetFloat(n)); }
  void SetTrigger(std::string_view n) { params_[std::string(n)] = 1; }
  void ResetTrigger(std::string_view n) { params_[std::string(n)] = 0; }

 private:
  const AnimationClip* Find(std::string_view name) const;
  AnimationClipPtr current_;
  float time_ = 0;  // seconds into the state
  std::map<std::string, float, std::less<>> params_;
};

}  // namespace engine::ui

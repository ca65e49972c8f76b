// How templates write the UI model's value types (for the component registry):
//   SpritePtr     "UI/Common#panel" (an atlas sprite) or "UI/Picture" (a whole picture)
//   MaterialPtr   a shader name ("UI/Default-Grey", "UI/HoleMask/Rect"...): each instance
//                 gets its own material of that shader
//   FontPtr       a font name ("" = the default font)
//   AnimationCurve [[time, value(, inTangent, outTangent)], ...] or
//                 {"keys": [...], "preWrapMode": 0, "postWrapMode": 0}
//   AnimationClipPtr an inline clip (see Animator.h)
#pragma once

#include "engine/template/FieldTraits.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Font.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"

namespace engine {

template <>
struct FieldTraits<ui::SpritePtr> {
  static std::string Name() { return "sprite path"; }
  static std::optional<FieldSetter<ui::SpritePtr>> Prepare(const detail::JTokenPtr& v,
                                                           PrepareContext& ctx);
};

template <>
struct FieldTraits<ui::MaterialPtr> {
  static std::string Name() { return "shader name"; }
  static std::optional<FieldSetter<ui::MaterialPtr>> Prepare(const detail::JTokenPtr& v,
                                                             PrepareContext& ctx);
};

template <>
struct FieldTraits<ui::FontPtr> {
  static std::string Name() { return "font name"; }
  static std::optional<FieldSetter<ui::FontPtr>> Prepare(const detail::JTokenPtr& v,
                                                         PrepareContext& ctx);
};

template <>
struct FieldTraits<ui::AnimationCurve> {
  static std::string Name() { return "curve"; }
  static std::optional<FieldSetter<ui::AnimationCurve>> Prepare(const detail::JTokenPtr& v,
                                                                PrepareContext& ctx);
};

template <>
struct FieldTraits<ui::AnimationClipPtr> {
  static std::string Name() { return std::string("animation clip"); }
  static std::optional<FieldSetter<ui::AnimationClipPtr>> Prepare(const detail::JTokenPtr& v,
                                                                  PrepareContext& ctx);
};

}  // namespace engine

namespace engine::ui {
// A curve from its JSON form (see above); none when malformed.
std::optional<AnimationCurve> CurveFromJson(const QPlugin::Data::Json::JTokenPtr& v);
}  // namespace engine::ui

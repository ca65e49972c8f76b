// The UI model's component types for templates, their value types, and how a template
// node's "rect" becomes a rect transform.
#include <map>

#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Prototype.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFieldTraits.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace J = QPlugin::Data::Json;

// ============================================================================================
// Template field values: resources by name, curves and clips
// ============================================================================================

std::optional<FieldSetter<ui::SpritePtr>> FieldTraits<ui::SpritePtr>::Prepare(
    const detail::JTokenPtr& v, PrepareContext& ctx) {
  // Prepare checks the template's value and returns a setter that later fills the field of an
  // instance. A nullish value is accepted and gives a setter for no sprite, so a template can
  // clear the field.
  if (detail::IsNullish(v)) return detail::Constant<ui::SpritePtr>(ui::SpritePtr());
  if (!v->IsString()) {
    ctx.Error("expected a sprite path");
    return std::nullopt;
  }
  std::string path = v->AsString();
  // An empty path skips the asset check and ends as no sprite in the setter. Any other path must
  // exist, so a misspelt one is reported while the template is prepared, not noticed later as a
  // blank picture.
  if (!path.empty() && !ctx.AssetExists(path)) {
    ctx.Error("no asset '" + path + "'");
    return std::nullopt;
  }
  // The sprite is looked up when the setter runs, because the sprite store belongs to the UI
  // system of the instance's world, which is reached through the root object. `path` is captured
  // by value since the setter outlives this call.
  return FieldSetter<ui::SpritePtr>([path](ui::SpritePtr& f, InstanceContext& ictx) {
    Object* root = ictx.NodeObject(0);
    ui::UISystem* ui = root ? ui::UISystem::Of(root->world()) : nullptr;
    // Without a root object or a UI system the field becomes none, even if it held a sprite
    // before.
    f = ui && !path.empty() ? ui->sprites().Load(path) : nullptr;
  });
}

std::optional<FieldSetter<ui::MaterialPtr>> FieldTraits<ui::MaterialPtr>::Prepare(
    const detail::JTokenPtr& v, PrepareContext& ctx) {
  if (detail::IsNullish(v)) return detail::Constant<ui::MaterialPtr>(ui::MaterialPtr());
  // Unknown shader names are refused here, so the setter below only works with a name that was
  // found.
  if (!v->IsString() || !ui::Shader::Find(v->AsString())) {
    ctx.Error("expected a known shader name");
    return std::nullopt;
  }
  std::string name = v->AsString();
  // The material is made inside the setter, once per run. A constant setter would hand the same
  // material to each instance, and a change made through one would show on the others.
  return FieldSetter<ui::MaterialPtr>(
      [name](ui::MaterialPtr& f, InstanceContext&) { f = ui::Material::FromShaderName(name); });
}

std::optional<FieldSetter<ui::FontPtr>> FieldTraits<ui::FontPtr>::Prepare(
    const detail::JTokenPtr& v, PrepareContext& ctx) {
  if (detail::IsNullish(v)) return detail::Constant<ui::FontPtr>(ui::FontPtr());
  if (!v->IsString()) {
    ctx.Error("expected a font name");
    return std::nullopt;
  }
  // One shared font object per name, so texts using a font can be found by it.
  static std::map<std::string, ui::FontPtr> fonts;
  // For a new name operator[] adds an empty entry, which the next line fills through the
  // reference. Sharing matters because Text::RebuildForFont compares font pointers: two objects
  // for one name would leave some texts out of a rebuild. The map is static, so a font outlives
  // the templates that name it.
  auto& font = fonts[v->AsString()];
  if (!font) font = std::make_shared<ui::Font>(v->AsString());
  return detail::Constant<ui::FontPtr>(font);
}

std::optional<FieldSetter<ui::AnimationCurve>> FieldTraits<ui::AnimationCurve>::Prepare(
    const detail::JTokenPtr& v, PrepareContext& ctx) {
  // There is no separate nullish case: CurveFromJson gives none for a null pointer and for a JSON
  // null, so unlike a sprite or font, a curve can't be cleared with null.
  auto c = ui::CurveFromJson(v);
  if (!c) {
    ctx.Error("expected a curve: [[time, value(, in, out)], ...]");
    return std::nullopt;
  }
  return detail::Constant<ui::AnimationCurve>(*c);
}

std::optional<FieldSetter<ui::AnimationClipPtr>> FieldTraits<ui::AnimationClipPtr>::Prepare(
    const detail::JTokenPtr& v, PrepareContext& ctx) {
  auto clip = ui::AnimationClip::FromJson(v);
  if (!clip) {
    ctx.Error("expected a clip: {\"name\": ..., \"curves\": [{\"property\": ..., \"keys\": ...}]}");
    return std::nullopt;
  }
  // One clip object can serve all instances, unlike a material, because it is const.
  return detail::Constant<ui::AnimationClipPtr>(
      std::make_shared<const ui::AnimationClip>(std::move(*clip)));
}

}  // namespace engine

namespace engine::ui {

// ============================================================================================
// Curves from JSON
// ============================================================================================

std::optional<AnimationCurve> CurveFromJson(const J::JTokenPtr& v) {
  if (!v) return std::nullopt;
  J::JTokenPtr keys = v;
  // These defaults stand for the bare array form, which has no place for wrap modes; there `v`
  // itself is the key list.
  WrapMode pre = WrapMode::Clamp, post = WrapMode::Clamp;
  if (v->IsObject()) {
    keys = v->At("keys");
    pre = static_cast<WrapMode>(v->At("preWrapMode")->OptInt(0));
    post = static_cast<WrapMode>(v->At("postWrapMode")->OptInt(0));
  }
  // Ends here for an object whose "keys" isn't an array, and for a string or number given as the
  // curve. An empty array passes and gives a curve without keys.
  if (!keys || !keys->IsArray()) return std::nullopt;
  std::vector<Keyframe> list;
  for (int i = 0; i < keys->Count(); ++i) {
    auto k = keys->At(i);
    // One malformed key rejects the whole curve, so the caller gets either all the keys or none.
    if (!k || !k->IsArray() || k->Count() < 2 || k->Count() > 4) return std::nullopt;
    // Tangents left out stay 0: [0, 1] becomes {0, 1, 0, 0}, and [0, 1, 2] becomes {0, 1, 2, 0},
    // with only the in tangent given.
    float f[4] = {0, 0, 0, 0};
    for (int j = 0; j < k->Count(); ++j) {
      if (!k->At(j)->IsNumber()) return std::nullopt;
      f[j] = static_cast<float>(k->At(j)->AsDouble());
    }
    list.push_back({f[0], f[1], f[2], f[3]});
  }
  AnimationCurve c(std::move(list));
  c.preWrapMode = pre;
  c.postWrapMode = post;
  return c;
}

// ============================================================================================
// Component types and the template "rect"
// ============================================================================================

struct ComponentTypes {
  // Registration sits in a struct because classes such as Text and Toggle name ComponentTypes as a
  // friend. That lets it take pointers to private members such as Text::text_, which a free
  // function couldn't.
  static void Register();
};

// Binds the names used in templates to component types, fields and methods, then installs the
// function that applies a node's "rect". The strings are part of the template format: changing one
// breaks templates that use it, while the C++ member behind it can be renamed freely. Fields bind
// to the members themselves, so a template value doesn't pass through setters such as
// Text::SetText and brings none of their change notices.
void ComponentTypes::Register() {
  // Has no fields of its own, as the rect applier at the end of this function sets the anchors,
  // pivot, size and position.
  ComponentRegistration<RectTransform>("RectTransform");
  ComponentRegistration<Canvas>("Canvas")
      .field("renderMode", &Canvas::renderMode)
      .field("worldCamera", &Canvas::worldCamera)
      .field("planeDistance", &Canvas::planeDistance)
      .field("overrideSorting", &Canvas::overrideSorting)
      .field("sortingOrder", &Canvas::sortingOrder)
      .field("sortingLayerName", &Canvas::sortingLayerName);
  ComponentRegistration<GraphicRaycaster>("GraphicRaycaster");
  ComponentRegistration<CanvasScaler>("CanvasScaler")
      .field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .field("referenceResolution", &CanvasScaler::referenceResolution)
      .field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .field("scaleFactor", &CanvasScaler::scaleFactor);
  ComponentRegistration<CanvasGroup>("CanvasGroup")
      .field("alpha", &CanvasGroup::alpha_)
      .field("interactable", &CanvasGroup::interactable)
      .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  // Image, RawImage and Text take these fields over through base<Graphic>(), so a change here
  // reaches all three.
  ComponentRegistration<Graphic>("Graphic")
      .field("color", &Graphic::color_)
      .field("raycastTarget", &Graphic::raycastTarget)
      .field("material", &Graphic::material_);
  ComponentRegistration<Image>("Image")
      .base<Graphic>()
      .field("sprite", &Image::sprite_)
      .field("type", &Image::type_)
      .field("fillMethod", &Image::fillMethod_)
      .field("fillAmount", &Image::fillAmount_)
      .field("fillOrigin", &Image::fillOrigin_)
      .field("fillClockwise", &Image::fillClockwise_)
      .field("preserveAspect", &Image::preserveAspect)
      .method("SetNativeSize", &Image::SetNativeSize);
  ComponentRegistration<RawImage>("RawImage").base<Graphic>().field("uvRect", &RawImage::uvRect_);
  // Writing text_ and the other members behind the setters works for a new Text because its layout
  // starts out dirty.
  ComponentRegistration<Text>("Text")
      .base<Graphic>()
      .field("text", &Text::text_)
      .field("font", &Text::font_)
      .field("fontSize", &Text::fontSize_)
      .field("alignment", &Text::alignment_)
      .field("lineSpacing", &Text::lineSpacing)
      .field("fontStyle", &Text::fontStyle)
      .field("horizontalOverflow", &Text::horizontalOverflow)
      .field("verticalOverflow", &Text::verticalOverflow);
  ComponentRegistration<Outline>("Outline")
      .field("effectColor", &Outline::effectColor)
      .field("effectDistance", &Outline::effectDistance);
  ComponentRegistration<RectMask2D>("RectMask2D");
  ComponentRegistration<Mask>("Mask").field("showMaskGraphic", &Mask::showMaskGraphic);
  ComponentRegistration<EventSystem>("EventSystem")
      .field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject)
      .field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
      .field("sendNavigationEvents", &EventSystem::sendNavigationEvents);
  // Also the base entry for Button, Toggle, Slider and InputField.
  ComponentRegistration<Selectable>("Selectable")
      .field("interactable", &Selectable::interactable_)
      .field("targetGraphic", &Selectable::targetGraphic);
  ComponentRegistration<Button>("Button")
      .base<Selectable>()
      .field("onClick", &Button::onClick)
      .method("Press", &Button::Press);
  // Setting isOn and group this way doesn't inform the group. The toggle joins it in OnEnable, and
  // Start has the group settle who is on. isOn_ defaults to true, so three grouped toggles that
  // don't give "isOn" all begin on, and EnsureValidState then leaves only the first registered on.
  ComponentRegistration<Toggle>("Toggle")
      .base<Selectable>()
      .field("isOn", &Toggle::isOn_)
      .field("graphic", &Toggle::graphic)
      .field("group", &Toggle::group_)
      .field("onValueChanged", &Toggle::onValueChanged)
      .method("SetIsOn", &Toggle::SetIsOn);
  ComponentRegistration<ToggleGroup>("ToggleGroup")
      .field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
  ComponentRegistration<Slider>("Slider")
      .base<Selectable>()
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("value", &Slider::value_)
      .field("direction", &Slider::direction)
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .field("onValueChanged", &Slider::onValueChanged)
      .method("SetValue", &Slider::SetValue);
  ComponentRegistration<ScrollRect>("ScrollRect")
      .field("content", &ScrollRect::content)
      .field("viewport", &ScrollRect::viewport)
      .field("horizontal", &ScrollRect::horizontal)
      .field("vertical", &ScrollRect::vertical)
      .field("movementType", &ScrollRect::movementType)
      .field("inertia", &ScrollRect::inertia)
      .field("decelerationRate", &ScrollRect::decelerationRate)
      .field("onValueChanged", &ScrollRect::onValueChanged);
  ComponentRegistration<InputField>("InputField")
      .base<Selectable>()
      .field("text", &InputField::text_)
      .field("characterLimit", &InputField::characterLimit)
      .field("contentType", &InputField::contentType)
      .field("lineType", &InputField::lineType)
      .field("readOnly", &InputField::readOnly)
      .field("textComponent", &InputField::textComponent)
      .field("placeholder", &InputField::placeholder)
      .field("onValueChanged", &InputField::onValueChanged)
      .field("onEndEdit", &InputField::onEndEdit)
      .method("ActivateInputField", &InputField::ActivateInputField)
      .method("DeactivateInputField", &InputField::DeactivateInputField);
  // Adds the fields the renderer types share, since Renderer has no entry of its own to use with
  // base<>(). decltype(auto) passes on exactly what field() returns, reference or value, so
  // further fields can be chained. The registration passed in is a temporary, so the chain has to
  // stay within one statement.
  auto renderer = [](auto&& reg) -> decltype(auto) {
    return reg.field("sortingLayerName", &Renderer::sortingLayerName)
        .field("sortingOrder", &Renderer::sortingOrder)
        .field("material", &Renderer::sharedMaterial_);
  };
  renderer(ComponentRegistration<SpriteRenderer>("SpriteRenderer"))
      .field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY);
  // `mesh` isn't offered as a field, so a template can add the component but not choose its mesh.
  ComponentRegistration<MeshFilter>("MeshFilter");
  renderer(ComponentRegistration<MeshRenderer>("MeshRenderer"));
  ComponentRegistration<ParticleSystem>("ParticleSystem")
      .field("duration", &ParticleSystem::duration)
      .field("loop", &ParticleSystem::loop)
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("startLifetime", &ParticleSystem::startLifetime)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("startSize", &ParticleSystem::startSize)
      .field("startColor", &ParticleSystem::startColor)
      .field("rateOverTime", &ParticleSystem::rateOverTime)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .field("coneAngle", &ParticleSystem::coneAngle)
      .field("fadeOut", &ParticleSystem::fadeOut)
      .field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
      .method("Play", &ParticleSystem::Play)
      .method("Emit", &ParticleSystem::Emit);
  // Sorting, material and sprite are set on this component, and the emission values on
  // ParticleSystem.
  renderer(ComponentRegistration<ParticleSystemRenderer>("ParticleSystemRenderer"))
      .field("sprite", &ParticleSystemRenderer::sprite);
  ComponentRegistration<Animator>("Animator")
      .field("clips", &Animator::clips)
      .field("defaultState", &Animator::defaultState)
      .field("speed", &Animator::speed)
      .field("useUnscaledTime", &Animator::useUnscaledTime);

  // A node's "rect": anchors, pivot, size (the size delta: the size itself unless the axis is
  // stretched; a stretched axis without a size fills its anchors), position (anchored).
  ComponentRegistry::Instance().SetRectApplier([](Object& o, const TemplateRect& r) {
    // A node with a "rect" gets a rect transform even if its template doesn't list one.
    auto* rt = o.GetOrAddComponent<RectTransform>();
    // An anchor left out keeps its current value, so a template may give just one of the two.
    Vector2 min = r.anchorMin.value_or(rt->anchorMin());
    Vector2 max = r.anchorMax.value_or(rt->anchorMax());
    // Pivot and anchors go first because the size delta and anchored position written below are
    // measured against them.
    if (r.pivot) rt->SetPivot(*r.pivot);
    rt->SetAnchors(min, max);
    Vector2 size = rt->sizeDelta();
    if (r.size) {
      // On a stretched axis this is the difference from the anchored span: with anchors 0 to 1 in
      // a parent 400 wide, a size.x of -20 gives a width of 380.
      size = *r.size;
    } else {
      // Decided per axis. With anchors (0, 1) to (1, 1) and no size, x is stretched and its delta
      // becomes 0, filling the parent's width, while y is not and keeps its current height.
      if (min.x != max.x) size.x = 0;
      if (min.y != max.y) size.y = 0;
    }
    rt->SetSizeDelta(size);
    // An omitted position is reset to zero, whereas omitted anchors and pivot are kept.
    rt->SetAnchoredPosition(r.pos.value_or(Vector2{}));
    if (r.posZ) {
      // x and y are read after the position was set and written back unchanged, so posZ alters
      // only the depth.
      Vector3 lp = o.localPosition();
      o.SetLocalPosition({lp.x, lp.y, *r.posZ});
    }
    // Scale and rotation keep the object's present values unless the template gives them.
    if (r.scale) o.SetLocalScale(*r.scale);
    if (r.rotation) o.SetLocalEulerAngles(*r.rotation);
  });
}

// May be called repeatedly; only the first call registers anything.
void RegisterComponents() {
  static bool done = false;
  if (done) return;
  // Set before registering, so a call made while registration is running returns at once instead
  // of starting it again.
  done = true;
  ComponentTypes::Register();
}

}  // namespace engine::ui

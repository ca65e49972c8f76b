// Text layout and its draw run.
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Keeps a text's layout up to date on demand. A setter that really changes its value marks the
// layout dirty and announces the change; the next Relayout, reached from layout() or the mesh
// rebuild, builds a command from the fields and measures it. Public fields such as lineSpacing
// don't mark the layout dirty, but a mesh rebuild lays out anew each time and so picks them up.
void Text::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  layoutDirty_ = true;
  NoteChange();
  SetVerticesDirty();
}

void Text::SetFont(FontPtr f) {
  if (f == font_) return;
  font_ = std::move(f);
  FontTextureChanged();
}

void Text::SetFontSize(int size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  layoutDirty_ = true;
  NoteChange();
  SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor a) {
  if (a == alignment_) return;
  alignment_ = a;
  layoutDirty_ = true;
  NoteChange();
  SetVerticesDirty();
}

void Text::FontTextureChanged() {
  layoutDirty_ = true;
  NoteChange();
  SetVerticesDirty();
}

void Text::RebuildForFont(World& world, const FontPtr& font) {
  // Fonts match by pointer, so texts without a font are reached only when `font` itself is null.
  for (Text* t : world.FindObjectsOfType<Text>(true))
    if (t->font_ == font) t->FontTextureChanged();
}

render::TextCommand Text::MakeCommand() const {
  render::TextCommand cmd;
  cmd.text = text_;
  cmd.font = font_ ? font_->name() : std::string();
  cmd.fontSize = static_cast<float>(fontSize_);
  Color c = color();
  cmd.color = {c.r, c.g, c.b, c.a};
  cmd.anchor = alignment_;
  cmd.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  cmd.lineSpacing = lineSpacing;
  if (auto* rt = GetComponent<RectTransform>()) {
    Rect r = rt->rect();
    cmd.box = {r.x, r.y, r.width, r.height};
  }
  if (auto* o = GetComponent<Outline>(); o && o->enabled()) {
    cmd.outlineColor = {o->effectColor.r, o->effectColor.g, o->effectColor.b, o->effectColor.a};
    // Both axes share one width, the larger absolute distance: the default (1, -1) gives 1.
    cmd.outlineWidth = std::max(std::fabs(o->effectDistance.x), std::fabs(o->effectDistance.y));
  }
  return cmd;
}

void Text::Relayout() {
  if (!layoutDirty_) return;
  layoutDirty_ = false;
  ++layoutCount_;
  layout_ = render::LayoutText(MakeCommand(), TextMeasurerFor(world()));
}

const render::TextLayoutResult& Text::layout() {
  Relayout();
  return layout_;
}

float Text::preferredWidth() {
  // Wrapping is turned off on a copy of the command, so the cached layout and layoutCount stay
  // untouched.
  render::TextCommand cmd = MakeCommand();
  cmd.wrap = false;
  return render::LayoutText(cmd, TextMeasurerFor(world())).size.width;
}

float Text::preferredHeight() {
  return layout().size.height;
}

void Text::OnPopulateMesh(VertexHelper&) {
  // Texts draw as a run, not as triangles; the rebuild lays them out.
  layoutDirty_ = true;
  NoteChange();
  Relayout();
}

}  // namespace engine::ui

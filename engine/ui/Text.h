// A UI text: UTF-8 with "\n" line breaks, a font (none = the default), a size in the canvas's
// units, a colour, a nine-way alignment, wrapping or overflowing lines, and an outline taken
// from an Outline component on the same object. The drawing phase hands the backend one text
// run; line breaking is shared with it (render::LayoutText) so sizes measured here agree with
// what is drawn. Changing the font, or a rebuild of the font's glyphs, rebuilds the text.
#pragma once

#include <string>

#include "engine/render/DrawCommand.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

using TextAnchor = render::TextAnchor;

enum class HorizontalWrapMode : int { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : int { Truncate = 0, Overflow = 1 };
enum class FontStyle : int { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text : public Graphic {
 public:
  unsigned uiKind() const override { return kGraphic | kText; }
  const std::string& text() const { return text_; }
  void SetText(std::string t);
  const FontPtr& font() const { return font_; }
  void SetFont(FontPtr f);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  float lineSpacing = 1;
  FontStyle fontStyle = FontStyle::Normal;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool supportRichText = false;

  // The font's glyphs changed: lay out again.
  void FontTextureChanged();
  // Every text of `world` that uses `font` lays out again.
  static void RebuildForFont(World& world, const FontPtr& font);
  // How many times the text was laid out (tests watch font rebuilds with it).
  int layoutCount() const { return layoutCount_; }

  // Size of the text without wrapping, and its height wrapped at the rectangle's width.
  float preferredWidth();
  float preferredHeight();
  // The lines as laid out in the rectangle's width (after a rebuild).
  const render::TextLayoutResult& layout();

  // The run to draw, in the text's own units (box = its rectangle); the drawing phase maps
  // it to the screen.
  render::TextCommand MakeCommand() const;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  friend struct ComponentTypes;
  void Relayout();
  std::string text_;
  FontPtr font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  render::TextLayoutResult layout_;
  bool layoutDirty_ = true;
  int layoutCount_ = 0;
};

// The outline drawn around the text (or, for other graphics, nothing) on the same object.
class Outline : public UIBehaviour {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
};

// The text measurer the UI model lays out with in `world` (a fixed-width stand-in when no UI
// system or measurer is set up).
render::TextMeasurer& TextMeasurerFor(World& world);

}  // namespace engine::ui

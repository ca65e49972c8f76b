// A one-line (or multi-line) text input: `text` shown through `textComponent` (the
// `placeholder` shows while it is empty). A click or selection starts editing; while editing,
// typed text (AppendText, or letter, digit and space keys from the input state) and
// Backspace change it, Return ends it (not in multi-line mode), and so does deselection.
// onValueChanged on every change, onEndEdit when editing ends. characterLimit 0 = none.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ContentType : int {
    Standard = 0,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Password = 7
  };
  enum class LineType : int { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

  void Start() override { UpdateLabel(); }
  void Update() override;
  void OnDisable() override;

  const std::string& text() const { return text_; }
  void SetText(std::string t);
  void SetTextWithoutNotify(std::string t);
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  bool readOnly = false;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  bool isFocused() const { return editing_; }
  void ActivateInputField();
  void DeactivateInputField();
  // Typed text while editing (UTF-8); refused characters are dropped.
  void AppendText(std::string_view utf8);
  void Backspace();

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;

 private:
  friend struct ComponentTypes;
  std::string Clean(std::string t) const;
  void Set(std::string t, bool notify);
  void UpdateLabel();
  std::string text_;
  bool editing_ = false;
  int64_t activatedFrame_ = -1;
};

}  // namespace engine::ui

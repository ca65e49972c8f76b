// Text input editing.
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Utf8.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

namespace {
// Edits text from keyboard input. A click, submit or selection opens an editing session; Update
// then turns each frame's input into appended text or a backspace, and both go through Set, which
// filters the whole text before storing, showing and announcing it. Return, deselection or
// disabling closes the session and raises onEndEdit. Lengths and deletions go by UTF-8 code
// points, not bytes.
size_t CodePoints(std::string_view s) {
  size_t n = 0, pos = 0;
  while (pos < s.size()) {
    render::NextCodePoint(s, pos);
    ++n;
  }
  return n;
}
}  // namespace

// Filters the full text rather than just the new part, since some rules depend on what was kept so
// far: as IntegerNumber, "a-12-3" becomes "-123".
std::string InputField::Clean(std::string t) const {
  std::string out;
  size_t pos = 0, kept = 0;  // kept: code points in `out`
  while (pos < t.size()) {
    size_t start = pos;
    char32_t cp = render::NextCodePoint(t, pos);
    bool ok = true;
    switch (contentType) {
      case ContentType::IntegerNumber:
        ok = (cp >= '0' && cp <= '9') || (cp == '-' && out.empty());
        break;
      case ContentType::DecimalNumber:
        ok = (cp >= '0' && cp <= '9') || (cp == '-' && out.empty()) ||
             (cp == '.' && out.find('.') == std::string::npos);
        break;
      case ContentType::Alphanumeric:
        // The range test must come first: isalnum is undefined for values beyond unsigned char.
        ok = cp < 128 && std::isalnum(static_cast<int>(cp));
        break;
      default:
        break;
    }
    if (cp == '\n' && lineType == LineType::SingleLine) ok = false;
    if (!ok) continue;
    // Tested after the filter, so rejected characters use up none of the limit; zero or less means
    // no limit.
    if (characterLimit > 0 && kept >= static_cast<size_t>(characterLimit)) break;
    out.append(t, start, pos - start);
    ++kept;
  }
  return out;
}

void InputField::Set(std::string t, bool notify) {
  t = Clean(std::move(t));
  // Compared after cleaning, so input made only of rejected characters raises no event.
  if (t == text_) return;
  text_ = std::move(t);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string t) {
  Set(std::move(t), true);
}
void InputField::SetTextWithoutNotify(std::string t) {
  Set(std::move(t), false);
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent.Get())
    label->SetText(contentType == ContentType::Password ? std::string(CodePoints(text_), '*')
                                                        : text_);
  if (Graphic* p = placeholder.Get()) {
    p->canvasRendererAlpha = text_.empty() ? 1.0f : 0.0f;
    // The alpha is a plain field, so its change has to be noted by hand.
    p->NoteChange();
  }
}

void InputField::ActivateInputField() {
  if (readOnly || !isActiveAndEnabled() || !IsInteractable() || editing_) return;
  editing_ = true;
  // Lets Update skip this frame, so the Return press that opened the session cannot also end it.
  activatedFrame_ = world().time().frameCount;
}

void InputField::DeactivateInputField() {
  if (!editing_) return;
  // Cleared before the callback, so a listener that deactivates the field again does not raise
  // onEndEdit twice.
  editing_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  DeactivateInputField();
}

void InputField::AppendText(std::string_view utf8) {
  if (!editing_) return;
  SetText(text_ + std::string(utf8));
}

void InputField::Backspace() {
  if (!editing_ || text_.empty()) return;
  // Drop the last code point.
  size_t pos = 0, last = 0;
  // Walks from the front to find where the final code point starts: "aé" is 3 bytes, last ends at
  // 1, and "a" remains.
  while (pos < text_.size()) {
    last = pos;
    render::NextCodePoint(text_, pos);
  }
  SetText(text_.substr(0, last));
}

void InputField::Update() {
  if (!editing_) return;
  UISystem* ui = UISystem::Of(world());
  const input::InputState* in = ui ? &ui->input() : &input::Input::Current();
  if (world().time().frameCount == activatedFrame_) return;
  using input::KeyCode;
  bool shift = in->GetKey(KeyCode::LeftShift) || in->GetKey(KeyCode::RightShift);
  // Typed text when the backend gives it; otherwise letters, digits and space from the keys.
  if (!in->inputString().empty()) {
    std::string typed;
    // Backspace and line breaks are dropped here because the key checks below handle them.
    for (char ch : in->inputString())
      if (ch != '\b' && ch != '\n' && ch != '\r') typed += ch;
    AppendText(typed);
  } else {
    // Key codes double as lower-case ASCII, so shift subtracts 32: 97 ('a') becomes 65 ('A').
    for (int k = static_cast<int>(KeyCode::A); k <= static_cast<int>(KeyCode::Z); ++k)
      if (in->GetKeyDown(static_cast<KeyCode>(k)))
        AppendText(std::string(1, static_cast<char>(shift ? k - 32 : k)));
    for (int k = static_cast<int>(KeyCode::Alpha0); k <= static_cast<int>(KeyCode::Alpha9); ++k)
      if (in->GetKeyDown(static_cast<KeyCode>(k))) AppendText(std::string(1, static_cast<char>(k)));
    if (in->GetKeyDown(KeyCode::Space)) AppendText(" ");
  }
  if (in->GetKeyDown(KeyCode::Backspace)) Backspace();
  if (in->GetKeyDown(KeyCode::Return) || in->GetKeyDown(KeyCode::KeypadEnter)) {
    if (lineType == LineType::MultiLineNewline)
      AppendText("\n");
    else
      DeactivateInputField();
  }
}

void InputField::OnPointerClick(PointerEventData&) {
  ActivateInputField();
}
void InputField::OnSubmit(BaseEventData&) {
  if (!editing_) ActivateInputField();
}
void InputField::OnSelect(BaseEventData& e) {
  Selectable::OnSelect(e);
  // Harmless if a click also activates the field, as a second activation returns early.
  ActivateInputField();
}
void InputField::OnDeselect(BaseEventData& e) {
  Selectable::OnDeselect(e);
  DeactivateInputField();
}

}  // namespace engine::ui

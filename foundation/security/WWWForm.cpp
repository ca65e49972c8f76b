/*
 * Collects form fields as text and joins them into one escaped body; escaping happens only in
 * Data, so stored fields stay raw.
 */
#include "foundation/security/WWWForm.h"

#include "engine/io/UrlEncoding.h"

namespace QPlugin {

void WWWForm::AddField(std::string_view name, std::string_view value) {
  fields_.push_back({std::string(name), std::string(value)});
}

void WWWForm::AddField(std::string_view name, std::int64_t value) {
  fields_.push_back({std::string(name), std::to_string(value)});
}

std::string WWWForm::Escape(std::string_view text) {
  return engine::FormEscape(text);
}

std::string WWWForm::Data() const {
  std::string out;
  for (const Field& f : fields_) {
    // Even an empty field writes "=", so a non-empty out reliably means a field came before.
    if (!out.empty()) out += '&';
    out += Escape(f.name);
    out += '=';
    out += Escape(f.value);
  }
  return out;
}

}  // namespace QPlugin

#include "foundation/security/WWWForm.h"

namespace QPlugin {

void WWWForm::AddField(std::string_view name, std::string_view value) {
  fields_.push_back({std::string(name), std::string(value)});
}

void WWWForm::AddField(std::string_view name, std::int64_t value) {
  fields_.push_back({std::string(name), std::to_string(value)});
}

std::string WWWForm::Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.' || c == '~';
    if (keep) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string WWWForm::Data() const {
  std::string out;
  for (const Field& f : fields_) {
    if (!out.empty()) out += '&';
    out += Escape(f.name);
    out += '=';
    out += Escape(f.value);
  }
  return out;
}

}  // namespace QPlugin

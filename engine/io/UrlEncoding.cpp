// URL and form escapes.
#include "engine/io/UrlEncoding.h"

#include "engine/io/AsciiText.h"

namespace engine {
namespace {

// Spelled-out ASCII ranges keep the result independent of the locale, which isalnum would not.
bool Unreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

std::string Escape(std::string_view text, bool spaceAsPlus) {
  std::string out;
  out.reserve(text.size());
  // Existing escapes are not recognised: "50%" gives "50%25", and escaping "%20" again gives
  // "%2520", so text must pass through here once.
  for (unsigned char c : text) {
    if (Unreserved(c))
      out += static_cast<char>(c);
    else if (c == ' ' && spaceAsPlus)
      out += '+';
    else
      AppendPercentEscaped(out, c);
  }
  return out;
}

}  // namespace

std::string FormEscape(std::string_view text) {
  return Escape(text, true);
}

std::string PercentEscape(std::string_view text) {
  return Escape(text, false);
}

}  // namespace engine

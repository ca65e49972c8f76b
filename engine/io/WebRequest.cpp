// Reading a finished request, and form encoding.
#include "engine/io/WebRequest.h"

#include "engine/io/AsciiText.h"
#include "engine/io/UrlEncoding.h"

namespace engine {

// Names are stored lower-cased, hence the lowered key. For a repeated header this gives one value;
// ResponseHeaders() has them all.
std::string WebRequest::ResponseHeader(std::string_view name) const {
  auto it = headers_.find(AsciiLower(name));
  return it == headers_.end() ? std::string() : it->second;
}

float WebRequest::DownloadProgress() const {
  if (done_) return 1.0f;
  // Unknown size is -1. With 300 of 1200 bytes the share is 0.25.
  if (expected_ <= 0) return 0.0f;
  float p = static_cast<float>(received_) / static_cast<float>(expected_);
  return p < 0 ? 0.0f : (p > 1 ? 1.0f : p);
}

std::string WebForm::Encoded() const {
  std::string out;
  for (const auto& [name, value] : fields_) {
    // Each field adds at least "=", so this is false just for the first.
    if (!out.empty()) out += '&';
    out += FormEscape(name);
    out += '=';
    out += FormEscape(value);
  }
  return out;
}

}  // namespace engine

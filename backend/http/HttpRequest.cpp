#include "backend/http/HttpRequest.h"

namespace QPlugin::Http {

void HttpRequest::CallOnDone(const std::optional<std::string>& error) const {
  if (onDone) onDone(error, www);
}

void HttpRequest::CallOnProgress() const {
  if (onProgress) onProgress(www ? www->DownloadProgress() : 0.0f);
}

}  // namespace QPlugin::Http

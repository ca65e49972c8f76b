/*
 * Sorts an API call's outcome into a transport error, an error text from the reply or a payload,
 * tested in that order. The body is inflated if so encoded, then parsed as a JSON object; failing
 * either step gives the same format error.
 */
#include "backend/gamecenter/ApiReply.h"

#include "backend/gamecenter/RawDeflate.h"

namespace QPlugin::QGameCenter {

using namespace Data::Json;

namespace {

bool IsDeflate(std::string_view encoding) {
  // Keeps the index inside the literal; a list such as "deflate, gzip" does not match.
  if (encoding.size() != 7) return false;
  for (size_t i = 0; i < 7; ++i)
    if (std::tolower(static_cast<unsigned char>(encoding[i])) != "deflate"[i]) return false;
  return true;
}

ApiReply FormatError() {
  return {std::nullopt, std::string(RESPONSE_FORMAT_ERROR), nullptr};
}

}  // namespace

ApiReply ReadApiReply(std::string_view transportError, std::string_view body,
                      std::string_view contentEncoding) {
  if (!transportError.empty()) return {std::string(transportError), std::nullopt, nullptr};
  std::optional<std::string> inflated;
  if (IsDeflate(contentEncoding)) {
    inflated = RawInflate(body, MAX_REPLY_TEXT);
    if (!inflated) return FormatError();
    // body now views `inflated`, which is declared outside this block so that it outlives the
    // parsing.
    body = *inflated;
  }
  // Bodies that came uncompressed meet the size limit here.
  if (body.size() > MAX_REPLY_TEXT) return FormatError();
  JObjectPtr reply = JObject::OptParse(body, nullptr);
  if (!reply) return FormatError();
  JTokenPtr e = reply->At("E");
  if (e->IsString()) return {std::nullopt, e->AsString(), nullptr};
  return {std::nullopt, std::nullopt, reply->At("P")};
}

}  // namespace QPlugin::QGameCenter

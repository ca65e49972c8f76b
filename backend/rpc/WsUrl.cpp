// The address check: scheme, authority (host and port), then path and query.
#include "backend/rpc/WsUrl.h"

#include <cctype>

namespace QPlugin::RPC {

namespace {

bool IsHostChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' ||
         c == '~' || c == '%';
}

// Printable ASCII without space and the characters a URI never carries unescaped.
bool IsTargetChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u <= 0x20 || u >= 0x7f) return false;
  return c != '"' && c != '<' && c != '>' && c != '\\' && c != '^' && c != '`' && c != '{' &&
         c != '|' && c != '}' && c != '#';
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

std::optional<WsUrl> WsUrl::Parse(std::string_view url) {
  constexpr std::string_view kScheme = "ws://";
  if (!StartsWithNoCase(url, kScheme)) return std::nullopt;
  std::string_view rest = url.substr(kScheme.size());
  const size_t authorityEnd = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, authorityEnd);
  std::string_view target =
      authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);

  WsUrl out;
  std::string_view port;
  if (!authority.empty() && authority.front() == '[') {  // IPv6 literal
    const size_t close = authority.find(']');
    // close == 1 is the empty literal "[]".
    if (close == std::string_view::npos || close == 1) return std::nullopt;
    std::string_view literal = authority.substr(1, close - 1);
    for (char c : literal)
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.')
        return std::nullopt;
    out.host = std::string(literal);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      port = after.substr(1);
      if (port.empty()) return std::nullopt;
    }
  } else {
    // An IPv6 address without brackets fails below: "::1" splits into host ":" and port "1", and
    // ':' is no host character.
    const size_t colon = authority.rfind(':');
    std::string_view host = authority.substr(0, colon);
    if (colon != std::string_view::npos) {
      port = authority.substr(colon + 1);
      // "host:" is refused here, since an empty port would otherwise pass for an absent one and
      // become 80.
      if (port.empty()) return std::nullopt;
    }
    if (host.empty()) return std::nullopt;
    for (char c : host)
      if (!IsHostChar(c)) return std::nullopt;
    out.host = std::string(host);
  }
  if (!port.empty()) {
    // Five digits keep value at 99999 or less, so the sum can't overflow.
    if (port.size() > 5) return std::nullopt;
    int value = 0;
    for (char c : port) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
      value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 65535) return std::nullopt;
    // Rebuilt from the number to drop leading zeros: "00080" becomes "80" and so counts as the
    // default port for hostHeader.
    out.port = std::to_string(value);
  } else {
    out.port = "80";
  }
  for (char c : target)
    if (!IsTargetChar(c)) return std::nullopt;
  out.target = target.empty() ? "/" : std::string(target);
  if (out.target.front() == '?') out.target.insert(0, "/");
  // IsHostChar refuses ':', so a host containing one came from a bracketed literal and gets its
  // brackets back.
  const bool v6 = out.host.find(':') != std::string::npos;
  out.hostHeader = v6 ? "[" + out.host + "]" : out.host;
  if (out.port != "80") out.hostHeader += ":" + out.port;
  return out;
}

}  // namespace QPlugin::RPC

// A strict origin parser: lower-cased scheme and host, no user, path, query or fragment.
#include "app/HotUpdateOrigin.h"

#include <charconv>

namespace app {
namespace {

// Changes ASCII letters only, whatever the locale; other bytes stay as they are.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// A dotted-decimal IPv4 address in 127.0.0.0/8, each part 0..255 without leading zeros.
bool IsLoopbackIPv4(std::string_view host) {
  int parts = 0;
  int first = -1;
  while (true) {
    size_t dot = host.find('.');
    std::string_view part = host.substr(0, dot);
    if (part.empty() || part.size() > 3 || (part.size() > 1 && part[0] == '0')) return false;
    int value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (ec != std::errc() || end != part.data() + part.size() || value > 255) return false;
    if (parts == 0) first = value;
    ++parts;
    if (dot == std::string_view::npos) break;
    host.remove_prefix(dot + 1);
  }
  // Short forms fail on the count: "127.1" has two parts.
  return parts == 4 && first == 127;
}

bool IsHostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

}  // namespace

// The result is the reason for refusal, so none means the origin is accepted.
std::optional<std::string> RefuseHotUpdateOrigin(std::string_view origin) {
  const size_t sep = origin.find("://");
  if (sep == std::string_view::npos) return "not a URL";
  const std::string scheme = Lower(origin.substr(0, sep));
  if (scheme != "https" && scheme != "http") return "the scheme is neither https nor http";
  std::string_view authority = origin.substr(sep + 3);
  if (!authority.empty() && authority.back() == '/') authority.remove_suffix(1);
  if (authority.find_first_of("/?#@\\") != std::string_view::npos)
    return "an origin has no user, path, query or fragment";
  std::string host;
  std::string_view port;
  // A bracketed IPv6 host contains colons itself, so the port is looked for only after the ']':
  // "[::1]:8080" splits into "[::1]" and "8080". The brackets stay in `host`, and the comparisons
  // below count on that.
  if (!authority.empty() && authority[0] == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return "the host is not a URL host";
    host = Lower(authority.substr(0, close + 1));
    std::string_view rest = authority.substr(close + 1);
    if (!rest.empty() && rest[0] != ':') return "the host is not a URL host";
    if (!rest.empty()) port = rest.substr(1);
  } else {
    const size_t colon = authority.find(':');
    host = Lower(authority.substr(0, colon));
    // Everything after the first colon becomes the port, so "host:1:2" gives "1:2", which fails
    // the number check.
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    for (char c : host)
      if (!IsHostChar(c)) return "the host is not a URL host";
  }
  if (host.empty() || host == "[]") return "there is no host";
  // `port` is empty both for "host" and for "host:"; the colon tells them apart. Bracketed hosts
  // are left out because their own colons would match.
  if (authority.find(':') != std::string_view::npos && host[0] != '[' && port.empty())
    return "the port is empty";
  if (!port.empty()) {
    int value = 0;
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (ec != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535)
      return "the port is not a number from 1 to 65535";
  }
  // `host` is lower-cased by now, so "LOCALHOST" passes too.
  if (scheme == "http" && host != "localhost" && host != "[::1]" && !IsLoopbackIPv4(host))
    return "plain http is only for this machine, and '" + host + "' is not it";
  return std::nullopt;
}

}  // namespace app

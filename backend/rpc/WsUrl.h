// A WebSocket server address, checked and split: only plain "ws://" addresses (the scheme in any
// letter case) with a host, an optional port (default 80) and an optional path and query. The
// secure scheme is not accepted, and neither are user names, fragments, white space or control
// characters: such a text is a bad address.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QPlugin::RPC {

struct WsUrl {
  std::string host;        // as written (an IPv6 literal without its brackets)
  std::string port;        // decimal, 1-65535
  std::string target;      // path and query, at least "/"
  std::string hostHeader;  // host[:port] as the Host header sends it

  // None when `url` is not a well-formed "ws://" address.
  static std::optional<WsUrl> Parse(std::string_view url);
};

}  // namespace QPlugin::RPC

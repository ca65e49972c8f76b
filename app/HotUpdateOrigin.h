// The origin given to --hot-update, read as a URL: "scheme://host[:port]" and nothing more.
// https may name any host; plain http only this machine (localhost, 127.x.x.x or [::1]), by
// the parsed host, so that "http://127.0.0.1.invalid" is no loophole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// Why `origin` is refused, or none when it is fine.
std::optional<std::string> RefuseHotUpdateOrigin(std::string_view origin);

}  // namespace app

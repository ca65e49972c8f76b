/*
 * Turns what the game passes to the desktop device into plain text. Boxes answer toString, the map
 * keeps both sides of a put as text through DeviceArgText, and a method that neither knows raises
 * JavaError.
 */
#include "client/desktop/DesktopObjects.h"

namespace GameClient {

Bridge::JavaValue DesktopBox::Call(std::string_view method, const Bridge::JavaArgs&) {
  if (method == "toString") return text_;
  throw Bridge::JavaError(className_ + " has no method " + std::string(method));
}

Bridge::JavaValue DesktopHashMap::Call(std::string_view method, const Bridge::JavaArgs& args) {
  if (method == "put" && args.size() == 2) {
    // A repeated key overwrites its earlier value.
    entries_[DeviceArgText(args[0])] = DeviceArgText(args[1]);
    return {};
  }
  if (method == "size") return int32_t(entries_.size());
  throw Bridge::JavaError("java.util.HashMap has no method " + std::string(method));
}

std::string DesktopHashMap::Text() const {
  std::string out = "{";
  for (const auto& [k, v] : entries_) {
    // The opening brace makes the size 1, so the first entry gets no separator: {a=1, b=2}.
    if (out.size() > 1) out += ", ";
    out += k + "=" + v;
  }
  return out + "}";
}

std::string DeviceArgText(const Bridge::JavaValue& v) {
  if (auto o = Bridge::ObjectOf(v))
    if (auto* d = dynamic_cast<DesktopObject*>(o.get())) return d->Text();
  return Bridge::Describe(v);
}

}  // namespace GameClient

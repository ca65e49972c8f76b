/*
 * Forwards a triggered event's id and parameters, null ones included, to one process-wide sink,
 * and builds small JSON objects for those parameters.
 */
#include "game/StatEvent.h"

namespace GameClient {

using namespace QPlugin::Data::Json;

namespace {
// The local static is built on first use, so a sink can be set even during another file's static
// initialization.
StatEvent::Sink& TheSink() {
  static StatEvent::Sink sink;
  return sink;
}
}  // namespace

void StatEvent::SetSink(Sink sink) {
  TheSink() = std::move(sink);
}

void StatEvent::Trigger(const Params& param) const {
  if (TheSink()) TheSink()(_id, param);
}

StatEvent::Params StatEvent::Level(int level) {
  return One("LV" + std::to_string(level), 1);
}

StatEvent::Params StatEvent::One(std::string_view key, int value) {
  auto p = MakeToken<JObject>();
  p->Set(key, value);
  return p;
}

StatEvent::Params StatEvent::One(std::string_view key, std::string_view value) {
  auto p = MakeToken<JObject>();
  p->Set(key, std::string(value));
  return p;
}

}  // namespace GameClient

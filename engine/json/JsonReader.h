// JsonReader: turns JSON text into a token tree in one pass over the buffer.
//
// Accepts standard JSON plus line (//) and block (/* */) comments and single-quoted strings.
// Only an object or an array may stand at the top level; after it one more token may follow
// (and is ignored), but a character that cannot begin a token fails. An empty or white-space
// text gives no token. Numbers: a text with '.', 'e' or 'E' is a JFloat when it fits the float
// range, else a JDouble (an underflow reads as 0; an overflow fails); an integer is a JInt when
// it fits 32 bits, else a JLong; an integer beyond 64 bits or a malformed number fails.
// Nesting deeper than kMaxDepth levels fails with JsonException (no unbounded recursion).
#pragma once

#include <string_view>

#include "engine/json/JToken.h"

namespace QPlugin::Data::Json {

class JsonReader {
 public:
  static constexpr int kMaxDepth = 512;

  // The root token, or no token for an empty text; throws JsonException on malformed text.
  static JTokenPtr Read(std::string_view json);
};

}  // namespace QPlugin::Data::Json

// JsonWriter: writes a token tree as JSON text, compact or pretty (one TAB per level, "\n"
// line ends, ": " after keys). Strings are escaped per UTF-16 unit: \b \t \n \f \r \" \\, the
// units 32..126 as themselves, everything else as \uXXXX in upper-case hex (a character beyond
// U+FFFF as its two surrogates). Invalid UTF-8 bytes are written as \uFFFD.
//
// The tree is walked with an explicit stack, so any depth a program builds is written without
// recursion; a container stored inside itself is refused with JsonException rather than looping.
// A bare value at the top level is refused with "Can't add a value here".
#pragma once

#include <string>
#include <string_view>

#include "engine/json/JSlot.h"
#include "engine/json/JToken.h"

namespace QPlugin::Data::Json {

class JsonWriter {
 public:
  explicit JsonWriter(bool pretty = false) : pretty_(pretty) {}

  // Writes an object or array (the root); throws for a bare value.
  void WriteRoot(const JToken& token);
  // Writes any token where a value may stand (inside the tree the writer is building).
  void WriteToken(const JToken& token);

  const std::string& Text() const { return out_; }
  std::string TakeText() { return std::move(out_); }
  void Reserve(size_t n) { out_.reserve(n); }

  // Appends a quoted, escaped JSON string.
  static void AppendQuoted(std::string& out, std::string_view text);

 private:
  // While a tree is written, out_ is a buffer of which the first len_ bytes are text; Room
  // grows it so that n more bytes can be written at the returned position.
  char* Room(size_t n) {
    if (out_.size() - len_ < n) Grow(n);
    return out_.data() + len_;
  }
  void Grow(size_t n);
  void Put(char c) {
    *Room(1) = c;
    ++len_;
  }
  void Put(std::string_view s);
  void PutQuoted(std::string_view s);
  void PutKey(const JName& key);  // the quoted key and its ':' (": " when pretty)
  void WriteScalar(const JToken& token);
  void WriteInline(const JSlot& slot);
  void PutInt(int32_t v);
  void NewLine(size_t depth);
  void WriteTree(const JToken& token);

  std::string out_;
  size_t len_ = 0;
  bool pretty_;
};

}  // namespace QPlugin::Data::Json

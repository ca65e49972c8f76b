// JsonWriter: compact and pretty JSON text from a token tree, walked with an explicit stack.
#include "foundation/json/JsonWriter.h"

#include <charconv>
#include <vector>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "foundation/json/NumberText.h"
#include "foundation/json/TreeOps.h"

namespace QPlugin::Data::Json {

namespace {

// 0: byte written as itself; 1: needs an escape or UTF-8 decoding.
struct EscapeTable {
  bool special[256];
  constexpr EscapeTable() : special() {
    for (int c = 0; c < 256; ++c) special[c] = c < 32 || c == '"' || c == '\\' || c >= 127;
  }
};
constexpr EscapeTable kEscape;

const char kHex[] = "0123456789ABCDEF";

void AppendUnit(std::string& out, unsigned unit) {
  char b[6] = {'\\', 'u', kHex[(unit >> 12) & 15], kHex[(unit >> 8) & 15], kHex[(unit >> 4) & 15],
               kHex[unit & 15]};
  out.append(b, 6);
}

bool Cont(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one UTF-8 sequence at s[i] (a non-ASCII byte); the 3-byte forms of the surrogates
// are accepted, so a lone surrogate read from "\uD800" is written back the same way.
// Returns the code point and advances i; an invalid byte gives U+FFFD and advances by one.
unsigned DecodeUtf8(std::string_view s, size_t& i) {
  // Reading past the end yields 0, which Cont rejects, so a sequence cut off by the end of the
  // string counts as invalid without separate length checks.
  auto b = [&](size_t k) -> unsigned char {
    return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0;
  };
  unsigned char c0 = b(0);
  // C0 and C1 are left out because they could only begin overlong forms of ASCII. C3 A9 gives (3
  // << 6) | 0x29 = 0xE9.
  if (c0 >= 0xC2 && c0 <= 0xDF && Cont(b(1))) {
    unsigned cp = ((c0 & 0x1Fu) << 6) | (b(1) & 0x3Fu);
    i += 2;
    return cp;
  }
  if (c0 >= 0xE0 && c0 <= 0xEF) {
    unsigned char c1 = b(1);
    // After E0 a second byte below A0 would encode a value that fits in two bytes, so it is
    // refused as overlong.
    bool ok = Cont(c1) && Cont(b(2)) && !(c0 == 0xE0 && c1 < 0xA0);
    if (ok) {
      unsigned cp = ((c0 & 0x0Fu) << 12) | ((c1 & 0x3Fu) << 6) | (b(2) & 0x3Fu);
      i += 3;
      return cp;
    }
  }
  if (c0 >= 0xF0 && c0 <= 0xF4) {
    unsigned char c1 = b(1);
    // The F0 limit refuses overlong forms and the F4 limit keeps the result at or below U+10FFFF,
    // the last value a surrogate pair can carry.
    bool ok = Cont(c1) && Cont(b(2)) && Cont(b(3)) && !(c0 == 0xF0 && c1 < 0x90) &&
              !(c0 == 0xF4 && c1 >= 0x90);
    if (ok) {
      unsigned cp = ((c0 & 0x07u) << 18) | ((c1 & 0x3Fu) << 12) | ((b(2) & 0x3Fu) << 6) |
                    (b(3) & 0x3Fu);
      i += 4;
      return cp;
    }
  }
  // Only the bad byte is skipped, so good text after it survives: C3 41 gives U+FFFD and then "A".
  i += 1;
  return 0xFFFD;
}

}  // namespace

void JsonWriter::AppendQuoted(std::string& out, std::string_view s) {
  out += '"';
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    // Plain bytes are gathered into a run and appended in one go; after that i is either at the
    // end or on a byte that needs treatment.
    size_t run = i;
    while (run < n && !kEscape.special[static_cast<unsigned char>(s[run])]) ++run;
    if (run > i) {
      out.append(s.data() + i, run - i);
      i = run;
      if (i >= n) break;
    }
    unsigned char c = static_cast<unsigned char>(s[i]);
    switch (c) {
      case '"':
        out += "\\\"";
        ++i;
        continue;
      case '\\':
        out += "\\\\";
        ++i;
        continue;
      case '\b':
        out += "\\b";
        ++i;
        continue;
      case '\t':
        out += "\\t";
        ++i;
        continue;
      case '\n':
        out += "\\n";
        ++i;
        continue;
      case '\f':
        out += "\\f";
        ++i;
        continue;
      case '\r':
        out += "\\r";
        ++i;
        continue;
      default:
        break;
    }
    if (c < 0x80) {
      AppendUnit(out, c);
      ++i;
      continue;
    }
    unsigned cp = DecodeUtf8(s, i);
    if (cp >= 0x10000) {
      // U+1F600 less 0x10000 is 0xF600; its upper ten bits give D83D and its lower ten DE00.
      cp -= 0x10000;
      AppendUnit(out, 0xD800 + (cp >> 10));
      AppendUnit(out, 0xDC00 + (cp & 0x3FF));
    } else {
      AppendUnit(out, cp);
    }
  }
  out += '"';
}

void JsonWriter::NewLine(size_t depth) {
  out_ += '\n';
  out_.append(depth, '\t');
}

void JsonWriter::WriteScalar(const JToken& t) {
  switch (t.Form()) {
    case JForm::None:
    case JForm::Null:
      out_ += "null";
      return;
    case JForm::Bool:
      out_ += static_cast<const JBool&>(t).value ? "true" : "false";
      return;
    case JForm::Int:
      NumberText::AppendJson(out_, static_cast<const JInt&>(t).value);
      return;
    case JForm::Long:
      NumberText::AppendJson(out_, static_cast<const JLong&>(t).value);
      return;
    // NumberText turns NaN and infinities into null and gives whole values a ".0", so 5 is written
    // "5.0" and still looks like a floating number.
    case JForm::Float:
      NumberText::AppendJson(out_, static_cast<const JFloat&>(t).value);
      return;
    case JForm::Double:
      NumberText::AppendJson(out_, static_cast<const JDouble&>(t).value);
      return;
    case JForm::String: {
      const auto& s = static_cast<const JString&>(t);
      // A string token without a value is written as null, distinct from an empty string, which is
      // written as a pair of quotes.
      if (s.hasValue) {
        AppendQuoted(out_, s.value);
      } else {
        out_ += "null";
      }
      return;
    }
    case JForm::Object:
    case JForm::Array:
      return;  // handled by WriteToken
  }
}

void JsonWriter::WriteRoot(const JToken& token) {
  // The check comes before any output, so a refused scalar root leaves out_ unchanged.
  if (token.Form() != JForm::Object && token.Form() != JForm::Array) {
    throw JsonException("Can't add a value here");
  }
  WriteToken(token);
}

// Open containers are kept in a vector, so nesting depth uses heap memory and not the call stack.
// Each pass of the loop either closes the top container or writes its next child. For {"a":[1]}
// the array is pushed after "a": and popped after 1, and then the object closes.
void JsonWriter::WriteToken(const JToken& token) {
  auto isContainer = [](const JToken& t) {
    return t.Form() == JForm::Object || t.Form() == JForm::Array;
  };
  if (!isContainer(token)) {
    WriteScalar(token);
    return;
  }
  // The token pointer is borrowed and the size is read once on opening, so the tree must stay
  // alive and unchanged until writing ends.
  struct Frame {
    const JToken* c;
    size_t next;
    size_t size;
    bool object;
  };
  auto open = [](const JToken& t) {
    bool object = t.Form() == JForm::Object;
    size_t size = object ? static_cast<const JObject&>(t).Members().size()
                         : static_cast<const JArray&>(t).List().size();
    return Frame{&t, 0, size, object};
  };
  std::vector<Frame> stack;
  stack.reserve(16);
  TreeOps::LoopGuard guard;
  guard.Enter(&token, 1);
  stack.push_back(open(token));
  out_ += stack.back().object ? '{' : '[';
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next >= f.size) {
      // The frame is still on the stack here, so one level less lines the closing bracket up with
      // its opening line. An empty container also gets this line break.
      if (pretty_) NewLine(stack.size() - 1);
      out_ += f.object ? '}' : ']';
      // Leave must run before the pop so that it reports the same depth as the matching Enter,
      // which ran before the push with size + 1.
      guard.Leave(f.c, stack.size());
      stack.pop_back();
      continue;
    }
    // The index moves on before the child is handled, so the frame resumes at the following child
    // once a nested container has closed.
    size_t i = f.next++;
    if (i > 0) out_ += ',';
    if (pretty_) NewLine(stack.size());
    const JToken* child;
    if (f.object) {
      const auto& m = static_cast<const JObject*>(f.c)->Members()[i];
      AppendQuoted(out_, m.key);
      if (pretty_) {
        out_ += ": ";
      } else {
        out_ += ':';
      }
      child = m.value.get();
    } else {
      child = static_cast<const JArray*>(f.c)->List()[i].get();
    }
    // A null child pointer still fills its place as null, which keeps array positions and leaves
    // no key without a value.
    if (!child) {
      out_ += "null";
    } else if (isContainer(*child)) {
      guard.Enter(child, stack.size() + 1);
      Frame nf = open(*child);
      out_ += nf.object ? '{' : '[';
      stack.push_back(nf);  // invalidates f
    } else {
      WriteScalar(*child);
    }
  }
}

}  // namespace QPlugin::Data::Json

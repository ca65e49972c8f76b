// JsonWriter: compact and pretty JSON text from a token tree, walked with an explicit stack.
#include "engine/json/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/json/JArray.h"
#include "engine/json/JObject.h"
#include "engine/json/NumberText.h"
#include "engine/json/TreeOps.h"
#include "engine/json/TreePrefetch.h"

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

constexpr char kHex[] = "0123456789ABCDEF";

#if defined(__SSE2__)
#define TRISTACK_JSON_SIMD 1
// Loads 16 bytes at s, stores them at out, and counts the leading bytes written as themselves
// (16 when none needs escaping).
size_t CopyPlain16(const char* s, char* out) {
  __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
  // Signed compare: below 32 also catches every byte from 128 up.
  __m128i m = _mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(32)),
                           _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')),
                                        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\\')),
                                                     _mm_cmpeq_epi8(v, _mm_set1_epi8(127)))));
  unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(m));
  return mask ? static_cast<size_t>(__builtin_ctz(mask)) : 16;
}
#else
#define TRISTACK_JSON_SIMD 0
#endif

// The two upper-case hex digits of every byte value.
struct HexPairs {
  char pair[256][2];
  constexpr HexPairs() : pair() {
    for (int v = 0; v < 256; ++v) {
      pair[v][0] = kHex[v >> 4];
      pair[v][1] = kHex[v & 15];
    }
  }
};
constexpr HexPairs kHexPairs;

void PutUnit(char* b, unsigned unit) {
  b[0] = '\\';
  b[1] = 'u';
  std::memcpy(b + 2, kHexPairs.pair[(unit >> 8) & 0xFF], 2);
  std::memcpy(b + 4, kHexPairs.pair[unit & 0xFF], 2);
}

bool Cont(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Decodes one UTF-8 sequence at s[i] (a non-ASCII byte); the 3-byte forms of the surrogates
// are accepted, so a lone surrogate read from "\uD800" is written back the same way.
// Returns the code point and advances i; an invalid byte gives U+FFFD and advances by one.
unsigned DecodeUtf8(std::string_view s, size_t& i) {
  auto b = [&](size_t k) -> unsigned char {
    return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0;
  };
  unsigned char c0 = b(0);
  if (c0 >= 0xC2 && c0 <= 0xDF && Cont(b(1))) {
    unsigned cp = ((c0 & 0x1Fu) << 6) | (b(1) & 0x3Fu);
    i += 2;
    return cp;
  }
  if (c0 >= 0xE0 && c0 <= 0xEF) {
    unsigned char c1 = b(1);
    bool ok = Cont(c1) && Cont(b(2)) && !(c0 == 0xE0 && c1 < 0xA0);
    if (ok) {
      unsigned cp = ((c0 & 0x0Fu) << 12) | ((c1 & 0x3Fu) << 6) | (b(2) & 0x3Fu);
      i += 3;
      return cp;
    }
  }
  if (c0 >= 0xF0 && c0 <= 0xF4) {
    unsigned char c1 = b(1);
    bool ok = Cont(c1) && Cont(b(2)) && Cont(b(3)) && !(c0 == 0xF0 && c1 < 0x90) &&
              !(c0 == 0xF4 && c1 >= 0x90);
    if (ok) {
      unsigned cp =
          ((c0 & 0x07u) << 18) | ((c1 & 0x3Fu) << 12) | ((b(2) & 0x3Fu) << 6) | (b(3) & 0x3Fu);
      i += 4;
      return cp;
    }
  }
  i += 1;
  return 0xFFFD;
}

// A three-byte character from E1 to EF at s[i], valid whatever its continuations hold (see
// DecodeUtf8).
bool ThreeByteAt(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  return c >= 0xE1 && c <= 0xEF && i + 2 < s.size() && Cont(static_cast<unsigned char>(s[i + 1])) &&
         Cont(static_cast<unsigned char>(s[i + 2]));
}

}  // namespace

void JsonWriter::AppendQuoted(std::string& out, std::string_view s) {
  JsonWriter w;
  w.out_ = std::move(out);
  w.len_ = w.out_.size();
  w.PutQuoted(s);
  w.out_.resize(w.len_);
  out = std::move(w.out_);
}

void JsonWriter::Grow(size_t n) {
  size_t want = std::max(out_.size() * 2, len_ + n + 256);
  out_.resize(want);
}

void JsonWriter::Put(std::string_view s) {
  std::memcpy(Room(s.size()), s.data(), s.size());
  len_ += s.size();
}

void JsonWriter::PutQuoted(std::string_view s) {
  // Room for the worst case of a chunk up front (every byte a six-byte escape; a four-byte
  // character, twelve, may run past the chunk's end), so the loop writes through a raw pointer
  // without checking. Chunks keep a long text from asking for six times its size.
  constexpr size_t kChunk = 16384;
  const size_t n = s.size();
  Put('"');
  size_t i = 0;
  char* p = out_.data() + len_;
  size_t stop = 0;
  while (i < n) {
    if (i >= stop) {
      len_ = static_cast<size_t>(p - out_.data());
      stop = std::min(n, i + kChunk);
      p = Room((stop - i) * 6 + 12);
    }
#if TRISTACK_JSON_SIMD
    // Sixteen bytes at a time while they need no escape (the room allows a 16-byte store
    // whenever i < stop). Only the text's own bytes are read: a short tail takes the loop below.
    if (i + 16 <= n) {
      size_t k = CopyPlain16(s.data() + i, p);
      if (k > n - i) k = n - i;
      p += k;
      i += k;
      if (k == 16 || i >= n) continue;
      if (i >= stop) continue;
    }
#endif
    size_t run = i;
    while (run < stop && !kEscape.special[static_cast<unsigned char>(s[run])]) ++run;
    if (run > i) {
      std::memcpy(p, s.data() + i, run - i);
      p += run - i;
      i = run;
      if (i >= stop) continue;
    }
    unsigned char c = static_cast<unsigned char>(s[i]);
    char esc = 0;
    switch (c) {
      case '"':
        esc = '"';
        break;
      case '\\':
        esc = '\\';
        break;
      case '\b':
        esc = 'b';
        break;
      case '\t':
        esc = 't';
        break;
      case '\n':
        esc = 'n';
        break;
      case '\f':
        esc = 'f';
        break;
      case '\r':
        esc = 'r';
        break;
      default:
        break;
    }
    if (esc) {
      p[0] = '\\';
      p[1] = esc;
      p += 2;
      ++i;
      continue;
    }
    unsigned cp = c;
    if (c < 0x80) {
      ++i;
    } else if (ThreeByteAt(s, i)) {
      // A run of the common three-byte characters (most of CJK), each escaped in turn; a run
      // stays inside the chunk whose room was asked for.
      do {
        unsigned unit = ((c & 0x0Fu) << 12) |
                        ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                        (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
        PutUnit(p, unit);
        p += 6;
        i += 3;
        if (i < stop) c = static_cast<unsigned char>(s[i]);
      } while (i < stop && ThreeByteAt(s, i));
      continue;
    } else {
      cp = DecodeUtf8(s, i);
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      PutUnit(p, 0xD800 + (cp >> 10));
      PutUnit(p + 6, 0xDC00 + (cp & 0x3FF));
      p += 12;
    } else {
      PutUnit(p, cp);
      p += 6;
    }
  }
  len_ = static_cast<size_t>(p - out_.data());
  Put('"');
}

void JsonWriter::PutKey(const JName& key) {
  std::string_view k = key.view();
#if TRISTACK_JSON_SIMD
  // A name shorter than 15 bytes lies inside the JName's own 16 bytes, so all 16 may be read.
  if (k.size() < 15) {
    char* p = Room(20);
    if (CopyPlain16(k.data(), p + 1) >= k.size()) {
      const size_t n = k.size();
      p[0] = '"';
      p[n + 1] = '"';
      p[n + 2] = ':';
      len_ += n + 3;
      if (pretty_) Put(' ');
      return;
    }
  }
#endif
  PutQuoted(k);
  if (pretty_) {
    Put(": ");
  } else {
    Put(':');
  }
}

void JsonWriter::NewLine(size_t depth) {
  char* p = Room(depth + 1);
  p[0] = '\n';
  std::memset(p + 1, '\t', depth);
  len_ += depth + 1;
}

void JsonWriter::WriteScalar(const JToken& t) {
  switch (t.Form()) {
    case JForm::None:
    case JForm::Null:
      Put("null");
      return;
    case JForm::Bool:
      Put(static_cast<const JBool&>(t).value ? std::string_view("true") : "false");
      return;
    case JForm::Int:
      PutInt(static_cast<const JInt&>(t).value);
      return;
    case JForm::Long:
      len_ = NumberText::WriteJson(Room(NumberText::kMaxJsonNumber),
                                   static_cast<const JLong&>(t).value) -
             out_.data();
      return;
    case JForm::Float:
      len_ = NumberText::WriteJson(Room(NumberText::kMaxJsonNumber),
                                   static_cast<const JFloat&>(t).value) -
             out_.data();
      return;
    case JForm::Double:
      len_ = NumberText::WriteJson(Room(NumberText::kMaxJsonNumber),
                                   static_cast<const JDouble&>(t).value) -
             out_.data();
      return;
    case JForm::String: {
      const auto& s = static_cast<const JString&>(t);
      if (s.hasValue) {
        PutQuoted(s.value);
      } else {
        Put("null");
      }
      return;
    }
    case JForm::Object:
    case JForm::Array:
      return;  // handled by WriteTree
  }
}

void JsonWriter::WriteInline(const JSlot& s) {
  switch (s.InlineKind()) {
    case JSlot::Kind::Bool:
      Put(s.BoolValue() ? std::string_view("true") : "false");
      return;
    case JSlot::Kind::Int:
      PutInt(s.IntValue());
      return;
    case JSlot::Kind::Long:
      len_ = NumberText::WriteJson(Room(NumberText::kMaxJsonNumber), s.LongValue()) - out_.data();
      return;
    case JSlot::Kind::Float:
      len_ = NumberText::WriteJson(Room(NumberText::kMaxJsonNumber), s.FloatValue()) - out_.data();
      return;
    case JSlot::Kind::Double:
      len_ = NumberText::WriteJson(Room(NumberText::kMaxJsonNumber), s.DoubleValue()) - out_.data();
      return;
    case JSlot::Kind::ShortText:
    case JSlot::Kind::LongText:
      PutQuoted(s.TextValue());
      return;
    default:
      Put("null");
      return;
  }
}

void JsonWriter::PutInt(int32_t v) {
  // Most integers in saved data are small counts and coordinates.
  if (static_cast<uint32_t>(v) < 100) {
    char* p = Room(2);
    if (v < 10) {
      p[0] = static_cast<char>('0' + v);
      len_ += 1;
    } else {
      p[0] = static_cast<char>('0' + v / 10);
      p[1] = static_cast<char>('0' + v % 10);
      len_ += 2;
    }
    return;
  }
  len_ = NumberText::WriteJson(Room(NumberText::kMaxJsonNumber), v) - out_.data();
}

void JsonWriter::WriteRoot(const JToken& token) {
  if (token.Form() != JForm::Object && token.Form() != JForm::Array) {
    throw JsonException("Can't add a value here");
  }
  WriteToken(token);
}

void JsonWriter::WriteToken(const JToken& token) {
  len_ = out_.size();
  try {
    if (token.Form() == JForm::Object || token.Form() == JForm::Array) {
      WriteTree(token);
    } else {
      WriteScalar(token);
    }
  } catch (...) {
    out_.resize(len_);
    throw;
  }
  out_.resize(len_);
}

void JsonWriter::WriteTree(const JToken& token) {
  auto isContainer = [](const JToken& t) {
    return t.Form() == JForm::Object || t.Form() == JForm::Array;
  };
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
  Put(stack.back().object ? '{' : '[');
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next >= f.size) {
      if (pretty_) NewLine(stack.size() - 1);
      Put(f.object ? '}' : ']');
      guard.Leave(f.c, stack.size());
      stack.pop_back();
      continue;
    }
    size_t i = f.next++;
    if (f.object) {
      const auto& members = static_cast<const JObject*>(f.c)->Members();
      TreePrefetch::Ahead(i, f.size, [&](size_t k) { return members[k].value.TokenIfAny(); });
    } else {
      const auto& list = static_cast<const JArray*>(f.c)->List();
      TreePrefetch::Ahead(i, f.size, [&](size_t k) { return list[k].TokenIfAny(); });
    }
    if (i > 0) Put(',');
    if (pretty_) NewLine(stack.size());
    const JSlot* slot;
    if (f.object) {
      const auto& m = static_cast<const JObject*>(f.c)->Members()[i];
      PutKey(m.key);
      slot = &m.value;
    } else {
      slot = &static_cast<const JArray*>(f.c)->List()[i];
    }
    if (slot->IsInline()) {
      WriteInline(*slot);
      continue;
    }
    const JToken* child = slot->TokenIfAny();
    if (!child) {
      Put("null");
    } else if (isContainer(*child)) {
      guard.Enter(child, stack.size() + 1);
      Frame nf = open(*child);
      Put(nf.object ? '{' : '[');
      stack.push_back(nf);  // invalidates f
    } else {
      WriteScalar(*child);
    }
  }
}

}  // namespace QPlugin::Data::Json

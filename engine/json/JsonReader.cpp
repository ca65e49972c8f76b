// JsonReader: a hand-written single-pass recursive-descent reader over the input buffer.
// Recursion is bounded by kMaxDepth; every malformed input ends in a JsonException.
#include "engine/json/JsonReader.h"

#include <algorithm>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/json/JArray.h"
#include "engine/json/JObject.h"
#include "engine/json/NumberScan.h"

namespace QPlugin::Data::Json {

namespace {

enum CharClass : uint8_t { kOther = 0, kWhite = 1, kDigit = 2, kNumber = 4 };

struct ClassTable {
  uint8_t c[256];
  constexpr ClassTable() : c() {
    c[static_cast<unsigned char>(' ')] = kWhite;
    c[static_cast<unsigned char>('\t')] = kWhite;
    c[static_cast<unsigned char>('\n')] = kWhite;
    c[static_cast<unsigned char>('\r')] = kWhite;
    for (int d = '0'; d <= '9'; ++d) c[d] = kDigit | kNumber;
    for (char x : {'-', '+', '.', 'e', 'E'}) c[static_cast<unsigned char>(x)] = kNumber;
  }
};
constexpr ClassTable kClass;

// Bytes that end the fast scan of a string: the quotes and the backslash.
struct StringStopTable {
  bool stop[256];
  constexpr StringStopTable() : stop() {
    stop[static_cast<unsigned char>('"')] = true;
    stop[static_cast<unsigned char>('\'')] = true;
    stop[static_cast<unsigned char>('\\')] = true;
  }
};
constexpr StringStopTable kStringStop;

// The first byte from q on (before end) that stops a string scan, or end.
const char* SkipPlain(const char* q, const char* end) {
#if defined(__SSE2__)
  while (end - q >= 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    __m128i m = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')),
                             _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\'')),
                                          _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(m));
    if (mask) return q + __builtin_ctz(mask);
    q += 16;
  }
#endif
  while (q < end && !kStringStop.stop[static_cast<unsigned char>(*q)]) ++q;
  return q;
}

char* PutUtf8(char* w, unsigned cp) {
  if (cp < 0x80) {
    *w++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *w++ = static_cast<char>(0xC0 | (cp >> 6));
    *w++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // Also the lone surrogates, in the generalised 3-byte form the writer reads back.
    *w++ = static_cast<char>(0xE0 | (cp >> 12));
    *w++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *w++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *w++ = static_cast<char>(0xF0 | (cp >> 18));
    *w++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *w++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *w++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return w;
}

class Parser {
 public:
  Parser(std::string_view text)
      : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

  JTokenPtr Run() {
    // A UTF-8 byte order mark in front of a resource file is not part of the text.
    if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
    SkipWhite();
    if (p_ == end_) return nullptr;
    char c = *p_;
    if (c != '{' && c != '[') {
      if (BeginsToken(c)) InvalidToken(TokenTextAt(p_));
      InvalidChar(p_);
    }
    JTokenPtr root = ParseValue().Take();
    // One token of look-ahead after the root, as the tokenizer reads it; nothing beyond.
    SkipWhite();
    if (p_ != end_) {
      if (!BeginsToken(*p_)) InvalidChar(p_);
      LexOneToken();
    }
    return root;
  }

 private:
  // ---- errors ----

  [[noreturn]] void InvalidChar(const char* at) {
    // The whole UTF-8 character, so the message stays valid text.
    size_t len = 1;
    unsigned char c = static_cast<unsigned char>(*at);
    if (c >= 0xF0) {
      len = 4;
    } else if (c >= 0xE0) {
      len = 3;
    } else if (c >= 0xC0) {
      len = 2;
    }
    if (static_cast<size_t>(end_ - at) < len) len = 1;
    std::string m = "Invalid character '";
    m.append(at, len).append("' in input string");
    throw JsonException(m);
  }
  [[noreturn]] void InvalidToken(std::string_view token) {
    std::string m = "Invalid token '";
    m.append(token).append("' in input string");
    throw JsonException(m);
  }
  [[noreturn]] void UnexpectedEnd() {
    throw JsonException("Input doesn't evaluate to proper JSON text");
  }
  [[noreturn]] void TooDeep() {
    throw JsonException("Input nests deeper than " + std::to_string(JsonReader::kMaxDepth) +
                        " levels");
  }

  static bool BeginsToken(char c) {
    switch (c) {
      case '{':
      case '}':
      case '[':
      case ']':
      case ',':
      case ':':
      case '"':
      case '\'':
      case '-':
      case 't':
      case 'f':
      case 'n':
        return true;
      default:
        return c >= '0' && c <= '9';
    }
  }

  // The source text of the token at `at`, for "Invalid token" messages (long ones cut short).
  std::string_view TokenTextAt(const char* at) const {
    const char* q = at;
    char c = *q;
    if (c == '"' || c == '\'') {
      ++q;
      while (q < end_ && *q != c) q += (*q == '\\' && q + 1 < end_) ? 2 : 1;
      if (q < end_) ++q;
    } else if (kClass.c[static_cast<unsigned char>(c)] & kNumber) {
      while (q < end_ && (kClass.c[static_cast<unsigned char>(*q)] & kNumber)) ++q;
    } else if (c >= 'a' && c <= 'z') {
      while (q < end_ && *q >= 'a' && *q <= 'z') ++q;
    } else {
      ++q;
    }
    size_t n = static_cast<size_t>(q - at);
    if (n > 64) n = 64;
    return std::string_view(at, n);
  }

  // Reads the one token after the root and drops it (its own errors still count).
  void LexOneToken() {
    char c = *p_;
    if (c == '"' || c == '\'') {
      std::string ignored;
      ParseString(ignored);
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      ParseNumber();
    } else if (c == 't') {
      Literal("true");
    } else if (c == 'f') {
      Literal("false");
    } else if (c == 'n') {
      Literal("null");
    }
  }

  // ---- white space and comments ----

  // Most texts put no white space between tokens: one look decides that case.
  void SkipWhite() {
    if (p_<end_&& static_cast<unsigned char>(*p_)> ' ' && *p_ != '/') return;
    SkipWhiteSlow();
  }

  void SkipWhiteSlow() {
    while (true) {
      while (p_ < end_ && kClass.c[static_cast<unsigned char>(*p_)] == kWhite) ++p_;
      if (p_ == end_ || *p_ != '/') return;
      if (end_ - p_ < 2) InvalidChar(p_);
      if (p_[1] == '/') {
        p_ += 2;
        while (p_ < end_ && *p_ != '\n') ++p_;
      } else if (p_[1] == '*') {
        const char* q = p_ + 2;
        while (true) {
          if (end_ - q < 2) UnexpectedEnd();
          if (q[0] == '*' && q[1] == '/') break;
          ++q;
        }
        p_ = q + 2;
      } else {
        InvalidChar(p_ + 1);
      }
    }
  }

  // ---- values ----

  // True when 16 bytes may be read from the text's start: it lies in the input, far enough
  // from its end.
  bool Padded(std::string_view s) const { return s.data() >= begin_ && end_ - s.data() >= 16; }

  JSlot ParseValue() {
    JSlot slot;
    ParseValueInto(slot);
    return slot;
  }

  // Reads a value into out (which holds no token). Containers become tokens; every other
  // value stays inline in its slot.
  // member: out is an object member's value (inline values are marked so as they are stored).
  // Answers true when out now holds a token (a container).
  bool ParseValueInto(JSlot& out, bool member = false) {
    SkipWhite();
    if (p_ == end_) UnexpectedEnd();
    switch (*p_) {
      case '{':
        out.Fill(ParseObject());
        return true;
      case '[':
        out.Fill(ParseArray());
        return true;
      case '"':
      case '\'': {
        std::string_view text = ParseStringView(text_);
        out.Fill(Padded(text) ? JSlot::TextPadded(text) : JSlot::Text(text), member);
        return false;
      }
      case 't':
        Literal("true");
        out.Fill(JSlot::Bool(true), member);
        return false;
      case 'f':
        Literal("false");
        out.Fill(JSlot::Bool(false), member);
        return false;
      case 'n':
        Literal("null");
        out.Fill(JSlot::Null(), member);
        return false;
      case '}':
      case ']':
      case ',':
      case ':':
        InvalidToken(TokenTextAt(p_));
      default:
        if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) {
          if (!ShortInt(out, member)) out.Fill(ParseNumber(), member);
          return false;
        }
        InvalidChar(p_);
    }
  }

  // As ParseValueInto; the most common values (a short integer, a short text without escapes
  // right at p_) are read here without the general dispatch.
  bool ParseValueFast(JSlot& out, bool member = false) {
    if (end_ - p_ >= 17) {
      char c = *p_;
      if (c == '-' || (c >= '0' && c <= '9')) {
        if (ShortInt(out, member)) return false;
      } else if (c == '"') {
#if defined(__SSE2__)
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_ + 1));
        unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
            _mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\')))));
        if (m) {
          unsigned n = static_cast<unsigned>(__builtin_ctz(m));
          if (p_[1 + n] == '"' && n <= JSlot::kShortTextMax) {
            out.Fill(JSlot::TextPadded(std::string_view(p_ + 1, n)), member);
            p_ += n + 2;
            return false;
          }
        }
#endif
      }
    }
    return ParseValueInto(out, member);
  }

  // The common short integer, -?(0|[1-9][0-9]{0,8}) ended by a byte that can't continue a
  // number, read without bounds checks when the input has room: false for anything else.
  bool ShortInt(JSlot& out, bool member) {
    if (end_ - p_ < 12) return false;
    const char* q = p_;
    bool neg = *q == '-';
    q += neg;
    unsigned d = static_cast<unsigned char>(*q) - '0';
    if (d > 9) return false;
    uint32_t v = d;
    ++q;
    if (d != 0) {
      const char* limit = q + 8;
      while (q < limit && (d = static_cast<unsigned char>(*q) - '0') <= 9) {
        v = v * 10 + d;
        ++q;
      }
    }
    if (kClass.c[static_cast<unsigned char>(*q)] & kNumber) return false;
    p_ = q;
    out.Fill(JSlot::Int(neg ? -static_cast<int32_t>(v) : static_cast<int32_t>(v)), member);
    return true;
  }

  // After a member or element: skips to the next ',' or the closer and reports what it finds.
  // Returns true for ',' and false for the closer.
  bool NextOrClose(char closer) {
    if (p_ < end_) {
      if (*p_ == ',') {
        ++p_;
        return true;
      }
      if (*p_ == closer) {
        ++p_;
        return false;
      }
    }
    SkipWhite();
    if (p_ == end_) UnexpectedEnd();
    char c = *p_;
    if (c == ',') {
      ++p_;
      return true;
    }
    if (c == closer) {
      ++p_;
      return false;
    }
    if (BeginsToken(c)) InvalidToken(TokenTextAt(p_));
    InvalidChar(p_);
  }

  JTokenPtr ParseObject() {
    if (++depth_ > JsonReader::kMaxDepth) TooDeep();
    ++p_;  // '{'
    auto obj = MakeToken<JObject>();
    SkipWhite();
    if (p_ < end_ && *p_ == '}') {
      ++p_;
      --depth_;
      return obj;
    }
    // Sized like the last object read: texts repeat records of one shape.
    obj->Reserve(std::min<size_t>(lastObjectSize_, 32));  // capped: one huge object is no shape
    uint64_t seen = 0;
    while (true) {
      SkipWhite();
      if (p_ == end_) UnexpectedEnd();
      char c = *p_;
      if (c != '"' && c != '\'') {
        if (BeginsToken(c)) InvalidToken(TokenTextAt(p_));
        InvalidChar(p_);
      }
      JSlot& value = BeginKey(*obj, c);
      if (p_ < end_ && *p_ == ':') {
        ++p_;
      } else {
        SkipWhite();
        if (p_ == end_) UnexpectedEnd();
        if (*p_ != ':') {
          if (BeginsToken(*p_)) InvalidToken(TokenTextAt(p_));
          InvalidChar(p_);
        }
        ++p_;
      }
      // Read straight into the member: nothing else touches obj's members meanwhile. A short
      // integer, the most common member value, is read here without the general dispatch.
      bool token = ParseValueFast(value, true);
      // One bit per key digest: only a key whose bit is already set may repeat an earlier one.
      uint64_t bit = uint64_t{1} << obj->Members().back().key.Digest6();
      obj->EndParsedMarkedMember((seen & bit) != 0, token);
      seen |= bit;
      if (!NextOrClose('}')) break;
    }
    lastObjectSize_ = obj->Members().size();
    --depth_;
    return obj;
  }

  // Reads the key at p_ (opened by quote) and appends a member for it; answers its slot.
  JSlot& BeginKey(JObject& obj, char quote) {
#if defined(__SSE2__)
    // A short key without escapes, seen in one 16-byte look.
    if (end_ - p_ >= 17) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_ + 1));
      unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
          _mm_cmpeq_epi8(v, _mm_set1_epi8(quote)), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\')))));
      if (m) {
        unsigned n = static_cast<unsigned>(__builtin_ctz(m));
        if (p_[1 + n] == quote && n < 15) {
          std::string_view key(p_ + 1, n);
          p_ += n + 2;
          return obj.BeginParsedMemberPadded(key);
        }
      }
    }
#endif
    std::string_view key = ParseStringView(key_);
    return Padded(key) ? obj.BeginParsedMemberPadded(key) : obj.BeginParsedMember(key);
  }

  JTokenPtr ParseArray() {
    if (++depth_ > JsonReader::kMaxDepth) TooDeep();
    ++p_;  // '['
    auto arr = MakeToken<JArray>();
    SkipWhite();
    if (p_ < end_ && *p_ == ']') {
      ++p_;
      --depth_;
      return arr;
    }
    // Sized like the last array read at this depth (texts repeat records of one shape), and
    // read straight into: nothing else touches arr's list while an element is read.
    uint32_t& shape = lastArraySize_[std::min<int>(depth_, kShapeDepths - 1)];
    arr->Reserve(shape);
    while (true) {
      ParseValueFast(arr->AppendParsedSlot());
      if (!NextOrClose(']')) break;
    }
    // Capped: one long array is no shape. A list left far larger than its elements (the guess,
    // or doubling while a long array was read) gives back its spare room.
    shape = static_cast<uint32_t>(std::min<size_t>(arr->List().size(), 16));
    arr->TrimParsed();
    --depth_;
    return arr;
  }

  void Literal(const char* word) {
    for (const char* w = word; *w; ++w, ++p_) {
      if (p_ == end_) UnexpectedEnd();
      if (*p_ != *w) InvalidChar(p_);
    }
  }

  // ---- strings ----

  static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  unsigned ReadHex4() {
    unsigned v = 0;
    for (int k = 0; k < 4; ++k) {
      if (p_ == end_) UnexpectedEnd();
      int d = HexDigit(*p_);
      if (d < 0) InvalidChar(p_);
      v = (v << 4) | static_cast<unsigned>(d);
      ++p_;
    }
    return v;
  }

  // Reads a string; without escapes the result is a view of the input (no copy), otherwise
  // the decoded text in `scratch`.
  std::string_view ParseStringView(std::string& scratch) {
    const char quote = *p_;
    const char* start = p_ + 1;
    const char* q = SkipPlain(start, end_);
    while (q < end_ && *q != '\\' && *q != quote) {
      q = SkipPlain(q + 1, end_);  // past the other quote character
    }
    if (q < end_ && *q == quote) {
      p_ = q + 1;
      return std::string_view(start, static_cast<size_t>(q - start));
    }
    if (q == end_) {
      ParseString(scratch);  // unterminated: reports the end of the input
      return scratch;
    }
    // An escape: decode in one pass into the parser's buffer, which holds any decoded string
    // (never longer than its source, and no source is longer than the input).
    if (!decoded_) decoded_ = std::make_unique<char[]>(static_cast<size_t>(end_ - begin_));
    char* w = decoded_.get();
    std::memcpy(w, start, static_cast<size_t>(q - start));
    w += q - start;
    p_ = q;
    w = DecodeEscaped(quote, w);
    return std::string_view(decoded_.get(), static_cast<size_t>(w - decoded_.get()));
  }

  void ParseString(std::string& out) {
    const char quote = *p_++;
    const char* start = p_;
    p_ = SkipPlain(p_, end_);
    while (p_ < end_ && *p_ != '\\' && *p_ != quote) {
      p_ = SkipPlain(p_ + 1, end_);  // past the other quote character
    }
    if (p_ == end_) UnexpectedEnd();
    if (*p_ == quote) {
      out.assign(start, p_);
      ++p_;
      return;
    }
    // The decoded text is never longer than its source (an escape is at least as long as what
    // it stands for), so it is written through a pointer into room for the source up to the
    // closing quote; a few bytes spare for good measure.
    const char* q = p_;
    while (q < end_) {
      q = SkipPlain(q, end_);
      if (q >= end_ || *q == quote) break;
      q += (*q == '\\' && end_ - q >= 2) ? 2 : 1;
    }
    out.resize(static_cast<size_t>(q - start) + 8);
    char* w = out.data();
    std::memcpy(w, start, static_cast<size_t>(p_ - start));
    w += p_ - start;
    w = DecodeEscaped(quote, w);
    out.resize(static_cast<size_t>(w - out.data()));
  }

  // Decodes the rest of a string from an escape on, writing at w; returns the end of the text.
  char* DecodeEscaped(char quote, char* w) {
    while (true) {
      if (p_ == end_) UnexpectedEnd();
      char c = *p_;
      if (c == quote) {
        ++p_;
        return w;
      }
      if (c != '\\') {
        const char* run = p_;
        p_ = SkipPlain(p_, end_);
        while (p_ < end_ && *p_ != '\\' && *p_ != quote) p_ = SkipPlain(p_ + 1, end_);
        std::memcpy(w, run, static_cast<size_t>(p_ - run));
        w += p_ - run;
        continue;
      }
      ++p_;
      if (p_ == end_) UnexpectedEnd();
      char e = *p_++;
      switch (e) {
        case '"':
        case '\'':
        case '\\':
        case '/':
          *w++ = e;
          break;
        case 'b':
          *w++ = '\b';
          break;
        case 'f':
          *w++ = '\f';
          break;
        case 'n':
          *w++ = '\n';
          break;
        case 'r':
          *w++ = '\r';
          break;
        case 't':
          *w++ = '\t';
          break;
        case 'u': {
          unsigned cp = ReadHex4();
          if (cp >= 0xD800 && cp <= 0xDBFF && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
            // A pair written as two escapes becomes one character.
            const char* save = p_;
            p_ += 2;
            unsigned lo = ReadHex4();
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
              cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
            } else {
              p_ = save;
            }
          }
          w = PutUtf8(w, cp);
          break;
        }
        default:
          InvalidChar(p_ - 1);
      }
    }
  }

  // ---- numbers ----

  JSlot ParseNumber() {
    // Fast path for the common short integer: -?[1-9][0-9]{0,8} or 0, ended by a non-number byte.
    {
      const char* q = p_;
      bool neg = *q == '-';
      if (neg) ++q;
      const char* digits = q;
      uint32_t v = 0;
      while (q < end_ && q - digits < 9 && *q >= '0' && *q <= '9')
        v = v * 10 + static_cast<uint32_t>(*q++ - '0');
      size_t n = static_cast<size_t>(q - digits);
      bool ended = q == end_ || !(kClass.c[static_cast<unsigned char>(*q)] & kNumber);
      if (n > 0 && ended && (digits[0] != '0' || n == 1)) {
        p_ = q;
        return JSlot::Int(neg ? -static_cast<int32_t>(v) : static_cast<int32_t>(v));
      }
    }
    // Fast path for the common short decimal: -?(0|[1-9][0-9]*)\.[0-9]+ with at most nine
    // digits, a value of at most 2^24 units and at most ten fraction digits. Both the digits
    // and the power of ten are then exact floats, so one division is the correctly rounded
    // result, the float the exact conversion below would give.
    {
      const char* q = p_;
      bool neg = *q == '-';
      if (neg) ++q;
      const char* intStart = q;
      uint32_t m = 0;
      int nd = 0;
      if (q < end_ && *q == '0') {
        ++q;
      } else {
        while (q < end_ && nd < 9 && *q >= '0' && *q <= '9') {
          m = m * 10 + static_cast<uint32_t>(*q++ - '0');
          ++nd;
        }
      }
      if (q > intStart && q < end_ && *q == '.') {
        const char* frac = ++q;
        while (q < end_ && nd < 9 && *q >= '0' && *q <= '9') {
          m = m * 10 + static_cast<uint32_t>(*q++ - '0');
          ++nd;
        }
        int fracDigits = static_cast<int>(q - frac);
        bool ended = q == end_ || !(kClass.c[static_cast<unsigned char>(*q)] & kNumber);
        if (fracDigits > 0 && fracDigits <= 10 && ended && m <= (1u << 24)) {
          static constexpr float kPow10[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                             1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
          float f = static_cast<float>(m) / kPow10[fracDigits];
          p_ = q;
          return JSlot::Float(neg ? -f : f);
        }
      }
    }
    const char* start = p_;
    bool fractional = false;
    while (p_ < end_) {
      uint8_t k = kClass.c[static_cast<unsigned char>(*p_)];
      if (!(k & kNumber)) break;
      if (!(k & kDigit) && *p_ != '-' && *p_ != '+') fractional = true;
      ++p_;
    }
    std::string_view text(start, static_cast<size_t>(p_ - start));
    if (!WellFormed(text)) InvalidToken(text.substr(0, 64));
    if (fractional) {
      float f = 0;
      NumberScan::Range r = NumberScan::ParseFloatingRange(text, f);
      if (r == NumberScan::Range::Ok) return JSlot::Float(f);
      double d = 0;
      r = NumberScan::ParseFloatingRange(text, d);
      if (r == NumberScan::Range::Ok || r == NumberScan::Range::Underflow) {
        return JSlot::Double(d);
      }
      InvalidToken(text.substr(0, 64));
    }
    // Integer: accumulate with an overflow check.
    const char* q = start;
    bool neg = *q == '-';
    if (neg) ++q;
    uint64_t acc = 0;
    for (; q < p_; ++q) {
      unsigned d = static_cast<unsigned>(*q - '0');
      if (acc > (UINT64_MAX - d) / 10) InvalidToken(text.substr(0, 64));
      acc = acc * 10 + d;
    }
    if (!neg) {
      if (acc <= static_cast<uint64_t>(INT32_MAX)) {
        return JSlot::Int(static_cast<int32_t>(acc));
      }
      if (acc <= static_cast<uint64_t>(INT64_MAX)) {
        return JSlot::Long(static_cast<int64_t>(acc));
      }
    } else {
      if (acc <= 0x80000000ull) return JSlot::Int(static_cast<int32_t>(-static_cast<int64_t>(acc)));
      if (acc <= 0x8000000000000000ull) {
        return JSlot::Long(static_cast<int64_t>(0 - acc));
      }
    }
    InvalidToken(text.substr(0, 64));
  }

  // The JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
  static bool WellFormed(std::string_view s) {
    size_t i = 0;
    const size_t n = s.size();
    auto digit = [&](size_t k) { return k < n && s[k] >= '0' && s[k] <= '9'; };
    if (i < n && s[i] == '-') ++i;
    if (!digit(i)) return false;
    if (s[i] == '0') {
      ++i;
    } else {
      while (digit(i)) ++i;
    }
    if (i < n && s[i] == '.') {
      ++i;
      if (!digit(i)) return false;
      while (digit(i)) ++i;
    }
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
      ++i;
      if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
      if (!digit(i)) return false;
      while (digit(i)) ++i;
    }
    return i == n;
  }

  const char* begin_;
  const char* p_;
  const char* end_;
  int depth_ = 0;
  static constexpr int kShapeDepths = 16;
  uint32_t lastArraySize_[kShapeDepths] = {};
  size_t lastObjectSize_ = 1;
  std::string key_;                  // scratch for the key being read
  std::string text_;                 // scratch for a string value with escapes
  std::unique_ptr<char[]> decoded_;  // made on the first string with an escape
};

}  // namespace

JTokenPtr JsonReader::Read(std::string_view json) {
  return Parser(json).Run();
}

}  // namespace QPlugin::Data::Json

// JSlot: one place in a container (an array element, an object member's value). It holds a
// token, or a scalar read from text (null, a bool, a number, a string) kept inline in its 16
// bytes until someone asks for its token. Reading a text therefore makes no token per value,
// and freeing the tree frees no token per value; writing, copying and comparing read the inline
// value directly.
//
// Asking for the token (Ref, ->, *, the conversion to const JTokenPtr&) makes it once and keeps
// it in the slot, so every later request answers the same token and changes made through it are
// the container's. This happens inside const reads: a tree must not be read by two threads at
// the same time without the caller's lock (build or read a tree on one thread at a time).
//
// Layout: in the token state the 16 bytes are the JTokenPtr itself (an aligned pointer, even);
// an inline value has its first byte odd: bit 0 set, bits 1-4 the kind, bit 5 set when the slot
// is an object member's value (its key lies in the 16 bytes just before it). A short string
// keeps its length in byte 1 and up to 14 bytes from byte 2 on; a longer one keeps its length
// in bytes 2-7 and a pointer to its bytes (pooled) in the second word.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/json/JToken.h"

namespace QPlugin::Data::Json {

class JSlot {
 public:
  enum class Kind : uint8_t {
    Token = 0,
    Null,
    Bool,
    Int,
    Long,
    Float,
    Double,
    ShortText,
    LongText
  };
  static constexpr size_t kShortTextMax = 14;

  JSlot() noexcept { Zero(); }
  JSlot(std::nullptr_t) noexcept { Zero(); }  // NOLINT: no token, as a null JTokenPtr
  JSlot(JTokenPtr p) noexcept { new (bytes_) JTokenPtr(std::move(p)); }  // NOLINT
  // Shares the source's token (made now when it holds an inline value), as copying a
  // JTokenPtr would: both then answer the same token.
  JSlot(const JSlot& o) : JSlot(o.Ref()) {}
  JSlot(JSlot&& o) noexcept {
    std::memcpy(bytes_, o.bytes_, sizeof bytes_);
    o.Zero();
  }
  JSlot& operator=(const JSlot& o) {
    if (this != &o) *this = JSlot(o);
    return *this;
  }
  JSlot& operator=(JSlot&& o) noexcept {
    if (this != &o) {
      Release();
      std::memcpy(bytes_, o.bytes_, sizeof bytes_);
      o.Zero();
    }
    return *this;
  }
  JSlot& operator=(JTokenPtr p) noexcept { return *this = JSlot(std::move(p)); }
  // Moves v into a slot known to hold nothing (no token, no inline value): no release check.
  // member: the slot is an object member's value (an inline value is marked so, see MarkMember).
  void Fill(JSlot&& v, bool member = false) noexcept {
    uint64_t w0 = v.Word0();
    if (member && (w0 & 1)) w0 |= kMemberBit;
    SetWords(w0, v.Word1());
    v.Zero();
  }
  ~JSlot() { Release(); }

  // ---- inline values (the reader and the copier) ----
  static JSlot Null() noexcept { return JSlot(Tag(Kind::Null), 0); }
  static JSlot Bool(bool v) noexcept { return JSlot(Tag(Kind::Bool), v ? 1 : 0); }
  static JSlot Int(int32_t v) noexcept {
    return JSlot(Tag(Kind::Int), static_cast<uint64_t>(static_cast<int64_t>(v)));
  }
  static JSlot Long(int64_t v) noexcept { return JSlot(Tag(Kind::Long), static_cast<uint64_t>(v)); }
  static JSlot Float(float v) noexcept {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return JSlot(Tag(Kind::Float), b);
  }
  static JSlot Double(double v) noexcept {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return JSlot(Tag(Kind::Double), b);
  }
  static JSlot Text(std::string_view s);
  // As Text, for a text with at least 16 readable bytes from its start (inside a larger buffer).
  static JSlot TextPadded(std::string_view s) {
#if defined(__SSE2__)
    if (s.size() <= kShortTextMax) {
      static const unsigned char kKeep[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                              0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data()));
      __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeep + 16 - s.size()));
      v = _mm_and_si128(v, keep);
      v = _mm_slli_si128(v, 2);
      int head = static_cast<int>(Tag(Kind::ShortText) | (s.size() << 8));
      v = _mm_or_si128(v, _mm_cvtsi32_si128(head));
      JSlot slot;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(slot.bytes_), v);
      return slot;
    }
#endif
    return Text(s);
  }

  // ---- the token ----
  // The token, made from the inline value on first request; a null JTokenPtr for no token.
  const JTokenPtr& Ref() const {
    if (IsInline()) Materialize();
    return *reinterpret_cast<const JTokenPtr*>(bytes_);
  }
  operator const JTokenPtr&() const {
    return Ref();
  }  // NOLINT: reads as a JTokenPtr
  JToken* get() const {
    return Ref().get();
  }
  JToken* operator->() const {
    return get();
  }
  JToken& operator*() const {
    return *get();
  }
  // Member and element reads, as on a JTokenPtr.
  JTokenPtr operator[](std::string_view key) const {
    return Ref()[key];
  }
  JTokenPtr operator[](const char* key) const {
    return Ref()[std::string_view(key)];
  }
  JTokenPtr operator[](int index) const {
    return Ref()[index];
  }
  explicit operator bool() const noexcept {
    return IsInline() || Word0() != 0;
  }
  // The token when the slot holds one (no token is made for an inline value), else nullptr.
  JToken* TokenIfAny() const noexcept {
    return IsInline() ? nullptr : reinterpret_cast<const JTokenPtr*>(bytes_)->get();
  }
  // Moves the token out (made first from an inline value), leaving no token.
  JTokenPtr Take() {
    Ref();
    JTokenPtr t = std::move(*reinterpret_cast<JTokenPtr*>(bytes_));
    Zero();
    return t;
  }
  // True when only this slot holds its token (false for inline values and no token).
  bool SoleHolder() const noexcept {
    return !IsInline() && reinterpret_cast<const JTokenPtr*>(bytes_)->use_count() == 1;
  }

  // ---- reading without making a token ----
  bool IsInline() const noexcept {
    return (bytes_[0] & 1) != 0;
  }
  Kind InlineKind() const noexcept {
    return static_cast<Kind>((bytes_[0] >> 1) & 15);
  }
  // The form of what the slot holds (Null for no token).
  JForm Form() const noexcept;
  bool BoolValue() const noexcept {
    return Word1() != 0;
  }
  int32_t IntValue() const noexcept {
    return static_cast<int32_t>(Word1());
  }
  int64_t LongValue() const noexcept {
    return static_cast<int64_t>(Word1());
  }
  float FloatValue() const noexcept {
    uint32_t b = static_cast<uint32_t>(Word1());
    float v;
    std::memcpy(&v, &b, sizeof v);
    return v;
  }
  double DoubleValue() const noexcept {
    uint64_t b = Word1();
    double v;
    std::memcpy(&v, &b, sizeof v);
    return v;
  }
  // The text of an inline string.
  std::string_view TextValue() const noexcept {
    if (InlineKind() == Kind::ShortText) {
      return std::string_view(reinterpret_cast<const char*>(bytes_) + 2, bytes_[1]);
    }
    const char* p;
    uint64_t w1 = Word1();
    std::memcpy(&p, &w1, sizeof p);
    return std::string_view(p, static_cast<size_t>(Word0() >> 16));
  }

  // An independent copy: an inline value is copied, a token is deep-copied (no token stays
  // none). Containers are copied by the tree copier, which walks them without recursion.
  JSlot CopyValue() const;

  // For JObject: marks the slot as a member's value, whose key lies just before it.
  void MarkMember() noexcept {
    if (IsInline()) bytes_[0] |= kMemberBit;
  }

 private:
  static constexpr uint8_t kMemberBit = 0x20;
  static uint64_t Tag(Kind k) noexcept {
    return 1u | (static_cast<unsigned>(k) << 1);
  }
  JSlot(uint64_t w0, uint64_t w1) noexcept {
    SetWords(w0, w1);
  }

  uint64_t Word0() const noexcept {
    uint64_t w;
    std::memcpy(&w, bytes_, 8);
    return w;
  }
  uint64_t Word1() const noexcept {
    uint64_t w;
    std::memcpy(&w, bytes_ + 8, 8);
    return w;
  }
  // One 16-byte store: a slot is later moved with 16-byte loads, which the processor serves
  // straight from a pending store only when that store covered all 16 bytes.
  void SetWords(uint64_t w0, uint64_t w1) noexcept {
#if defined(__SSE2__)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes_),
                     _mm_set_epi64x(static_cast<long long>(w1), static_cast<long long>(w0)));
#else
    std::memcpy(bytes_, &w0, 8);
    std::memcpy(bytes_ + 8, &w1, 8);
#endif
  }
  void Zero() noexcept {
    std::memset(bytes_, 0, sizeof bytes_);
  }
  void Release() noexcept {
    if (!IsInline()) {
      reinterpret_cast<JTokenPtr*>(bytes_)->~JTokenPtr();
    } else if (InlineKind() == Kind::LongText) {
      FreeText();
    }
  }
  void FreeText() noexcept;
  void Materialize() const;

  alignas(16) mutable unsigned char bytes_[16];
};

static_assert(sizeof(JTokenPtr) == 16, "a slot holds a JTokenPtr in place");
static_assert(sizeof(JSlot) == 16);

bool operator==(const JSlot& a, std::nullptr_t) noexcept;
inline bool operator!=(const JSlot& a, std::nullptr_t) noexcept {
  return !(a == nullptr);
}

}  // namespace QPlugin::Data::Json

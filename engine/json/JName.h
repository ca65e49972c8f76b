// JName: the compact text of token names and object keys. 16 bytes: up to 15 bytes are kept
// inline (nearly every key), longer texts on the heap. Reads as a std::string_view.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace QPlugin::Data::Json {

class JName {
 public:
  JName() noexcept { std::memset(buf_, 0, sizeof buf_); }
  JName(std::string_view s) { Init(s); }  // NOLINT: implicit by design
  JName(const char* s) : JName(std::string_view(s)) {}
  JName(const std::string& s) : JName(std::string_view(s)) {}
  JName(const JName& o) {
    if (o.IsHeap()) {
      Init(o.view());
    } else {
      std::memcpy(buf_, o.buf_, sizeof buf_);
    }
  }
  JName(JName&& o) noexcept {
    std::memcpy(buf_, o.buf_, sizeof buf_);
    std::memset(o.buf_, 0, sizeof o.buf_);
  }
  JName& operator=(const JName& o) {
    if (this == &o) return *this;
    if (o.IsHeap()) {
      Assign(o.view());
    } else {
      Release();
      std::memcpy(buf_, o.buf_, sizeof buf_);
    }
    return *this;
  }
  JName& operator=(JName&& o) noexcept {
    if (this != &o) {
      Release();
      std::memcpy(buf_, o.buf_, sizeof buf_);
      std::memset(o.buf_, 0, sizeof o.buf_);
    }
    return *this;
  }
  JName& operator=(std::string_view s) {
    Assign(s);
    return *this;
  }
  ~JName() { Release(); }

  void Assign(std::string_view s) {
    Release();
    Init(s);
  }

  // As Assign, for a text with at least 16 readable bytes from its start: a short name is then
  // made with one 16-byte store (later 16-byte reads of it are served from that store).
  void AssignPadded(std::string_view s) {
    Release();
    InitPadded(s);
  }
  // As AssignPadded, for a name that holds no text yet (made empty, never assigned): nothing to
  // release, so the fresh name is only written, never read first.
  void InitPadded(std::string_view s) {
#if defined(__SSE2__)
    if (s.size() < kTag) {
      static const unsigned char kKeep[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                              0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data()));
      v = _mm_and_si128(v,
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeep + 16 - s.size())));
      v = _mm_or_si128(v, _mm_slli_si128(_mm_cvtsi32_si128(static_cast<int>(s.size())), 15));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(buf_), v);
      return;
    }
#endif
    Init(s);
  }

  // A 6-bit digest of the text (equal texts give equal digests), for cheap repeat checks.
  unsigned Digest6() const noexcept {
    uint64_t a, b;
    if (IsHeap()) {
      a = std::hash<std::string_view>{}(view());
      b = 0;
    } else {
      std::memcpy(&a, buf_, 8);
      std::memcpy(&b, buf_ + 8, 8);
    }
    return static_cast<unsigned>(((a ^ (b * 0x9E3779B97F4A7C15ull)) * 0xC2B2AE3D27D4EB4Full) >> 58);
  }

  std::string_view view() const noexcept {
    if (IsHeap()) return std::string_view(HeapPtr(), HeapLen());
    return std::string_view(buf_, static_cast<size_t>(buf_[kTag]));
  }
  operator std::string_view() const noexcept {
    return view();
  }
  std::string str() const {
    return std::string(view());
  }
  size_t size() const noexcept {
    return view().size();
  }
  bool empty() const noexcept {
    return size() == 0;
  }

  friend bool operator==(const JName& a, const JName& b) noexcept {
    if (!a.IsHeap() && !b.IsHeap()) return std::memcmp(a.buf_, b.buf_, sizeof a.buf_) == 0;
    return a.view() == b.view();
  }
  friend bool operator==(const JName& a, std::string_view b) noexcept {
    return a.view() == b;
  }
  friend bool operator==(const JName& a, const std::string& b) noexcept {
    return a.view() == std::string_view(b);
  }
  friend bool operator==(const JName& a, const char* b) noexcept {
    return a.view() == std::string_view(b);
  }
  friend std::ostream& operator<<(std::ostream& os, const JName& n) {
    return os << n.view();
  }

 private:
  static constexpr size_t kTag = 15;
  static constexpr char kHeapTag = static_cast<char>(0x7F);

  bool IsHeap() const noexcept {
    return buf_[kTag] == kHeapTag;
  }
  void SetInline(size_t n) noexcept {
    buf_[kTag] = static_cast<char>(n);
  }
  char* HeapPtr() const noexcept {
    char* p;
    std::memcpy(&p, buf_, sizeof p);
    return p;
  }
  size_t HeapLen() const noexcept {
    uint32_t n;
    std::memcpy(&n, buf_ + 8, sizeof n);
    return n;
  }
  void Init(std::string_view s) {
    if (s.size() < kTag) {
      // Unused bytes are zero, so two inline names compare as 16 raw bytes.
      std::memset(buf_, 0, sizeof buf_);
      CopySmall(s.data(), s.size());
      SetInline(s.size());
      return;
    }
    char* p = new char[s.size()];
    std::memcpy(p, s.data(), s.size());
    uint32_t n = static_cast<uint32_t>(s.size());
    std::memcpy(buf_, &p, sizeof p);
    std::memcpy(buf_ + 8, &n, sizeof n);
    buf_[kTag] = kHeapTag;
  }
  // Copies n < 16 bytes with at most two overlapping fixed-size moves (no library call:
  // keys are copied once per member read).
  void CopySmall(const char* src, size_t n) noexcept {
    if (n >= 8) {
      uint64_t a, b;
      std::memcpy(&a, src, 8);
      std::memcpy(&b, src + n - 8, 8);
      std::memcpy(buf_, &a, 8);
      std::memcpy(buf_ + n - 8, &b, 8);
    } else if (n >= 4) {
      uint32_t a, b;
      std::memcpy(&a, src, 4);
      std::memcpy(&b, src + n - 4, 4);
      std::memcpy(buf_, &a, 4);
      std::memcpy(buf_ + n - 4, &b, 4);
    } else if (n > 0) {
      buf_[0] = src[0];
      buf_[n / 2] = src[n / 2];
      buf_[n - 1] = src[n - 1];
    }
  }
  void Release() noexcept {
    if (IsHeap()) delete[] HeapPtr();
  }

  char buf_[16];
};

}  // namespace QPlugin::Data::Json
